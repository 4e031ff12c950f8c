#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: -R world.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

install_packages play test
build release build all tests
exec ctest --test-dir "$root/build" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
