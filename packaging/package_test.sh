#!/bin/sh
# Installs the build with `cmake --install`, builds the Debian package with
# CPack, installs it with dpkg into a scratch root (unpacks it there when not
# run as root) and runs the programs from there.
#   package_test.sh BUILD_FOLDER
. "$(dirname "$0")/../tests/support/harness.sh"
build=$1

programs="tourcheck drillcheck checker-bundle"
for checker in tourcheck drillcheck; do
  for protocol in kattis cms testlib ejudge; do programs="$programs $checker-$protocol"; done
done
pages="tourcheck drillcheck checker-adapters checker-bundle"

cmake --install "$build" --prefix "$work/installed" >/dev/null
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=$(ls "$work"/package/*.deb)
if [ "$(id -u)" -eq 0 ]; then
  mkdir -p "$work/root/var/lib/dpkg/info" "$work/root/var/lib/dpkg/updates"
  : >"$work/root/var/lib/dpkg/status"
  dpkg --root="$work/root" --log=/dev/null --force-script-chrootless -i "$deb" >/dev/null ||
    fail "dpkg cannot install the package"
  dpkg --root="$work/root" -s contest-checkers | grep -qx 'Status: install ok installed' ||
    fail "dpkg does not list the package as installed"
else
  dpkg-deb -x "$deb" "$work/root"
fi
[ -z "$(dpkg-deb -f "$deb" Depends)" ] || fail "the package depends on something"
[ "$(dpkg-deb -f "$deb" Package)" = contest-checkers ] || fail "package name"

for root in "$work/installed" "$work/root/usr"; do
  for p in $programs; do [ -x "$root/bin/$p" ] || fail "$root/bin/$p missing"; done
  for p in $pages; do [ -s "$root/share/man/man1/$p.1" ] || fail "$root: man page $p missing"; done
  grep -qx '.so man1/checker-adapters.1' "$root/share/man/man1/tourcheck-cms.1" ||
    fail "$root: the adapters' page names"
  grep -qx 'License: MIT' "$root/share/doc/contest-checkers/copyright" ||
    fail "$root: the copyright file does not name the MIT licence"
done

bin=$work/root/usr/bin
# The adapters run the checker exactly as installed.
cmp -s "$bin/tourcheck" "$build/adapter/images/tourcheck" || fail "tourcheck differs from the image"
cmp -s "$bin/drillcheck" "$build/adapter/images/drillcheck" || fail "drillcheck differs from the image"

printf '3\n0 0\n3 0\n3 4\n' >"$work/tour.in"
printf '12\n1 2 3 1\n' >"$work/tour.ans"
printf '4 10\n4\n3\n5\n2\n1 5\n2 3\n1 4\n' >"$work/drill.in"
printf '1\n2\n' >"$work/drill.ans"
mkdir "$work/feedback"

[ "$("$bin/drillcheck" "$work/drill.in" "$work/drill.ans")" = "$(printf 'OK\r')" ] ||
  fail "drillcheck from the package"
expect_exit 0 "tourcheck from the package" "$bin/tourcheck" "$work/tour.in" "$work/tour.ans" >/dev/null
expect_exit 42 "tourcheck-kattis from the package" \
  "$bin/tourcheck-kattis" "$work/tour.in" "$work/tour.ans" "$work/feedback" <"$work/tour.ans" 2>/dev/null
expect_exit 0 "drillcheck-testlib from the package" \
  "$bin/drillcheck-testlib" "$work/drill.in" "$work/drill.ans" "$work/drill.ans" 2>/dev/null
expect_exit 5 "drillcheck-ejudge from the package" \
  "$bin/drillcheck-ejudge" "$work/drill.in" "$work/tour.ans" </dev/null >/dev/null 2>&1
mkdir -p "$work/problem/data"
"$bin/checker-bundle" cms tourcheck "$work/problem" >/dev/null
[ "$("$work/problem/check/checker" "$work/tour.in" "$work/tour.ans" "$work/tour.ans" 2>/dev/null)" = 1.0 ] ||
  fail "a CMS checker bundled from the package"

finish
