// The mark the converter writes into every thumbnail (a JPEG comment): it tells our
// thumbnails from the user's files, names by a digest the source each was made from, and
// vouches by a digest of the thumbnail's own bytes that the file is as the converter wrote it.
#pragma once

#include <QByteArray>
#include <QString>

#include "base/picture_header.h"

namespace marrowlake {

// The mark's fixed start. A comment of exactly this, or this, a space and 64 lowercase hex
// digits, is the mark of an earlier version: ours, but it vouches for no content.
inline constexpr char kThumbnailMark[] = "Marrowlake Imaging thumbnail";

// The longest mark of any version (the 64-digit one); a longer comment is never a mark.
inline constexpr qsizetype kLongestMark = sizeof kThumbnailMark + 64;

// True for a comment that has the shape of our mark, of this version or an earlier one.
bool IsThumbnailMark(const QByteArray& comment);

// The path a mark names for a source: its canonical path (links, "." and ".." resolved) when
// it exists, else its absolute path; the converter resolves it the same way (realpath).
QString MarkedSourcePath(const QString& source);

// The part of the mark that names a source: kThumbnailMark, a space and the first 128 bits of
// the SHA-256 of the path's bytes (as MarkedSourcePath gives it) in base64url, as the
// converter writes it.
QByteArray SourceMark(const QString& source);

// `jpeg` with our mark for `source` as the converter writes it: a comment right after the
// start of image, sealed with the digest of the whole file's bytes. For making such files
// without the converter (the tests do).
QByteArray WithSealedMark(const QByteArray& jpeg, const QString& source);

// True when path is a regular file carrying our mark, of any version, with or without a source;
// a mark of this version counts only when its content digest matches the file's bytes (a file
// changed after the converter wrote it is the user's now). With FollowLinks::kNo a symbolic
// link is never one.
bool IsOurThumbnail(const QString& path, FollowLinks follow = FollowLinks::kNo);

// True when path is a regular file (not a link) that the converter wrote from `source` and that
// is unchanged since: a mark of this version naming that source, with a matching content
// digest. Only such a file may be replaced by a new thumbnail of that source; marks of earlier
// versions never are.
bool IsThumbnailOf(const QString& path, const QString& source);

}  // namespace marrowlake
