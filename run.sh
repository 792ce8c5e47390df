#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it. Options go to the tangram program.
# Unless the game plays offline or against another server, a local tangram-server is started
# when none answers at the default address, and stopped when the game ends.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANGRAM_TESTS=OFF >&2
source scripts/local_server.sh
run_with_local_server build/bin/tangram-server 127.0.0.1 8787 build/bin/tangram "$@"
