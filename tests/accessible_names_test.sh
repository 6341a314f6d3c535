#!/usr/bin/env bash
# The window as a screen reader sees it, through AT-SPI: the program runs on a virtual display
# with an accessibility bus, and every control without text of its own (the list, the folder
# box, both sliders, the progress bar) must carry a name and a description, each name its own;
# every menu and menu item must carry a name.
# Usage: accessible_names_test.sh PROGRAM. Exits 77, "skipped", when Xvfb, the AT-SPI bus,
# dbus-run-session or Debian's python3-pyatspi is not installed.
set -euo pipefail
program=$1

if [[ -z ${ACCESSIBLE_NAMES_INNER:-} ]]; then
    missing=()
    for tool in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
    if ((${#missing[@]})); then
        echo "SKIP: not installed: ${missing[*]} (xvfb, dbus, at-spi2-core, python3-pyatspi)"
        exit 77
    fi
    ACCESSIBLE_NAMES_INNER=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi

work=$(mktemp -d)
pids=()
app=
# The program ends first, and is waited for, while its display and bus are still there. Killed
# together with them, the X server can go first: Qt then ends the program with exit(1) from its
# event handling, past the window's own ending, and a sanitizer build reports the display's
# memory (allocated in libX11 and libxcb) as leaked. Which goes first is down to timing.
EndProgram() {
    [[ -n $app ]] || return 0
    local status=0
    kill "$app" 2>/dev/null || true
    wait "$app" || status=$?
    app=
    return "$status"
}
cleanup() {
    EndProgram || true
    kill "${pids[@]}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it takes connections, so two
# checks at once never share a display (nor the accessibility bus named after it).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 300); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# The program and the reader give up for good when the bus is not there yet: wait for its
# socket first.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
bus=
for _ in $(seq 300); do
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null || true)
    bus=${address#*unix:path=}
    bus=${bus%%,*}
    [[ $address == *unix:path=* && -S $bus ]] && break
    bus=
    sleep 0.1
done
[[ -n $bus ]] || { echo "FAIL: the accessibility bus did not start"; exit 1; }
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME=$work
"$program" >/dev/null 2>&1 &
app=$!

/usr/bin/python3 - <<'PY'
import sys, time
import pyatspi

ROLES = {"tree table", "tree", "table", "list", "text", "slider", "progress bar"}
MENU_ROLES = {"menu bar", "menu", "menu item"}
WANTED = {"tree": "Files to convert", "text": "Output folder"}
MENU_ITEMS = ["File", "Add JPG File(s)…", "Add All JPG File(s) In Folder…",
              "Load Sample/Example Files", "Start Converting", "Stop", "Quit", "Edit",
              "Remove Selected", "Clear List", "Options", "Help", "Keyboard Shortcuts",
              "About Marrowlake Imaging"]

def walk(node, found, menus):
    role = node.getRoleName()
    if role in ROLES:
        found.append((role, node.name or "", node.description or ""))
    if role in MENU_ROLES:
        menus.append((role, node.name or ""))
    for child in node:
        if child is not None:
            walk(child, found, menus)

found = []
menus = []
for _ in range(300):
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [a for a in desktop if a is not None and "marrowlake" in (a.name or "").lower()]
    if apps:
        found = []
        menus = []
        walk(apps[0], found, menus)
        if len(found) >= 5:
            break
    time.sleep(0.2)

failures = []
roles = sorted(role for role, _, _ in found)
if roles != sorted(["tree", "text", "slider", "slider", "progress bar"]):
    failures.append(f"controls seen: {found}")
names = [name for _, name, _ in found]
if any(not name for name in names) or len(set(names)) != len(names):
    failures.append(f"names must be non-empty and different: {names}")
if any(not description for _, _, description in found):
    failures.append(f"a description is missing: {found}")
for role, name, _ in found:
    if role in WANTED and name != WANTED[role]:
        failures.append(f"{role} is named {name!r}, not {WANTED[role]!r}")
unnamed = [role for role, name in menus if not name]
if unnamed:
    failures.append(f"menus or items without a name: {menus}")
named = [name for role, name in menus if role != "menu bar"]
missing = [item for item in MENU_ITEMS if item not in named]
if missing:
    failures.append(f"menus or items not seen: {missing} (seen: {menus})")
if failures:
    print("FAIL:", *failures, sep="\n  ")
    sys.exit(1)
for role, name, description in found:
    print(f"{role}: {name} ({description})")
print("menus:", ", ".join(f"{role} {name}" for role, name in menus))
PY

# A stop signal ends the program as closing the window does: through its own exit path, cleanly.
status=0
EndProgram || status=$?
((status == 0)) || { echo "FAIL: the program ended with status $status on SIGTERM"; exit 1; }
