// Times the folder scan behind "Add All JPG File(s) In Folder" over a tree of small JPEGs,
// some of them the program's own thumbnails (which the scan must read to leave out).
//   scan_bench [FILES] [REPEATS]     defaults: 5000 files, 7 repeats
// Prints one JSON line: the files listed, the median and fastest wall time of the scan and its
// median CPU time (user + system) in ms; on a busy machine the CPU time is the steadier figure.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "filelist/folder_scan.h"
#include "tests/support/files.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/scripted_toolkit.h"

using namespace marrowlake;

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int files = arguments.size() > 1 ? arguments[1].toInt() : 5000;
    const int repeats = arguments.size() > 2 ? arguments[2].toInt() : 7;
    if (files <= 0 || repeats <= 0) {
        std::fputs("usage: scan_bench [FILES] [REPEATS]\n", stderr);
        return 2;
    }
    QTemporaryDir tree;
    // Photos with a camera-sized EXIF block in front, as the scan meets them; every tenth
    // file is one of our thumbnails. A hundred files to a folder, ten folders to a level.
    const QByteArray camera_exif = QByteArray("Exif\0\0", 6) + QByteArray(20000, 'e');
    const QByteArray photo =
        MakeJpeg(64, 48).insert(2, QByteArray("\xFF\xE1", 2) + char((camera_exif.size() + 2) >> 8) +
                                       char((camera_exif.size() + 2) & 0xFF) + camera_exif);
    const QByteArray thumbnail = WithComment(
        MakeJpeg(16, 12), QByteArray("Marrowlake Imaging thumbnail ") + QByteArray(64, 'a'));
    for (int i = 0; i < files; ++i) {
        const QString folder = QStringLiteral("d%1/e%2").arg(i / 1000).arg(i / 100 % 10);
        const QString name = QStringLiteral("%1/IMG_%2.jpg").arg(folder).arg(i, 5, 10, QChar('0'));
        if (!WriteFile(tree.filePath(name), i % 10 == 9 ? thumbnail : photo)) {
            std::fputs("scan_bench: cannot write the tree\n", stderr);
            return 1;
        }
    }
    ScriptedToolkit toolkit;
    std::vector<double> times;
    std::vector<double> cpu_times;
    qsizetype listed = 0;
    for (int r = 0; r < repeats; ++r) {
        QStringList list;
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpu_start = std::clock();
        AddFolderTree(toolkit, tree.path(), QStringList{QStringLiteral("*.jpg")},
                      [&list](const QString& path) { list.append(path); });
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        cpu_times.push_back(1000.0 * static_cast<double>(std::clock() - cpu_start) /
                            CLOCKS_PER_SEC);
        listed = list.size();
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu_times.begin(), cpu_times.end());
    std::printf(
        "{\"files\": %d, \"listed\": %lld, \"median_ms\": %.1f, \"fastest_ms\": %.1f, "
        "\"median_cpu_ms\": %.1f}\n",
        files, static_cast<long long>(listed), times[times.size() / 2], times.front(),
        cpu_times[cpu_times.size() / 2]);
    return listed > 0 ? 0 : 1;
}
