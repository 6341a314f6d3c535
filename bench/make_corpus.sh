#!/usr/bin/env bash
# Builds the benchmark corpora of real photographs from Debian packages into OUTDIR.
# Usage: bench/make_corpus.sh OUTDIR      (keep OUTDIR outside the repository)
#
#   OUTDIR/all         every JPEG of mate-backgrounds and ukui-wallpapers (21 files, 1.3-18 MP):
#                      the corpus the converter's goals are stated on
#   OUTDIR/photos      the photographs among the desktop wallpaper packages (41 files, 1.3-20 MP)
#   OUTDIR/landscapes  the landscape photographs of endless-sky-data (273 files, 720 x 360)
#   OUTDIR/run         photos + landscapes (314 files): the batch of the run benchmark
#
# The sets hold hard links (copies across file systems) into OUTDIR/packages, where the packages
# are unpacked. Each set gets a SHA256SUMS file and a digest line in OUTDIR/DIGESTS, and the
# package versions go to OUTDIR/PACKAGES, so two results can be told to come from the same files.
set -euo pipefail

if [[ $# -ne 1 || "$1" == -* ]]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
out="$(mkdir -p "$1" && cd "$1" && pwd)"
debs="$out/debs"
unpacked="$out/packages"
mkdir -p "$debs" "$unpacked"

packages=(
    mate-backgrounds ukui-wallpapers lomiri-wallpapers-16.04 lomiri-wallpapers-20.04
    lxqt-themes plasma-workspace-wallpapers endless-sky-data
)

# apt-get download drops privileges to _apt when it can write the folder; let it.
chmod 0777 "$debs"
missing=()
for package in "${packages[@]}"; do
    compgen -G "$debs/${package}_*.deb" >/dev/null || missing+=("$package")
done
if ((${#missing[@]})); then
    if ! (cd "$debs" && apt-get download -q "${missing[@]}"); then
        echo "$0: apt-get download failed; run 'apt-get update' and try again" >&2
        exit 1
    fi
fi

: >"$out/PACKAGES"
for package in "${packages[@]}"; do
    deb="$(compgen -G "$debs/${package}_*.deb" | sort | tail -n 1)"
    if [[ ! -d "$unpacked/$package" ]]; then
        dpkg-deb -x "$deb" "$unpacked/$package.partial"
        mv "$unpacked/$package.partial" "$unpacked/$package"
    fi
    echo "$package $(dpkg-deb -f "$deb" Version)" >>"$out/PACKAGES"
done

# link SET SOURCE NAME: puts SOURCE into the set under NAME.
link() {
    local target="$out/$1/$3"
    if [[ ! -f "$2" ]]; then
        echo "$0: missing from its package: $2" >&2
        exit 1
    fi
    ln -f "$2" "$target" 2>/dev/null || cp -f "$2" "$target"
}

rm -rf "$out/all" "$out/photos" "$out/landscapes" "$out/run"
mkdir -p "$out/all" "$out/photos" "$out/landscapes" "$out/run"

while IFS= read -r -d '' file; do
    link all "$file" "$(basename "$file")"
done < <(find "$unpacked/mate-backgrounds" "$unpacked/ukui-wallpapers" -type f -iname '*.jpg' \
    -print0)

# Chosen by eye: the wallpapers that are photographs (not drawings, renders or patterns), each
# at its largest size only. Names get a package prefix because several packages share names.
photos=(
    "lomiri-wallpapers-16.04 usr/share/backgrounds Bridge_by_Sander_Klootwijk.jpg"
    "lomiri-wallpapers-16.04 usr/share/backgrounds Dragonfly_by_Bolly.jpg"
    "lomiri-wallpapers-16.04 usr/share/backgrounds Picture_0B_by_freespace.jpg"
    "lomiri-wallpapers-16.04 usr/share/backgrounds Picture_1A_by_freespace.jpg"
    "lomiri-wallpapers-16.04 usr/share/backgrounds Wine_by_Jakkub_Mede.jpg"
    "lomiri-wallpapers-16.04 usr/share/backgrounds aitzgorri_by_Aitzol_Berasategi.jpg"
    "lomiri-wallpapers-16.04 usr/share/backgrounds free_by_Peter_Nerlich.jpg"
    "lomiri-wallpapers-16.04 usr/share/backgrounds friends_by_Aitzol_Berasategi.jpg"
    "lomiri-wallpapers-16.04 usr/share/backgrounds greentock_by_Peter_Nerlich.jpg"
    "lomiri-wallpapers-16.04 usr/share/backgrounds life_by_Aitzol_Berasategi.jpg"
    "lomiri-wallpapers-16.04 usr/share/backgrounds picosdeeuropa_by_Aitzol_Berasategi.jpg"
    "lomiri-wallpapers-16.04 usr/share/backgrounds seeding_by_Clements_Engelhardt.jpg"
    "lomiri-wallpapers-16.04 usr/share/backgrounds sunset_by_Aitzol_Berasategi.jpg"
    "lomiri-wallpapers-20.04 usr/share/backgrounds Kleiber_by_Lukas_Baubkus.jpg"
    "lxqt-themes usr/share/lxqt/wallpapers Butterfly-Kenneth-Wimer.jpg"
    "lxqt-themes usr/share/lxqt/wallpapers after-the-rain.jpg"
    "lxqt-themes usr/share/lxqt/wallpapers fog.jpg"
    "lxqt-themes usr/share/lxqt/wallpapers this-is-not-windows.jpg"
    "mate-backgrounds usr/share/backgrounds/mate/nature Aqua.jpg"
    "mate-backgrounds usr/share/backgrounds/mate/nature Blinds.jpg"
    "mate-backgrounds usr/share/backgrounds/mate/nature Dune.jpg"
    "mate-backgrounds usr/share/backgrounds/mate/nature FreshFlower.jpg"
    "mate-backgrounds usr/share/backgrounds/mate/nature Garden.jpg"
    "mate-backgrounds usr/share/backgrounds/mate/nature GreenMeadow.jpg"
    "mate-backgrounds usr/share/backgrounds/mate/nature LadyBird.jpg"
    "mate-backgrounds usr/share/backgrounds/mate/nature RainDrops.jpg"
    "mate-backgrounds usr/share/backgrounds/mate/nature Storm.jpg"
    "mate-backgrounds usr/share/backgrounds/mate/nature TwoWings.jpg"
    "mate-backgrounds usr/share/backgrounds/mate/nature Wood.jpg"
    "mate-backgrounds usr/share/backgrounds/mate/nature YellowFlower.jpg"
    "plasma-workspace-wallpapers usr/share/wallpapers/BytheWater/contents/images 2560x1600.jpg"
    "plasma-workspace-wallpapers usr/share/wallpapers/ColdRipple/contents/images 2560x1600.jpg"
    "plasma-workspace-wallpapers usr/share/wallpapers/ColorfulCups/contents/images 2560x1600.jpg"
    "plasma-workspace-wallpapers usr/share/wallpapers/DarkestHour/contents/images 2560x1600.jpg"
    "plasma-workspace-wallpapers usr/share/wallpapers/EveningGlow/contents/images 2560x1600.jpg"
    "plasma-workspace-wallpapers usr/share/wallpapers/FallenLeaf/contents/images 2560x1600.jpg"
    "plasma-workspace-wallpapers usr/share/wallpapers/Grey/contents/images 2560x1600.jpg"
    "plasma-workspace-wallpapers usr/share/wallpapers/Kite/contents/images 2560x1600.jpg"
    "plasma-workspace-wallpapers usr/share/wallpapers/OneStandsOut/contents/images 2560x1600.jpg"
    "plasma-workspace-wallpapers usr/share/wallpapers/Path/contents/images 2560x1600.jpg"
    "plasma-workspace-wallpapers usr/share/wallpapers/summer_1am/contents/images 2560x1600.jpg"
)
for entry in "${photos[@]}"; do
    read -r package folder name <<<"$entry"
    case "$package" in
        lomiri-wallpapers-*) set_name="lomiri${package#lomiri-wallpapers}_$name" ;;
        # Every plasma wallpaper is called by its size; its folder holds its name.
        plasma-*) set_name="plasma_$(basename "${folder%/contents/images}").jpg" ;;
        *) set_name="${package%%-*}_$name" ;;
    esac
    link photos "$unpacked/$package/$folder/$name" "$set_name"
done

while IFS= read -r -d '' file; do
    link landscapes "$file" "$(basename "$file")"
done < <(find "$unpacked/endless-sky-data/usr/share/games/endless-sky/images/land" \
    -type f -iname '*.jpg' -print0)

for set in photos landscapes; do
    for file in "$out/$set"/*; do
        link run "$file" "$(basename "$file")"
    done
done

# The sets that bench/RESULTS.md was measured on; a new package version changes them.
declare -A measured=(
    [all]=ef1db99570303c3939ea73632c3c5b172dbe7ce5b726c8fda1e912fbbc91e8cb
    [photos]=2d0e06fefc5874a875d38c736fe7fef96825ac13cdb8b953da5016610716d696
    [landscapes]=98dd6fb025975f8cc3e7719760c3784a378b1a6a45c087285187432dc6d7e88b
    [run]=ebf8e05ff6d031dd4fd17a788435a72aed0fc6c8f1dbd5df7259a3d21f5cfee9
)
: >"$out/DIGESTS"
for set in all photos landscapes run; do
    (cd "$out/$set" && find . -maxdepth 1 -type f -name '*.jpg' -printf '%P\n' | LC_ALL=C sort |
        xargs -d '\n' sha256sum >SHA256SUMS)
    count="$(wc -l <"$out/$set/SHA256SUMS")"
    digest="$(sha256sum <"$out/$set/SHA256SUMS" | cut -d' ' -f1)"
    echo "$set $count $digest" >>"$out/DIGESTS"
    if [[ "$digest" == "${measured[$set]}" ]]; then
        note="the set measured in bench/RESULTS.md"
    else
        note="NOT the set measured in bench/RESULTS.md"
    fi
    echo "$out/$set: $count files, digest ${digest:0:16}: $note"
done
