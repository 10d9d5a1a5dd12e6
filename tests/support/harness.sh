# The shell tests' shared harness, sourced by them: a scratch folder $work
# removed on exit, failures counted rather than fatal so one run reports them
# all, and finish as the script's last command.

set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

expect_exit() { # expected, what, command...
  want=$1 what=$2
  shift 2
  set +e
  "$@"
  got=$?
  set -e
  [ "$got" -eq "$want" ] || fail "$what: exit $got, expected $want"
}

finish() {
  [ "$failures" -eq 0 ]
}
