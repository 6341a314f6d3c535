#!/usr/bin/env bash
# Proves the package on a never-touched Debian 12: makes a minimal bookworm system with
# debootstrap in FOLDER (kept, so a second run skips that), installs build-deb/marrowlake_*.deb
# there with apt-get and its dependencies from Debian, checks what a user gets (the converter
# command, the manual pages, the menu entry, the metainfo, the window finding its samples and
# converting them under Xvfb), then purges the package and checks that none of its files is left.
# Run as root after scripts/package.sh. Usage: scripts/package_install_test.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(realpath -m "${1:-build-deb/bookworm}")
packages=(build-deb/marrowlake_*.deb)
[[ -f ${packages[0]} ]] || { echo "no build-deb/marrowlake_*.deb: run scripts/package.sh" >&2; exit 1; }
((${#packages[@]} == 1)) || { echo "more than one package in build-deb/" >&2; exit 1; }
[[ "$(id -u)" == 0 ]] || { echo "debootstrap and chroot need root" >&2; exit 1; }
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap

if [[ ! -x "$root/usr/bin/apt-get" ]]; then
    echo "== debootstrap --variant=minbase bookworm $root"
    debootstrap --variant=minbase bookworm "$root" >"$root.debootstrap.log" 2>&1 ||
        { tail -n 20 "$root.debootstrap.log" >&2; exit 1; }
fi
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
cp "${packages[0]}" "$root/root/"
name=$(basename "${packages[0]}")

# Runs a shell script inside the system with a clean environment.
Inside() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 bash -euo pipefail -c "$1"
}

echo "== apt-get install ./$name"
Inside "apt-get update -qq && apt-get install -y ./root/$name >/root/install.log 2>&1 ||
    { tail -n 20 /root/install.log; exit 1; }
    grep -E 'newly installed' /root/install.log"
# The tools of the checks, installed after the package so they cannot have pulled in its needs.
Inside "apt-get install -y -qq --no-install-recommends man-db desktop-file-utils appstream \
    xvfb xauth xdotool imagemagick >/dev/null 2>&1"

echo "== what a user gets"
Inside '
cd /root
rm -f t.jpg
marrowlake-thumbnailer -thumb 64 48 -q 80 -o t.jpg /usr/share/marrowlake/Samples/large-dunes.jpg
[[ "$(identify -format "%m %wx%h" t.jpg)" == "JPEG 64x48" ]]
echo "marrowlake-thumbnailer: a 64 x 48 JPEG"
man -w marrowlake
man -w marrowlake-thumbnailer
desktop-file-validate /usr/share/applications/example.marrowlake_imaging.Marrowlake.desktop
echo "desktop-file-validate: passed"
appstreamcli validate --no-net /usr/share/metainfo/example.marrowlake_imaging.Marrowlake.metainfo.xml
ls /usr/share/marrowlake/translations/marrowlake_{de,es,fr}.qm
[[ "$(LANGUAGE=de marrowlake --help)" != "$(marrowlake --help)" ]]
echo "marrowlake --help: German under LANGUAGE=de"
'

# The window from /usr/bin with a fresh settings store: "Load Sample/Example Files" (its place
# in the window), Escape for the question that follows, then "Start Converting" into ~/Desktop:
# the four samples come out as thumbnails.
echo "== the window"
Inside '
rm -rf /root/.config /root/Desktop && mkdir -p /root/Desktop
xvfb-run -a -s "-screen 0 1280x1024x24" bash -euc "
    /usr/bin/marrowlake >/root/window.log 2>&1 & program=\$!
    window=\$(timeout 60 xdotool search --sync --name \"^Marrowlake Imaging\$\" | head -n1)
    sleep 2
    xdotool mousemove --window \$window 399 230 click 1
    sleep 2
    xdotool key Escape
    sleep 1
    xdotool mousemove --window \$window 267 595 click 1
    for _ in \$(seq 60); do
        [[ \$(ls /root/Desktop | wc -l) -ge 4 ]] && break
        sleep 1
    done
    sleep 2
    kill \$program
"
ls /root/Desktop
[[ $(ls /root/Desktop/*.jpg | wc -l) == 4 ]]
echo "the window loaded its 4 samples and converted them"
'

echo "== apt-get purge marrowlake"
Inside '
dpkg -L marrowlake >/root/listed.txt
# (the complaint of apt-get that it has no /dev/pts for its terminal log goes to the log)
apt-get purge -y -qq marrowlake >/root/purge.log 2>&1 || { cat /root/purge.log; exit 1; }
! dpkg -s marrowlake >/dev/null 2>&1
left=0
while read -r path; do
    if [[ -e "$path" || -L "$path" ]]; then
        if [[ -d "$path" && ! -L "$path" ]] && dpkg -S "$path" >/dev/null 2>&1; then
            continue  # a folder of other packages too
        fi
        echo "left behind: $path"
        left=$((left + 1))
    fi
done </root/listed.txt
((left == 0))
echo "every one of its $(wc -l </root/listed.txt) paths is gone (folders of other packages aside)"
'
echo "package_install_test: passed"
