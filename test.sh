#!/usr/bin/env bash
# Installs what the game needs, builds it with warnings as errors and the sanitizers on,
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build-check -DCMAKE_BUILD_TYPE=Debug -DTANGRAM_WERROR=ON -DTANGRAM_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
ctest --test-dir build-check --output-on-failure --parallel "$(nproc)"
