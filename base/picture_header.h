// The header of a picture the converter reads (JPEG, PNG or WebP), judged by its content and
// read without decoding: the pixel size as stored, the EXIF orientation, and our mark.
#pragma once

#include <optional>

#include <QByteArray>
#include <QSize>
#include <QString>

namespace marrowlake {

enum class PictureFormat { kUnknown, kJpeg, kPng, kWebp };

struct PictureHeader {
    std::optional<QSize> size;  // as stored; set when the header could be read
    int orientation = 0;        // EXIF orientation 1..8 of a JPEG; 0 when it has none
    QByteArray mark;            // the comment that marks one of our thumbnails; empty: none
    QString error;              // why there is no size, otherwise
    PictureFormat format = PictureFormat::kUnknown;  // by the signature, even when damaged
};

enum class FollowLinks { kYes, kNo };

// Reads the header at path. Opens nothing but a regular file: a FIFO, device or folder (even
// behind a link) is refused without being read, because opening one for reading can block for
// ever; with FollowLinks::kNo a symbolic link is refused too. Reads a few kilobytes for a
// photograph, skipping large segments by their length, and never more than the converter reads
// of a header it accepts; stray bytes between segments are skipped as the decoder skips them.
// The orientation is the first found up to the first scan, as the converter finds it; the mark
// is found only before the JPEG frame header, where the converter writes it (in a WebP, in
// its mark chunk before the image data).
PictureHeader ReadPictureHeader(const QString& path, FollowLinks follow = FollowLinks::kYes);

// The comment that marks one of our thumbnails; empty when path is not one. Reads only as far
// as the converter writes its mark (one read for most files), for the folder scan.
QByteArray ReadThumbnailMark(const QString& path, FollowLinks follow = FollowLinks::kYes);

// The pixel size of the picture as it is shown: the stored size, with width and height
// exchanged for orientations 5 to 8.
QSize UprightSize(QSize stored, int orientation);

}  // namespace marrowlake
