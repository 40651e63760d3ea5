#!/usr/bin/env bash
# Plays one journey file through pitchfall-drive with a fresh data folder. With a server binary given, a
# fresh local server (its own data folder, a free port) runs for the journey and settings point the game at it.
#   run_journey.sh DRIVE JOURNEY [SERVER]
# A journey may ask for more server flags on a line "# server: FLAGS" and for more settings keys on a line
# "# settings: KEY:VALUE,..." (JSON without the braces).
set -euo pipefail
drive=$1
journey=$2
server=${3:-}
work=$(mktemp -d)
# The drive may have restarted the server: the pid file names the one running now.
source "$(dirname "$0")/stop_processes.sh"
trap 'stop_processes $(cat "$work/server.pid" 2>/dev/null); rm -rf "$work"' EXIT
args=(--data-dir "$work/player")
if [ -n "$server" ]; then
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  read -r -a extra <<<"$(sed -n 's/^# server: //p' "$journey" | head -1)"
  settings_extra=$(sed -n 's/^# settings: //p' "$journey" | head -1)
  # A folder beside the journey, named after it with ".content", replaces some of the server's content files.
  content_args=()
  overrides="${journey%.journey}.content"
  if [ -d "$overrides" ]; then
    cp -r "$(dirname "$server")/pitchfall-server-data" "$work/content"
    cp "$overrides"/* "$work/content/"
    content_args=(--content-dir "$work/content")
  fi
  : >"$work/faults"
  # Four times a real server's speed, unless the journey names its own ("--speed 1" where the player's road
  # is the point).
  speed=(--speed 4)
  [[ " ${extra[*]:-} " == *" --speed "* ]] && speed=()
  server_command=("$server" --port "$port" --data-dir "$work/server" "${speed[@]}" --seed 7 --fault-file "$work/faults"
    "${extra[@]}" "${content_args[@]}")
  "${server_command[@]}" >"$work/server.log" 2>&1 &
  echo $! >"$work/server.pid"
  # What `server start` runs to bring the same server back on the same data.
  printf -v PF_JOURNEY_SERVER_START '%q ' "${server_command[@]}"
  export PF_JOURNEY_SERVER_START="exec $PF_JOURNEY_SERVER_START >>$(printf '%q' "$work/server.log") 2>&1"
  export PF_JOURNEY_SERVER_PIDFILE=$work/server.pid PF_JOURNEY_FAULT_FILE=$work/faults
  for _ in $(seq 1 300); do
    "$server" --probe --port "$port" >/dev/null 2>&1 && break
    sleep 0.1
  done
  printf '{"apiServerHost":"127.0.0.1","apiServerPort":"%s","realtimeServerHost":"127.0.0.1","realtimeServerPort":"%s","useSecureProtocol":false,"autoRecordCassette":false,"GameWebApiUrl":"http://127.0.0.1:%s"%s}\n' \
    "$port" "$port" "$port" "${settings_extra:+,$settings_extra}" >"$work/settings.json"
  args+=(--settings "$work/settings.json")
fi
cd "$work"
if ! "$drive" "${args[@]}" <"$journey"; then
  echo "journey $(basename "$journey") failed" >&2
  [ -f "$work/server.log" ] && tail -30 "$work/server.log" >&2
  exit 1
fi
