#!/usr/bin/env bash
# Two players, each in a pitchfall-drive process of their own, against one fresh local server with no
# computer opponent, so the lobby matches them with each other. Each plays its journey; their result lines
# must agree on the match.
#   run_two_players.sh DRIVE SERVER A.journey B.journey
set -euo pipefail
drive=$(realpath "$1")
server=$(realpath "$2")
journey_a=$(realpath "$3")
journey_b=$(realpath "$4")
work=$(mktemp -d)
pids=()
source "$(dirname "$0")/../stop_processes.sh"
trap 'stop_processes "${pids[@]}"; rm -rf "$work"' EXIT
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
"$server" --port "$port" --data-dir "$work/server" --speed 4 --seed 11 --no-bot >"$work/server.log" 2>&1 &
pids+=($!)
# A sanitized server on a busy machine may take a while to start: wait for it, up to half a minute.
for _ in $(seq 1 300); do
  "$server" --probe --port "$port" >/dev/null 2>&1 && break
  sleep 0.1
done
printf '{"apiServerHost":"127.0.0.1","apiServerPort":"%s","realtimeServerHost":"127.0.0.1","realtimeServerPort":"%s","useSecureProtocol":false,"autoRecordCassette":false,"GameWebApiUrl":"http://127.0.0.1:%s"}\n' \
  "$port" "$port" "$port" >"$work/settings.json"
play() {
  local name=$1 journey=$2
  mkdir -p "$work/$name"
  (cd "$work/$name" && "$drive" --data-dir "$work/$name/data" --settings "$work/settings.json" <"$journey" \
    >"$work/$name/out.txt" 2>"$work/$name/err.txt")
}
play a "$journey_a" &
pid_a=$!
pids+=($pid_a)
# A friend's journey that names {ROOM} joins the room player a opens: it starts once a has written the code.
if grep -q '{ROOM}' "$journey_b"; then
  for _ in $(seq 1 600); do
    [ -s "$work/room" ] && break
    kill -0 "$pid_a" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$work/room" ] || { echo "player a opened no room" >&2; grep -v '\[info\]' "$work/a/err.txt" | tail -15 >&2; exit 1; }
  sed "s/{ROOM}/$(tr -d '\n' <"$work/room")/g" "$journey_b" >"$work/b.journey"
  journey_b=$work/b.journey
fi
play b "$journey_b" &
pid_b=$!
pids+=($pid_b)
failed=0
wait "$pid_a" || { echo "player a failed:" >&2; grep -v '\[info\]' "$work/a/err.txt" | tail -15 >&2; failed=1; }
wait "$pid_b" || { echo "player b failed:" >&2; grep -v '\[info\]' "$work/b/err.txt" | tail -15 >&2; failed=1; }
if [ "$failed" = 1 ]; then
  tail -30 "$work/server.log" >&2
  exit 1
fi
# field NAME LINE: the value of NAME=... in a result line.
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }
result_a=$(grep '^result ' "$work/a/out.txt" || true)
result_b=$(grep '^result ' "$work/b/out.txt" || true)
echo "a: ${result_a:-no result}"
echo "b: ${result_b:-no result}"
if [ -n "$result_a" ] && [ -n "$result_b" ]; then
  [ "$(field reason "$result_a")" = "$(field reason "$result_b")" ] || { echo "the players saw different ends" >&2; exit 1; }
  [ "$(field winnerId "$result_a")" = "$(field winnerId "$result_b")" ] || { echo "the players saw different winners" >&2; exit 1; }
  case "$(field winner "$result_a")/$(field winner "$result_b")" in
    me/opponent | opponent/me | tie/tie) ;;
    *) echo "the winner marks disagree" >&2; exit 1 ;;
  esac
fi
