#!/usr/bin/env bash
# Configures the project afresh with nothing built but the program, as scripts/run.sh leaves a
# build, then installs it into a scratch prefix and packages it: checks that the program lands
# where desktops look for it, that its desktop entry and AppStream data validate, that man finds
# its manual page in English and, under a Chinese locale, in Chinese, and renders both, that the
# .deb says what it needs, that Debian's checker finds nothing in it (where lintian is installed),
# and that README, --help, the manual pages, the desktop entry, AppStream and the package all
# describe the program in the words of docs/description and docs/description.zh_CN; that the
# installed program answers its commands, and its help, in both languages, and opens the window's
# library, and that bash completes its commands. Arguments: the program, the window's library, the
# source folder.
set -euo pipefail
program=$1
window=$2
source=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

build=$scratch/build
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVALEN_TESTS=OFF \
    -DCMAKE_INSTALL_LIBDIR=lib >/dev/null
mkdir -p "$build/bin" "$build/lib/orvalen"
cp "$program" "$build/bin/orvalen"
cp "$window" "$build/lib/orvalen/orvalen-window.so"

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
id=org.example.Orvalen
for file in bin/orvalen lib/orvalen/orvalen-window.so share/bash-completion/completions/orvalen \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
    share/man/man1/orvalen.1.gz share/man/zh_CN/man1/orvalen.1.gz share/doc/orvalen/copyright \
    share/doc/orvalen/changelog.gz; do
    [ -f "$scratch/usr/$file" ] || { echo "not installed: $file"; exit 1; }
done
# README's list of what the installation puts where, for uninstalling it, is the install rules'.
listed=$(grep -E '^    (bin|lib|share)/' "$source/README.md" | LC_ALL=C sort)
put=$(sed "s|^$scratch/usr/|    |" "$build/install_manifest.txt" | LC_ALL=C sort)
[ "$listed" = "$put" ] || { echo "README lists:"; echo "$listed"; echo "the install put:"; echo "$put"; exit 1; }
installed=$scratch/usr/bin/orvalen
answer=$(env -i LANG=C.UTF-8 "$installed" workday 2027-02-14)
[ "$answer" = "2027年2月14日是工作日（春节调休上班）。" ] ||
    { echo "the installed program answers: $answer"; exit 1; }
# The window's library is found from the installed program: here the window opens and is stopped.
set +e
env -i QT_QPA_PLATFORM=offscreen timeout 3 "$installed" >/dev/null 2>&1
status=$?
set -e
[ "$status" -eq 124 ] || { echo "the installed program's window ended with $status"; exit 1; }
completions=$(bash -c 'source "$1"; COMP_WORDS=(orvalen work); COMP_CWORD=1; _orvalen
    echo "${COMPREPLY[*]}"; COMP_WORDS=(orvalen solar 2027 --l); COMP_CWORD=3; _orvalen
    echo "${COMPREPLY[*]}"' _ "$scratch/usr/share/bash-completion/completions/orvalen")
[ "$completions" = $'workday workdays\n--leap' ] ||
    { echo "bash completes: $completions"; exit 1; }
desktop-file-validate "$scratch/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$scratch/usr/share/metainfo/$id.metainfo.xml"
# `man orvalen` finds the manual page of the user's language, Chinese under a Chinese locale: one
# of the test's own, as a machine may have generated none.
manpath=$scratch/usr/share/man
mkdir "$scratch/locales"
localedef -i zh_CN -f UTF-8 "$scratch/locales/zh_CN.UTF-8"
man_in() { # the locale, man's arguments
    local locale=$1
    shift
    env -i PATH="$PATH" LOCPATH="$scratch/locales" LANG="$locale" MANPATH="$manpath" \
        ${MANWIDTH:+MANWIDTH="$MANWIDTH"} man "$@"
}
for case in "zh_CN.UTF-8|zh_CN/man1" "C.UTF-8|man1"; do
    IFS='|' read -r locale folder <<<"$case"
    [ "$(man_in "$locale" -w orvalen)" = "$manpath/$folder/orvalen.1.gz" ] ||
        { echo "under $locale man finds: $(man_in "$locale" -w orvalen 2>&1)"; exit 1; }
    warnings=$(man_in "$locale" --warnings orvalen 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "the manual page under $locale: $warnings"; exit 1; }
    man_in "$locale" orvalen | grep -q 'workdays.tsv' ||
        { echo "the manual page under $locale does not render"; exit 1; }
    man_in "$locale" orvalen | grep -q '0 9 \* \* \* orvalen workday -q && run-report' ||
        { echo "the manual page under $locale has no cron line"; exit 1; }
done

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
package=$(ls "$scratch"/package/*.deb)
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 qt6-translations-l10n fonts-noto-cjk; do
    case ", $depends," in
        *", $needed"[\ ,]*) ;;
        *) echo "the package does not depend on $needed: $depends"; exit 1 ;;
    esac
done
# The summary, then each line of the paragraphs indented by one blank, an empty line as " .".
description=$(awk 'NR == 1 { print; next } NR == 2 && $0 == "" { next }
    { print ($0 == "" ? " ." : " " $0) }' "$source/docs/description")
[ "$(dpkg-deb -f "$package" Description)" = "$description" ] || {
    echo "the package's description reads:"
    dpkg-deb -f "$package" Description
    exit 1
}
dpkg-deb -c "$package" >"$scratch/contents"
for file in bin/orvalen lib/orvalen/orvalen-window.so share/bash-completion/completions/orvalen; do
    grep -q "\./usr/$file\$" "$scratch/contents" || { echo "not in the package: $file"; exit 1; }
done
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$package" || { echo "lintian objects to the package"; exit 1; }
fi

# The summary is the first line of each description; the paragraphs follow, each as one line here.
flat() { tr -s '[:space:]' ' '; }
paragraphs() { awk 'BEGIN { RS = "" } NR > 1 { gsub(/[ \t\n]+/, " "); print }' "$1"; }
says() { # what, the file's flattened text, the words it must hold
    grep -qF -- "$3" <<<"$2" || { echo "$1 does not say: $3"; exit 1; }
}
summary=$(head -n 1 "$source/docs/description")
summary_zh=$(head -n 1 "$source/docs/description.zh_CN")
mapfile -t english < <(paragraphs "$source/docs/description")
mapfile -t chinese < <(paragraphs "$source/docs/description.zh_CN")

readme=$(flat <"$source/README.md")
manual=$(LC_ALL=C MANWIDTH=1000 man -l "$scratch/usr/share/man/man1/orvalen.1.gz" 2>/dev/null | flat)
says "the manual page" "$manual" "orvalen - $summary"
manual_zh=$(MANWIDTH=1000 man_in zh_CN.UTF-8 orvalen | flat)
says "the Chinese manual page" "$manual_zh" "orvalen - $summary_zh"
appstream=$(flat <"$scratch/usr/share/metainfo/$id.metainfo.xml")
says AppStream "$appstream" "<summary>$summary</summary>"
says AppStream "$appstream" "<summary xml:lang=\"zh_CN\">$summary_zh</summary>"
for paragraph in "${english[@]}"; do
    says README "$readme" "$paragraph"
    says "the manual page" "$manual" "$paragraph"
    says AppStream "$appstream" "<p>$paragraph</p>"
done
for paragraph in "${chinese[@]}"; do
    says "the Chinese manual page" "$manual_zh" "$paragraph"
    says AppStream "$appstream" "<p xml:lang=\"zh_CN\">$paragraph</p>"
done
[ "$(grep -o '<p[ >]' <<<"$appstream" | wc -l)" -eq $((${#english[@]} + ${#chinese[@]})) ] ||
    { echo "AppStream has paragraphs of its own: $appstream"; exit 1; }
desktop=$scratch/usr/share/applications/$id.desktop
grep -qxF "Comment=$summary" "$desktop" && grep -qxF "Comment[zh_CN]=$summary_zh" "$desktop" ||
    { echo "the desktop entry's comments: $(grep Comment "$desktop")"; exit 1; }

# The installed program's help, and each command's, in the user's language. The Chinese has no
# English word but the names of the program, its commands, their options and values, and today
# (metavariables, JSON and Qt are written in capitals).
helps=(--help)
for command in workday workdays add-workdays days add lunar solar holidays ics lunar-ics \
    lunar-dates; do
    helps+=("$command --help")
done
for case in "en_GB.UTF-8|Usage: orvalen|$summary" "zh_CN.UTF-8|用法：orvalen|$summary_zh"; do
    IFS='|' read -r locale usage summary_line <<<"$case"
    for arguments in "${helps[@]}"; do
        help=$(env -i LANG="$locale" "$installed" $arguments)
        grep -q "^$usage" <<<"$help" || { echo "$locale: $arguments says: $help"; exit 1; }
        [ "$arguments" != --help ] || [ "$(sed -n 2p <<<"$help")" = "$summary_line" ] ||
            { echo "$locale: --help says: $help"; exit 1; }
        [ "$locale" = zh_CN.UTF-8 ] || continue
        english=$(sed -E 's/(^|[^A-Za-z0-9-])-{1,2}[a-z][a-z0-9-]*/\1/g' <<<"$help" |
            grep -oE '\b[a-z][A-Za-z]+' |
            grep -vxE 'orvalen|workdays?|add|days|lunar|solar|holidays|ics|dates|off|work|today|iCalendar' ||
            true)
        [ -z "$english" ] || { echo "$arguments in Chinese says in English: $english"; exit 1; }
    done
done
echo "installed, validated and packaged: $(basename "$package"), described alike everywhere"
