#!/bin/sh
# Bundles validators into problem packages with checker-bundle, in every layout,
# and judges answers through them as a Kattis-format tool, DOMjudge, CMS, DMOJ
# and CMS's Polygon loader call them.
#   bundle_test.sh PATH_OF_CHECKER_BUNDLE VERSION static|dynamic
. "$(dirname "$0")/../../tests/support/harness.sh"
bundle=$1
version=$2
linkage=$3
built=$(dirname "$bundle")
here=$(cd "$(dirname "$0")" && pwd)

# Every path of a folder with its type, mode and bytes, to show that a
# refusal left it exactly as it was.
snapshot() { # folder
  (cd "$1" && find . | LC_ALL=C sort | while IFS= read -r path; do
    if [ -f "$path" ] && [ ! -L "$path" ]; then
      echo "$path $(stat -c '%F %a' "$path") $(cksum <"$path")"
    else
      echo "$path $(stat -c '%F %a' "$path")"
    fi
  done)
}

# A refusal: the exit status, what the message names, and the folder (the
# last argument, when it is one) left byte for byte as it was.
refused() { # exit status, what the message names, arguments...
  want=$1 named=$2
  shift 2
  for folder; do :; done
  [ ! -d "$folder" ] || snapshot "$folder" >"$work/before"
  expect_exit "$want" "checker-bundle $*" "$bundle" "$@" >/dev/null 2>"$work/err"
  grep -qF -- "$named" "$work/err" || fail "checker-bundle $*: the message does not name '$named': $(cat "$work/err")"
  [ ! -d "$folder" ] || snapshot "$folder" | cmp -s "$work/before" - ||
    fail "checker-bundle $*: refused, but the folder changed: $(snapshot "$folder" | diff "$work/before" - | tail -n +2)"
}

# The rules of CMS's task loader, checked on a task folder.
cms_loadable() { # what, folder, the model's options...
  what=$1
  shift
  if [ "$linkage" = static ]; then set -- "$@" --static; fi
  python3 "$here/cms_task_check.py" "$@" >"$work/loader" 2>&1 ||
    fail "$what: not what CMS's loader reads: $(cat "$work/loader")"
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
  for protocol in kattis cms testlib; do ln -s "$built/$checker-$protocol" "$programs/"; done
  # DMOJ and Polygon compile the testlib source, which the build generates.
  [ ! -f "$built/source/$checker-testlib.cpp" ] || ln -s "$built/source/$checker-testlib.cpp" "$programs/source/"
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
"$bundle" kattis-legacy tourcheck "$work/legacy/" >"$work/printed" 2>"$work/err"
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

# The newer layout, one folder down (output_validator/CHECKER/, the program
# folder the newest problemtools runs); problem.yaml stays as it is. The other
# checker's bundle is a second validator, replaced when told so, and its
# input validator is named as one to remove.
make_problem "$work/newer"
cp "$work/newer/problem.yaml" "$work/yaml.before"
"$bundle" --allow-failing-tests kattis drillcheck "$work/newer" >/dev/null 2>&1
cmp -s "$work/newer/problem.yaml" "$work/yaml.before" || fail "newer: problem.yaml changed"
[ "$(cd "$work/newer/output_validator" && ls)" = drillcheck ] && [ -x "$work/newer/output_validator/drillcheck/run" ] ||
  fail "newer: not output_validator/drillcheck/run: $(cd "$work/newer" && find output_validator)"
[ -x "$work/newer/input_validators/drillcheck/run" ] || fail "newer: no input validator"
refused 1 'output_validator/drillcheck' kattis tourcheck "$work/newer"
cp -R "$work/newer" "$work/newer-replaced"
"$bundle" --replace kattis tourcheck "$work/newer-replaced" >/dev/null 2>"$work/err"
[ "$(cd "$work/newer-replaced/output_validator" && ls)" = tourcheck ] && [ ! -e "$work/newer-replaced/input_validators/drillcheck" ] ||
  fail "newer: --replace left $(cd "$work/newer-replaced" && find output_validator input_validators)"
rm -r "$work/newer/output_validator/drillcheck"
"$bundle" kattis tourcheck "$work/newer" >/dev/null 2>"$work/err"
grep -q 'input_validators/drillcheck.*remove it' "$work/err" || fail "newer: the stale input validator is not named"
judge_all "$work/newer/output_validator/tourcheck/run" "$work/newer/data/secret" "$work" "/"
# A bundle of the flat form earlier bundles wrote moves one level down.
rm -r "$work/newer/output_validator/tourcheck"
cp "$work/legacy/output_validators/tourcheck/build" "$work/legacy/output_validators/tourcheck/run" \
  "$work/newer/output_validator/"
"$bundle" kattis tourcheck "$work/newer" >/dev/null 2>"$work/err" || fail "newer: the flat form: $(cat "$work/err")"
[ "$(cd "$work/newer/output_validator" && ls)" = tourcheck ] || fail "newer: the flat form left $(ls "$work/newer/output_validator")"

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
# A host whose c++ cannot link -static still gets the C++ libraries linked
# in (their dynamic loading is most of a dynamic start); only a host that
# cannot do that either gets a dynamic build.
real_cxx=$(command -v c++)
for row in '-static:static C++' '-static | -static-libstdc++:dynamic C++'; do
  refuse=${row%%:*} want=${row##*:}
  rm -rf "$work/fallback"
  mkdir -p "$work/fallback/bin"
  cp "$s/build" "$s/tourcheck-kattis.cpp" "$work/fallback/"
  printf '#!/bin/sh
for arg; do case $arg in %s) exit 1 ;; esac; done
exec %s "$@"
' "$refuse" "$real_cxx" \
    >"$work/fallback/bin/c++"
  chmod 755 "$work/fallback/bin/c++"
  (cd "$work/fallback" && PATH=$work/fallback/bin:$PATH ./build) || fail "source build without $refuse"
  needs=$(readelf -d "$work/fallback/run" | grep -c 'NEEDED.*libstdc++') || :
  case $want:$needs in
    'static C++:0' | 'dynamic C++:1') ;;
    *) fail "source build without $refuse: libstdc++ needed $needs times, expected $want" ;;
  esac
  judge_all "$work/fallback/run" "$work/source/data/secret" "$work" ""
done
"$bundle" kattis tourcheck --source "$work/newer" >/dev/null 2>&1
[ -f "$work/newer/output_validator/tourcheck/tourcheck-kattis.cpp" ] && [ ! -e "$work/newer/output_validator/tourcheck/run" ] ||
  fail "source: the newer layout's folder"
# A second output validator, of either layout or of the organiser's own, is
# refused with the fix and replaced when told so.
refused 1 'Found multiple custom output validators' kattis-legacy tourcheck "$work/newer"
grep -qF -- "$work/newer/output_validator)" "$work/err" && grep -qF -- '--replace' "$work/err" ||
  fail "both layouts: the refusal names neither the validator nor the fix: $(cat "$work/err")"
make_problem "$work/own"
mkdir -p "$work/own/output_validators/mine" "$work/own/input_validators/tourcheck"
echo 'int main() { return 42; }' >"$work/own/output_validators/mine/validator.cpp"
echo 'int main() { return 42; }' >"$work/own/input_validators/tourcheck/validator.cpp"
refused 1 'output_validators/mine' kattis-legacy tourcheck "$work/own"
refused 1 'output_validators)' kattis tourcheck "$work/own"
rm -r "$work/own/output_validators"
refused 1 'input_validators/tourcheck is an input validator this command did not write' kattis tourcheck "$work/own"
mkdir -p "$work/own/output_validators/mine"
"$bundle" --replace kattis-legacy tourcheck "$work/own" >/dev/null 2>"$work/err" || fail "--replace: $(cat "$work/err")"
[ "$(cd "$work/own/output_validators" && ls)" = tourcheck ] &&
  [ "$(cd "$work/own/input_validators/tourcheck" && ls)" = "$(printf 'build\nrun')" ] ||
  fail "--replace: left $(cd "$work/own" && ls -R output_validators input_validators)"
grep -q 'removed .*output_validators/mine' "$work/err" && grep -q 'removed .*input_validators/tourcheck' "$work/err" ||
  fail "--replace does not say what it removed: $(cat "$work/err")"
"$bundle" --replace kattis tourcheck "$work/own" >/dev/null 2>&1
[ ! -e "$work/own/output_validators" ] && [ -x "$work/own/output_validator/tourcheck/run" ] || fail "--replace to the newer layout"
# Bundled again in place, no --replace is needed.
"$bundle" kattis tourcheck "$work/own" >/dev/null 2>&1 || fail "a bundle again in place is refused"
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
  (cd "$work/generated/output_validator/tourcheck" && ./build) || fail "generated source: build"
  judge_all "$work/generated/output_validator/tourcheck/run" "$work/generated/data/secret" "$work" "/"
else
  echo "skipped: no generated source $built/source/tourcheck-kattis.cpp in this build"
fi

# CMS from a Kattis package: the task folder CMS's YAML loader reads, in the
# package itself, with the tests sample first, then secret, each in byte
# order; the title and memory limit from problem.yaml, the time limit it
# lacks named; tokens off, and the package's PDF statement where the loader
# finds it. The checker is called with the correct output in the middle.
make_problem "$work/cms"
printf 'name: Tour "one" # the title\nlimits:\n  memory: 512\nvalidation: default\n' >"$work/cms/problem.yaml"
mkdir "$work/cms/problem_statement"
printf '%%PDF-1.4\n%% the statement\n' >"$work/cms/problem_statement/problem.en.pdf"
mkdir "$work/cms/data/sample"
printf '3\n0 0\n6 0\n6 8\n' >"$work/cms/data/sample/b.in"
printf '24\n1 2 3 1\n' >"$work/cms/data/sample/b.ans"
printf '3\n0 0\n0 3\n4 0\n' >"$work/cms/data/sample/a.in"
printf '12\n1 2 3 1\n' >"$work/cms/data/sample/a.ans"
snapshot "$work/cms" | grep -v '^\. ' >"$work/package.before"
"$bundle" cms tourcheck "$work/cms" >"$work/printed" 2>"$work/err"
[ "$(cat "$work/printed")" = "$work/cms/check/checker" ] || fail "cms: printed $(cat "$work/printed")"
cms_loadable "cms from a Kattis package" "$work/cms"
cms_parts() { grep -v -e '^\./check' -e '^\./input' -e '^\./output' -e '^\./task\.yaml' -e '^\./statement' -e '^\. '; }
cmp -s "$work/cms/problem_statement/problem.en.pdf" "$work/cms/statement/statement.pdf" || fail "cms: the statement"
snapshot "$work/cms" | cms_parts | cmp -s - "$work/package.before" ||
  fail "cms: the Kattis package's own files changed"
k=0
for test in sample/a sample/b secret/1; do
  cmp -s "$work/cms/data/$test.in" "$work/cms/input/input$k.txt" &&
    cmp -s "$work/cms/data/$test.ans" "$work/cms/output/output$k.txt" || fail "cms: test $k is not $test"
  k=$((k + 1))
done
t=$work/cms/task.yaml
for line in 'name: "cms"' 'title: "Tour \"one\""' 'memory_limit: 512' 'n_input: 3' 'public_testcases: "0,1"' \
  'infile: ""' 'outfile: ""' 'token_mode: disabled' 'primary_language: en'; do
  grep -qxF -- "$line" "$t" || fail "cms: task.yaml has no line $line: $(cat "$t")"
done
! grep -q '^time_limit' "$t" && grep -q '^# Not derived: time_limit' "$t" && grep -q 'no time_limit' "$work/err" ||
  fail "cms: the missing time limit is not named: $(cat "$t" "$work/err")"
checker=$work/cms/check/checker
d=$work/cms/input
[ "$("$checker" "$d/input2.txt" "$d/../output/output2.txt" "$work/accepted.out" 2>/dev/null)" = "1.0" ] ||
  fail "cms: accepted"
[ "$("$checker" "$d/input2.txt" "$d/../output/output2.txt" "$work/wrong.out" 2>/dev/null)" = "0.0" ] || fail "cms: wrong"
[ "$("$checker" "$d/input2.txt" "$d/../output/output2.txt" "$work/junk.out" 2>/dev/null)" = "0.0" ] || fail "cms: junk"
# Bundled again after a test is gone, the task has no stale test left.
rm "$work/cms/data/sample/b.in" "$work/cms/data/sample/b.ans"
"$bundle" cms tourcheck "$work/cms" >/dev/null 2>&1 || fail "cms: a second bundle"
grep -qx 'n_input: 2' "$t" && cmp -s "$work/cms/data/secret/1.in" "$work/cms/input/input1.txt" ||
  fail "cms: the second bundle's tests"
cms_loadable "cms bundled again" "$work/cms"
# The loader's rules catch a stray test, a missing token mode and a missing
# statement.
cp -R "$work/cms" "$work/cms-stray"
: >"$work/cms-stray/input/input2.txt"
! python3 "$here/cms_task_check.py" "$work/cms-stray" >/dev/null || fail "cms: the loader's check misses a stray input"
rm -r "$work/cms-stray"
cp -R "$work/cms" "$work/cms-stray"
sed -i '/^token_mode/d' "$work/cms-stray/task.yaml"
python3 "$here/cms_task_check.py" "$work/cms-stray" | grep -q 'token_mode is missing' ||
  fail "cms: the loader's check misses the missing token mode"
# Without a PDF statement the bundle says where to put it or to import with
# -S, and what it writes imports with -S.
rm -r "$work/cms/problem_statement" "$work/cms/statement"
"$bundle" cms tourcheck "$work/cms" >/dev/null 2>"$work/err" || fail "cms without a statement: $(cat "$work/err")"
grep -qF "put the PDF at $work/cms/statement/statement.pdf, or import with cmsImportTask -S" "$work/err" &&
  grep -qF 'statement/statement.pdf, or import with cmsImportTask -S' "$t" ||
  fail "cms without a statement: not named: $(cat "$work/err")"
python3 "$here/cms_task_check.py" "$work/cms" | grep -q 'no statement' ||
  fail "cms: the loader's check misses the missing statement"
cms_loadable "cms without a statement, imported with -S" "$work/cms" -S

# An existing CMS task: only check/checker is added; a checker of its own is
# replaced only when told so, and every test is checked first.
task=$work/cms-task
mkdir -p "$task/input" "$task/output"
printf 'name: tour\ntitle: Tour\ntime_limit: 1\nmemory_limit: 256\ntoken_mode: disabled\nn_input: 2\n' >"$task/task.yaml"
cp "$work/cms/data/secret/1.in" "$task/input/input0.txt"
cp "$work/cms/data/secret/1.ans" "$task/output/output0.txt"
cp "$work/cms/data/sample/a.in" "$task/input/input1.txt"
cp "$work/cms/data/sample/a.ans" "$task/output/output1.txt"
snapshot "$task" >"$work/task.before"
"$bundle" cms tourcheck "$task" >"$work/printed" 2>&1 || fail "cms task: $(cat "$work/printed")"
[ "$(snapshot "$task" | grep -v '^\./check')" = "$(grep -v '^\./check' "$work/task.before")" ] ||
  fail "cms task: more than check/ changed"
[ "$(cd "$task/check" && ls)" = checker ] || fail "cms task: check/ holds $(ls "$task/check")"
cms_loadable "an existing cms task" "$task" -S
printf '#!/bin/sh\necho 1.0\n' >"$task/check/checker"
refused 1 'another checker' cms tourcheck "$task"
"$bundle" --replace cms tourcheck "$task" >/dev/null 2>&1 && cmp -s "$task/check/checker" "$built/tourcheck-cms" ||
  fail "cms task: --replace"
printf '12\n1 2 2 1\n' >"$task/output/output1.txt"
refused 1 'output/output1.txt: the checker rejects this judge answer: city 2 is visited twice' cms tourcheck "$task"
refused 1 'bundle it with cms' kattis tourcheck "$task"
# DMOJ and Polygon from the testlib source the build generates.
if [ -f "$programs/source/tourcheck-testlib.cpp" ]; then
  testlib=true
else
  testlib=false
  echo "skipped: dmoj and polygon need the generated source $built/source/tourcheck-testlib.cpp"
fi
# A Kattis package with limits, two samples and a secret test.
make_limited() { # folder
  make_problem "$1"
  printf 'name: Tour & "one"\nlimits:\n  time_limit: 1.5\n  memory: 256\nvalidation: default\n' >"$1/problem.yaml"
  mkdir "$1/data/sample"
  printf '3\n0 0\n6 0\n6 8\n' >"$1/data/sample/b.in"
  printf '24\n1 2 3 1\n' >"$1/data/sample/b.ans"
  printf '3\n0 0\n0 3\n4 0\n' >"$1/data/sample/a.in"
  printf '12\n1 2 3 1\n' >"$1/data/sample/a.ans"
}
# The rules of DMOJ's judge and of CMS's Polygon loader; with --compile, the
# checker compiled and run as they do it (once for each form of the folder).
dmoj_loadable() { # what, folder, [--compile]
  set +e
  python3 "$here/dmoj_problem_check.py" ${3:+"$3"} "$2" >"$work/loader" 2>&1
  code=$?
  set -e
  case $code in
    0) ;;
    77) echo "skipped: $1: $(cat "$work/loader")" ;;
    *) fail "$1: not what DMOJ reads: $(cat "$work/loader")" ;;
  esac
}
polygon_loadable() { # what, folder, [--compile]
  python3 "$here/polygon_task_check.py" ${3:+"$3"} "$2" >"$work/loader" 2>&1 ||
    fail "$1: not what CMS's Polygon loader reads: $(cat "$work/loader")"
}
if $testlib; then
  # A DMOJ problem folder in the package itself: init.yml, K.in and K.out
  # from 1 in the order of the CMS task, check.cpp the testlib source.
  p=$work/dmojtour
  make_limited "$p"
  snapshot "$p" | grep -v '^\. ' >"$work/package.before"
  "$bundle" dmoj tourcheck "$p" >"$work/printed" 2>"$work/err" || fail "dmoj: $(cat "$work/err")"
  [ "$(cat "$work/printed")" = "$p/check.cpp" ] || fail "dmoj: printed $(cat "$work/printed")"
  cmp -s "$p/check.cpp" "$programs/source/tourcheck-testlib.cpp" || fail "dmoj: check.cpp is not the testlib source"
  dmoj_loadable "dmoj from a Kattis package" "$p" --compile
  snapshot "$p" | grep -v -e '^\./[0-9]*\.in ' -e '^\./[0-9]*\.out ' -e '^\./init\.yml ' -e '^\./check\.cpp ' -e '^\. ' |
    cmp -s - "$work/package.before" || fail "dmoj: the Kattis package's own files changed"
  k=1
  for test in sample/a sample/b secret/1; do
    cmp -s "$p/data/$test.in" "$p/$k.in" && cmp -s "$p/data/$test.ans" "$p/$k.out" || fail "dmoj: test $k is not $test"
    k=$((k + 1))
  done
  for line in '    lang: CPP20' '    type: testlib' '    flags: [-DDMOJ]' '- {in: 3.in, out: 3.out, points: 1}'; do
    grep -qxF -- "$line" "$p/init.yml" || fail "dmoj: init.yml has no line $line: $(cat "$p/init.yml")"
  done
  rm "$p/data/sample/b.in" "$p/data/sample/b.ans"
  "$bundle" dmoj tourcheck "$p" >/dev/null 2>&1 || fail "dmoj: a second bundle"
  [ ! -e "$p/3.in" ] && [ ! -e "$p/3.out" ] && ! grep -q '3\.in' "$p/init.yml" || fail "dmoj: a stale test is left"
  dmoj_loadable "dmoj bundled again" "$p"
  # The model's rules catch what DMOJ would trip on (an edit of init.yml,
  # what the model names).
  for row in 's/type: testlib/type: default/|type' 's/CPP20/CPP23/|lang' '/compiler_time_limit/d|compiler_time_limit' \
    's/out: 2.out/out: 9.out/|is no file' 's/, points: 1//|points'; do
    rm -rf "$work/dmojmodel"
    cp -R "$p" "$work/dmojmodel"
    sed -i "${row%%|*}" "$work/dmojmodel/init.yml"
    ! python3 "$here/dmoj_problem_check.py" "$work/dmojmodel" >"$work/loader" 2>&1 &&
      grep -q "${row#*|}" "$work/loader" || [ "$(python3 -c 'import yaml' 2>&1)" ] ||
      fail "the DMOJ model misses ${row%%|*}: $(cat "$work/loader")"
  done

  # A DMOJ problem of its own: check.cpp and the checker key in init.yml,
  # every other line kept; its tests checked; a checker of its own replaced
  # only when told so.
  p=$work/dmojown
  mkdir -p "$p"
  cp "$work/dmojtour/1.in" "$p/a.txt"
  cp "$work/dmojtour/1.out" "$p/a.ans"
  printf '# mine\r\ntest_cases:\r\n- {in: a.txt, out: a.ans, points: 5}\r\n' >"$p/init.yml"
  cp "$p/init.yml" "$work/init.before"
  "$bundle" dmoj tourcheck "$p" >/dev/null 2>"$work/err" || fail "dmoj problem: $(cat "$work/err")"
  head -c "$(wc -c <"$work/init.before")" "$p/init.yml" | cmp -s - "$work/init.before" &&
    grep -q '^  name: bridged'"$(printf '\r')"'$' "$p/init.yml" || fail "dmoj problem: init.yml became $(cat "$p/init.yml")"
  dmoj_loadable "an existing dmoj problem" "$p"
  printf 'checker: standard\ntest_cases:\n- {in: a.txt, out: a.ans, points: 5}\n' >"$p/init.yml"
  refused 1 "init.yml's checker" dmoj tourcheck "$p"
  "$bundle" --replace dmoj tourcheck "$p" >/dev/null 2>"$work/err" || fail "dmoj problem --replace: $(cat "$work/err")"
  ! grep -q 'standard' "$p/init.yml" && grep -qxF -- '- {in: a.txt, out: a.ans, points: 5}' "$p/init.yml" ||
    fail "dmoj problem --replace: init.yml became $(cat "$p/init.yml")"
  dmoj_loadable "an existing dmoj problem, its checker replaced" "$p" --compile
  printf '12\n1 2 2 1\n' >"$p/a.ans"
  refused 1 "$p/a.ans: the checker rejects this judge answer" dmoj tourcheck "$p"

  # A Polygon package in the package itself: problem.xml, tests/NN and
  # tests/NN.a, files/check.cpp; what Polygon reads of problem.xml besides.
  p=$work/polygon
  make_limited "$p"
  "$bundle" polygon tourcheck "$p" >"$work/printed" 2>"$work/err" || fail "polygon: $(cat "$work/err")"
  [ "$(cat "$work/printed")" = "$p/files/check.cpp" ] || fail "polygon: printed $(cat "$work/printed")"
  polygon_loadable "polygon from a Kattis package" "$p" --compile
  grep -qx 'dataset tests: 3 tests, time limit 1500.0 ms, memory limit 268435456 bytes' "$work/loader" ||
    fail "polygon: the dataset: $(cat "$work/loader")"
  k=1
  for test in sample/a sample/b secret/1; do
    cmp -s "$p/data/$test.in" "$p/tests/0$k" && cmp -s "$p/data/$test.ans" "$p/tests/0$k.a" || fail "polygon: test $k is not $test"
    k=$((k + 1))
  done
  for line in '<name language="english" value="Tour &amp; &quot;one&quot;"/>' \
    '<checker type="testlib"><source path="files/check.cpp" type="cpp.g++17"/></checker>' \
    '<input-path-pattern>tests/%02d</input-path-pattern>' '<answer-path-pattern>tests/%02d.a</answer-path-pattern>'; do
    grep -qF -- "$line" "$p/problem.xml" || fail "polygon: problem.xml has no $line: $(cat "$p/problem.xml")"
  done
  [ "$(grep -c '<test method="manual" sample="true"/>' "$p/problem.xml")" -eq 2 ] || fail "polygon: the samples"
  rm "$p/data/sample/b.in" "$p/data/sample/b.ans"
  "$bundle" polygon tourcheck "$p" >/dev/null 2>&1 || fail "polygon: a second bundle"
  [ ! -e "$p/tests/03" ] && [ ! -e "$p/tests/03.a" ] || fail "polygon: a stale test is left"
  polygon_loadable "polygon bundled again" "$p"
  cp -R "$p" "$work/polygonmodel"
  sed -i 's/<test-count>2</<test-count>3</' "$work/polygonmodel/problem.xml"
  ! python3 "$here/polygon_task_check.py" "$work/polygonmodel" >"$work/loader" 2>&1 &&
    grep -q 'tests/03 is missing' "$work/loader" || fail "the Polygon model misses a test: $(cat "$work/loader")"

  # A Polygon package of its own with the standard checker Polygon puts in
  # (files/check.cpp, and its binary): refused, then replaced when told so,
  # the rest of problem.xml kept; without a checker element, one is added.
  p=$work/polygon-own
  mkdir -p "$p/tests" "$p/files"
  cp "$work/polygon/tests/01" "$work/polygon/tests/01.a" "$p/tests/"
  echo '// the standard checker' >"$p/files/check.cpp"
  : >"$p/check.exe"
  cat >"$p/problem.xml" <<'XML'
<?xml version="1.0" encoding="utf-8" standalone="no"?>
<problem revision="3" short-name="own">
    <names>
        <name language="english" value="Own"/>
    </names>
    <judging cpu-name="Intel" input-file="" output-file="">
        <testset name="tests">
            <time-limit>1000</time-limit>
            <memory-limit>268435456</memory-limit>
            <test-count>1</test-count>
            <input-path-pattern>tests/%02d</input-path-pattern>
            <answer-path-pattern>tests/%02d.a</answer-path-pattern>
            <tests>
                <test method="manual"/>
            </tests>
        </testset>
    </judging>
    <assets>
        <checker name="std::wcmp.cpp" type="testlib">
            <source path="files/check.cpp" type="cpp.g++17"/>
            <binary path="check.exe" type="exe.win32"/>
        </checker>
    </assets>
</problem>
XML
  refused 1 "$p/files/check.cpp, $p/check.exe" polygon tourcheck "$p"
  "$bundle" --replace polygon tourcheck "$p" >/dev/null 2>"$work/err" || fail "polygon package --replace: $(cat "$work/err")"
  [ ! -e "$p/check.exe" ] && cmp -s "$p/files/check.cpp" "$programs/source/tourcheck-testlib.cpp" ||
    fail "polygon package --replace: $(ls -R "$p")"
  grep -qxF '        <checker type="testlib"><source path="files/check.cpp" type="cpp.g++17"/></checker>' "$p/problem.xml" &&
    grep -qF '<judging cpu-name="Intel" input-file="" output-file="">' "$p/problem.xml" &&
    [ "$(wc -l <"$p/problem.xml")" -eq 21 ] || fail "polygon package --replace: problem.xml became $(cat "$p/problem.xml")"
  polygon_loadable "an existing polygon package" "$p" --compile
  sed -i -e '/<assets>/,/<\/assets>/d' "$p/problem.xml"
  "$bundle" polygon tourcheck "$p" >/dev/null 2>"$work/err" || fail "polygon package without a checker: $(cat "$work/err")"
  grep -qF '<assets><checker type="testlib"><source path="files/check.cpp"' "$p/problem.xml" ||
    fail "polygon package without a checker: problem.xml became $(cat "$p/problem.xml")"
  polygon_loadable "an existing polygon package without a checker" "$p"
fi

# Every test is checked through the programs the bundle holds before anything
# is written, in every layout: an invalid input, a judge answer the checker
# rejects and a missing judge answer are listed, and the folder is left byte
# for byte as it was unless told to bundle all the same.
layouts='kattis-legacy kattis cms'
! $testlib || layouts="$layouts dmoj polygon"
make_problem "$work/data"
d=$work/data/data/secret
printf 'no task\n' >"$d/2.in"
printf '0\n1\n' >"$d/2.ans"
cp "$d/1.in" "$d/3.in"
printf '12\n1 2 2 1\n' >"$d/3.ans"
cp "$d/1.in" "$d/4.in"
for layout in $layouts; do
  refused 1 "$d/2.in: invalid input" "$layout" tourcheck "$work/data"
  grep -qF "$d/3.ans: the checker rejects this judge answer: city 2 is visited twice" "$work/err" &&
    grep -qF "$d/4.in: no judge answer" "$work/err" && ! grep -qF "$d/1." "$work/err" ||
    fail "$layout: the failing tests are not listed as they are: $(cat "$work/err")"
done
"$bundle" --allow-failing-tests kattis-legacy tourcheck "$work/data" >/dev/null 2>"$work/err" ||
  fail "--allow-failing-tests: $(cat "$work/err")"
[ -x "$work/data/output_validators/tourcheck/run" ] && grep -qF "$d/2.in" "$work/err" &&
  [ ! -e "$work/data/data/testdata.yaml" ] || fail "--allow-failing-tests: $(cat "$work/err")"
# The layouts that copy the tests leave out one without a judge answer, and
# say so, rather than stopping half-written; the rest are bundled.
for layout in $layouts; do
  case $layout in kattis*) continue ;; esac
  rm -rf "$work/allow"
  mkdir -p "$work/allow/data/secret"
  printf 'name: Tour\nlimits:\n  time_limit: 2\n  memory: 1024\n' >"$work/allow/problem.yaml"
  for k in 1 2 3 4; do cp "$d/1.in" "$work/allow/data/secret/$k.in" && cp "$d/1.ans" "$work/allow/data/secret/$k.ans"; done
  cp "$d/1.in" "$work/allow/data/secret/5.in"
  "$bundle" --allow-failing-tests "$layout" tourcheck "$work/allow" >/dev/null 2>"$work/err" ||
    fail "$layout --allow-failing-tests without a judge answer: $(cat "$work/err")"
  grep -qF "left out of the $layout tests, having no judge answer: $work/allow/data/secret/5.in" "$work/err" ||
    fail "$layout --allow-failing-tests: the test left out is not named: $(cat "$work/err")"
  case $layout in
    cms) cms_loadable "cms without a judge answer" "$work/allow" -S && grep -qx 'n_input: 4' "$work/allow/task.yaml" ||
      fail "cms: the tests without the one left out" ;;
    dmoj) dmoj_loadable "dmoj without a judge answer" "$work/allow" && [ ! -e "$work/allow/5.in" ] ||
      fail "dmoj: the tests without the one left out" ;;
    polygon) polygon_loadable "polygon without a judge answer" "$work/allow" && [ ! -e "$work/allow/tests/05" ] ||
      fail "polygon: the tests without the one left out" ;;
  esac
done
# What stands where a layout writes, and a checker of the package's own: each
# refused before anything is written (path to make, a file or a folder with a
# file in it, what the refusal names).
for row in \
  'kattis-legacy output_validators file is not a folder' \
  'kattis-legacy output_validators/mine folder another output validator' \
  'kattis output_validator file is not a folder' \
  'kattis output_validator/mine folder another output validator' \
  'cms check file is not a folder' \
  'cms cor/correttore file another checker' \
  'dmoj check.cpp file another checker' \
  'dmoj init.yml folder init.yml is not a file' \
  'polygon files file is not a folder' \
  'polygon files/check.cpp file another checker' \
  'polygon check.cpp file another checker'; do
  set -- $row
  layout=$1 path=$2 kind=$3
  shift 3
  case " $layouts " in *" $layout "*) ;; *) continue ;; esac
  rm -rf "$work/inway"
  make_problem "$work/inway"
  mkdir -p "$(dirname "$work/inway/$path")"
  if [ "$kind" = file ]; then
    echo 'not this command'"'"'s' >"$work/inway/$path"
  else
    mkdir -p "$work/inway/$path" && echo 'int main() { return 42; }' >"$work/inway/$path/validator.cpp"
  fi
  refused 1 "$*" "$layout" tourcheck "$work/inway"
done
# A package without test cases bundles in every layout, with nothing to give
# --strict for and the missing tests named.
for layout in $layouts; do
  rm -rf "$work/notests"
  mkdir -p "$work/notests/data/secret"
  printf 'name: Tour\nlimits:\n  time_limit: 2\n  memory: 1024\n' >"$work/notests/problem.yaml"
  "$bundle" "$layout" tourcheck "$work/notests" >/dev/null 2>"$work/err" || fail "$layout without tests: $(cat "$work/err")"
  grep -qF 'no test cases' "$work/err" && [ ! -e "$work/notests/data/testdata.yaml" ] ||
    fail "$layout without tests: $(cat "$work/err")"
  case $layout in
    cms) cms_loadable "cms without tests" "$work/notests" -S ;;
    dmoj) dmoj_loadable "dmoj without tests" "$work/notests" ;;
    polygon) polygon_loadable "polygon without tests" "$work/notests" ;;
  esac
done

# input_validator_flags: --strict in data/testdata.yaml when every input
# passes it: every other line kept, the key never twice, another value left.
testdata_case() { # testdata.yaml before (- for none), after (- for none), what stderr says
  p=$work/testdata
  rm -rf "$p"
  make_problem "$p"
  [ "$1" = - ] || printf "$1" >"$p/data/testdata.yaml"
  "$bundle" kattis-legacy tourcheck "$p" >/dev/null 2>"$work/err" || fail "testdata.yaml '$1': $(cat "$work/err")"
  if [ "$2" = - ]; then
    [ ! -e "$p/data/testdata.yaml" ] || fail "testdata.yaml '$1' was written"
  else
    printf "$2" | cmp -s - "$p/data/testdata.yaml" || fail "testdata.yaml '$1' became '$(cat "$p/data/testdata.yaml")'"
  fi
  grep -qF -- "$3" "$work/err" || fail "testdata.yaml '$1': stderr does not say '$3': $(cat "$work/err")"
}
testdata_case - 'input_validator_flags: --strict\n' 'wrote input_validator_flags: --strict'
testdata_case 'output_validator_flags: x\r\n# kept\r\n' \
  'output_validator_flags: x\r\n# kept\r\ninput_validator_flags: --strict\r\n' 'wrote input_validator_flags'
testdata_case 'name: x' 'name: x\ninput_validator_flags: --strict\n' 'wrote input_validator_flags'
testdata_case 'input_validator_flags: --strict\n' 'input_validator_flags: --strict\n' 'already gives'
testdata_case 'input_validator_flags: "--strict"  # canonical\n' 'input_validator_flags: "--strict"  # canonical\n' \
  'already gives'
testdata_case 'input_validator_flags:  # none yet\n' 'input_validator_flags:  # none yet\n' 'left as it is'
"$bundle" kattis-legacy tourcheck "$p" >/dev/null 2>&1
[ "$(grep -c input_validator_flags "$p/data/testdata.yaml")" -eq 1 ] || fail "testdata.yaml: the key twice"
make_problem "$work/newer-strict"
"$bundle" kattis tourcheck "$work/newer-strict" >/dev/null 2>"$work/err"
[ ! -e "$work/newer-strict/data/testdata.yaml" ] && grep -q 'test_group.yaml' "$work/err" ||
  fail "the newer layout: testdata.yaml written or nothing said: $(cat "$work/err")"
if [ -f "$built/tourcheck-input-validator" ]; then
  # A valid input out of the canonical form: no --strict; and refused where
  # testdata.yaml gives --strict already, as problemtools would call it.
  blank() { printf '3\n0  0\n3 0\n3 4\n' >"$p/data/secret/1.in"; }
  rm -rf "$p"
  make_problem "$p" && blank
  "$bundle" kattis-legacy tourcheck "$p" >/dev/null 2>"$work/err" || fail "a blank too many: $(cat "$work/err")"
  [ ! -e "$p/data/testdata.yaml" ] && grep -q 'not every test input is in the canonical form' "$work/err" ||
    fail "a blank too many: $(cat "$work/err")"
  rm -rf "$p"
  make_problem "$p" && blank
  echo 'input_validator_flags: --strict' >"$p/data/testdata.yaml"
  refused 1 "$p/data/secret/1.in: invalid input" kattis-legacy tourcheck "$p"
else
  echo "skipped: the canonical form needs the built input validator"
fi

# A folder named like an option, after --.
mkdir -p "$work/-p/data"
[ "$(cd "$work" && "$bundle" cms tourcheck -- -p/ 2>/dev/null)" = ./-p/check/checker ] || fail "a folder named -p"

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
yaml_case 'problem_format_version: 2023-07-draft\nname: Tour\n' - 'bundle with kattis'
yaml_case 'problem_format_version: "legacy"\n' 'problem_format_version: "legacy"\nvalidation: custom\n'

# Refusals: the exit status and what the message names. None writes anything.
mkdir -p "$work/empty" "$work/notes" "$work/nothing"
echo 'an old task' >"$work/notes/task.txt"
: >"$work/file"
refused 2 "'domjudge'" domjudge tourcheck "$work/cms"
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
# What the bundle would write over, checked before anything is written.
rm "$work/unbuilt/problem.yaml"
mkdir "$work/unbuilt/problem.yaml"
refused 1 'problem.yaml is not a file' kattis-legacy tourcheck "$work/unbuilt"
rmdir "$work/unbuilt/problem.yaml"
mkdir "$work/unbuilt/data/testdata.yaml"
refused 1 'testdata.yaml is not a file' kattis-legacy tourcheck "$work/unbuilt"
rmdir "$work/unbuilt/data/testdata.yaml"
mkdir "$work/unbuilt/input"
: >"$work/unbuilt/input/input0.txt"
refused 1 'no task.yaml that this command wrote' cms tourcheck "$work/unbuilt"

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
