#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the server's tests, from Debian's postgresql package.
# `start DIR` makes one in DIR that listens only on a Unix socket in DIR (no TCP port to collide
# with another run), with a superuser "tangram" trusted on that socket; `stop DIR` stops it and
# removes DIR. PostgreSQL refuses to run as root, so as root the cluster belongs to "postgres".
set -euo pipefail
action=$1
dir=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bin" ] || { echo "postgres_cluster.sh: PostgreSQL is not installed" >&2; exit 1; }
as_owner=()
[ "$(id -u)" -ne 0 ] || as_owner=(runuser -u postgres --)

stop() {
  if [ -f "$dir/data/postmaster.pid" ]; then
    "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
}

case $action in
  start)
    stop  # whatever an interrupted run left
    mkdir -p "$dir"
    [ ${#as_owner[@]} -eq 0 ] || chown postgres: "$dir"
    "${as_owner[@]}" "$bin/initdb" -D "$dir/data" -A trust -U tangram --no-sync >"$dir/initdb.log" 2>&1 ||
      { cat "$dir/initdb.log" >&2; exit 1; }
    "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
      -o "-c listen_addresses='' -k $dir -c max_connections=200" start >/dev/null ||
      { cat "$dir/server.log" >&2; exit 1; }
    ;;
  stop) stop ;;
  *) echo "usage: postgres_cluster.sh start|stop DIR" >&2; exit 2 ;;
esac
