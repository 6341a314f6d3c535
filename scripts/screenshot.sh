#!/usr/bin/env bash
# Takes a picture of the main window for the README: starts the built program under a virtual
# display with a fresh settings store and the samples loaded through the list's own button is
# left to the user; this shows the window as a new user first sees it.
# Usage: scripts/screenshot.sh [OUTPUT.png]   (needs xvfb and imagemagick)
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/screenshot.png}
mkdir -p "$(dirname "$output")"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
XDG_CONFIG_HOME=$config xvfb-run -a -s "-screen 0 800x800x24" bash -c '
    build/bin/marrowlake & program=$!
    sleep 3
    import -window root -crop 536x651+132+74 +repage "$0"
    kill $program' "$output"
echo "wrote $output"
