/*
 * Builds the texts the options panel shows and reads pixel sizes typed as text, with no widgets
 * involved.
 */
#include "options/options_rules.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace marrowlake {

QString PercentText(int value) {
    return QString::number(value) + QLatin1Char('%');
}

// Percent mode, like any mode outside the two pixel cases, falls through to the percent text:
// Percent mode with 40 gives "40%".
QString SizeModeLabel(const LibraryOptions& options, int percent) {
    switch (options.size_mode) {
        case SizeMode::LongEdge:
            return QCoreApplication::translate("OptionsRules", "%1 px long edge")
                .arg(options.long_edge);
        case SizeMode::Box:
            return QCoreApplication::translate("OptionsRules", "fits %1 × %2")
                .arg(options.box_width)
                .arg(options.box_height);
        case SizeMode::Percent:
            break;
    }
    return PercentText(percent);
}

// Example: " 1600 PX " trims to "1600 PX", loses "PX" and gives 1600. "0", "px" alone and numbers
// above kMaxPixelOption give nothing, as does a digit string too long for int, since toInt then
// fails.
std::optional<int> PixelsFromText(const QString& text) {
    QString number = text.trimmed();
    if (number.endsWith(QLatin1String("px"), Qt::CaseInsensitive)) {
        number.chop(2);
    }
    bool ok = false;
    const int value = number.trimmed().toInt(&ok);
    if (!ok || value < 1 || value > kMaxPixelOption) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::pair<int, int>> BoxFromText(const QString& text) {
    // Each side is a run of digits with an optional "px", split by x, ×, X, *, a comma or
    // whitespace, so "1920x1080", "1920 × 1080" and "1920px, 1080px" all match.
    static const QRegularExpression kSides(
        QStringLiteral("^\\s*(\\d+)\\s*(?:px)?\\s*(?:[x×X*,]|\\s)\\s*(\\d+)\\s*(?:px)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = kSides.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // Each side is checked again for its range, so "0x600" matches the pattern but gives nothing.
    const std::optional<int> width = PixelsFromText(match.captured(1));
    const std::optional<int> height = PixelsFromText(match.captured(2));
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

QString BoxText(int width, int height) {
    return QStringLiteral("%1 × %2").arg(width).arg(height);
}

QString QualityCaption(int quality) {
    return PercentText(quality);
}

QString QualityHelpText(const QString& smart_caption, const QString& fixed_caption) {
    // remove changes these copies in place and drops every colon, not only a trailing one: "Fixed
    // Quality:" becomes "Fixed Quality".
    QString smart = smart_caption;
    QString fixed = fixed_caption;
    // A French caption keeps a space before its colon.
    smart = smart.remove(QLatin1Char(':')).trimmed();
    fixed = fixed.remove(QLatin1Char(':')).trimmed();
    // An empty line between the two explanations.
    return QCoreApplication::translate(
               "OptionsRules",
               "%1 will automatically detect the image quality of each input JPG file and use "
               "this information to create a similar quality output JPG file.\n\n"
               "%2 will use the same image quality for every output JPG file.")
        .arg(smart, fixed);
}

QString FolderBoxText(const QString& chosen_folder, QChar separator) {
    // "D:\" stays as it is, and "D:\Photos" becomes "D:\Photos\" when the separator is "\".
    return chosen_folder.endsWith(separator) ? chosen_folder : chosen_folder + separator;
}

}  // namespace marrowlake
