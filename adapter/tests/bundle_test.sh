#!/bin/sh
# Bundles validators into problem packages with checker-bundle and judges
# answers through them as a Kattis-format tool and DOMjudge call them.
#   bundle_test.sh PATH_OF_CHECKER_BUNDLE VERSION
. "$(dirname "$0")/../../tests/support/harness.sh"
bundle=$1
version=$2
built=$(dirname "$bundle")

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

# The input validator accepts the test's input and refuses text that is no task.
check_input_validator() { # run
  expect_exit 42 "$1 on a task input" "$1" <"$work/legacy/data/secret/1.in" 2>/dev/null
  echo 'no task here' | expect_exit 43 "$1 on text that is no task" "$1" 2>/dev/null
}

# The programs a bundle copies, as beside the adapters: the built ones, and
# stand-ins for those not built yet. The stand-in source behaves as a Kattis
# validator that accepts one answer; the stand-in input validator accepts a
# file that starts with a count.
programs=$work/programs
mkdir -p "$programs/source"
for checker in tourcheck drillcheck; do
  for protocol in kattis cms; do ln -s "$built/$checker-$protocol" "$programs/"; done
  if [ -f "$built/$checker-input-validator" ]; then
    ln -s "$built/$checker-input-validator" "$programs/"
  else
    cat >"$programs/$checker-input-validator" <<'STANDIN'
#!/bin/sh
read -r count rest || exit 43
case $count in '' | *[!0-9]*) exit 43 ;; esac
exit 42
STANDIN
    chmod 755 "$programs/$checker-input-validator"
  fi
done
cat >"$programs/source/tourcheck-kattis.cpp" <<'STANDIN'
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
int main(int argc, char** argv) {
  if (argc < 4) return 1;
  const std::string answer(std::istreambuf_iterator<char>(std::cin), {});
  const bool accepted = answer == "12\n1 2 3 1\n";
  std::ofstream(std::string(argv[3]) + "/judgemessage.txt") << (accepted ? "accepted\n" : "rejected\n");
  return accepted ? 42 : 43;
}
STANDIN
CHECKER_ADAPTERS=$programs
export CHECKER_ADAPTERS

# Kattis legacy layout.
make_problem "$work/legacy"
"$bundle" kattis-legacy tourcheck "$work/legacy/" >"$work/printed"
v=$work/legacy/output_validators/tourcheck
i=$work/legacy/input_validators/tourcheck
printf '%s\n' "$v/run" "$i/run" | cmp -s - "$work/printed" ||
  fail "legacy: the printed paths: $(cat "$work/printed")"
for program in "$v" "$i"; do
  [ -x "$program/build" ] && [ -x "$program/run" ] || fail "legacy: $program: build and run are missing"
  (cd "$program" && ./build) || fail "legacy: $program/build"
done
[ "$(grep -c '^validation:' "$work/legacy/problem.yaml")" -eq 1 ] &&
  grep -qx 'validation: custom' "$work/legacy/problem.yaml" || fail "legacy: problem.yaml"
grep -qx 'name: Tour' "$work/legacy/problem.yaml" || fail "legacy: problem.yaml lost a key"
judge_all "$v/run" "$work/legacy/data/secret" "$work" ""
check_input_validator "$i/run"

# The newer layout; problem.yaml stays as it is. A second bundle for the other
# checker replaces the output validator and names the first one's input
# validator as one to remove.
make_problem "$work/newer"
cp "$work/newer/problem.yaml" "$work/yaml.before"
"$bundle" kattis drillcheck "$work/newer" >/dev/null 2>&1
cmp -s "$work/newer/problem.yaml" "$work/yaml.before" || fail "newer: problem.yaml changed"
[ -x "$work/newer/output_validator/run" ] || fail "newer: no run"
[ -x "$work/newer/input_validators/drillcheck/run" ] || fail "newer: no input validator"
"$bundle" kattis tourcheck "$work/newer" >/dev/null 2>"$work/err"
grep -q 'input_validators/drillcheck.*remove it' "$work/err" || fail "newer: the stale input validator is not named"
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
# owns none of them; from source, the run user writes run in the folder.
as_root=false
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then as_root=true; fi
as_run_user() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
if $as_root; then
  owned=$work/domjudge-owned
  mkdir -p "$owned"
  cp "$v"/* "$owned/"
  chmod 644 "$owned"/*
  chmod 755 "$owned/build" "$owned/run" "$owned" "$work"
  (cd "$owned" && as_run_user sh ./build) || fail "domjudge: build as a user who owns nothing"
  chmod 755 "$work/legacy" "$work/legacy/data" "$work/legacy/data/secret"
  chmod 644 "$work/legacy/data/secret"/* "$work"/*.out
  judged=$(mktemp -d)
  chmod 777 "$judged"
  expect_exit 42 "domjudge: the run user's check of an accepted answer" \
    as_run_user "$owned/run" "$work/legacy/data/secret/1.in" "$work/legacy/data/secret/1.ans" \
    "$judged/" <"$work/accepted.out" 2>/dev/null
  rm -rf "$judged"
else
  echo "skipped: the build as a user who owns nothing needs root and setpriv"
fi

# From source: the folder holds the source and build, and build makes run.
# Bundled over a binary bundle, no stale run is left to pass for a build.
make_problem "$work/source"
"$bundle" kattis-legacy tourcheck "$work/source" >/dev/null 2>&1
"$bundle" --source kattis-legacy tourcheck "$work/source" >"$work/printed" 2>&1
s=$work/source/output_validators/tourcheck
grep -qx "$s/tourcheck-kattis.cpp" "$work/printed" || fail "source: the printed path: $(cat "$work/printed")"
[ "$(cd "$s" && ls)" = "$(printf 'build\ntourcheck-kattis.cpp')" ] || fail "source: the folder holds $(ls "$s")"
(cd "$s" && ./build) || fail "source: build"
judge_all "$s/run" "$work/source/data/secret" "$work" ""
"$bundle" kattis tourcheck --source "$work/newer" >/dev/null 2>&1
[ -f "$work/newer/output_validator/tourcheck-kattis.cpp" ] && [ ! -e "$work/newer/output_validator/run" ] ||
  fail "source: the newer layout's folder"
# Both layouts' folders in one package are named.
"$bundle" kattis-legacy tourcheck "$work/newer" >/dev/null 2>"$work/err"
grep -q 'output_validator is the newer layout.*remove it' "$work/err" || fail "both layouts: no note"
if $as_root; then
  # Flattened, as the run user: first build in a folder it may write, then a
  # second build where neither the folder nor run is its own, which must leave
  # the built run alone; a source newer than run is built again.
  owned=$work/domjudge-source
  mkdir -p "$owned"
  cp "$s/build" "$s/tourcheck-kattis.cpp" "$owned/"
  chmod 644 "$owned"/*
  chmod 755 "$owned/build"
  chmod 777 "$owned"
  (cd "$owned" && as_run_user sh ./build) || fail "domjudge source: build as a user who owns nothing"
  chown 0:0 "$owned/run"
  chmod 755 "$owned"
  (cd "$owned" && as_run_user sh ./build 2>/dev/null) || fail "domjudge source: a second build wrote"
  judge_all "$owned/run" "$work/source/data/secret" "$work/source/data/secret" "/"
  chmod 777 "$owned"
  chmod 777 "$owned/run"
  touch -d '2000-01-01' "$owned/run"
  (cd "$owned" && as_run_user sh ./build) || fail "domjudge source: the rebuild"
  [ "$owned/run" -nt "$owned/tourcheck-kattis.cpp" ] || fail "domjudge source: a stale run is kept"
fi
# The generated source, once the build makes it.
if [ -f "$built/source/tourcheck-kattis.cpp" ]; then
  make_problem "$work/generated"
  CHECKER_ADAPTERS=$built "$bundle" --source kattis tourcheck "$work/generated" >/dev/null 2>&1
  (cd "$work/generated/output_validator" && ./build) || fail "generated source: build"
  judge_all "$work/generated/output_validator/run" "$work/generated/data/secret" "$work" "/"
else
  echo "skipped: no generated source $built/source/tourcheck-kattis.cpp in this build"
fi

# CMS: check/checker alone, called with the correct output in the middle.
make_problem "$work/cms"
"$bundle" cms tourcheck "$work/cms" >/dev/null
checker=$work/cms/check/checker
d=$work/cms/data/secret
[ "$("$checker" "$d/1.in" "$d/1.ans" "$work/accepted.out" 2>/dev/null)" = "1.0" ] || fail "cms: accepted"
[ "$("$checker" "$d/1.in" "$d/1.ans" "$work/wrong.out" 2>/dev/null)" = "0.0" ] || fail "cms: wrong"
[ "$("$checker" "$d/1.in" "$d/1.ans" "$work/junk.out" 2>/dev/null)" = "0.0" ] || fail "cms: junk"
# A folder named like an option, after --.
mkdir -p "$work/-p/data"
[ "$(cd "$work" && "$bundle" cms tourcheck -- -p/)" = ./-p/check/checker ] || fail "a folder named -p"

# problem.yaml of the legacy layout: the text before, the text after (- for
# unchanged; then the exit status is 1, the message names the last field and
# nothing is written).
yaml_case() { # before, after, what the refusal names
  p=$work/yaml
  rm -rf "$p"
  mkdir -p "$p/data"
  printf "$1" >"$p/problem.yaml"
  chmod 640 "$p/problem.yaml"
  if [ "$2" = - ]; then
    expect_exit 1 "problem.yaml '$1'" "$bundle" kattis-legacy tourcheck "$p" >/dev/null 2>"$work/err"
    printf "$1" | cmp -s - "$p/problem.yaml" || fail "problem.yaml '$1' was changed although refused"
    grep -qF -- "$3" "$work/err" || fail "problem.yaml '$1': the refusal does not say '$3': $(cat "$work/err")"
    [ "$(ls -A "$p")" = "$(printf 'data\nproblem.yaml')" ] || fail "problem.yaml '$1': refused, but written: $(ls -A "$p")"
  else
    expect_exit 0 "problem.yaml '$1'" "$bundle" kattis-legacy tourcheck "$p" >/dev/null 2>&1
    printf "$2" | cmp -s - "$p/problem.yaml" || fail "problem.yaml '$1' became '$(cat "$p/problem.yaml")'"
    [ "$(stat -c %a "$p/problem.yaml")" = 640 ] || fail "problem.yaml '$1' lost its mode"
  fi
}
yaml_case 'name: Tour' 'name: Tour\nvalidation: custom\n'
yaml_case '' 'validation: custom\n'
yaml_case 'name: Tour\nvalidation: default\nauthor: A\n' 'name: Tour\nvalidation: custom\nauthor: A\n'
yaml_case 'validation: custom score\n' 'validation: custom score\n'
yaml_case 'validation: custom' 'validation: custom'
yaml_case 'validation:  "default"  # the usual\r\nname: Tour\r\n' 'validation:  "custom"  # the usual\r\nname: Tour\r\n'
yaml_case 'validation: # to do\nname: Tour\n' 'validation: custom # to do\nname: Tour\n'
yaml_case 'name: Tour\r\n' 'name: Tour\r\nvalidation: custom\r\n'
yaml_case 'limits:\n  validation: default\n# validation: default\n' \
  'limits:\n  validation: default\n# validation: default\nvalidation: custom\n'
yaml_case 'validation: custom interactive\n' - 'interactor'
yaml_case 'validation: custom sccore\n' - 'sccore'
yaml_case 'validation: fancy\n' - 'fancy'
yaml_case 'validation: default score\n' - 'default takes no further words'
yaml_case 'validation: default\nname: Tour\nvalidation: custom\n' - 'lines 1 and 3'
yaml_case 'validation:\n  custom\n' - 'on one line'
yaml_case 'validation: >-\n  custom\n' - 'on one line'

# Refusals: the exit status and what the message names. None writes anything.
mkdir -p "$work/empty" "$work/notes" "$work/nothing"
echo 'an old task' >"$work/notes/task.txt"
: >"$work/file"
refused() { # exit status, what the message names, arguments...
  want=$1 named=$2
  shift 2
  expect_exit "$want" "checker-bundle $*" "$bundle" "$@" >/dev/null 2>"$work/err"
  grep -qF -- "$named" "$work/err" || fail "checker-bundle $*: the message does not name '$named': $(cat "$work/err")"
}
refused 2 "'polygon'" polygon tourcheck "$work/cms"
refused 2 "'sortcheck'" cms sortcheck "$work/cms"
refused 2 '--fast' --fast kattis tourcheck "$work/cms"
refused 2 '3 arguments' kattis tourcheck
refused 2 '--source is for the Kattis layouts' --source cms tourcheck "$work/cms"
refused 1 'does not exist' cms tourcheck "$work/none"
refused 1 'not a folder' cms tourcheck "$work/file"
refused 1 'is empty' kattis tourcheck "$work/empty/"
refused 1 'not a problem package' kattis-legacy tourcheck "$work/notes"
[ -z "$(ls -A "$work/empty")" ] && [ "$(ls -A "$work/notes")" = task.txt ] || fail "a refused folder was written"
make_problem "$work/unbuilt"
CHECKER_ADAPTERS=$work/nothing refused 1 "$work/nothing/tourcheck-kattis not found" kattis tourcheck "$work/unbuilt"
CHECKER_ADAPTERS=$work/nothing refused 1 'no source tourcheck-kattis.cpp' --source kattis tourcheck "$work/unbuilt"
[ ! -e "$work/unbuilt/output_validator" ] || fail "a refused bundle was written"

# A folder the user may not write: a message that says so, not mkdir's.
make_problem "$work/readonly"
chmod 555 "$work/readonly"
if [ "$(id -u)" -ne 0 ]; then
  refused 1 'read-only for you' kattis-legacy tourcheck "$work/readonly"
elif $as_root; then
  chmod 755 "$work"
  chmod 644 "$work/readonly/problem.yaml"
  expect_exit 1 "a read-only folder" as_run_user env CHECKER_ADAPTERS="$programs" \
    "$bundle" kattis-legacy tourcheck "$work/readonly" 2>"$work/err"
  grep -q 'read-only for you' "$work/err" && ! grep -q 'mkdir' "$work/err" ||
    fail "a read-only folder: $(cat "$work/err")"
fi

# Help and version on standard output, and nothing else.
for option in --help --version; do
  expect_exit 0 "$option" "$bundle" "$option" >"$work/out" 2>"$work/err"
  [ -s "$work/out" ] && [ ! -s "$work/err" ] || fail "$option: not on standard output alone"
done
[ "$(cat "$work/out")" = "checker-bundle $version" ] || fail "--version says $(cat "$work/out")"
"$bundle" --help | grep -q -- '--source' || fail "--help does not name --source"

finish
