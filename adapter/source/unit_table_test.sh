#!/bin/sh
# unit_table_test.sh GENERATOR: the generator's reading of a table of units:
# each unit under the #if of its condition, a unit on two lines once under
# both joined, the build's own units left out, and a header brought in under
# a condition that a later unit's does not imply refused.
set -eu
generator=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
printf 'int shared();\n' >h.h
for unit in base on off both build; do printf '#include "h.h"\nint %s() { return 1; }\n' "$unit" >$unit.cpp; done
cat >units.txt <<'TABLE'
word a      defined(A)   # a comment
word b      B
word build  0
base.cpp
on.cpp      a
off.cpp     a -b
both.cpp    a
both.cpp    b build
both.cpp    -a
build.cpp   a build
TABLE
python3 "$generator" --output one.cpp --root . @units.txt
expected='/*********** Begin base.cpp ***********/
/*********** Begin h.h ***********/
#if defined(A)
/*********** Begin on.cpp ***********/
#if defined(A) && !B
/*********** Begin off.cpp ***********/
#if (defined(A)) || (!defined(A))
/*********** Begin both.cpp ***********/'
actual=$(grep -E '^#if|Begin' one.cpp)
[ "$actual" = "$expected" ] || { printf 'FAIL: the one-file source reads\n%s\n' "$actual"; exit 1; }

# h.h comes in under "-a" alone, but a later unit needs it under "a".
printf 'word a defined(A)\nboth.cpp -a\non.cpp a\n' >order.txt
if python3 "$generator" --output two.cpp --root . @order.txt 2>err.txt; then
  echo "FAIL: a header brought in under -a is taken for a unit under a"
  exit 1
fi
grep -q "h.h came in under a condition" err.txt || { cat err.txt; exit 1; }
echo "passed"
