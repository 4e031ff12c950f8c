#!/usr/bin/env bash
# A PostgreSQL cluster of its own for the server's tests, on a loopback port, in a scratch folder.
#   tools/postgres.sh start DIR   starts it and writes DIR/connection, the parameters that reach it
#   tools/postgres.sh stop DIR    stops it and removes its files
# The server refuses to run as root, so then it runs as nobody.
set -euo pipefail

command=${1:?start or stop}
state=${2:?a folder for the connection file}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bin/postgres" ] || { echo "PostgreSQL is not installed (see packages.txt)" >&2; exit 1; }

# As an operator would set them for the server on a machine of its own (docs/SERVER.md): the rankings'
# indexes and the tally kept in memory, checkpoints far enough apart that commits seldom copy whole pages
# into the log, and each commit still flushed to disk before it is acknowledged.
settings=(-c shared_buffers=1GB -c effective_cache_size=4GB -c max_wal_size=8GB -c checkpoint_timeout=15min
  -c wal_compression=on -c random_page_cost=1.1 -c synchronous_commit=on)

as_owner=()
[ "$(id -u)" != 0 ] || as_owner=(runuser -u nobody --)

stop() {
  [ -f "$state/cluster" ] || return 0
  local cluster
  cluster=$(cat "$state/cluster")
  "${as_owner[@]}" "$bin/pg_ctl" stop -D "$cluster/data" -m fast -t 30 >/dev/null 2>&1 || true
  rm -rf "$cluster" "$state/cluster" "$state/connection"
}

start() {
  stop
  mkdir -p "$state"
  local cluster password port
  cluster=$(mktemp -d /tmp/shiokaze-postgres-XXXXXX)
  echo "$cluster" >"$state/cluster"
  password=$(head -c 18 /dev/urandom | base64 | tr '+/' 'xy')
  printf '%s\n' "$password" >"$cluster/password"
  [ ${#as_owner[@]} = 0 ] || chown -R nobody "$cluster"
  "${as_owner[@]}" "$bin/initdb" -D "$cluster/data" -U shiokaze --pwfile="$cluster/password" \
    --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$cluster/initdb.log"
  rm "$cluster/password"
  # A few ports, in case another program holds one.
  for try in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 20000))
    if "${as_owner[@]}" "$bin/pg_ctl" start -D "$cluster/data" -w -t 30 -l "$cluster/server.log" \
      -o "-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories='$cluster' ${settings[*]}" \
      >/dev/null; then
      (umask 077 && echo "host=127.0.0.1 port=$port user=shiokaze password=$password dbname=postgres" \
        >"$state/connection")
      return 0
    fi
  done
  cat "$cluster/server.log" >&2
  exit 1
}

case $command in
start) start ;;
stop) stop ;;
*) echo "start or stop" >&2; exit 2 ;;
esac
