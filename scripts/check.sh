#!/usr/bin/env bash
# Runs one of the checks CI adds to the tests, and prints one line saying what it checked and how
# it ended ("check STAGE: ..."); exits non-zero on any finding. Usage: scripts/check.sh STAGE
#   asan    clang build with AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/) running
#           the whole test suite
#   tsan    ThreadSanitizer build (build-tsan/) running the converter's pipeline test and the
#           run's scheduling tests, with a TSan-built converter
#   fuzz    the libFuzzer targets (build-fuzz/), each for its share of time from its seed corpus
#   tidy    clang-tidy (.clang-tidy) over every C/C++ source outside the build trees, with the
#           compile database of build/ (scripts/check.sh tidy FILE... checks only those files)
#   format  clang-format --dry-run --Werror over every C/C++ source
#   package the Debian package (scripts/package.sh, build-deb/): lintian reports no error or
#           warning, the files a user expects are in it, and its converter makes a thumbnail
# Findings and logs stay in the stage's build folder; details go to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
stage=${1:-}
jobs=$(nproc)
started=$SECONDS

Usage() {
    echo "usage: scripts/check.sh asan|tsan|fuzz|tidy|format|package" >&2
    exit 2
}

Elapsed() { echo "$((SECONDS - started)) s"; }

# Prints the stage's summary line and ends with the given status.
Finish() {
    local status=$1
    shift
    echo "check $stage: $* ($(Elapsed))"
    exit "$status"
}

# Runs a command with its output going to a log; on failure shows the log's end and fails the
# stage with the given summary.
Logged() {
    local log=$1 summary=$2
    shift 2
    if ! "$@" >>"$log" 2>&1; then
        tail -n 60 "$log" >&2
        Finish 1 "FAILED: $summary (log: $log)"
    fi
}

# The C/C++ sources under version control: build trees are never in it.
Sources() { git ls-files -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp'; }

# Configures a sanitizer or fuzz build in its own tree: ConfigureTree TREE C_COMPILER CXX_COMPILER
# FLAGS [cmake options...]
ConfigureTree() {
    local tree=$1 cc=$2 cxx=$3 flags=$4
    shift 4
    # CMake drops every cached setting (the sanitizer flags too) when the compiler changes, so a
    # tree made with another compiler is started afresh.
    if [[ -f "$tree/CMakeCache.txt" ]] &&
        ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=\(.*/\)\?$cxx\$" "$tree/CMakeCache.txt"; then
        rm -rf "$tree"
    fi
    mkdir -p "$tree"
    Logged "$tree/check.log" "configuring $tree" \
        cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "-DCMAKE_C_COMPILER=$cc" "-DCMAKE_CXX_COMPILER=$cxx" \
        "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags" \
        "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" "$@"
}

# Fails the stage unless the converter program (which the tests run) carries the sanitizer's
# runtime: a converter built without it would let the tests pass unchecked.
CheckInstrumented() {
    local program=$1 symbol=$2
    if ! grep -q "$symbol" < <(nm "$program" 2>/dev/null); then
        Finish 1 "FAILED: $program is not instrumented ($symbol missing)"
    fi
}

# Fails the stage when a sanitizer wrote a report anywhere (the converter runs as a child of
# the tests, and a test may accept its failing exit code, so reports are collected as files).
CheckReports() {
    local folder=$1 what=$2
    local reports
    reports=$(find "$folder" -type f 2>/dev/null | sort)
    if [[ -n "$reports" ]]; then
        while read -r report; do
            echo "== $report" >&2
            head -n 80 "$report" >&2
        done <<<"$reports"
        Finish 1 "FAILED: $(wc -l <<<"$reports") $what report(s) in $folder"
    fi
}

# Runs ctest in a tree, with the environment in test_env, and fails the stage on a failed test or
# a sanitizer report; sets `passed` to ctest's count.
test_env=()
passed=
RunTests() {
    local tree=$1 reports=$2 what=$3
    shift 3
    local log=$tree/check.log
    if ! env "${test_env[@]}" QT_QPA_PLATFORM=offscreen \
        ctest --test-dir "$tree" --output-on-failure -j"$jobs" "$@" >>"$log" 2>&1; then
        grep -E "tests passed|\*\*\*Failed|Failed  |Exception|Timeout" "$log" | tail -n 30 >&2
        CheckReports "$reports" "$what"
        Finish 1 "FAILED: $(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$log" | tail -n1) (log: $log)"
    fi
    CheckReports "$reports" "$what"
    passed="$(grep -Eo 'tests failed out of [0-9]+' "$log" | tail -n1 | grep -Eo '[0-9]+$') tests passed"
}

StageAsan() {
    local tree=build-asan
    rm -f "$tree/check.log"
    # MARROWLAKE_ASAN lets the limits test skip itself: it runs the converter under an
    # address-space ceiling, and ASan's shadow memory alone is larger than any such ceiling.
    ConfigureTree "$tree" clang clang++ \
        "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -DMARROWLAKE_ASAN"
    Logged "$tree/check.log" "building $tree" cmake --build "$tree" -j"$jobs"
    CheckInstrumented "$tree/bin/thumbnailer" __asan_init
    local reports=$root/$tree/sanitizer-reports
    rm -rf "$reports" && mkdir -p "$reports"
    local options="halt_on_error=1:exitcode=86:log_path=$reports/report"
    test_env=(
        "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:$options"
        "UBSAN_OPTIONS=print_stacktrace=1:$options"
        "LSAN_OPTIONS=suppressions=$root/.ci/lsan.supp:print_suppressions=0"
        "ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer)"
    )
    RunTests "$tree" "$reports" "ASan/UBSan"
    Finish 0 "$passed under ASan+UBSan, the limits test skipped (address-space ceiling)"
}

# The converter's pipeline test and the run's scheduling tests, by name, so new scheduling
# tests (converters side by side, converter_pool*) are picked up.
readonly kTsanTests='^(thumbnailer_pipeline_test|run_test|process_runner_test|converter_pool[a-z_]*)$'

StageTsan() {
    local tree=build-tsan
    rm -f "$tree/check.log"
    # GCC's ThreadSanitizer: clang 14's stops with an internal CHECK failure in the child when
    # QProcess starts a program (Qt 6.4 starts it with clone(CLONE_VM | CLONE_VFORK), which
    # clang 14's TSan intercepts and mishandles); GCC 12's runtime runs it correctly.
    ConfigureTree "$tree" gcc g++ "-fsanitize=thread -fno-omit-frame-pointer"
    # Only what the chosen tests need, and the converter they run.
    local targets
    mapfile -t targets < <(ctest --test-dir "$tree" -N -R "$kTsanTests" |
        sed -nE 's/^ *Test +#[0-9]+: ([A-Za-z0-9_]+)$/\1/p')
    ((${#targets[@]})) || Finish 1 "FAILED: no test matches $kTsanTests"
    Logged "$tree/check.log" "building $tree" \
        cmake --build "$tree" -j"$jobs" --target thumbnailer "${targets[@]}"
    CheckInstrumented "$tree/bin/thumbnailer" __tsan_init
    local reports=$root/$tree/sanitizer-reports
    rm -rf "$reports" && mkdir -p "$reports"
    # die_after_fork=0: the tests start programs through QProcess after they have run threads;
    # the forked child only calls exec, which TSan would otherwise refuse to let it reach.
    test_env=("TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:exitcode=66:log_path=$reports/report")
    # TSan slows the run's tests about tenfold: run_test alone takes minutes.
    RunTests "$tree" "$reports" "TSan" -R "$kTsanTests" --timeout 900
    Finish 0 "$passed under TSan (${targets[*]})"
}

# name, seconds, corpus folder, seconds of them on short inputs: the fuzz targets and their time
# budgets. The converter's inputs run to hundreds of bytes, where a mutation rarely lands on the
# first bytes; a first phase on inputs of at most 64 bytes searches the headers and prefixes
# (measured: a check of a two-byte prefix byte by byte is found there within a minute, and not
# in 120 s of full-length inputs), the rest of the time goes deeper from the same corpus.
readonly kFuzzTargets=(
    "thumbnailer_fuzz 120 thumbnailer/fuzz/corpus 40"
    "exif_orientation_fuzz 20 fuzz/corpus/exif_orientation 0"
    "exif_rewrite_fuzz 40 fuzz/corpus/exif_rewrite 0"
    "kept_metadata_fuzz 40 fuzz/corpus/kept_metadata 0"
    "scramble_fuzz 20 fuzz/corpus/scramble 0"
    "picture_header_fuzz 60 fuzz/corpus/picture_header 0"
)

# Runs one fuzz target; on a finding prints its reproducer(s) as hex and returns non-zero.
FuzzOne() {
    local tree=$1 name=$2 seconds=$3 seeds=$4 short=$5
    local work=$tree/fuzz-runs/$name program
    program=$(find "$tree" -type f -name "$name" -perm -u+x | head -n1)
    rm -rf "$work" && mkdir -p "$work/corpus" "$work/findings"
    : >"$work/log"
    # New inputs go to a working copy, so the checked-in seeds stay as they are. Value profiling
    # guides the search through byte-by-byte comparisons (magic numbers, markers).
    local phases=() runs=0 phase phase_seconds phase_options
    ((short > 0)) && phases+=("$short -max_len=64")
    phases+=("$((seconds - short))")
    local failed=0
    for phase in "${phases[@]}"; do
        read -r phase_seconds phase_options <<<"$phase"
        # shellcheck disable=SC2086 # phase_options is empty or one option
        if ! ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" \
            "$program" -max_total_time="$phase_seconds" $phase_options -rss_limit_mb=2560 \
            -timeout=25 -use_value_profile=1 -print_final_stats=1 \
            -artifact_prefix="$work/findings/" "$work/corpus" "$seeds" \
            </dev/null >>"$work/log" 2>&1; then
            failed=1
            break
        fi
    done
    if ((failed)); then
        grep -E "ERROR|SUMMARY|==[0-9]+==|Test unit written" "$work/log" | head -n 20 >&2
        local finding
        for finding in "$work"/findings/*; do
            [[ -f "$finding" ]] || continue
            echo "== $name reproducer $finding ($(stat -c %s "$finding") bytes), first 256 bytes:" >&2
            od -A x -t x1 -N 256 -v "$finding" >&2
        done
        echo "$name: FAILED (log $work/log)"
        return 1
    fi
    runs=$(grep -Eo 'stat::number_of_executed_units: [0-9]+' "$work/log" |
        awk '{ total += $2 } END { print total + 0 }')
    echo "$name: $runs runs in $seconds s"
}

StageFuzz() {
    local tree=build-fuzz
    rm -f "$tree/check.log"
    # The conventional fuzzing macro lowers the converter's pixel limit (converter_limits.h).
    ConfigureTree "$tree" clang clang++ \
        "-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -DFUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION" \
        -DMARROWLAKE_FUZZ=ON -DMARROWLAKE_BUILD_TESTS=OFF
    local names=() entry
    for entry in "${kFuzzTargets[@]}"; do
        names+=("${entry%% *}")
    done
    Logged "$tree/check.log" "building $tree" cmake --build "$tree" -j"$jobs" --target "${names[@]}"
    # Two lanes on two cores: the converter's target in one, the small parsers one after another
    # in the other.
    local lane_a lane_b status_a=0 status_b=0
    lane_a=$(mktemp) lane_b=$(mktemp)
    (
        read -r name seconds seeds short <<<"${kFuzzTargets[0]}"
        FuzzOne "$tree" "$name" "$seconds" "$seeds" "$short"
    ) >"$lane_a" &
    local pid_a=$!
    (
        failed=0
        for entry in "${kFuzzTargets[@]:1}"; do
            read -r name seconds seeds short <<<"$entry"
            FuzzOne "$tree" "$name" "$seconds" "$seeds" "$short" || failed=1
        done
        exit "$failed"
    ) >"$lane_b" || status_b=$?
    wait "$pid_a" || status_a=$?
    local results
    results=$(cat "$lane_a" "$lane_b" | paste -sd ';' | sed 's/;/; /g')
    rm -f "$lane_a" "$lane_b"
    if ((status_a || status_b)); then
        Finish 1 "FAILED: $results; reproducers kept in $tree/fuzz-runs/*/findings"
    fi
    Finish 0 "${#names[@]} targets clean ($results)"
}

StageTidy() {
    local tree=build
    # A configured build tree gives the compile database; the global autogen target writes the
    # moc files the sources include, without building the program.
    local out=$tree/tidy
    (($#)) && out=$tree/tidy-files
    rm -rf "$out" && mkdir -p "$out"
    Logged "$out/check.log" "configuring $tree" \
        cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_GLOBAL_AUTOGEN_TARGET=ON
    Logged "$out/check.log" "generating moc files" cmake --build "$tree" -j"$jobs" --target autogen
    # Every C/C++ source file under version control must be in the database, so none goes
    # unchecked; generated files (moc, rcc) are not under version control and are never checked.
    local database=$tree/compile_commands.json files=() missing=() file
    while read -r file; do
        if grep -qF "\"file\": \"$root/$file\"" "$database"; then
            files+=("$file")
        else
            missing+=("$file")
        fi
    done < <(if (($#)); then printf '%s\n' "$@"; else git ls-files -- '*.c' '*.cc' '*.cpp'; fi)
    if ((${#missing[@]})); then
        printf 'not in %s: %s\n' "$database" "${missing[@]}" >&2
        Finish 1 "FAILED: ${#missing[@]} source(s) built by no target, so not checked"
    fi
    # Headers: ours are every top-level folder holding a tracked header; build trees never are.
    local folders
    folders=$(git ls-files -- '*.h' '*.hpp' | grep / | cut -d/ -f1 | sort -u | paste -sd '|')
    export TIDY_OUT=$out TIDY_FILTER="^$root/($folders)/" TIDY_DATABASE=$tree
    # shellcheck disable=SC2016
    printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} bash -c \
        'clang-tidy -p "$TIDY_DATABASE" --quiet --header-filter="$TIDY_FILTER" "$1" \
            >"$TIDY_OUT/$(tr / _ <<<"$1").tidy" 2>&1 || true' _ {}
    local findings
    findings=$(cat "$out"/*.tidy | grep -E '^/.*:[0-9]+:[0-9]+: (warning|error): ' | sort -u || true)
    if [[ -n "$findings" ]]; then
        cat "$out"/*.tidy | grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Error while processing|^Suppressed [0-9]+ warnings|^Use -header-filter|^Use -system-headers' >&2 || true
        Finish 1 "FAILED: $(wc -l <<<"$findings") finding(s) in ${#files[@]} files (logs: $out)"
    fi
    Finish 0 "${#files[@]} files and their headers clean"
}

StageFormat() {
    local files=() report
    mapfile -t files < <(Sources)
    report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) || true
    if [[ -n "$report" ]]; then
        head -n 60 <<<"$report" >&2
        local failed
        failed=$(grep -Eo '^[^:]+:[0-9]+:[0-9]+: (warning|error)' <<<"$report" | cut -d: -f1 |
            sort -u | paste -sd ' ')
        Finish 1 "FAILED: $(wc -w <<<"$failed") of ${#files[@]} files not formatted ($failed)"
    fi
    Finish 0 "${#files[@]} files formatted"
}

# The files of the package a user relies on (lintian checks the rest of its form).
readonly kPackageFiles=(
    ./usr/bin/marrowlake
    ./usr/bin/marrowlake-thumbnailer
    ./usr/share/man/man1/marrowlake.1.gz
    ./usr/share/man/man1/marrowlake-thumbnailer.1.gz
    ./usr/share/applications/example.marrowlake_imaging.Marrowlake.desktop
    ./usr/share/metainfo/example.marrowlake_imaging.Marrowlake.metainfo.xml
    ./usr/share/doc/marrowlake/copyright
    ./usr/share/doc/marrowlake/changelog.gz
    ./usr/libexec/marrowlake/Samples
    ./usr/libexec/marrowlake/translations
    ./usr/share/marrowlake/translations/marrowlake_de.qm
    ./usr/share/marrowlake/translations/marrowlake_en.qm
    ./usr/share/marrowlake/translations/marrowlake_es.qm
    ./usr/share/marrowlake/translations/marrowlake_fr.qm
)

StagePackage() {
    local tree=build-deb
    mkdir -p "$tree"
    local log=$tree/check.log
    rm -f "$log"
    Logged "$log" "building the package" scripts/package.sh
    local version arch package
    version=$(sed -nE 's/^project\([A-Za-z]+ VERSION ([0-9.]+) .*/\1/p' CMakeLists.txt)
    arch=$(dpkg --print-architecture)
    package=$tree/marrowlake_${version}_${arch}.deb
    [[ -f "$package" ]] || Finish 1 "FAILED: scripts/package.sh made no $package"
    # Every tag down to pedantic and experimental is shown; errors and warnings fail. Tags left
    # at info or pedantic level are justified in packaging/CMakeLists.txt.
    local tags status=0
    tags=$(lintian --fail-on error,warning --display-info --pedantic --display-experimental \
        "$package" 2>>"$log") || status=$?
    printf '%s\n' "$tags" >>"$log"
    if ((status)); then
        printf '%s\n' "$tags" >&2
        Finish 1 "FAILED: lintian: $(grep -c '^[EW]: ' <<<"$tags") error(s) and warning(s) in $package"
    fi
    local contents missing=() file
    contents=$(dpkg-deb -c "$package" | awk '{ print $6 }')
    for file in "${kPackageFiles[@]}"; do
        grep -qxF "$file" <<<"$contents" || missing+=("$file")
    done
    ((${#missing[@]} == 0)) || Finish 1 "FAILED: $package lacks ${missing[*]}"
    # The packaged programs as a user gets them: the menu entry and the metainfo validate, and
    # the converter (with Debian's shared libraries) makes a thumbnail of exactly the size asked.
    local unpacked=$tree/unpacked
    rm -rf "$unpacked" && dpkg-deb -x "$package" "$unpacked"
    Logged "$log" "the menu entry does not validate" desktop-file-validate \
        "$unpacked/usr/share/applications/example.marrowlake_imaging.Marrowlake.desktop"
    Logged "$log" "the metainfo does not validate" appstreamcli validate --no-net \
        "$unpacked/usr/share/metainfo/example.marrowlake_imaging.Marrowlake.metainfo.xml"
    local sample thumbnail=$tree/check-thumbnail.jpg
    sample=$(find "$unpacked/usr/share/marrowlake/Samples" -name '*.jpg' | sort | head -n1)
    [[ -n "$sample" ]] || Finish 1 "FAILED: no sample picture in $package"
    rm -f "$thumbnail"
    Logged "$log" "the packaged converter failed" "$unpacked/usr/libexec/marrowlake/thumbnailer" \
        -thumb 64 48 -q 80 -o "$thumbnail" -- "$sample"
    local size
    size=$(identify -format '%m %wx%h' "$thumbnail" 2>>"$log" || true)
    [[ "$size" == "JPEG 64x48" ]] || Finish 1 "FAILED: the packaged converter wrote '$size', not a 64x48 JPEG"
    # The packaged program finds its translations through its folder's link: its usage in
    # German is another text than in English.
    local usage_english usage_german
    usage_english=$(env -u LANGUAGE LC_ALL=C.UTF-8 "$unpacked/usr/libexec/marrowlake/marrowlake" --help)
    usage_german=$(env LANGUAGE=de LC_ALL=C.UTF-8 "$unpacked/usr/libexec/marrowlake/marrowlake" --help)
    [[ "$usage_english" == Usage:* && -n "$usage_german" && "$usage_german" != "$usage_english" ]] ||
        Finish 1 "FAILED: the packaged program's --help is not German under LANGUAGE=de"
    local notes
    notes=$(grep -c '^[IPX]: ' <<<"$tags" || true)
    Finish 0 "$package: lintian no error or warning ($notes info/pedantic tags), files in place, converter writes 64x48, German under LANGUAGE=de"
}

case "$stage" in
    asan | tsan | fuzz | format | package) (($# == 1)) || Usage ;;
    tidy) ;;
    *) Usage ;;
esac
if [[ "$stage" == package ]]; then
    scripts/setup.sh --package --no-build >/dev/null
else
    scripts/setup.sh --checks --no-build >/dev/null
fi
case "$stage" in
    asan) StageAsan ;;
    tsan) StageTsan ;;
    fuzz) StageFuzz ;;
    tidy) StageTidy "${@:2}" ;;
    format) StageFormat ;;
    package) StagePackage ;;
esac
