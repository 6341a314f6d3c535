#!/usr/bin/env bash
# Takes the README's pictures of the main window: starts the built program on a virtual display
# with a fresh settings store and the sample files as its arguments (as "Open with" would), and
# photographs the window four times: as it is, at twice the scale (QT_SCALE_FACTOR=2), on a
# dark desktop (the qt6ct platform theme with its "darker" colour scheme), and with its Options
# menu open.
# Usage: scripts/screenshot.sh [OUTPUT_FOLDER]   (default docs/; writes screenshot.png,
#        screenshot-hidpi.png, screenshot-dark.png and screenshot-options.png; needs xvfb,
#        imagemagick, xdotool, qt6ct)
set -euo pipefail
cd "$(dirname "$0")/.."
output_folder=$(realpath -m "${1:-docs}")
mkdir -p "$output_folder"
samples=(build/bin/Samples/*.jpg)
[[ -e ${samples[0]} ]] || { echo "no samples beside the program: build first" >&2; exit 1; }

# shoot OUTPUT [VARIABLE=VALUE...]: one picture, the program run with the given environment.
# With SHOOT_MENU set, the Options menu is opened first and the picture takes in the menu, which
# is a window of its own.
shoot() {
    local output=$1
    shift
    local config
    config=$(mktemp -d)
    mkdir -p "$config/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n%s\n%s\n' \
        'custom_palette=true' 'style=Fusion' >"$config/qt6ct/qt6ct.conf"
    env XDG_CONFIG_HOME="$config" "$@" \
        xvfb-run -a -s "-screen 0 1600x1600x24" bash -c '
            set -e
            output=$1
            shift
            build/bin/marrowlake "$@" & program=$!
            window=$(xdotool search --sync --name "^Marrowlake Imaging$" | head -n1)
            sleep 2
            # The pointer away from the window, so no hover shows.
            xdotool mousemove 1590 1590
            sleep 0.5
            if [[ -n "${SHOOT_MENU:-}" ]]; then
                # No window manager gives the window the keyboard: the menu is clicked open, and
                # its size sub-menu opened by hovering.
                xdotool mousemove --window "$window" 105 8 click 1
                sleep 0.5
                xdotool mousemove --window "$window" 150 30
                sleep 1
                eval "$(xdotool getwindowgeometry --shell "$window")"
                import -window root -crop "${WIDTH}x200+${X}+${Y}" +repage "$output"
            else
                import -window "$window" "$output"
            fi
            kill $program' shoot "$output" "${samples[@]}"
    rm -rf "$config"
    echo "wrote $output"
}

shoot "$output_folder/screenshot.png"
shoot "$output_folder/screenshot-hidpi.png" QT_SCALE_FACTOR=2
shoot "$output_folder/screenshot-dark.png" QT_QPA_PLATFORMTHEME=qt6ct
shoot "$output_folder/screenshot-options.png" SHOOT_MENU=1
