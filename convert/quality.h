// Smart-Detect: estimates a JPEG quality for a source from its compression ratio alone.
#pragma once

#include <optional>

#include <QSize>
#include <QString>
#include <QtGlobal>

namespace marrowlake {

// 101 minus the ratio of the uncompressed 24-bit size (width × height × 3) to the file length,
// rounded halves to even and clamped to 1..100. Nothing when the length is not positive
// (division by zero) or the rounded value leaves the 16-bit range (overflow).
std::optional<int> QualityFromRatio(double width, double height, qint64 file_length);

struct DetectedQuality {
    std::optional<int> quality;  // 1 to 100
    QString error;               // the description of the failure otherwise
};

// The quality for the source at path whose pixel size was read from its header; the file's
// length is read at this moment.
DetectedQuality DetectQuality(QSize pixel_size, const QString& path);

}  // namespace marrowlake
