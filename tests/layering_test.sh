#!/usr/bin/env bash
# Dependencies run one way: contract <- base <- filelist, convert, options <- app; the converter
# (thumbnailer) stands on contract alone, and contract includes no Qt.
# Reads the #include lines of the program's own sources and fails on any include that crosses
# a layer the wrong way, any bare include of another folder's header, any Qt header in contract,
# and any test double (Scripted*) among the program's sources.
set -uo pipefail
root=${1:?usage: layering_test.sh SOURCE_DIR}
cd "$root" || exit 2

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

check_folder() {
    local folder=$1 allowed=$2
    local file line target
    while IFS= read -r file; do
        while IFS= read -r line; do
            [[ "$line" =~ ^#include\ \"([^\"]+)\" ]] || continue
            target=${BASH_REMATCH[1]}
            case "$target" in
                */*)
                    local top=${target%%/*}
                    local pattern=${allowed//SELF/$folder}
                    [[ "$top" =~ ^($pattern)$ || "$target" =~ ^($pattern)$ ]] ||
                        fail "$file includes $target"
                    ;;
                *.moc) ;;
                *)
                    # A bare name may only be a header of the file's own folder (the converter's
                    # fuzz targets below it use its headers through its include path).
                    [[ -e "$(dirname "$file")/$target" || -e "$folder/$target" ]] ||
                        fail "$file has a bare include of $target"
                    [[ "$folder" == thumbnailer ]] || fail "$file: include \"$target\" should name its folder"
                    ;;
            esac
        done < <(grep -E '^#include "' "$file")
    done < <(find "$folder" -name '*.h' -o -name '*.cpp')
}

check_folder contract "contract"
check_folder base "contract|base"
for feature in filelist convert options; do
    check_folder "$feature" "contract|base|SELF"
done
check_folder app "contract|base|filelist|convert|options|app"
check_folder thumbnailer "contract|thumbnailer"

# Plain C++ on both sides: no Qt header (<QString>, <QtCore/...>, <qglobal.h>) in contract/ or
# the converter.
if grep -nE '^#include +<(Q[A-Za-z]|q[a-z]+\.h)' -r contract thumbnailer --include='*.h' --include='*.cpp'; then
    fail "a Qt header is included in contract/ or thumbnailer/ (above)"
fi
# Each folder the check walks must hold sources: a renamed folder would pass as empty.
for folder in contract base filelist convert options app thumbnailer; do
    [[ -n "$(find "$folder" -name '*.cpp' -print -quit)" ]] || fail "$folder/ has no sources to check"
done

if grep -rlE '\bclass +Scripted[A-Za-z]*' contract base filelist convert options app thumbnailer; then
    fail "a test double is among the program's sources (above)"
fi

if ((failures)); then
    echo "$failures layering problem(s)"
    exit 1
fi
echo "layers: every include runs contract <- base <- features <- app; thumbnailer on contract alone"
