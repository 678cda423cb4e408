# Shared by ./play, ./check and CI. Source it from the project's root.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    local package missing=() sudo=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -v '^#' packages.txt)
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build DIRECTORY TARGET [CMAKE_OPTION...]
build() {
    local directory=$1 target=$2
    shift 2
    [[ -f $directory/build.ninja ]] || cmake -S . -B "$directory" -G Ninja "$@" >&2
    cmake --build "$directory" --target "$target" >&2
}
