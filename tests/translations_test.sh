#!/usr/bin/env bash
# The translations are complete and sound: brought up to date with the code, every language has a
# finished translation of each text, none of a text the program no longer has, the same
# placeholders (%1, %2...) as the English and a menu accelerator where the English has one.
# Usage: translations_test.sh SOURCE_DIR LUPDATE
set -euo pipefail
source_dir=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$source_dir/scripts/lupdate_arguments.sh"

shopt -s nullglob
ts_files=("$source_dir"/translations/marrowlake_*.ts)
((${#ts_files[@]})) || { echo "FAIL: no translation sources in $source_dir/translations" >&2; exit 1; }
for ts in "${ts_files[@]}"; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    language=${ts##*_}
    lupdate_arguments "${language%.ts}"
    # Without -no-obsolete: a text gone from the code shows as vanished, a new one as unfinished.
    (cd "$source_dir" && "$lupdate" "${lupdate_arguments[@]}" -ts "$copy")
done

python3 - "$work"/marrowlake_*.ts <<'PYTHON'
import re
import sys
import xml.etree.ElementTree as ElementTree

ACCELERATOR = re.compile(r"&(?!&)\w")
failures = []
for path in sys.argv[1:]:
    name = path.rsplit("/", 1)[-1]
    root = ElementTree.parse(path).getroot()
    messages = 0
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            messages += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{name}: {context_name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                failures.append(f"{where} is {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            wanted = set(re.findall(r"%\d", source))
            for form in forms:
                if not form.strip():
                    failures.append(f"{where} has an empty translation")
                elif set(re.findall(r"%\d", form)) != wanted:
                    failures.append(f"{where}: {form!r} has other placeholders")
                elif ACCELERATOR.search(source) and not ACCELERATOR.search(form):
                    failures.append(f"{where}: {form!r} lacks the accelerator")
    if messages == 0:
        failures.append(f"{name} has no texts")
    print(f"{name}: {messages} texts checked")
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
PYTHON
