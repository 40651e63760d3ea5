#!/usr/bin/env bash
# The game killed (SIGKILL) again and again while it starts signed in, when it saves the balances, the card
# lists and its flags: every next launch is still signed in and goes straight to the home menu.
#   killed_while_saving.sh DRIVE SERVER
set -euo pipefail
drive=$1
server=$2
work=$(mktemp -d)
server_pid=""
game_pid=""
trap 'kill $game_pid $server_pid 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
"$server" --port "$port" --data-dir "$work/server" --speed 4 --seed 7 >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 1 300); do
  "$server" --probe --port "$port" >/dev/null 2>&1 && break
  sleep 0.1
done
printf '{"apiServerHost":"127.0.0.1","apiServerPort":"%s","realtimeServerHost":"127.0.0.1","realtimeServerPort":"%s","useSecureProtocol":false,"autoRecordCassette":false,"GameWebApiUrl":"http://127.0.0.1:%s"}\n' \
  "$port" "$port" "$port" >"$work/settings.json"
play() {
  (cd "$work" && "$drive" --data-dir "$work/player" --settings "$work/settings.json")
}

play <<'JOURNEY'
wait "Sign in"
tap OpenSignUp
type Name "Kit Okoye"
type Email kit@example.com
type SignUpPassword sudden-end
type PasswordConfirmation sudden-end
tap Register
wait "Choose your avatar" 15
gone "Loading your kit" 15
tap Done
wait "Kit Okoye"
JOURNEY

# Each run starts the game, which signs in from what it stored and saves what it fetches, and kills it at
# a moment that moves through the start: from the first frames to the end of the data preload.
# The game reads its commands from a pipe this script holds open and never writes: only the kill ends it.
mkfifo "$work/commands"
exec 3<>"$work/commands"
cd "$work"
for round in $(seq 1 12); do
  "$drive" --data-dir "$work/player" --settings "$work/settings.json" <"$work/commands" >"$work/round.log" 2>&1 &
  game_pid=$!
  sleep "$(( round % 3 )).$(( (round * 37) % 10 ))$(( (round * 53) % 10 ))"
  kill -KILL "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  if ls "$work/player" | grep -q '\.damaged-'; then
    echo "killed_while_saving: round $round left a damaged file: $(ls "$work/player")" >&2
    exit 1
  fi
done

play <<'JOURNEY'
wait "Kit Okoye" 15
gone "Sign in" 5
gone "Loading your kit" 15
JOURNEY
if ls -a "$work/player" | grep -q '\.tmp-'; then
  echo "killed_while_saving: temporary files of killed saves are still there: $(ls -a "$work/player")" >&2
  exit 1
fi
echo "killed_while_saving: signed in after 12 kills"
