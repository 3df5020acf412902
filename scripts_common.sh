# Shared by run.sh and test.sh: installs the missing Debian packages and configures a build tree.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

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

# configure_and_build <build dir> <build type> [extra cmake args...]
configure_and_build() {
	local dir="$1" type="$2"
	shift 2
	cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
	cmake --build "$ROOT/$dir" -j"$(nproc)"
}
