# What the project's scripts share. Source it; it leaves the working directory alone.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages GROUP...: installs what those groups of packages.txt list and the system lacks.
install_packages() {
  local wanted missing as_root=()
  wanted=$(awk -v groups=" $* " '
    /^# \[/ { on = index(groups, " " substr($2, 2, length($2) - 2) " ") }
    on && /^[a-z]/' "$root/packages.txt" | sort)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: please install the equivalents of packages.txt yourself." >&2
    return
  fi
  missing=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
    awk '$1 == "installed" { print $2 }' | sort | comm -13 - <(echo "$wanted")) || true
  [ -n "$missing" ] || return 0

  echo "Installing:" $missing >&2
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends $missing >&2
}

# install_web_tools: the [web] packages, and npm, which Debian packages apart from its Node.js.
install_web_tools() {
  install_packages web
  if ! command -v npm >/dev/null; then
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends npm >&2
  fi
}

# build PRESET FOLDER TARGET...: says nothing when there is nothing to do.
build() {
  local preset=$1 folder=$root/$2
  shift 2
  export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
  [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  ninja -C "$folder" "$@" | awk '
    !/^ninja: (Entering|no work)|Re-checking globbed/ { print; fflush() }' >&2
}
