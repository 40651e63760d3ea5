#!/usr/bin/env bash
# Plays one journey file through pitchfall-drive with a fresh data folder. With a server binary given, a
# fresh local server (its own data folder, a free port) runs for the journey and settings point the game at it.
#   run_journey.sh DRIVE JOURNEY [SERVER]
set -euo pipefail
drive=$1
journey=$2
server=${3:-}
work=$(mktemp -d)
trap 'kill $server_pid 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
server_pid=""
args=(--data-dir "$work/player")
if [ -n "$server" ]; then
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  # A journey may ask for more server flags on a line "# server: FLAGS".
  read -r -a extra <<<"$(sed -n 's/^# server: //p' "$journey" | head -1)"
  # A folder beside the journey, named after it with ".content", replaces some of the server's content files.
  content_args=()
  overrides="${journey%.journey}.content"
  if [ -d "$overrides" ]; then
    cp -r "$(dirname "$server")/pitchfall-server-data" "$work/content"
    cp "$overrides"/* "$work/content/"
    content_args=(--content-dir "$work/content")
  fi
  "$server" --port "$port" --data-dir "$work/server" --speed 4 --seed 7 "${extra[@]}" "${content_args[@]}" >"$work/server.log" 2>&1 &
  server_pid=$!
  export PF_JOURNEY_SERVER_PID=$server_pid
  for _ in $(seq 1 100); do
    "$server" --probe --port "$port" >/dev/null 2>&1 && break
    sleep 0.1
  done
  printf '{"apiServerHost":"127.0.0.1","apiServerPort":"%s","realtimeServerHost":"127.0.0.1","realtimeServerPort":"%s","useSecureProtocol":false,"autoRecordCassette":false,"GameWebApiUrl":"http://127.0.0.1:%s"}\n' \
    "$port" "$port" "$port" >"$work/settings.json"
  args+=(--settings "$work/settings.json")
fi
cd "$work"
if ! "$drive" "${args[@]}" <"$journey"; then
  echo "journey $(basename "$journey") failed" >&2
  [ -f "$work/server.log" ] && tail -30 "$work/server.log" >&2
  exit 1
fi
