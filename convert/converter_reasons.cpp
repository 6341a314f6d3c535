#include "convert/converter_reasons.h"

#include <algorithm>
#include <array>

#include <QCoreApplication>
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

// The format's name; empty when the signature named none.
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
    return {};
}

// The data of a picture in words, with the library's message where it tells more. Format names
// are not translated; a sentence without one is for a picture of no known format.
QString Damaged(PictureFormat format, const QString& message) {
    const QString name = FormatName(format);
    if (message.isEmpty()) {
        return name.isEmpty()
                   ? QCoreApplication::translate("ConverterReasons",
                                                 "damaged or incomplete picture")
                   : QCoreApplication::translate("ConverterReasons", "damaged or incomplete %1")
                         .arg(name);
    }
    return name.isEmpty()
               ? QCoreApplication::translate("ConverterReasons",
                                             "damaged or incomplete picture (%1)")
                     .arg(message)
               : QCoreApplication::translate("ConverterReasons", "damaged or incomplete %1 (%2)")
                     .arg(name, message);
}

QString UnusableInput(const QString& raw, PictureFormat format) {
    // The converter's own words are matched in English, as it writes them; the reason shown is
    // the user's language.
    if (raw == QLatin1String("not a picture we read")) {
        return QCoreApplication::translate("ConverterReasons", "not a JPEG, PNG or WebP picture");
    }
    if (raw == QLatin1String("empty file")) {
        return QCoreApplication::translate("ConverterReasons", "the file is empty");
    }
    // Said in plain words already: shown as the converter says them, in the user's language.
    static constexpr std::array<const char*, 3> kPlain = {
        QT_TRANSLATE_NOOP("ConverterReasons", "not a regular file"),
        QT_TRANSLATE_NOOP("ConverterReasons", "animated WebP is not supported"),
        QT_TRANSLATE_NOOP("ConverterReasons", "the picture has no pixels"),
    };
    for (const char* plain : kPlain) {
        if (raw == QLatin1String(plain)) {
            return QCoreApplication::translate("ConverterReasons", plain);
        }
    }
    if (raw.startsWith(QLatin1String("cannot open: "))) {
        return QCoreApplication::translate("ConverterReasons", "the file cannot be opened (%1)")
            .arg(raw.mid(13));
    }
    if (raw == QLatin1String("read error")) {
        return QCoreApplication::translate("ConverterReasons",
                                           "the file could not be read to its end (read error)");
    }
    // "while decoding: <the library's message>" and the like: the data is damaged.
    static const QRegularExpression kLibraryMessage(QStringLiteral(R"(^while [^:]+: (.+)$)"));
    if (const QRegularExpressionMatch match = kLibraryMessage.match(raw); match.hasMatch()) {
        const QString message = match.captured(1);
        return Damaged(format,
                       message == QLatin1String("truncated or corrupt WebP") ? QString() : message);
    }
    return QCoreApplication::translate("ConverterReasons",
                                       "the converter could not use the file (%1)")
        .arg(raw);
}

// A picture of width × height pixels over the converter's pixel limit, in megapixels.
QString PictureOverLimit(qint64 width, qint64 height, qint64 megapixels) {
    return QCoreApplication::translate(
               "ConverterReasons",
               "the picture is %1 × %2 pixels, more than the converter's limit of %3 megapixels")
        .arg(width)
        .arg(height)
        .arg(megapixels);
}

// The same for the thumbnail that would be made.
QString ThumbnailOverLimit(qint64 width, qint64 height, qint64 megapixels) {
    return QCoreApplication::translate("ConverterReasons",
                                       "the thumbnail would be %1 × %2 pixels, more than the "
                                       "converter's limit of %3 megapixels")
        .arg(width)
        .arg(height)
        .arg(megapixels);
}

QString OverLimit(const QString& raw) {
    static const QRegularExpression kPixelLimit(QStringLiteral(
        R"(^(the thumbnail's )?(\d+) x (\d+) pixels is more than the limit of (\d+) megapixels$)"));
    if (const QRegularExpressionMatch match = kPixelLimit.match(raw); match.hasMatch()) {
        const qint64 width = match.captured(2).toLongLong();
        const qint64 height = match.captured(3).toLongLong();
        const qint64 megapixels = match.captured(4).toLongLong();
        return match.capturedLength(1) > 0 ? ThumbnailOverLimit(width, height, megapixels)
                                           : PictureOverLimit(width, height, megapixels);
    }
    static const QRegularExpression kScanLimit(
        QStringLiteral(R"(^more progressive scans than the limit of (\d+)$)"));
    if (const QRegularExpressionMatch match = kScanLimit.match(raw); match.hasMatch()) {
        return QCoreApplication::translate(
                   "ConverterReasons",
                   "the JPEG has more progressive scans than the converter's limit of %1")
            .arg(match.captured(1));
    }
    if (raw == QLatin1String("out of memory")) {
        return QCoreApplication::translate(
            "ConverterReasons", "the picture needs more memory than the converter may use");
    }
    if (raw.startsWith(QLatin1String("the file declares "))) {
        return QCoreApplication::translate("ConverterReasons", "damaged WebP (%1)").arg(raw);
    }
    if (raw.startsWith(QLatin1String("while "))) {
        return QCoreApplication::translate(
                   "ConverterReasons",
                   "the picture needs more memory than the converter may use (%1)")
            .arg(raw.mid(raw.indexOf(QLatin1String(": ")) + 2));
    }
    return QCoreApplication::translate("ConverterReasons",
                                       "the picture is over the converter's limits (%1)")
        .arg(raw);
}

}  // namespace

QString PlainReason(const ConverterFailure& failure) {
    if (failure.error_line.trimmed().isEmpty()) {
        return QCoreApplication::translate("ConverterReasons",
                                           "the converter ended with exit code %1")
            .arg(failure.exit_code);
    }
    const QString raw = RawReason(failure);
    switch (failure.exit_code) {
        case 1:
            return UnusableInput(raw, failure.format);
        case 2:
            return OverLimit(raw);
        case 3:
            return QCoreApplication::translate("ConverterReasons",
                                               "the thumbnail could not be written (%1)")
                .arg(raw);
        case 4:
            return QCoreApplication::translate("ConverterReasons",
                                               "the converter refused its command line (%1)")
                .arg(raw);
        default:
            return QCoreApplication::translate("ConverterReasons",
                                               "the converter ended with exit code %1 (%2)")
                .arg(QString::number(failure.exit_code), raw);
    }
}

QString BeyondConverterLimits(QSize source, QSize thumbnail) {
    const qint64 source_pixels = qint64{source.width()} * source.height();
    if (source_pixels > kConverterMaxPixels) {
        return PictureOverLimit(source.width(), source.height(), kConverterMaxPixels / 1'000'000);
    }
    // A side of 0 is made 1 by the converter, and so counts as 1 here.
    const qint64 width = std::max(thumbnail.width(), 1);
    const qint64 height = std::max(thumbnail.height(), 1);
    if (width > kConverterMaxSide || height > kConverterMaxSide) {
        return QCoreApplication::translate("ConverterReasons",
                                           "the thumbnail would be %1 × %2 pixels, and the "
                                           "converter makes no side longer than %3 pixels")
            .arg(width)
            .arg(height)
            .arg(kConverterMaxSide);
    }
    if (width * height > kConverterMaxOutputPixels) {
        return ThumbnailOverLimit(width, height, kConverterMaxOutputPixels / 1'000'000);
    }
    return {};
}

}  // namespace marrowlake
