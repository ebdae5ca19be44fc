#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with its default content.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh play
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVASKOR_TESTS=OFF -DVASKOR_BENCH=OFF
cmake --build build/release --target vaskor
exec build/release/app/vaskor "$@"
