# Sourced by ./play, ./check and ./bench, which set $root. Everything here talks on stderr.

say() { echo "${0##*/}: $*" >&2; }

is_debian_12() { (. /etc/os-release && [ "${ID:-} ${VERSION_ID:-}" = "debian 12" ]) 2>/dev/null; }

install_packages() {
    local wanted installed="" missing=() package as_root=()
    wanted=$(grep -v '^#' "$root/packages.txt")
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null) || true
    for package in $wanted; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    if [ ${#missing[@]} -eq 0 ] || [ -n "${GAMES_HAVE_PACKAGES:-}" ]; then
        return
    fi
    if ! is_debian_12; then
        say "this is not Debian 12. Install your system's equivalents of these packages, then run"
        say "again with GAMES_HAVE_PACKAGES=1: ${missing[*]}"
        exit 1
    fi
    say "installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    # The package tools' own report goes to a log, shown only when they fail.
    mkdir -p "$root/build"
    local log="$root/build/packages.log"
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        say "installing the packages failed; the whole report is in $log"
        exit 1
    fi
    say "installed; the report is in $log"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    (
        cd "$root"
        [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
        cmake --build --preset "$preset" --target "${@:-all}"
    ) >&2
}
