#!/usr/bin/env bash
# Takes the README's picture of the main window: starts the built program on a virtual display
# with a fresh settings store, loads the sample files with the window's own button (answering
# "No" to opening their folder) and photographs the window.
# Usage: scripts/screenshot.sh [OUTPUT.png]   (needs xvfb, imagemagick and xdotool)
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-docs/screenshot.png}")
mkdir -p "$(dirname "$output")"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
xvfb-run -a -s "-screen 0 800x800x24" bash -c '
    set -e
    build/bin/marrowlake & program=$!
    window=$(xdotool search --sync --name "^Marrowlake Imaging$" | head -n1)
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # "Load Sample/Example Files" sits at the right of the second row of buttons.
    xdotool mousemove $((X + 400)) $((Y + 230)) click 1
    sleep 1
    xdotool key n
    sleep 1
    xdotool mousemove $((X + 268)) $((Y + 255))
    sleep 0.5
    import -window "$window" "$0"
    kill $program' "$output"
echo "wrote $output"
