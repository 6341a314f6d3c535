// Drives the whole window over a long batch of small files, for bench/RESULTS.md: memory per list
// entry, the time of "Add All JPG File(s) In Folder" over the batch's tree, the run's files per
// second in its first and last tenth, and the longest time the window went without handling its
// events (from one event pump to the next) while adding and while running.
//   list_bench --files N --work DIR [--per-folder M] [--no-run]
// Makes N copies of one small JPEG under DIR/tree (M to a folder, 500 by default; kept between
// runs), adds the tree through the button, converts it with the program's own converter into a
// fresh DIR/out, and prints one JSON line.
//   valgrind --tool=callgrind --instr-atstart=no list_bench ...
// also writes the window's instructions over the run's first and last tenth to two dumps
// ("first tenth", "last tenth"): exact counts that a busy machine does not move.
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "filelist/file_list_view.h"
#include "options/options_panel.h"
#include "tests/support/scripted_toolkit.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

using namespace marrowlake;
using Clock = std::chrono::steady_clock;

namespace {

struct BenchOptions {
    int files = 100000;
    int per_folder = 500;
    QString work;
    bool run = true;
    bool at_start = false;  // the tree given as the program's argument instead of "Add All"
};

std::optional<BenchOptions> ParseArguments(const QStringList& arguments) {
    BenchOptions options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool has_value = i + 1 < arguments.size();
        if (argument == "--files" && has_value) {
            options.files = arguments[++i].toInt();
        } else if (argument == "--per-folder" && has_value) {
            options.per_folder = arguments[++i].toInt();
        } else if (argument == "--work" && has_value) {
            options.work = arguments[++i];
        } else if (argument == "--at-start") {
            options.at_start = true;
        } else if (argument == "--no-run") {
            options.run = false;
        } else {
            return std::nullopt;
        }
    }
    if (options.work.isEmpty() || options.files < 10 || options.per_folder < 1) {
        return std::nullopt;
    }
    return options;
}

QString FileName(int file) {
    return QStringLiteral("f%1.jpg").arg(file, 6, 10, QLatin1Char('0'));
}

// N copies of one small JPEG, per_folder to a folder; files already there are kept.
bool MakeTree(const QString& tree, int files, int per_folder) {
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 85);
    for (int file = 1; file <= files; ++file) {
        const QString folder = QStringLiteral("%1/d%2").arg(tree).arg((file - 1) / per_folder, 4,
                                                                      10, QLatin1Char('0'));
        const QString path = folder + QLatin1Char('/') + FileName(file);
        if (QFile::exists(path)) {
            continue;
        }
        QDir().mkpath(folder);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            return false;
        }
    }
    return true;
}

// Bytes the program has taken from the heap, and its resident memory.
struct Memory {
    double heap_mb = 0;
    double rss_mb = 0;
};
Memory MeasureMemory() {
    const struct mallinfo2 info = mallinfo2();
    Memory memory;
    memory.heap_mb = static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) {
                memory.rss_mb = line.mid(6).trimmed().split(' ').first().toDouble() / 1e3;
            }
        }
    }
    return memory;
}

// The window thread's own processor time so far: on a loaded machine a gap in wall time may be
// the scheduler's, this is the window's own work.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The times between two event pumps, from the first pump after Reset on: the longest, and how
// many passed 0.1 s; also the longest processor time of the window thread between two pumps.
class GapWatch {
  public:
    void Reset() {
        last_cpu_ = ThreadCpuSeconds();
        longest_cpu_ = 0;
        last_ = Clock::now();
        longest_ = 0;
        over_limit_ = 0;
        pumps_ = 0;
    }
    void Pumped() {
        const Clock::time_point now = Clock::now();
        const double gap = std::chrono::duration<double>(now - last_).count();
        longest_ = std::max(longest_, gap);
        over_limit_ += gap > 0.1 ? 1 : 0;
        ++pumps_;
        last_ = now;
        const double cpu = ThreadCpuSeconds();
        longest_cpu_ = std::max(longest_cpu_, cpu - last_cpu_);
        last_cpu_ = cpu;
    }
    double LongestSeconds() const { return longest_; }
    double LongestCpuSeconds() const { return longest_cpu_; }
    long OverLimit() const { return over_limit_; }
    long Pumps() const { return pumps_; }

  private:
    Clock::time_point last_;
    double longest_ = 0;
    double last_cpu_ = 0;
    double longest_cpu_ = 0;
    long over_limit_ = 0;
    long pumps_ = 0;
};

// Processor time so far (user and system), in seconds, of the window thread (RUSAGE_THREAD) or
// of the converters that have ended (RUSAGE_CHILDREN): unlike the wall time it hardly moves when
// other work shares the machine.
double ProcessorSeconds(int who) {
    struct rusage usage {};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Under callgrind: counts from the first file of each tenth that is measured to its last, one
// dump each, so the two phases' instructions per file can be compared.
// The client requests are empty where valgrind's headers are missing, so no two branches here may
// differ only by which request they make.
void MarkPhase(int file, int entries) {
    const int tenth = entries / 10;
    if (file == 1 || file == entries - tenth + 1) {
        CALLGRIND_ZERO_STATS;
        return;
    }
    const char* const phase = file == tenth     ? "first tenth"
                              : file == entries ? "last tenth"
                                                : nullptr;
    if (phase != nullptr) {
        CALLGRIND_DUMP_STATS_AT(phase);
    }
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    malloc_trim(0);
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir settings_home;  // the user's own settings are never touched
    qputenv("XDG_CONFIG_HOME", settings_home.path().toLocal8Bit());
    QApplication application(argc, argv);
    const std::optional<BenchOptions> options = ParseArguments(QApplication::arguments());
    if (!options) {
        std::fprintf(stderr,
                     "usage: list_bench --files N --work DIR [--per-folder M] [--at-start] "
                     "[--no-run]\n");
        return 4;
    }
    const QString tree = options->work + QStringLiteral("/tree");
    const QString out = options->work + QStringLiteral("/out");
    if (!MakeTree(tree, options->files, options->per_folder)) {
        std::fprintf(stderr, "list_bench: the files could not be written\n");
        return 4;
    }
    QDir(out).removeRecursively();
    QDir().mkpath(out);

    ScriptedToolkit toolkit;
    toolkit.SetDesktopFolder(settings_home.path());
    MainWindow window(toolkit);
    window.RunStartUp();
    window.show();
    FileListView& list = *window.file_list();
    GapWatch gaps;
    toolkit.on_pump = [&] { gaps.Pumped(); };
    Settle();
    const Memory empty = MeasureMemory();

    // "Add All JPG File(s) In Folder", the extension and folder answered as a user would.
    toolkit.prompt_answers.enqueue(QStringLiteral("jpg"));
    toolkit.folder_answers.enqueue(tree);
    gaps.Reset();
    const Clock::time_point add_start = Clock::now();
    if (options->at_start) {
        window.AddStartArguments({QFile::encodeName(tree)}, QDir::currentPath());
    } else {
        window.findChild<QPushButton*>(QStringLiteral("PushButton3"))->click();
    }
    const std::chrono::duration<double> add = Clock::now() - add_start;
    const double add_gap = gaps.LongestSeconds();
    const double add_gap_cpu = gaps.LongestCpuSeconds();
    list.scrollToBottom();  // lays out every row, as the user's scrolling would
    list.scrollToTop();
    Settle();
    const Memory full = MeasureMemory();
    const int entries = list.Count();
    const double per_entry_kb = (full.heap_mb - empty.heap_mb) * 1e3 / std::max(entries, 1);

    std::vector<double> seen(static_cast<std::size_t>(entries) + 1, -1.0);
    std::vector<double> cpu(static_cast<std::size_t>(entries) + 1, -1.0);
    std::vector<double> children_cpu(static_cast<std::size_t>(entries) + 1, -1.0);
    double run_s = 0;
    double run_gap = 0;
    long run_gaps_over = 0;
    long run_pumps = 0;
    double run_peak_heap_mb = 0;  // sampled during the run, while its own records are held
    Memory after_run;
    if (options->run) {
        OptionsPanel& panel = *window.options();
        panel.size_slider()->setValue(25);
        panel.fixed_quality()->setChecked(true);
        panel.quality_slider()->setValue(85);
        panel.save_to_folder()->setChecked(true);
        panel.folder_box()->setText(out + QLatin1Char('/'));
        toolkit.messages.clear();
        const Clock::time_point start = Clock::now();
        // The bar names each file as its steps begin: the time each file is first seen.
        toolkit.on_pump = [&] {
            gaps.Pumped();
            if (gaps.Pumps() % 4096 == 0) {
                run_peak_heap_mb = std::max(run_peak_heap_mb, MeasureMemory().heap_mb);
            }
            const QString text = window.progress_bar()->format();
            const qsizetype at = text.indexOf(QLatin1String("Processing: f"));
            if (at >= 0) {
                const int file = text.mid(at + 13, 6).toInt();
                if (file >= 1 && file <= entries && seen[static_cast<std::size_t>(file)] < 0) {
                    MarkPhase(file, entries);
                    seen[static_cast<std::size_t>(file)] =
                        std::chrono::duration<double>(Clock::now() - start).count();
                    cpu[static_cast<std::size_t>(file)] = ProcessorSeconds(RUSAGE_THREAD);
                    children_cpu[static_cast<std::size_t>(file)] =
                        ProcessorSeconds(RUSAGE_CHILDREN);
                }
            }
        };
        gaps.Reset();
        CALLGRIND_START_INSTRUMENTATION;
        window.findChild<QPushButton*>(QStringLiteral("PushButton2"))->click();
        run_s = std::chrono::duration<double>(Clock::now() - start).count();
        run_gap = gaps.LongestSeconds();
        run_gaps_over = gaps.OverLimit();
        run_pumps = gaps.Pumps();
        Settle();
        after_run = MeasureMemory();
    }
    // Files per second over the files a to b (1-based), by the times they were first seen.
    const auto rate = [&](int a, int b) {
        const double from = seen[static_cast<std::size_t>(a)];
        const double to = seen[static_cast<std::size_t>(b)];
        return from >= 0 && to > from ? (b - a) / (to - from) : 0.0;
    };
    // Processor time per file over the files a to b, in milliseconds.
    const auto cpu_per_file = [](const std::vector<double>& times, int a, int b) {
        const double from = times[static_cast<std::size_t>(a)];
        const double to = times[static_cast<std::size_t>(b)];
        return from >= 0 && to >= from ? (to - from) * 1e3 / (b - a) : 0.0;
    };
    const int tenth = entries / 10;
    const double first_rate = options->run ? rate(1, tenth) : 0.0;
    const double last_rate = options->run ? rate(entries - tenth + 1, entries) : 0.0;
    const QString closing = toolkit.messages.isEmpty() ? QString() : toolkit.messages.last().text;
    std::printf(
        "{\"entries\":%d,\"add_s\":%.3f,\"add_longest_gap_s\":%.3f,"
        "\"add_longest_gap_cpu_s\":%.3f,"
        "\"heap_empty_mb\":%.1f,\"heap_full_mb\":%.1f,\"heap_per_entry_kb\":%.3f,"
        "\"heap_peak_run_mb\":%.1f,\"heap_peak_run_per_entry_kb\":%.3f,"
        "\"rss_empty_mb\":%.1f,\"rss_full_mb\":%.1f,\"heap_after_run_mb\":%.1f,"
        "\"run_s\":%.1f,\"run_longest_gap_s\":%.3f,\"run_gaps_over_0.1s\":%ld,\"run_pumps\":%ld,"
        "\"first_tenth_files_per_s\":%.1f,"
        "\"last_tenth_files_per_s\":%.1f,\"last_over_first\":%.3f,"
        "\"first_tenth_window_cpu_ms_per_file\":%.3f,\"last_tenth_window_cpu_ms_per_file\":%.3f,"
        "\"first_tenth_converter_cpu_ms_per_file\":%.3f,"
        "\"last_tenth_converter_cpu_ms_per_file\":%.3f,"
        "\"closing\":\"%s\"}\n",
        entries, add.count(), add_gap, add_gap_cpu, empty.heap_mb, full.heap_mb, per_entry_kb,
        run_peak_heap_mb,
        options->run ? (run_peak_heap_mb - empty.heap_mb) * 1e3 / std::max(entries, 1) : 0.0,
        empty.rss_mb, full.rss_mb, after_run.heap_mb, run_s, run_gap, run_gaps_over, run_pumps,
        first_rate, last_rate, first_rate > 0 ? last_rate / first_rate : 0.0,
        options->run ? cpu_per_file(cpu, 1, tenth) : 0.0,
        options->run ? cpu_per_file(cpu, entries - tenth + 1, entries) : 0.0,
        options->run ? cpu_per_file(children_cpu, 1, tenth) : 0.0,
        options->run ? cpu_per_file(children_cpu, entries - tenth + 1, entries) : 0.0,
        qPrintable(closing.section(QLatin1Char('\n'), 0, 0)));
    return entries == options->files && (!options->run || closing == QLatin1String("Done.")) ? 0
                                                                                             : 1;
}
