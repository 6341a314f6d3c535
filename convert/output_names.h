// The names the run gives its thumbnails: the planned name, the numbered names tried after it,
// and the test that tells one of our thumbnails from a user's file, so that nothing of the
// user's is ever replaced.
#pragma once

#include <optional>

#include <QSet>
#include <QString>

namespace marrowlake {

// The text of the JPEG comment segment every thumbnail of the converter carries; a file is one
// of our thumbnails only when it has a comment segment with exactly this text.
inline constexpr char kThumbnailMark[] = "Marrowlake Imaging thumbnail";

// A file name split at the dot of its extension: "a.b.JPG" is "a.b" and ".JPG". A name without
// a dot (or whose only dot leads it, as in ".profile") has no extension.
struct NameParts {
    QString stem;
    QString extension;  // with its dot; empty when there is none
};
NameParts SplitName(const QString& name);

// "<stem>_thumb<ext>": the name of a thumbnail saved beside its original.
QString ThumbName(const QString& name);

// The candidate of the given number for a planned path: 1 is the planned path itself, 2 and up
// are "<stem> (n)<ext>" in the planned path's folder.
QString CandidatePath(const QString& planned, int number);

// True when both paths name one file (same device and inode, after following links).
bool IsSameFile(const QString& a, const QString& b);

// The planned output in a chosen folder: the folder, a separator and the source's name; or,
// when that is the source itself (by name or by identity), "<stem>_thumb<ext>" there instead.
// Not yet collapsed.
QString PlannedInChosenFolder(const QString& folder_text, const QString& source_path);
// The planned output beside the original: its folder, a separator and "<stem>_thumb<ext>".
// Not yet collapsed.
QString PlannedBesideSource(const QString& source_path);

// True when nothing at all is at path, not even a dangling symbolic link.
bool IsAbsent(const QString& path);

// True when path names a regular file (not a symbolic link) whose JPEG header, read up to the
// start of the scan, holds a comment segment with exactly kThumbnailMark. Opens nothing but a
// regular file, never follows a link, never blocks (a FIFO is refused before it is opened, and
// the open is non-blocking in case one is swapped in); a file that cannot be read is not ours.
bool IsOurThumbnail(const QString& path);

// The names one run has taken (written, or chosen for a converter that may still be running),
// so that a later source of the same name does
// not replace them. Known by the path's cleaned absolute text and, once there is a file, by its
// identity (device and inode; elsewhere than POSIX its canonical path), so that another name for
// the same file (a linked folder, "..") counts too.
class WrittenFiles {
  public:
    // Records path, and the file now at it when there is one.
    void Note(const QString& path);
    // True when path, or the file now at it (not following a final link), was noted.
    bool Contains(const QString& path) const;

  private:
    QSet<QString> paths_;
    QSet<QString> identities_;
};

// The name chosen for a thumbnail.
struct OutputChoice {
    QString path;
    int number = 1;       // which candidate (1: the planned name)
    bool absent = false;  // nothing was there: the converter must not replace anything
};

// The last candidate tried: a bound on the work for a folder the run cannot look into (every
// name there is "not absent"), far beyond any real number of same-named sources.
inline constexpr int kMaxCandidate = 10000;

// The first candidate, from number `first` on, that this run has not taken (`written`) and that
// is absent, or is one of our thumbnails and not the source itself. Nothing when no candidate
// up to kMaxCandidate qualifies.
std::optional<OutputChoice> ChooseOutput(const QString& planned, const QString& source_path,
                                         const WrittenFiles& written, int first = 1);

}  // namespace marrowlake
