#!/usr/bin/env bash
# Installs what is missing, builds everything, the web build too, and runs the tests. Arguments go to
# ctest over the desktop build: -R world.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

install_packages play test
install_web_tools
build release build all tests
build web build/web-obj all
ctest --test-dir "$root/build/web-obj" --parallel 3 --output-on-failure --no-tests=error
exec ctest --test-dir "$root/build" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
