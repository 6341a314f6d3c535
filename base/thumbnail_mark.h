// The mark the converter writes into every thumbnail (a JPEG comment): it tells our
// thumbnails from the user's files, and names by a digest the source each was made from.
#pragma once

#include <QByteArray>
#include <QString>

#include "base/picture_header.h"

namespace marrowlake {

// The mark's fixed start; a comment of exactly this (an older thumbnail) names no source.
inline constexpr char kThumbnailMark[] = "Marrowlake Imaging thumbnail";

// True for a comment that is our mark, with or without a source.
bool IsThumbnailMark(const QByteArray& comment);

// The mark of a thumbnail made from the source at an absolute path: kThumbnailMark, a space
// and the SHA-256 of the path's bytes in lowercase hex, as the converter writes it.
QByteArray SourceMark(const QString& absolute_source);

// True when path is a regular file carrying our mark, with or without a source; with
// FollowLinks::kNo a symbolic link is never one.
bool IsOurThumbnail(const QString& path, FollowLinks follow = FollowLinks::kNo);

// True when path is a regular file (not a link) whose mark names the source at
// absolute_source: only such a file may be replaced by a new thumbnail of that source.
bool IsThumbnailOf(const QString& path, const QString& absolute_source);

}  // namespace marrowlake
