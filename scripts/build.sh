#!/bin/sh
# Builds everything into build/: the host tools and native tests (build/host),
# the product Quillmoor.exe as a 32-bit Windows program (build/win32), and the
# same program with the Windows tests as a 64-bit build for Wine (build/win64).
set -e
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build/host -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/host -j"$jobs"
formc="$PWD/build/host/tools/formc"
cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-mingw.cmake \
      -DCMAKE_BUILD_TYPE=MinSizeRel -DFORMC="$formc" >/dev/null
cmake --build build/win32 -j"$jobs"
cmake -S . -B build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-mingw.cmake \
      -DCMAKE_BUILD_TYPE=MinSizeRel -DFORMC="$formc" -DQUILLMOOR_TESTS=ON >/dev/null
cmake --build build/win64 -j"$jobs"
