#!/usr/bin/env bash
# Brings the translation sources up to date with the program's texts: a new text arrives
# unfinished in every language, a text the program no longer has is dropped. Then translate the
# unfinished entries (Qt Linguist, or by hand) and commit the .ts files.
# Usage: scripts/update_translations.sh [LANGUAGE...]   (default: every language we have)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lupdate_arguments.sh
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
    lupdate_arguments "$language"
    # -no-obsolete: a text the program no longer has is dropped.
    "$lupdate" "${lupdate_arguments[@]}" -no-obsolete -ts "translations/marrowlake_$language.ts"
done
