#include "convert/converter_reasons.h"

#include <algorithm>

#include <QRegularExpression>

#include "base/converter_limits.h"
#include "convert/converter.h"

namespace marrowlake {

namespace {

// The converter's own reason: the line without "<program>: " and "<input>: ", or without the
// pointer to --help of a usage error (which names no input).
QString RawReason(const ConverterFailure& failure) {
    const QString& line = failure.error_line;
    const qsizetype after_program = line.indexOf(QLatin1String(": "));
    if (after_program < 0) {
        return line;
    }
    QString rest = line.mid(after_program + 2);
    if (failure.exit_code == 4) {
        static const QRegularExpression kSeeHelp(QStringLiteral(R"( \(see \S+ --help\)$)"));
        return rest.remove(kSeeHelp);
    }
    // The name may hold ": " itself, so it is matched whole, never split at a colon.
    const QString input = EscapedName(failure.source_path) + QLatin1String(": ");
    if (rest.startsWith(input)) {
        return rest.mid(input.size());
    }
    return rest;
}

QString FormatName(PictureFormat format) {
    switch (format) {
        case PictureFormat::kJpeg:
            return QStringLiteral("JPEG");
        case PictureFormat::kPng:
            return QStringLiteral("PNG");
        case PictureFormat::kWebp:
            return QStringLiteral("WebP");
        case PictureFormat::kUnknown:
            break;
    }
    return QStringLiteral("picture");
}

QString Pixels(qint64 width, qint64 height) {
    return QStringLiteral("%1 × %2 pixels").arg(width).arg(height);
}

QString UnusableInput(const QString& raw, PictureFormat format) {
    if (raw == QLatin1String("not a picture we read")) {
        return QStringLiteral("not a JPEG, PNG or WebP picture");
    }
    if (raw == QLatin1String("empty file")) {
        return QStringLiteral("the file is empty");
    }
    if (raw == QLatin1String("not a regular file") ||
        raw == QLatin1String("animated WebP is not supported") ||
        raw == QLatin1String("the picture has no pixels")) {
        return raw;
    }
    if (raw.startsWith(QLatin1String("cannot open: "))) {
        return QStringLiteral("the file cannot be opened (%1)").arg(raw.mid(13));
    }
    if (raw == QLatin1String("read error")) {
        return QStringLiteral("the file could not be read to its end (read error)");
    }
    // "while decoding: <the library's message>" and the like: the data is damaged.
    static const QRegularExpression kLibraryMessage(QStringLiteral(R"(^while [^:]+: (.+)$)"));
    if (const QRegularExpressionMatch match = kLibraryMessage.match(raw); match.hasMatch()) {
        const QString message = match.captured(1);
        const QString damaged = QStringLiteral("damaged or incomplete ") + FormatName(format);
        return message == QLatin1String("truncated or corrupt WebP")
                   ? damaged
                   : damaged + QStringLiteral(" (") + message + QLatin1Char(')');
    }
    return QStringLiteral("the converter could not use the file (%1)").arg(raw);
}

QString OverLimit(const QString& raw) {
    static const QRegularExpression kPixelLimit(QStringLiteral(
        R"(^(the thumbnail's )?(\d+) x (\d+) pixels is more than the limit of (\d+) megapixels$)"));
    if (const QRegularExpressionMatch match = kPixelLimit.match(raw); match.hasMatch()) {
        const QString size = Pixels(match.captured(2).toLongLong(), match.captured(3).toLongLong());
        return (match.capturedLength(1) > 0 ? QStringLiteral("the thumbnail would be ")
                                            : QStringLiteral("the picture is ")) +
               size +
               QStringLiteral(", more than the converter's limit of %1 megapixels")
                   .arg(match.captured(4));
    }
    static const QRegularExpression kScanLimit(
        QStringLiteral(R"(^more progressive scans than the limit of (\d+)$)"));
    if (const QRegularExpressionMatch match = kScanLimit.match(raw); match.hasMatch()) {
        return QStringLiteral(
                   "the JPEG has more progressive scans than the converter's limit of %1")
            .arg(match.captured(1));
    }
    if (raw == QLatin1String("out of memory")) {
        return QStringLiteral("the picture needs more memory than the converter may use");
    }
    if (raw.startsWith(QLatin1String("the file declares "))) {
        return QStringLiteral("damaged WebP (%1)").arg(raw);
    }
    if (raw.startsWith(QLatin1String("while "))) {
        return QStringLiteral("the picture needs more memory than the converter may use (%1)")
            .arg(raw.mid(raw.indexOf(QLatin1String(": ")) + 2));
    }
    return QStringLiteral("the picture is over the converter's limits (%1)").arg(raw);
}

}  // namespace

QString PlainReason(const ConverterFailure& failure) {
    if (failure.error_line.trimmed().isEmpty()) {
        return QStringLiteral("the converter ended with exit code %1").arg(failure.exit_code);
    }
    const QString raw = RawReason(failure);
    switch (failure.exit_code) {
        case 1:
            return UnusableInput(raw, failure.format);
        case 2:
            return OverLimit(raw);
        case 3:
            return QStringLiteral("the thumbnail could not be written (%1)").arg(raw);
        case 4:
            return QStringLiteral("the converter refused its command line (%1)").arg(raw);
        default:
            return QStringLiteral("the converter ended with exit code %1 (%2)")
                .arg(failure.exit_code)
                .arg(raw);
    }
}

QString BeyondConverterLimits(QSize source, QSize thumbnail) {
    const qint64 source_pixels = qint64{source.width()} * source.height();
    if (source_pixels > kConverterMaxPixels) {
        return QStringLiteral("the picture is ") + Pixels(source.width(), source.height()) +
               QStringLiteral(", more than the converter's limit of %1 megapixels")
                   .arg(kConverterMaxPixels / 1'000'000);
    }
    // A side of 0 is made 1 by the converter, and so counts as 1 here.
    const qint64 width = std::max(thumbnail.width(), 1);
    const qint64 height = std::max(thumbnail.height(), 1);
    if (width > kConverterMaxSide || height > kConverterMaxSide) {
        return QStringLiteral("the thumbnail would be ") + Pixels(width, height) +
               QStringLiteral(", and the converter makes no side longer than %1 pixels")
                   .arg(kConverterMaxSide);
    }
    if (width * height > kConverterMaxOutputPixels) {
        return QStringLiteral("the thumbnail would be ") + Pixels(width, height) +
               QStringLiteral(", more than the converter's limit of %1 megapixels")
                   .arg(kConverterMaxOutputPixels / 1'000'000);
    }
    return {};
}

}  // namespace marrowlake
