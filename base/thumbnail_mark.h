// The window's side of the thumbnail mark (contract/thumbnail_mark.h): the path a mark names and
// the reading of files that may carry one; the mark itself, its digests and its check are the
// contract's.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "base/picture_header.h"
#include "contract/converter_request.h"
#include "contract/thumbnail_mark.h"

namespace marrowlake {

using contract::kThumbnailMark;

// The longest mark of any version; a longer comment is never a mark.
inline constexpr qsizetype kLongestMark = qsizetype(contract::kLongestMark);

// True for a comment that has the shape of our mark, of this version or an earlier one.
bool IsThumbnailMark(const QByteArray& comment);

// The path a mark names for a source: its canonical path (links, "." and ".." resolved) when
// it exists, else its absolute path; the converter resolves it the same way (realpath).
QString MarkedSourcePath(const QString& source);

// The part of the mark that names a source, as the converter writes it for that source.
QByteArray SourceMark(const QString& source);

// `jpeg` with our mark for `source` as the converter writes it: a comment right after the
// start of image, recording `state` and `request_digest`, sealed with the digest of the whole
// file's bytes. For making such files without the converter (the tests do).
QByteArray WithSealedMark(const QByteArray& jpeg, const QString& source,
                          const contract::SourceState& state = {},
                          const QByteArray& request_digest = {});

// The size and modification time of the file at path, following links as the converter does;
// nothing when it cannot be read.
std::optional<contract::SourceState> SourceStateOf(const QString& path);

// True when the regular file at output (not a link) holds a current thumbnail of source for
// request (contract::IsUpToDate). Reads only the output's first contract::kUpToDateHeadBytes,
// so a thumbnail changed after its mark still counts as current, and the source's size and
// time, never its content.
bool IsUpToDateThumbnail(const QString& output, const QString& source,
                         const contract::Request& request);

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
