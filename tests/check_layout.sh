#!/usr/bin/env bash
# Only platform/ (and the asset generator, which links the codecs itself) may include SDL or codec headers.
root="$1"
hits=$(grep -rnE '#\s*include\s*[<"](SDL|png\.h|jpeglib\.h|zlib\.h|vorbis/|ogg/|cairo)' \
	"$root"/{shell,toolkit,table,duel,effects,campaign,devtools,tests,bench} "$root"/main.cpp 2>/dev/null)
if [[ -n "$hits" ]]; then
	echo "Only platform/ may include SDL or codec headers:"
	echo "$hits"
	exit 1
fi
