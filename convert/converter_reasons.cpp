/*
 * Turns a converter's failure (exit code, error line, source path, picture format) into one
 * translated sentence for the user. PlainReason picks a path by exit class. RawReason cuts the
 * converter's prefix off the line, and Recognise matches what is left against the contract's
 * reason table, giving an id and the values it carried. UnusableInput, OverLimit and NotWritten
 * map those ids to sentences and show the raw reason when nothing matches. BeyondConverterLimits
 * checks given source and thumbnail sizes against the contract limits and builds the same kind of
 * sentence, or returns an empty string.
 */
#include "convert/converter_reasons.h"

#include <algorithm>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "contract/error_lines.h"
#include "contract/exit_class.h"
#include "contract/failure_reasons.h"
#include "contract/limits.h"

namespace marrowlake {

namespace {

// The converter's own reason: the line without "<program>: " and "<input>: ", or without the
// pointer to --help of a usage error (which names no input).
QString RawReason(const ConverterFailure& failure) {
    // Both the line and the source path are encoded with QFile's file-name encoding, so the path
    // inside the prefix matches byte for byte when ReasonOf strips it.
    const std::string line = QFile::encodeName(failure.error_line).toStdString();
    // A usage error names no input, so only the pointer to --help is cut off; every other class
    // strips "<program>: " and "<input>: ".
    return QFile::decodeName(QByteArray::fromStdString(
        failure.exit_code == contract::ExitCode(contract::ExitClass::kUsage)
            ? contract::UsageErrorOf(line)
            : contract::ReasonOf(line, QFile::encodeName(failure.source_path).toStdString())));
}

// The data of a picture in words, with the library's message where it tells more. Format names
// are not translated; a sentence without one is for a picture of no known format.
QString Damaged(PictureFormat format, const QString& message) {
    // The name is empty for kUnknown, which picks the sentence without a format name. With message
    // "m", PNG gives "damaged or incomplete PNG (m)" and kUnknown gives "damaged or incomplete
    // picture (m)".
    const QString name = PictureFormatName(format);
    if (message.isEmpty()) {
        return name.isEmpty()
                   ? QCoreApplication::translate("ConverterReasons",
                                                 "damaged or incomplete picture")
                   : QCoreApplication::translate("ConverterReasons", "damaged or incomplete %1")
                         .arg(name);
    }
    // arg(name, message) fills both markers in one pass, so a "%1" inside name is not replaced
    // again by message.
    return name.isEmpty()
               ? QCoreApplication::translate("ConverterReasons",
                                             "damaged or incomplete picture (%1)")
                     .arg(message)
               : QCoreApplication::translate("ConverterReasons", "damaged or incomplete %1 (%2)")
                     .arg(name, message);
}

QString FromUtf8(const std::string& text) {
    // fromStdString reads the bytes as UTF-8.
    return QString::fromStdString(text);
}

// The reason the converter printed, recognised by the table it printed it from.
std::optional<contract::RecognisedReason> Recognised(const QString& raw) {
    return contract::Recognise(raw.toStdString());
}

QString UnusableInput(const QString& raw, PictureFormat format) {
    // The converter's reason is recognised by the table it printed it from; the reason shown is
    // the user's language.
    const std::optional<contract::RecognisedReason> reason = Recognised(raw);
    // An unrecognised reason becomes kOutOfMemory, which has no case here, so it falls to default
    // and the raw reason is shown.
    switch (reason ? reason->id : contract::Reason::kOutOfMemory) {
        case contract::Reason::kNotAPicture:
            return QCoreApplication::translate("ConverterReasons",
                                               "not a JPEG, PNG or WebP picture");
        case contract::Reason::kEmptyFile:
            return QCoreApplication::translate("ConverterReasons", "the file is empty");
        // Said in plain words already: shown as the converter says them, in the user's language.
        case contract::Reason::kNotRegularFile:
            return QCoreApplication::translate("ConverterReasons", "not a regular file");
        case contract::Reason::kAnimatedWebp:
            return QCoreApplication::translate("ConverterReasons",
                                               "animated WebP is not supported");
        case contract::Reason::kNoPixels:
            return QCoreApplication::translate("ConverterReasons", "the picture has no pixels");
        case contract::Reason::kCannotOpen:
            return QCoreApplication::translate("ConverterReasons", "the file cannot be opened (%1)")
                .arg(FromUtf8(reason->values[0]));
        case contract::Reason::kReadError:
            return QCoreApplication::translate(
                "ConverterReasons", "the file could not be read to its end (read error)");
        case contract::Reason::kWhile: {
            // "while decoding: <the library's message>" and the like: the data is damaged.
            const std::string& message = reason->values[1];
            // When the library message is the kCorruptWebp wording, it is dropped and the sentence
            // names only the format.
            return Damaged(format, message == contract::ReasonWords(contract::Reason::kCorruptWebp)
                                       ? QString()
                                       : FromUtf8(message));
        }
        default:
            // Not a reason of a file that cannot be used (none, when it is unrecognised).
            return QCoreApplication::translate("ConverterReasons",
                                               "the converter could not use the file (%1)")
                .arg(raw);
    }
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
    const std::optional<contract::RecognisedReason> reason = Recognised(raw);
    // OverLimit does have a kOutOfMemory case, so an unrecognised reason is handled here rather
    // than being mapped onto it.
    if (!reason) {
        return QCoreApplication::translate("ConverterReasons",
                                           "the picture is over the converter's limits (%1)")
            .arg(raw);
    }
    const auto number = [&reason](std::size_t i) {
        // toLongLong gives 0 for text that is not a whole number, so a malformed value shows as 0
        // and not as an error.
        return QString::fromStdString(reason->values[i]).toLongLong();
    };
    switch (reason->id) {
        case contract::Reason::kPixelsOverLimit:
            return PictureOverLimit(number(0), number(1), number(2));
        case contract::Reason::kThumbnailOverLimit:
            return ThumbnailOverLimit(number(0), number(1), number(2));
        case contract::Reason::kScansOverLimit:
            return QCoreApplication::translate(
                       "ConverterReasons",
                       "the JPEG has more progressive scans than the converter's limit of %1")
                .arg(FromUtf8(reason->values[0]));
        case contract::Reason::kOutOfMemory:
            return QCoreApplication::translate(
                "ConverterReasons", "the picture needs more memory than the converter may use");
        case contract::Reason::kDeclaredSize:
            // The whole raw reason is shown, since that reason carries no values used here.
            return QCoreApplication::translate("ConverterReasons", "damaged WebP (%1)").arg(raw);
        case contract::Reason::kWhile:
            return QCoreApplication::translate(
                       "ConverterReasons",
                       "the picture needs more memory than the converter may use (%1)")
                .arg(FromUtf8(reason->values[1]));
        default:
            return QCoreApplication::translate("ConverterReasons",
                                               "the picture is over the converter's limits (%1)")
                .arg(raw);
    }
}

QString NotWritten(const QString& raw) {
    const std::optional<contract::RecognisedReason> reason = Recognised(raw);
    // The same fallback as UnusableInput: unrecognised reasons reach default through kOutOfMemory.
    switch (reason ? reason->id : contract::Reason::kOutOfMemory) {
        case contract::Reason::kNotAFolderBelow:
            return QCoreApplication::translate("ConverterReasons",
                                               "the sub-folder %1 is a symbolic link or not a "
                                               "folder, so the thumbnail is not saved through it")
                .arg(QDir::toNativeSeparators(FromUtf8(reason->values[0])));
        case contract::Reason::kNameTooLong:
            return QCoreApplication::translate(
                "ConverterReasons", "the thumbnail's name is too long for the file system");
        default:
            return QCoreApplication::translate("ConverterReasons",
                                               "the thumbnail could not be written (%1)")
                .arg(raw);
    }
}

}  // namespace

QString PlainReason(const ConverterFailure& failure) {
    // A blank or whitespace-only line leaves nothing to strip or recognise, so only the exit code
    // is reported.
    if (failure.error_line.trimmed().isEmpty()) {
        return QCoreApplication::translate("ConverterReasons",
                                           "the converter ended with exit code %1")
            .arg(failure.exit_code);
    }
    const QString raw = RawReason(failure);
    // Codes that are not one of the handled classes go to default, which shows both the number and
    // the raw reason.
    switch (static_cast<contract::ExitClass>(failure.exit_code)) {
        case contract::ExitClass::kBadInput:
            return UnusableInput(raw, failure.format);
        case contract::ExitClass::kOverLimit:
            return OverLimit(raw);
        case contract::ExitClass::kCannotWrite:
            return NotWritten(raw);
        case contract::ExitClass::kUsage:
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
    // Multiplied as qint64 because the product can pass the int range: 50000 × 50000 is 2.5 ×
    // 10^9.
    const qint64 source_pixels = qint64{source.width()} * source.height();
    if (source_pixels > qint64(contract::kMaxPixels)) {
        // The limit is given in whole megapixels; integer division drops the remainder.
        return PictureOverLimit(source.width(), source.height(),
                                qint64(contract::kMaxPixels) / 1'000'000);
    }
    // A side of 0 is made 1 by the converter, and so counts as 1 here.
    const qint64 width = std::max(thumbnail.width(), 1);
    const qint64 height = std::max(thumbnail.height(), 1);
    // Sides are checked before the area, so a thumbnail that breaks both limits gets the sentence
    // about its side.
    if (width > qint64(contract::kMaxSide) || height > qint64(contract::kMaxSide)) {
        return QCoreApplication::translate("ConverterReasons",
                                           "the thumbnail would be %1 × %2 pixels, and the "
                                           "converter makes no side longer than %3 pixels")
            .arg(width)
            .arg(height)
            .arg(qint64(contract::kMaxSide));
    }
    // Both factors are at most kMaxSide here, so this qint64 product stays well within range.
    if (width * height > qint64(contract::kMaxOutputPixels)) {
        return ThumbnailOverLimit(width, height, qint64(contract::kMaxOutputPixels) / 1'000'000);
    }
    // An empty string means the sizes are within every limit checked here.
    return {};
}

QString PictureFormatName(PictureFormat format) {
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
    // kUnknown, and any value outside the enum, yields an empty name, which Damaged takes to mean
    // a picture of no known format.
    return {};
}

}  // namespace marrowlake
