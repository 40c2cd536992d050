# Sourced by the real-session tests. wait_for CMD...: runs the command every tenth of a
# second until it succeeds, for up to $wait_seconds (default 5); fails after that.
wait_for() {
  for _ in $(seq $((${wait_seconds:-5} * 10))); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}
