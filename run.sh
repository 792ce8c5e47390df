#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it. Options go to the tangram program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANGRAM_TESTS=OFF >&2
exec build/bin/tangram "$@"
