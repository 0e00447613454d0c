# Sourced by the real-window runs. start_xvfb WORKDIR starts a virtual X server on a display number it picks
# itself, so that runs side by side (or another server on the machine) never share one, waits until it takes
# connections, exports DISPLAY and sets `xvfb` to its process id.
start_xvfb() {
  local workdir="$1" number=""
  mkfifo "$workdir/xvfb.display"
  Xvfb -displayfd 3 -screen 0 720x1100x24 -nolisten tcp 3>"$workdir/xvfb.display" >"$workdir/xvfb.log" 2>&1 &
  xvfb=$!
  if ! read -r -t 20 number <"$workdir/xvfb.display" || [[ -z "$number" ]]; then
    echo "the virtual X server did not start"
    cat "$workdir/xvfb.log"
    return 1
  fi
  export DISPLAY=":$number"
}
