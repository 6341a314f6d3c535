// Test support for the converter: runs the real thumbnailer and Debian's JPEG tools, and makes
// and inspects small fixtures.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "tests/support/files.h"

namespace marrowlake {

struct ProcessResult {
    bool crashed = false;
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};

inline QString ThumbnailerPath() {
    return QStringLiteral(MARROWLAKE_PROGRAM_DIR "/thumbnailer");
}

// Runs a program to its end; `limited` wraps it in the hostile-input resource ceiling.
inline ProcessResult RunProgram(const QString& program, const QStringList& args,
                                const QString& folder = {}, const QByteArray& input = {},
                                bool limited = false) {
    QProcess process;
    if (!folder.isEmpty()) {
        process.setWorkingDirectory(folder);
    }
    if (limited) {
        process.start(QStringLiteral("prlimit"),
                      QStringList{"--as=2147483648", "--cpu=20", "--", program} + args);
    } else {
        process.start(program, args);
    }
    process.waitForStarted();
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::CrashExit, process.exitCode(),
            process.readAllStandardOutput(), process.readAllStandardError()};
}

inline ProcessResult RunThumbnailer(const QStringList& args, const QString& folder = {},
                                    bool limited = false) {
    return RunProgram(ThumbnailerPath(), args, folder, {}, limited);
}

inline QStringList ThumbArgs(int width, int height, int quality, const QString& output,
                             const QString& input) {
    return {"-thumb",
            QString::number(width),
            QString::number(height),
            "-q",
            QString::number(quality),
            "-o",
            output,
            input};
}

// Four solid quadrants (red, green, blue, white): colour errors and misplaced rows show at once.
inline QImage Quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    const QColor colours[] = {QColor(220, 30, 40), QColor(40, 200, 60), QColor(30, 50, 210),
                              QColor(245, 245, 245)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixelColor(x, y, colours[(y * 2 / height) * 2 + x * 2 / width]);
        }
    }
    return image;
}

// Writes `image` as a PPM and runs cjpeg with `options` on it; the JPEG bytes, empty on failure.
inline QByteArray Cjpeg(const QImage& image, const QStringList& options) {
    QByteArray ppm;
    {
        QBuffer buffer(&ppm);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, image.isGrayscale() ? "PGM" : "PPM");
    }
    const ProcessResult result = RunProgram(QStringLiteral("cjpeg"), options, {}, ppm);
    return result.exit_code == 0 ? result.out : QByteArray();
}

// Files in a folder other than the named ones: a failed conversion must leave nothing behind.
inline QStringList Leftovers(const QString& folder, const QStringList& expected) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : expected) {
        names.removeAll(name);
    }
    return names;
}

}  // namespace marrowlake
