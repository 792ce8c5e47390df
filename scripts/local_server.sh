# shellcheck shell=bash
# A local tangram-server beside the game, for run.sh (sourced; tests source it too).
# run_with_local_server SERVER HOST PORT GAME [GAME OPTIONS...] runs the game; when the game would
# use the default server and nothing answers at HOST:PORT, a tangram-server is started there first
# with its data in the game's data folder. It serves every game that run.sh starts against that
# address while it runs: the run.sh that started it stops it when its own game has ended and no
# other such game plays; else it leaves it serving, and the server ends by itself when the last of
# those games and their run.sh have gone, however they went (killed ones too). A server that
# cannot start leaves the game to play offline. The game's exit status is the function's.

# The game's data folder for these game options (the game's own rule: --data-dir, else
# $XDG_DATA_HOME/tangram, else ~/.local/share/tangram).
tangram_data_dir() {
  local folder=""
  while [ $# -gt 0 ]; do
    case $1 in
      --data-dir) folder=${2-}; shift ;;
      --data-dir=*) folder=${1#--data-dir=} ;;
    esac
    shift
  done
  if [ -n "$folder" ]; then
    printf '%s\n' "$folder"
  elif [ -n "${XDG_DATA_HOME-}" ]; then
    printf '%s\n' "$XDG_DATA_HOME/tangram"
  else
    printf '%s\n' "${HOME:?}/.local/share/tangram"
  fi
}

# Whether a game with these options plays online against the default server at HOST:PORT: not
# with --offline, nor with --server naming another one, nor for --help or --version.
local_server_wanted() {
  local host=$1 port=$2 server=""
  shift 2
  while [ $# -gt 0 ]; do
    case $1 in
      --offline | --help | -h | --version) return 1 ;;
      --server) server=${2-}; shift ;;
      --server=*) server=${1#--server=} ;;
    esac
    shift
  done
  server=${server%/}
  [ -z "$server" ] || [ "$server" = "http://$host:$port" ]
}

# Whether something accepts connections at HOST:PORT (within a second).
local_server_answers() {
  # shellcheck disable=SC2016 # expanded by the inner shell
  timeout 1 bash -c 'exec 3<>"/dev/tcp/$0/$1"' "$1" "$2" 2>/dev/null
}

LOCAL_SERVER_PID=""
LOCAL_SERVER_FIFO=""
LOCAL_SERVER_LOCK=""
LOCAL_SERVER_USE_FD=""
LOCAL_SERVER_LOCK_FD=""

# The folder, private to this user, where the games run.sh starts meet.
local_server_meeting_folder() {
  local folder
  if [ -n "${XDG_RUNTIME_DIR-}" ] && [ -d "$XDG_RUNTIME_DIR" ]; then
    folder=$XDG_RUNTIME_DIR/tangram
  else
    folder=${TMPDIR:-/tmp}/tangram-$(id -u)
  fi
  # Owned by us: another user's folder of that name in /tmp could watch or block our games.
  mkdir -m 700 "$folder" 2>/dev/null
  [ -d "$folder" ] && [ -O "$folder" ] && [ -w "$folder" ] || return 1
  printf '%s\n' "$folder"
}

# Joins the games played against HOST:PORT: this shell holds the address's FIFO open, which a
# server started here reads until no run.sh holds it any more, and a shared lock, by which the one
# that started the server sees whether others still play. Only run.sh holds them, not the game
# (nor a browser the game opens, which could outlive it). 1 when there is no place to meet; the
# game then plays as before, only without the sharing.
local_server_join() {
  local host=$1 port=$2 folder
  command -v flock >/dev/null || return 1
  folder=$(local_server_meeting_folder) || return 1
  local fifo=$folder/server-$host-$port.users lock=$folder/server-$host-$port.lock
  [ -p "$fifo" ] || mkfifo -m 600 "$fifo" 2>/dev/null || [ -p "$fifo" ] || return 1
  # Read and write: opening it never waits for a reader.
  exec {LOCAL_SERVER_USE_FD}<>"$fifo" || return 1
  if ! exec {LOCAL_SERVER_LOCK_FD}>>"$lock" || ! flock -s "$LOCAL_SERVER_LOCK_FD"; then
    local_server_leave
    return 1
  fi
  LOCAL_SERVER_FIFO=$fifo
  LOCAL_SERVER_LOCK=$lock
}

local_server_leave() {
  if [ -n "$LOCAL_SERVER_USE_FD" ]; then exec {LOCAL_SERVER_USE_FD}>&-; fi
  if [ -n "$LOCAL_SERVER_LOCK_FD" ]; then exec {LOCAL_SERVER_LOCK_FD}>&-; fi
  LOCAL_SERVER_USE_FD=""
  LOCAL_SERVER_LOCK_FD=""
}

# Whether another game run.sh started still plays against the address (after local_server_leave).
local_server_others_play() {
  [ -n "$LOCAL_SERVER_LOCK" ] && ! flock -n -x "$LOCAL_SERVER_LOCK" true
}

# Starts SERVER on HOST:PORT with its database in DATA_DIR/server and waits until it listens;
# its log is DATA_DIR/server/tangram-server.log. Sets LOCAL_SERVER_PID; 1 when it did not come up.
local_server_start() {
  local program=$1 data_dir=$2 host=$3 port=$4
  local folder=$data_dir/server
  if [ ! -x "$program" ]; then
    echo "run.sh: no $program; the game plays offline" >&2
    return 1
  fi
  # The database holds the player's progress: only its owner reads it. (The game's own folder
  # above keeps the game's permissions.)
  # shellcheck disable=SC2174
  if ! mkdir -p -m 700 "$folder" 2>/dev/null || [ ! -w "$folder" ]; then
    echo "run.sh: cannot use $folder for the local server; the game plays offline" >&2
    return 1
  fi
  local log=$folder/tangram-server.log ready=$folder/listening
  rm -f "$ready"
  # Not sharing run.sh's terminal: Ctrl-C reaches the game, which ends, and then we stop this.
  # Reading the FIFO of the games that use it, it ends by itself once they have all gone.
  if [ -n "$LOCAL_SERVER_FIFO" ]; then
    setsid "$program" --listen "$host:$port" --data-dir "$folder" --stop-at-end-of-input \
      >"$ready" 2>>"$log" <"$LOCAL_SERVER_FIFO" {LOCAL_SERVER_USE_FD}>&- {LOCAL_SERVER_LOCK_FD}>&- &
  else
    setsid "$program" --listen "$host:$port" --data-dir "$folder" >"$ready" 2>>"$log" </dev/null &
  fi
  LOCAL_SERVER_PID=$!
  local waited=0
  until grep -q '^listening on ' "$ready" 2>/dev/null; do
    if ! kill -0 "$LOCAL_SERVER_PID" 2>/dev/null || [ $waited -ge 100 ]; then
      echo "run.sh: the local server did not start (see $log); the game plays offline" >&2
      local_server_stop
      rm -f "$ready"
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  rm -f "$ready"
  return 0
}

# Stops the server local_server_start started: SIGTERM, then SIGKILL after ten seconds.
local_server_stop() {
  [ -n "$LOCAL_SERVER_PID" ] || return 0
  local pid=$LOCAL_SERVER_PID waited=0
  LOCAL_SERVER_PID=""
  kill -TERM "$pid" 2>/dev/null || true
  while kill -0 "$pid" 2>/dev/null && [ $waited -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

run_with_local_server() {
  local server=$1 host=$2 port=$3
  shift 3
  local game=$1
  shift
  if local_server_wanted "$host" "$port" "$@"; then
    local_server_join "$host" "$port" || true
    if ! local_server_answers "$host" "$port"; then
      local_server_start "$server" "$(tangram_data_dir "$@")" "$host" "$port" || true
    fi
  fi
  # The game runs as a child so that the server can be stopped after it; signals that stop
  # run.sh are passed on to the game, which saves and ends.
  if [ -n "$LOCAL_SERVER_USE_FD" ]; then
    "$game" "$@" <&0 {LOCAL_SERVER_USE_FD}>&- {LOCAL_SERVER_LOCK_FD}>&- &
  else
    "$game" "$@" <&0 &
  fi
  local game_pid=$! status=0
  trap 'kill -TERM "$game_pid" 2>/dev/null' TERM
  trap 'kill -HUP "$game_pid" 2>/dev/null' HUP
  trap 'kill -INT "$game_pid" 2>/dev/null' INT
  while :; do
    status=0
    wait "$game_pid" || status=$?
    # wait also returns when a trapped signal arrives; the game may still be saving.
    kill -0 "$game_pid" 2>/dev/null || break
  done
  trap - TERM HUP INT
  local_server_leave
  if [ -n "$LOCAL_SERVER_PID" ] && local_server_others_play; then
    echo "run.sh: the local server goes on serving another game started by run.sh," \
      "and stops when the last of them has ended" >&2
    LOCAL_SERVER_PID=""
  fi
  local_server_stop
  return "$status"
}
