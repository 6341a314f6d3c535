/*
 * Maps the two formats to their words and back. Parsing tries each format's own word, so the two
 * directions cannot disagree, and trimming with a case-blind comparison accepts " WEBP ".
 */
#include "base/output_format.h"

namespace marrowlake {

QString OutputFormatWord(OutputFormat format) {
    return format == OutputFormat::kWebp ? QStringLiteral("webp") : QStringLiteral("jpeg");
}

std::optional<OutputFormat> ParseOutputFormat(const QString& word) {
    const QString trimmed = word.trimmed();
    for (const OutputFormat format : {OutputFormat::kJpeg, OutputFormat::kWebp}) {
        if (trimmed.compare(OutputFormatWord(format), Qt::CaseInsensitive) == 0) {
            return format;
        }
    }
    return std::nullopt;
}

}  // namespace marrowlake
