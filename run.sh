#!/usr/bin/env bash
# Builds the Release programs into build/ and runs one: veldrin by default.
#   ./run.sh [PROGRAM] [ARGS...]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages

program="veldrin"
if [ $# -gt 0 ]; then
    program="$1"
    shift
fi
case "$program" in
    */* | .*) echo "run.sh: '$program' is not a program name" >&2; exit 2 ;;
esac

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build

if [ ! -x "build/bin/$program" ]; then
    echo "run.sh: there is no program '$program' in this build." >&2
    echo "Programs available: $(ls build/bin 2>/dev/null | tr '\n' ' ')" >&2
    exit 2
fi
exec "build/bin/$program" "$@"
