#!/usr/bin/env bash
# Brings the translation sources up to date with the program's texts: a new text arrives
# unfinished in every language, a text the program no longer has is dropped. Then translate the
# unfinished entries (Qt Linguist, or by hand) and commit the .ts files.
# Usage: scripts/update_translations.sh [LANGUAGE...]   (default: every language we have)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[[ -x "$lupdate" ]] || { echo "update_translations.sh: lupdate not found (scripts/setup.sh installs it)" >&2; exit 2; }
languages=("$@")
if ((${#languages[@]} == 0)); then
    for file in translations/marrowlake_*.ts; do
        name=${file##*_}
        languages+=("${name%.ts}")
    done
fi
for language in "${languages[@]}"; do
    only_plurals=()
    # English is the source language: only its plural forms need a translation.
    [[ "$language" == en ]] && only_plurals=(-pluralonly)
    # -I .: includes name their folder ("app/main_window.h"); without the headers lupdate
    # cannot see a class's namespace and files tr() of marrowlake::X under plain X.
    "$lupdate" -silent -locations none -no-obsolete -I . "${only_plurals[@]}" -source-language en \
        -target-language "$language" app base convert filelist options \
        -ts "translations/marrowlake_$language.ts"
done
