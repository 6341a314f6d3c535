#include "convert/quality.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "base/rounding.h"

namespace marrowlake {

std::optional<int> QualityFromRatio(double width, double height, qint64 file_length) {
    if (file_length <= 0) {
        return std::nullopt;
    }
    // Double precision throughout: 12.5 must stay 12.5 so that the half goes to the even 88.
    const double ratio = height * width * 3.0 / static_cast<double>(file_length);
    const double rounded = RoundHalfToEven(101.0 - ratio);
    // The estimate is a 16-bit number; an extremely compressible picture leaves that range.
    if (rounded < -32768.0 || rounded > 32767.0) {
        return std::nullopt;
    }
    const int quality = static_cast<int>(rounded);
    if (quality <= 0) {
        return 1;
    }
    return quality > 100 ? 100 : quality;
}

DetectedQuality DetectQuality(QSize pixel_size, const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        return {std::nullopt, QCoreApplication::translate("Quality", "File not found")};
    }
    const qint64 length = info.size();
    if (length <= 0) {
        return {std::nullopt, QCoreApplication::translate("Quality", "Division by zero")};
    }
    const auto quality = QualityFromRatio(pixel_size.width(), pixel_size.height(), length);
    if (!quality) {
        return {std::nullopt, QCoreApplication::translate("Quality", "Overflow")};
    }
    return {quality, {}};
}

}  // namespace marrowlake
