# Sourced by the journey runners. stop_processes PID...: asks each process to stop (and wakes a paused
# one), gives them 15 s, then kills what is left. A sanitizer's exit-time leak scan can stall on a loaded
# machine; a journey must not hang on it.
stop_processes() {
  local p
  for p in "$@"; do
    kill "$p" 2>/dev/null || true
    kill -CONT "$p" 2>/dev/null || true
  done
  for _ in $(seq 1 150); do
    local alive=0
    for p in "$@"; do kill -0 "$p" 2>/dev/null && alive=1; done
    [ $alive -eq 0 ] && break
    sleep 0.1
  done
  for p in "$@"; do
    if kill -0 "$p" 2>/dev/null; then
      echo "process $p did not stop in 15 s: killed" >&2
      kill -KILL "$p" 2>/dev/null || true
    fi
  done
  wait 2>/dev/null || true
}
