#!/bin/sh
# Installs the build with `cmake --install`, builds the Debian package with
# CPack, installs it with dpkg into a scratch root (unpacks it there when not
# run as root) and runs the programs from there.
#   package_test.sh BUILD_FOLDER VERSION
. "$(dirname "$0")/../tests/support/harness.sh"
build=$1
version=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)

programs="tourcheck drillcheck checker-bundle"
aliases=""
for checker in tourcheck drillcheck; do
  for protocol in kattis cms testlib ejudge; do
    programs="$programs $checker-$protocol"
    aliases="$aliases $checker-$protocol:checker-adapters"
  done
  programs="$programs $checker-input-validator $checker-answer"
  aliases="$aliases $checker-input-validator:checker-package-tools $checker-answer:checker-package-tools"
done
sources=$(cd "$build/adapter" && ls source/*.cpp 2>/dev/null || true)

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
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
# Debian's own checks, where they are installed; the maintainer's address is a
# placeholder.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog \
    "$deb" >"$work/lintian" 2>/dev/null || fail "lintian: $(cat "$work/lintian")"
else
  echo "skipped: lintian is not installed"
fi

# Pages gzipped with the version, each with the sections a reader looks for;
# the adapters' names are links to their one page. The documents: the
# changelog in Debian's form, its first entry this version, and the README.
man_sections() { # page, section...
  page=$1
  shift
  for section; do
    grep -qx ".SH \"*$section\"*" "$work/page" || fail "$root: man page $page has no $section section"
  done
}
for root in "$work/installed" "$work/root/usr"; do
  for p in $programs; do [ -x "$root/bin/$p" ] || fail "$root/bin/$p missing"; done
  man=$root/share/man/man1
  for p in tourcheck drillcheck checker-adapters checker-bundle checker-package-tools; do
    if ! gzip -dc "$man/$p.1.gz" >"$work/page" 2>/dev/null; then
      fail "$root: man page $p.1.gz missing or not gzipped"
      continue
    fi
    head -n 1 "$work/page" | grep -q "\"contest-checkers $version\"" || fail "$root: man page $p has no version"
    man_sections "$p" NAME SYNOPSIS DESCRIPTION "EXIT STATUS" "SEE ALSO"
    if command -v groff >/dev/null; then
      groff -man -Tutf8 -ww -z "$work/page" 2>"$work/err" && [ ! -s "$work/err" ] ||
        fail "$root: man page $p: $(cat "$work/err")"
      # No quote of the page's source leaks into the text.
      ! groff -man -Tutf8 "$work/page" 2>/dev/null | grep -q '"' || fail "$root: man page $p shows a quote"
    fi
  done
  gzip -dc "$man/checker-bundle.1.gz" >"$work/page"
  man_sections checker-bundle EXAMPLES OPTIONS
  for alias in $aliases; do
    p=${alias%%:*}
    [ "$(readlink "$man/$p.1.gz")" = "${alias##*:}.1.gz" ] || fail "$root: man page $p.1.gz is not a link"
  done
  doc=$root/share/doc/contest-checkers
  grep -qx 'License: MIT' "$doc/copyright" || fail "$root: the copyright file does not name the MIT licence"
  gzip -dc "$doc/README.md.gz" 2>/dev/null | cmp -s - "$source_dir/README.md" || fail "$root: README.md.gz"
  gzip -dc "$doc/changelog.gz" >"$work/changelog" 2>/dev/null || fail "$root: changelog.gz missing"
  head -n 1 "$work/changelog" | grep -q "^contest-checkers ($version) [a-z]*; urgency=[a-z]*$" ||
    fail "$root: the changelog's first entry is not $version: $(head -n 1 "$work/changelog")"
  grep -Eq '^ -- [^<]+ <[^>]+>  [A-Z][a-z]{2}, [0-9]{1,2} [A-Z][a-z]{2} [0-9]{4} [0-9:]{8} [+-][0-9]{4}$' \
    "$work/changelog" || fail "$root: the changelog has no signed-off line in Debian's form"
  for s in $sources; do
    cmp -s "$build/adapter/$s" "$root/share/contest-checkers/$s" || fail "$root: $s not installed"
  done
done
[ "$("$work/root/usr/bin/checker-bundle" --version)" = "checker-bundle $version" ] ||
  fail "checker-bundle from the package does not say $version"

bin=$work/root/usr/bin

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

# checker-bundle from the package finds the programs beside it and the
# sources in share/ (a stand-in source where the build has none yet).
mkdir -p "$work/problem/data"
"$bin/checker-bundle" cms tourcheck "$work/problem" >/dev/null
[ "$("$work/problem/check/checker" "$work/tour.in" "$work/tour.ans" "$work/tour.ans" 2>/dev/null)" = 1.0 ] ||
  fail "a CMS checker bundled from the package"
"$bin/checker-bundle" kattis-legacy tourcheck "$work/problem" >/dev/null 2>&1
(cd "$work/problem/output_validators/tourcheck" && ./build) || fail "a Kattis validator from the package: build"
expect_exit 42 "a Kattis validator bundled from the package" "$work/problem/output_validators/tourcheck/run" \
  "$work/tour.in" "$work/tour.ans" "$work/feedback" <"$work/tour.ans" 2>/dev/null
shared=$work/root/usr/share/contest-checkers/source
if [ ! -f "$shared/tourcheck-kattis.cpp" ]; then
  mkdir -p "$shared"
  printf '#include <cstdio>\nint main() { return std::getchar() == 49 ? 42 : 43; }\n' >"$shared/tourcheck-kattis.cpp"
fi
"$bin/checker-bundle" --source kattis-legacy tourcheck "$work/problem" >/dev/null 2>&1 ||
  fail "checker-bundle --source from the package finds no source"
(cd "$work/problem/output_validators/tourcheck" && ./build) || fail "a validator from source: build"
expect_exit 42 "a validator bundled from source from the package" "$work/problem/output_validators/tourcheck/run" \
  "$work/tour.in" "$work/tour.ans" "$work/feedback" <"$work/tour.ans" 2>/dev/null

# An install from a build that has made only part of the programs copies
# nothing and says what to build.
cmake -S "$source_dir" -B "$work/unbuilt" -DCHECKERS_TESTS=OFF >/dev/null
expect_exit 1 "an install of nothing built" \
  cmake --install "$work/unbuilt" --prefix "$work/half" >/dev/null 2>"$work/err"
grep -q -- "--target programs" "$work/err" || fail "an install of nothing built does not say what to build"
[ ! -e "$work/half" ] || fail "an install of nothing built left $(find "$work/half" -type f | wc -l) files"

finish
