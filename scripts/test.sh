#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the debug and the sanitizer builds and
# runs every test of both, then fuzzes the date entry rules and the reader of holiday
# arrangements. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
orvalen_install_packages "${ORVALEN_PACKAGES[@]}" clang libclang-rt-14-dev clang-format \
    desktop-file-utils appstream man-db lintian tzdata

export QT_QPA_PLATFORM=offscreen

echo "== formatting"
git ls-files -co --exclude-standard -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

for preset in dev asan fuzz; do
    echo "== building $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
done

echo "== fuzzing the date entry rules and the reader of holiday arrangements"
mkdir -p build/fuzz/corpus build/fuzz/corpus-workdays
printf '2027-01-01\t休\t元旦\n2027-02-06\t班\t春节\n' >build/fuzz/corpus-workdays/seed
build/fuzz/tests/fuzz/fuzz_dateentryrules -runs=1000000 -max_len=96 -seed=1 \
    build/fuzz/corpus 2>&1 | tail -n 1
build/fuzz/tests/fuzz/fuzz_workdayschedule -runs=1000000 -max_len=512 -seed=1 \
    build/fuzz/corpus-workdays 2>&1 | tail -n 1

echo "== tests, sanitizers"
ctest --preset asan
echo "== tests"
ctest --preset dev
