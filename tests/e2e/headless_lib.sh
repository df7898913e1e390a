# Shared steps of the end-to-end tests that run the program with no display:
# a fresh folder in $work (removed on exit), a config folder of our own so
# that the user's stored defaults stay out of it, and run(). Source it after
# setting $sektorix.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$work/config

run() {  # run EXPECTED_STATUS ARGS...: output in $work/out and $work/err
  local want=$1; shift
  timeout 20 "$sektorix" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "sektorix $* exited $got, not $want: $(cat "$work/err")"
}
