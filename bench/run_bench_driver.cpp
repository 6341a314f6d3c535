// Drives the whole window over a batch for bench/run_bench.py: fills the list, sets the size,
// quality and output folder, presses "Start Converting", answers the closing box and prints
// the run's time as one JSON line, with the longest time the window went without handling its
// events (from one event pump to the next) during the run.
//   run_bench_driver --percent P (--quality Q | --smart) [--converters K] [--keep-subfolders]
//                    [--skip-up-to-date] --output-folder DIR -- FILE...
// --converters stores K under the "Converters" key first (absent: the default, one per processor);
// --keep-subfolders and --skip-up-to-date switch those options on.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "base/settings.h"
#include "filelist/file_list_view.h"
#include "options/options_panel.h"
#include "tests/support/scripted_toolkit.h"

using namespace marrowlake;

namespace {

struct DriverOptions {
    int percent = 40;
    int quality = 85;
    bool smart = false;
    QString converters;  // empty: the key stays absent
    bool keep_subfolders = false;
    bool skip_up_to_date = false;
    QString output_folder;
    QStringList files;
};

std::optional<DriverOptions> ParseArguments(const QStringList& arguments) {
    DriverOptions options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool has_value = i + 1 < arguments.size();
        if (argument == "--") {
            options.files = arguments.mid(i + 1);
            break;
        } else if (argument == "--keep-subfolders") {
            options.keep_subfolders = true;
        } else if (argument == "--skip-up-to-date") {
            options.skip_up_to_date = true;
        } else if (argument == "--smart") {
            options.smart = true;
        } else if (argument == "--percent" && has_value) {
            options.percent = arguments[++i].toInt();
        } else if (argument == "--quality" && has_value) {
            options.quality = arguments[++i].toInt();
        } else if (argument == "--converters" && has_value) {
            options.converters = arguments[++i];
        } else if (argument == "--output-folder" && has_value) {
            options.output_folder = arguments[++i];
        } else {
            return std::nullopt;
        }
    }
    if (options.output_folder.isEmpty() || options.files.isEmpty()) {
        return std::nullopt;
    }
    return options;
}

// "Done." alone, or "Done." with "N of M files could not be converted." and a line about
// thumbnails saved under new names, each when it applies.
int FailedFiles(const QString& closing_text) {
    for (const QString& line : closing_text.split('\n')) {
        if (line.endsWith(QLatin1String(" could not be converted."))) {
            return line.section(' ', 0, 0).toInt();
        }
    }
    return 0;
}

// N of "N thumbnails were already up to date."; 0 when the box has no such line.
int UpToDateFiles(const QString& closing_text) {
    for (const QString& line : closing_text.split('\n')) {
        if (line.endsWith(QLatin1String(" already up to date."))) {
            return line.section(' ', 0, 0).toInt();
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The user's own settings are never touched by a benchmark.
    QTemporaryDir settings_home;
    qputenv("XDG_CONFIG_HOME", settings_home.path().toLocal8Bit());
    QApplication application(argc, argv);
    const std::optional<DriverOptions> options = ParseArguments(QApplication::arguments());
    if (!options) {
        std::fprintf(stderr,
                     "usage: run_bench_driver --percent P (--quality Q | --smart) "
                     "[--converters K] [--keep-subfolders] [--skip-up-to-date] "
                     "--output-folder DIR -- FILE...\n");
        return 4;
    }
    if (!options->converters.isEmpty() &&
        !SaveSetting(SettingKey::Converters, options->converters)) {
        std::fprintf(stderr, "run_bench_driver: the setting could not be stored\n");
        return 4;
    }

    if ((options->keep_subfolders && !SaveSetting(SettingKey::KeepSubfolders, "True")) ||
        (options->skip_up_to_date && !SaveSetting(SettingKey::SkipUpToDate, "True"))) {
        std::fprintf(stderr, "run_bench_driver: the setting could not be stored\n");
        return 4;
    }

    ScriptedToolkit toolkit;
    toolkit.SetDesktopFolder(settings_home.path());
    MainWindow window(toolkit);
    window.RunStartUp();
    window.show();

    OptionsPanel& panel = *window.options();
    panel.size_slider()->setValue(options->percent);
    (options->smart ? panel.smart_detect() : panel.fixed_quality())->setChecked(true);
    panel.quality_slider()->setValue(options->quality);
    panel.save_to_folder()->setChecked(true);
    panel.folder_box()->setText(options->output_folder + '/');
    for (const QString& file : options->files) {
        window.file_list()->Append(file);
    }
    toolkit.messages.clear();

    const auto start = std::chrono::steady_clock::now();
    auto last_pump = start;
    std::chrono::duration<double> longest_gap{0};
    toolkit.on_pump = [&] {
        const auto now = std::chrono::steady_clock::now();
        longest_gap = std::max<std::chrono::duration<double>>(longest_gap, now - last_pump);
        last_pump = now;
    };
    window.findChild<QPushButton*>(QStringLiteral("PushButton2"))->click();
    const std::chrono::duration<double> run = std::chrono::steady_clock::now() - start;

    const QString closing = toolkit.messages.isEmpty() ? QString() : toolkit.messages.last().text;
    const int converted = static_cast<int>(options->files.size()) - FailedFiles(closing);
    std::printf(
        "{\"run_s\":%.6f,\"converted\":%d,\"files\":%d,\"longest_gap_s\":%.6f,"
        "\"up_to_date\":%d}\n",
        run.count(), converted, static_cast<int>(options->files.size()), longest_gap.count(),
        UpToDateFiles(closing));
    return closing.startsWith(QLatin1String("Done.")) ? 0 : 1;
}
