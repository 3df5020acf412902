# Shared by run.sh and test.sh: installs the missing Debian packages and configures a build tree.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# How many compilers (and tests) run at once: every core unless KARNWYTH_JOBS says otherwise.
JOBS="${KARNWYTH_JOBS:-$(nproc)}"

install_packages() {
	local missing=()
	while read -r pkg; do
		[[ -z "$pkg" || "$pkg" == \#* ]] && continue
		if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
			missing+=("$pkg")
		fi
	done <"$ROOT/packages.txt"
	if ((${#missing[@]})); then
		echo "Installing missing packages: ${missing[*]}"
		local sudo=""
		if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
		$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
		$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
	fi
}

# configure <build dir> <build type> [extra cmake args...]
configure() {
	local dir="$1" type="$2"
	shift 2
	cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}

# build <build dir> [targets...]: everything the tree builds, or only the targets named.
build() {
	local dir="$1"
	shift
	local targets=()
	for target in "$@"; do targets+=(--target "$target"); done
	cmake --build "$ROOT/$dir" -j"$JOBS" "${targets[@]}"
}
