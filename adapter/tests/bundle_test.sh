#!/bin/sh
# Bundles validators into problem packages with checker-bundle and judges
# answers through them as a Kattis-format tool and DOMjudge call them.
#   bundle_test.sh PATH_OF_CHECKER_BUNDLE
set -eu
bundle=$1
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

# A problem folder: one test, an accepted, a rejected and a junk answer.
make_problem() {
  mkdir -p "$1/data/secret"
  printf 'name: Tour\nvalidation: default\n' >"$1/problem.yaml"
  printf '3\n0 0\n3 0\n3 4\n' >"$1/data/secret/1.in"
  printf '12\n1 2 3 1\n' >"$1/data/secret/1.ans"
  printf '12\n1 2 3 1\n' >"$work/accepted.out"
  printf '12\n1 3 3 1\n' >"$work/wrong.out"
  head -c 2000 /dev/urandom >"$work/junk.out"
}

# Judges the three answers through a validator program as a Kattis tool
# does: from a working folder that is not the validator's, a fresh feedback
# folder each time, only PATH in the environment.
judge_all() { # run, case folder, working folder, feedback separator
  run=$1 data=$2 cwd=$3 slash=$4
  for answer in accepted:42 wrong:43 junk:43; do
    name=${answer%%:*} want=${answer##*:}
    feedback=$(mktemp -d "$work/feedback.XXXXXX")
    expect_exit "$want" "$run on $name" \
      env -i -C "$cwd" PATH=/usr/bin:/bin "$run" "$data/1.in" "$data/1.ans" "$feedback$slash" \
      <"$work/$name.out" 2>/dev/null
    [ -s "$feedback/judgemessage.txt" ] || fail "$run on $name: no judgemessage.txt"
  done
}

# Kattis legacy layout.
make_problem "$work/legacy"
"$bundle" kattis-legacy tourcheck "$work/legacy" >/dev/null
v=$work/legacy/output_validators/tourcheck
[ -x "$v/build" ] && [ -x "$v/run" ] || fail "legacy: build and run are missing"
[ "$(grep -c '^validation:' "$work/legacy/problem.yaml")" -eq 1 ] &&
  grep -qx 'validation: custom' "$work/legacy/problem.yaml" || fail "legacy: problem.yaml"
grep -qx 'name: Tour' "$work/legacy/problem.yaml" || fail "legacy: problem.yaml lost a key"
(cd "$v" && ./build) || fail "legacy: build"
judge_all "$v/run" "$work/legacy/data/secret" "$work" ""

# The newer layout; problem.yaml stays as it is.
make_problem "$work/newer"
cp "$work/newer/problem.yaml" "$work/yaml.before"
"$bundle" kattis drillcheck "$work/newer" >/dev/null 2>&1
cmp -s "$work/newer/problem.yaml" "$work/yaml.before" || fail "newer: problem.yaml changed"
[ -x "$work/newer/output_validator/run" ] || fail "newer: no run"
"$bundle" kattis tourcheck "$work/newer" >/dev/null 2>&1
judge_all "$work/newer/output_validator/run" "$work/newer/data/secret" "$work" "/"

# DOMjudge: the validator's files flattened into one folder whose mode bits an
# archive lost; build is run with sh, then run in the test case's folder.
flat=$work/domjudge
mkdir -p "$flat"
cp "$v"/* "$flat/"
chmod -x "$flat"/*
(cd "$flat" && sh ./build) || fail "domjudge: build"
judge_all "$flat/run" "$work/legacy/data/secret" "$work/legacy/data/secret" "/"

# DOMjudge as its judge host does it: the flattened files written by one user
# (0644, build and run 0755) and build run by the unprivileged run user, who
# owns none of them.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  owned=$work/domjudge-owned
  mkdir -p "$owned"
  cp "$v"/* "$owned/"
  chmod 644 "$owned"/*
  chmod 755 "$owned/build" "$owned/run" "$owned" "$work"
  as_run_user() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
  (cd "$owned" && as_run_user sh ./build) || fail "domjudge: build as a user who owns nothing"
  chmod 755 "$work/legacy" "$work/legacy/data" "$work/legacy/data/secret"
  chmod 644 "$work/legacy/data/secret"/* "$work"/*.out
  judged=$(mktemp -d)
  chmod 777 "$judged"
  expect_exit 42 "domjudge: the run user's check of an accepted answer" \
    as_run_user "$owned/run" "$work/legacy/data/secret/1.in" "$work/legacy/data/secret/1.ans" \
    "$judged/" <"$work/accepted.out" 2>/dev/null
else
  echo "skipped: the build as a user who owns nothing needs root and setpriv"
fi

# CMS: check/checker alone, called with the correct output in the middle.
make_problem "$work/cms"
"$bundle" cms tourcheck "$work/cms" >/dev/null
checker=$work/cms/check/checker
d=$work/cms/data/secret
[ "$("$checker" "$d/1.in" "$d/1.ans" "$work/accepted.out" 2>/dev/null)" = "1.0" ] || fail "cms: accepted"
[ "$("$checker" "$d/1.in" "$d/1.ans" "$work/wrong.out" 2>/dev/null)" = "0.0" ] || fail "cms: wrong"
[ "$("$checker" "$d/1.in" "$d/1.ans" "$work/junk.out" 2>/dev/null)" = "0.0" ] || fail "cms: junk"

# Refusals.
expect_exit 2 "unknown layout" "$bundle" polygon tourcheck "$work/cms" 2>/dev/null
expect_exit 2 "unknown checker" "$bundle" cms sortcheck "$work/cms" 2>/dev/null
expect_exit 1 "no problem folder" "$bundle" cms tourcheck "$work/none" 2>/dev/null

[ "$failures" -eq 0 ]
