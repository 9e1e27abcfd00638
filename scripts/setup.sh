#!/bin/sh
# Installs what building and running Quillmoor needs on Debian 12, once:
# the MinGW-w64 cross compilers, CMake, Wine, Xvfb, GoogleTest and the
# tools the tests use; where the machine can run 32-bit x86 code, also
# Wine's 32-bit part, which runs the 32-bit program. Does nothing when
# everything is already there.
set -e
cd "$(dirname "$0")/.."
. ./scripts/runs32bit.sh
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
packages="cmake make g++ binutils g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 xvfb xauth fonts-dejavu-core libgtest-dev python3 imagemagick x11-utils"
# The probe of 32-bit code needs the assembler and linker first.
if ! command -v as >/dev/null || ! command -v ld >/dev/null; then
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends binutils
fi
if runs_32bit_code; then
    dpkg --print-foreign-architectures | grep -qx i386 || $SUDO dpkg --add-architecture i386
    packages="$packages wine32:i386"
fi
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
