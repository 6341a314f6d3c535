// The names the run gives its thumbnails: the planned name, the numbered names tried after it,
// and the choice among them that replaces nothing but an earlier thumbnail of the same source.
#pragma once

#include <optional>

#include <QSet>
#include <QString>

#include "base/output_format.h"
#include "contract/numbered_names.h"

namespace marrowlake {

// A file name split at the dot of its extension: "a.b.JPG" is "a.b" and ".JPG". A name without
// a dot (or whose only dot leads it, as in ".profile") has no extension.
struct NameParts {
    QString stem;
    QString extension;  // with its dot; empty when there is none
};
NameParts SplitName(const QString& name);

// A thumbnail is JPEG and its name says so: a name with a JPEG extension (.jpg, .jpeg, .jpe,
// .jfif in any case) is kept as it is; any other extension becomes ".jpg", and a name without
// one gets ".jpg" added.
QString JpegName(const QString& name);

// "<stem>_thumb<ext>" of the JPEG name: the name of a thumbnail saved beside its original.
QString ThumbName(const QString& name);

// The name of an output of the format: JpegName for JPEG; for WebP the stem and ".webp" (a
// ".webp" of any case is kept).
QString OutputName(const QString& name, OutputFormat format);
// "<stem>_thumb<ext>" of OutputName.
QString OutputThumbName(const QString& name, OutputFormat format);

// The candidate of the given number for a planned path: 1 is the planned path itself, 2 and up
// are "<stem> (n)<ext>" in the planned path's folder (contract::NumberedName). A name longer
// than contract::kMaxNameBytes is shortened at the end of its stem, at a whole character, so
// that "_thumb" (when the stem ends with it), the number and the extension fit.
QString CandidatePath(const QString& planned, int number);

// True when both paths name one file (same device and inode, after following links).
bool IsSameFile(const QString& a, const QString& b);

// The planned output in a chosen folder: the folder, a separator and the source's JPEG name;
// or, when that names the source itself, "<stem>_thumb<ext>" there instead. Not yet collapsed.
QString PlannedInChosenFolder(const QString& folder_text, const QString& source_path);
// PlannedInChosenFolder for an output of the format (OutputName, OutputThumbName).
QString PlannedInFolder(const QString& folder_text, const QString& source_path,
                        OutputFormat format);
// The planned output beside the original: its folder, a separator and "<stem>_thumb<ext>".
// Not yet collapsed.
QString PlannedBesideSource(const QString& source_path);

// True when nothing at all is at path, not even a dangling symbolic link.
bool IsAbsent(const QString& path);

// True when path is too long for the system to name: longer than a path may be, a name in it
// longer than a file name may be, or refused by the file system as too long.
bool NameTooLong(const QString& path);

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

// True when the thumbnail of the source at source_path may take the place of what is at path:
// a thumbnail whose mark names that source (by any path to it) and vouches for its unchanged
// content, and not the source itself.
bool MayReplace(const QString& path, const QString& source_path);

// The name chosen for a thumbnail.
struct OutputChoice {
    QString path;
    int number = 1;       // which candidate (1: the planned name)
    bool absent = false;  // nothing was there: the converter must not replace anything
};

// The first candidate, from number `first` on, that this run has not taken (`written`) and that
// is absent, or is a thumbnail whose mark names this source (and is not the source itself).
// When the planned name is another name of the source itself (a link to it, say), the
// candidates are those of "<stem>_thumb<ext>" there. Nothing when no candidate up to
// contract::kLastNumber qualifies (a folder the run cannot look into, where every name is "not
// absent").
std::optional<OutputChoice> ChooseOutput(const QString& planned, const QString& source_path,
                                         const WrittenFiles& written, int first = 1);

}  // namespace marrowlake
