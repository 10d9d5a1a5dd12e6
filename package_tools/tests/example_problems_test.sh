#!/bin/sh
# The example problem packages, made ready on a scratch copy as an organiser
# does (checker-bundle), and judged as problemtools judges: every input valid,
# every judge answer accepted, every submission its folder's verdict.
#   example_problems_test.sh BUILD_FOLDER SOURCE_FOLDER
build=$1
source=$2
. "$(dirname "$0")/../../tests/support/harness.sh"
# Only PATH, from a working folder that is no validator's: as problemtools
# and DOMjudge run them.
judged() {
  env -i -C "$work/cwd" PATH=/usr/bin:/bin "$@"
}
mkdir "$work/cwd"

cases_of() { # package: every test case's input, sample first
  find "$1/data/sample" "$1/data/secret" -name '*.in' | sort
}

# Exit code of the output validator on one case with `output` as team output.
verdict() { # package, input, output
  feedback=$(mktemp -d "$work/feedback.XXXXXX")
  set +e
  judged "$1/output_validators/$checker/run" "$2" "${2%.in}.ans" "$feedback" <"$3" >/dev/null 2>&1
  code=$?
  set -e
  echo "$code"
}

check_problem() { # name, checker
  name=$1 checker=$2
  package=$work/$name
  cp -R "$source/examples/problems/$name" "$package"
  "$build/adapter/checker-bundle" kattis-legacy "$checker" "$package" >/dev/null
  [ -x "$package/input_validators/$checker/run" ] || fail "$checker: no input validator bundled"
  for folder in "$package"/output_validators/* "$package"/input_validators/*; do
    (cd "$folder" && ./build) || fail "$name: build in $folder"
  done
  grep -qx 'validation: custom' "$package/problem.yaml" || fail "$name: problem.yaml"
  flags=$(sed -n 's/^input_validator_flags: *//p' "$package/data/testdata.yaml")

  for input in $(cases_of "$package"); do
    for validator in "$package"/input_validators/*/run; do
      set +e
      # shellcheck disable=SC2086 # the flags are words
      judged "$validator" $flags <"$input" >/dev/null
      code=$?
      set -e
      [ "$code" -eq 42 ] || fail "$name: $validator rejects $input (exit $code)"
    done
    [ "$(verdict "$package" "$input" "${input%.in}.ans")" -eq 42 ] ||
      fail "$name: the judge answer of $input is not accepted"
  done

  for submission in "$package"/submissions/*/*.cpp; do
    folder=$(basename "$(dirname "$submission")")
    program=$work/$name-$folder-$(basename "$submission" .cpp)
    c++ -O2 -std=c++20 -o "$program" "$submission" || {
      fail "$submission does not compile"
      continue
    }
    rejected=0
    for input in $(cases_of "$package"); do
      judged timeout 10 "$program" <"$input" >"$work/team.out" 2>/dev/null ||
        fail "$submission fails to run on $input"
      code=$(verdict "$package" "$input" "$work/team.out")
      case $folder:$code in
        accepted:42 | wrong_answer:42) ;;
        wrong_answer:43) rejected=$((rejected + 1)) ;;
        *) fail "$submission on $input: validator exit $code" ;;
      esac
    done
    [ "$folder" != wrong_answer ] || [ "$rejected" -gt 0 ] ||
      fail "$submission is accepted on every case"
  done
}

check_problem tour tourcheck
check_problem drill drillcheck

# The judge answers are what the judge-answer commands write.
for problem in tour:tourcheck drill:drillcheck; do
  for input in "$source/examples/problems/${problem%%:*}"/data/*/*.in; do
    "$build/adapter/${problem##*:}-answer" "$input" | cmp -s - "${input%.in}.ans" ||
      fail "${input%.in}.ans is not what ${problem##*:}-answer writes"
  done
done

[ "$failures" -eq 0 ] && echo "both example problems judged as problemtools judges them"
finish
