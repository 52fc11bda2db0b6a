#!/usr/bin/env bash
# Reads every translatable text of the sources into a copy of the English translation and fails
# when one of them has no English yet, or when the copy differs from the committed file (run the
# build's orvalen_texts_lupdate target and translate what it adds).
# Arguments: lupdate, the source folder.
set -euo pipefail
lupdate=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$source/i18n/orvalen_en.ts" "$scratch/orvalen_en.ts"
"$lupdate" -silent -no-obsolete -locations none -I "$source" "$source/texts" "$source/cli" "$source/app" \
    "$source/panels" "$source/widgets" "$source/holidays" "$source/workdays" -extensions cpp,h \
    -ts "$scratch/orvalen_en.ts"
if grep -n 'type="unfinished"' "$scratch/orvalen_en.ts"; then
    echo "these texts have no English translation"
    exit 1
fi
diff -u "$source/i18n/orvalen_en.ts" "$scratch/orvalen_en.ts" ||
    { echo "i18n/orvalen_en.ts is out of date with the sources"; exit 1; }
echo "every text has its English"
