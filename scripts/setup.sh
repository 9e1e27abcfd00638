#!/bin/sh
# Installs what building and running Quillmoor needs on Debian 12, once:
# the MinGW-w64 cross compilers, CMake, Wine, Xvfb, GoogleTest and the
# tools the tests use. Does nothing when everything is already there.
set -e
packages="cmake make g++ g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 xvfb xauth fonts-dejavu-core libgtest-dev python3 imagemagick x11-utils"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
