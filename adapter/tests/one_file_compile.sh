#!/bin/sh
# one_file_compile.sh OUT_DIR 'COMPILER OPTIONS' SOURCE...: builds each
# one-file source alone with the command given, every warning of -Wall -Wextra
# an error, into OUT_DIR; names each source that does not build.
set -u
out=$1
command=$2
shift 2
compiler=${command%% *}
if ! command -v "$compiler" >/dev/null; then
  echo "$compiler is not installed (tools/packages.txt lists it)"
  exit 1
fi
mkdir -p "$out"
failed=0
for source in "$@"; do
  # shellcheck disable=SC2086 # the command's words
  if ! $command -Wall -Wextra -Werror -o "$out/$(basename "$source" .cpp)" "$source"; then
    echo "FAIL: $command -Wall -Wextra -Werror $source"
    failed=1
  fi
done
exit $failed
