#!/usr/bin/env bash
# Fails when a folder of the program includes from a folder it may not: the layers point one way,
# from app/ down to dates/, and nothing of the program reaches into the tests or the benchmarks.
# Each folder includes its own headers and those of the folders listed for it; bench/ and tests/
# include anything. The lunar tables under data/ are data, not a layer.
# Argument: the source folder.
set -euo pipefail
cd "$1"
declare -A may=(
    [dates]=""
    [workdays]="dates"
    [calc]="workdays dates"
    [ical]="workdays dates"
    [store]="workdays dates"
    [texts]="calc ical workdays dates store"
    [widgets]="texts dates workdays calc store"
    [panels]="widgets texts store calc ical workdays dates"
    [holidays]="widgets texts dates"
    [cli]="texts calc ical store workdays dates"
    [app]="dates workdays calc ical store texts widgets panels holidays cli"
)
ours="dates workdays calc ical store texts cli widgets panels holidays app bench tests"
include_of_ours="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($(tr ' ' '|' <<<"$ours"))/"
failed=0
for folder in "${!may[@]}"; do
    while IFS=: read -r file line text; do
        [[ $text =~ $include_of_ours ]]
        used=${BASH_REMATCH[1]}
        if [ "$used" != "$folder" ] && ! grep -qw "$used" <<<"${may[$folder]}"; then
            echo "$file:$line: $folder/ may not include from $used/: $text"
            failed=1
        fi
    done < <(grep -rnE "$include_of_ours" "$folder" || true)
done
if [ "$failed" = 1 ]; then
    exit 1
fi
echo "every folder includes only from the folders below it"
