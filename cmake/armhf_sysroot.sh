#!/usr/bin/env bash
# usage: cmake/armhf_sysroot.sh FOLDER
#
# Unpacks the 32-bit ARM (armhf) packages that the libraries and their tests link against into
# FOLDER, for the ARM build's toolchain file, together with the C and C++ runtimes that the
# emulator loads. Nothing is installed: apt works from lists and a cache of its own inside FOLDER,
# so the host's packages stay as they are. A finished folder is kept until the list below changes.
set -euo pipefail

packages=(
    libc6 libgcc-s1 libstdc++6
    zlib1g zlib1g-dev
    libtinyxml2.6.2v5 libtinyxml-dev
    libjpeg62-turbo libjpeg62-turbo-dev
    libpng16-16 libpng-dev
    libglvnd0 libgles1 libgles-dev libgl-dev
    libgtest-dev libgmock-dev
)

[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2 && exit 2; }
folder=$(realpath -m "$1")
stamp="$folder/packages.txt"
if [ "$(cat "$stamp" 2>/dev/null)" = "${packages[*]}" ]; then
    exit 0
fi

rm -rf "$folder"
apt_state="$folder/apt"
mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial" "$apt_state/debs"
touch "$apt_state/status"
apt=(apt-get -qq
    -o APT::Architecture=armhf -o APT::Architectures=armhf
    -o Dir::State="$apt_state" -o Dir::State::Lists="$apt_state/lists"
    -o Dir::State::status="$apt_state/status" -o Dir::Cache="$apt_state/cache"
    -o APT::Sandbox::User=root)

echo "${0##*/}: downloading the armhf packages into $folder" >&2
"${apt[@]}" update >&2
(cd "$apt_state/debs" && "${apt[@]}" download "${packages[@]}") >&2
for deb in "$apt_state"/debs/*.deb; do
    dpkg-deb -x "$deb" "$folder"
done

# A development link such as libz.so points at the library's absolute place on a running system.
find "$folder" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    ln -sfnr "$folder$(readlink "$link")" "$link"
done

rm -rf "$apt_state"
echo "${packages[*]}" >"$stamp"
