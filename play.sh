#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

install_packages play
build release build all
exec "$root/build/shiokaze" "$@"
