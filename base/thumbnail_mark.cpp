#include "base/thumbnail_mark.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QFile>

#include "base/picture_header.h"

namespace marrowlake {

namespace {

constexpr qsizetype kDigestDigits = 64;

}  // namespace

bool IsThumbnailMark(const QByteArray& comment) {
    const QByteArray fixed(kThumbnailMark);
    if (comment == fixed) {
        return true;
    }
    if (comment.size() != fixed.size() + 1 + kDigestDigits || !comment.startsWith(fixed) ||
        comment[fixed.size()] != ' ') {
        return false;
    }
    const QByteArray digest = comment.mid(fixed.size() + 1);
    return std::all_of(digest.begin(), digest.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

QByteArray SourceMark(const QString& absolute_source) {
    return QByteArray(kThumbnailMark) + ' ' +
           QCryptographicHash::hash(QFile::encodeName(absolute_source), QCryptographicHash::Sha256)
               .toHex();
}

bool IsOurThumbnail(const QString& path, FollowLinks follow) {
    return !ReadThumbnailMark(path, follow).isEmpty();
}

bool IsThumbnailOf(const QString& path, const QString& absolute_source) {
    return ReadThumbnailMark(path, FollowLinks::kNo) == SourceMark(absolute_source);
}

}  // namespace marrowlake
