#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
# With --web first, it builds the web build into build/web/ and the server, and serves both for a
# browser; the arguments after it go to the server (--listen HOST:PORT, say).
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

if [ "${1:-}" != --web ]; then
  install_packages play
  build release build all
  exec "$root/build/shiokaze" "$@"
fi
shift

install_packages play
install_web_tools
build release build shiokaze-server
if ! grep -q '"name": "web"' "$root/CMakePresets.json"; then
  echo "play.sh: this version of the game has no web build yet (no preset \"web\" in CMakePresets.json)" >&2
  exit 1
fi
build web build/web-obj build.ninja
if ! grep -q '^web:' <<<"$(ninja -C "$root/build/web-obj" -t targets all)"; then
  echo "play.sh: this version of the game has no web build yet (the web preset has no target \"web\")" >&2
  exit 1
fi
build web build/web-obj web

# The players' accounts outlive the build folder, as the desktop game's saves do, unless told otherwise.
data=()
if [[ " $* " != *" --data-dir"* ]]; then
  data=(--data-dir "${XDG_DATA_HOME:-$HOME/.local/share}/shiokaze-server")
  mkdir -p "${data[1]}"
fi
echo "play.sh: open the address below in a browser (for a phone, behind HTTPS: docs/SERVER.md); Ctrl-C stops it." >&2
exec "$root/build/shiokaze-server" "${data[@]}" --web "$root/build/web" "$@"
