#!/usr/bin/env bash
# Installs the project into temporary prefixes and checks what the desktop sees there: a valid
# menu entry that opens files with the installed program, valid metainfo that names that entry,
# the icon, and the samples beside the program.
# Usage: desktop_install_test.sh CMAKE BUILD_DIR SOURCE_DIR PROGRAM_DIR DATA_DIR DESKTOP_ID
# (PROGRAM_DIR and DATA_DIR relative to the prefix). Exits 77, "skipped", when a validator is
# not installed.
set -euo pipefail
cmake=$1 build=$2 source=$3 program_dir=$4 data_dir=$5 id=$6

missing=()
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
    echo "SKIP: not installed: ${missing[*]} (scripts/setup.sh installs desktop-file-utils and appstream)"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL [$label]: $*"
    failures=$((failures + 1))
}

# The Exec key's program as a launcher reads it: string escapes first, then the quoting.
exec_program() {
    local value=${1#Exec=}
    value=${value% %F}
    value=${value//\\\\/\\}
    if [[ $value == \"*\" ]]; then
        value=${value:1:-1}
        value=${value//\\\"/\"}
        value=${value//\\\`/\`}
        value=${value//\\\$/\$}
        value=${value//\\\\/\\}
    fi
    printf '%s' "${value//%%/%}"
}

# A plain prefix, and one whose space, $ and % make the entry quote and escape the path.
for label in plain 'with space $HOME 100%'; do
    prefix="$work/$label"
    if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
        cat "$work/install.log"
        fail "cmake --install failed"
        continue
    fi
    entry="$prefix/$data_dir/applications/$id.desktop"
    metainfo="$prefix/$data_dir/metainfo/$id.metainfo.xml"
    program="$prefix/$program_dir/marrowlake"
    for file in "$entry" "$metainfo"; do
        [[ -f $file ]] || fail "not installed: $file"
    done
    [[ -f $entry && -f $metainfo ]] || continue

    report=$(desktop-file-validate "$entry" 2>&1) || true
    [[ -z $report ]] || fail "desktop-file-validate: $report"
    exec_line=$(grep '^Exec=' "$entry") || fail "no Exec key"
    [[ $exec_line == *' %F' ]] || fail "Exec does not take files (%F): $exec_line"
    named=$(exec_program "$exec_line")
    [[ $named == "$program" && -x $named ]] ||
        fail "Exec names '$named', not the installed program '$program'"
    grep -Eq '^MimeType=(.*;)?image/jpeg;' "$entry" ||
        fail "MimeType lacks image/jpeg: $(grep '^MimeType=' "$entry" || echo none)"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    compgen -G "$prefix/$data_dir/icons/hicolor/*/apps/$icon.*" >/dev/null ||
        fail "icon '$icon' not installed"

    appstreamcli validate --no-net "$metainfo" >"$work/metainfo.log" 2>&1 ||
        fail "appstreamcli validate: $(cat "$work/metainfo.log")"
    # The tree check also finds the desktop entry the metainfo launches.
    appstreamcli validate-tree --no-net "$prefix" >"$work/tree.log" 2>&1 ||
        fail "appstreamcli validate-tree: $(cat "$work/tree.log")"

    for sample in "$source"/resources/samples/*.jpg; do
        cmp -s "$sample" "$prefix/$program_dir/Samples/${sample##*/}" ||
            fail "sample ${sample##*/} not beside the program"
    done
done

((failures == 0)) || exit 1
echo "PASS: menu entry, metainfo, icon and samples installed and valid"
