#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh" run
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELVRA_BENCH=OFF >/dev/null
cmake --build "$top/build/release" --target velvra
exec "$top/build/release/mainwin/velvra" "$@"
