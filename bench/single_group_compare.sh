#!/bin/bash
# One output per call must stay what it was: runs two converter builds with the same single-group
# command lines over pictures and compares every output file, standard error and exit status.
# Usage: bench/single_group_compare.sh OLD_CONVERTER NEW_CONVERTER FILE_OR_FOLDER...
# Exit status 0 when everything matched (and something was compared), 1 otherwise.
set -u
old=$(realpath "$1")
new=$(realpath "$2")
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

inputs=()
for each in "$@"; do
    if [ -d "$each" ]; then
        while IFS= read -r -d '' file; do inputs+=("$(realpath "$file")"); done \
            < <(find "$each" -maxdepth 1 -type f ! -name SHA256SUMS -print0 | sort -z)
    else
        inputs+=("$(realpath "$each")")
    fi
done

# The command lines every input is converted with; OUT is the output's name.
cases=(
    "-thumb 320 240 -q 85 -o OUT"
    "-fit 640 640 -q 90 -o OUT"
    "-threads 1 -fit 100 100 -q 1 -o OUT"
    "-metadata all -keep-date -fit 1600 1600 -q 75 -o OUT"
    "-metadata no-location -thumb 0 7 -q 120 -o OUT"
    "-n -thumb 64 48 -q 85 -o OUT"
    "-replace-own -thumb 64 48 -q 85 -o OUT"
)

compared=0
differ=0
run() {  # converter folder case input
    local converter=$1 folder=$2 line=$3 input=$4
    mkdir -p "$folder"
    # Something in the way of -n and -replace-own: a user's file.
    printf 'a user file' > "$folder/out.jpg"
    case $line in -metadata*|-fit*|-thumb*|-threads*) rm -f "$folder/out.jpg" ;; esac
    # shellcheck disable=SC2086
    (cd "$folder" && "$converter" ${line/OUT/out.jpg} -- "$input" \
        > stdout 2> stderr; echo $? > status)
    # The converter's name begins each line; both are run as "thumbnailer".
}
for input in "${inputs[@]}"; do
    for index in "${!cases[@]}"; do
        line=${cases[$index]}
        mkdir -p "$work/old/thumbnailer" "$work/new/thumbnailer"
        rm -rf "$work/a" "$work/b"
        ln -sf "$old" "$work/old/thumbnailer/thumbnailer"
        ln -sf "$new" "$work/new/thumbnailer/thumbnailer"
        run "$work/old/thumbnailer/thumbnailer" "$work/a" "$line" "$input"
        run "$work/new/thumbnailer/thumbnailer" "$work/b" "$line" "$input"
        compared=$((compared + 1))
        if ! diff -r "$work/a" "$work/b" > /dev/null; then
            differ=$((differ + 1))
            echo "DIFFER: $line -- $input"
            diff -r "$work/a" "$work/b" | head -5
        fi
    done
done
echo "$compared calls compared, $differ differ"
[ "$compared" -gt 0 ] && [ "$differ" -eq 0 ]
