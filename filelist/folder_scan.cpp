#include "filelist/folder_scan.h"

#include <algorithm>
#include <functional>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "base/file_checks.h"
#include "base/paths.h"
#include "base/step_trap.h"
#include "base/thumbnail_mark.h"
#include "base/toolkit.h"
#include "filelist/file_attributes.h"
#include "filelist/wildcard.h"

#include <memory>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace marrowlake {

namespace {

// Who a folder is, whatever path reaches it: device and inode where the platform has them.
QString FolderIdentity(const QString& folder) {
#ifdef Q_OS_UNIX
    struct stat facts {};
    if (stat(QFile::encodeName(folder).constData(), &facts) != 0) {
        return {};
    }
    return QString::number(facts.st_dev) + QLatin1Char(':') + QString::number(facts.st_ino);
#else
    return QFileInfo(folder).canonicalFilePath();
#endif
}

// The order the reference file system lists names in; the exact comparison breaks ties so the
// order is the same on every machine.
void SortNames(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

const QString kNotUtf8 = QStringLiteral("the name is not valid UTF-8");
const QString kUnreadable = QStringLiteral("the folder cannot be read");

// The entries of a folder whose names are not valid UTF-8, shown as far as they can be. Qt's
// listing passes over them without a word, so they are found with the system's own listing.
struct UnnamedEntries {
    QStringList files;
    QStringList folders;
};
UnnamedEntries NamesNotUtf8(const QString& folder_prefix) {
    UnnamedEntries found;
#ifdef Q_OS_UNIX
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(
        ::opendir(QFile::encodeName(folder_prefix).constData()), ::closedir);
    if (!dir) {
        return found;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray raw(entry->d_name);
        if (QFile::encodeName(QFile::decodeName(raw)) == raw) {
            continue;
        }
        struct stat facts {};
        if (::fstatat(::dirfd(dir.get()), entry->d_name, &facts, 0) != 0) {
            continue;
        }
        const QString shown = folder_prefix + QString::fromUtf8(raw);
        if (S_ISDIR(facts.st_mode)) {
            found.folders << shown;
        } else if (S_ISREG(facts.st_mode)) {
            found.files << shown;
        }
    }
#else
    Q_UNUSED(folder_prefix);
#endif
    return found;
}

void Note(LeftOut* left_out, const QString& path, const QString& reason, bool folder) {
    if (left_out) {
        left_out->append({path, reason, folder});
    }
}

bool IsLookedInto(const QString& folder) {
    const std::optional<int> attributes = PathAttributes(folder);
    return IsRootFolder(folder) || !attributes || !IsProtectedFolder(*attributes);
}

// One level of the scan over one set of folders.
class LevelScan {
  public:
    LevelScan(Toolkit& toolkit, StepTrap& trap, QSet<QString>& seen, LeftOut* left_out)
        : toolkit_(toolkit), trap_(trap), seen_(seen), left_out_(left_out) {}

    // The sub-folders of every folder of level, in order. Folders whose sub-folders cannot be
    // read are removed from level.
    QStringList Next(QStringList& level) {
        QStringList next;
        const QStringList folders = level;
        for (const QString& folder : folders) {
            if (toolkit_.EndRequested()) {
                break;
            }
            if (!FolderExists(folder)) {
                continue;
            }
            toolkit_.PumpEvents();
            if (!IsLookedInto(folder)) {
                continue;
            }
            trap_.Step(112, [&] {
                if (!AppendSubFolders(folder, next)) {
                    level.removeOne(folder);  // the first equal entry only
                    Note(left_out_, folder, kUnreadable, true);
                }
            });
        }
        return next;
    }

  private:
    // False when the folder's sub-folders cannot be read (access denied, path gone).
    bool AppendSubFolders(const QString& folder, QStringList& next) {
        const QFileInfo info(folder);
        if (!info.exists()) {
            return false;
        }
        if (!info.isReadable() || !info.isExecutable()) {
            return false;
        }
        QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                                   QDir::Unsorted);
        if (left_out_) {
            for (const QString& unnamed : NamesNotUtf8(folder).folders) {
                Note(left_out_, unnamed, kNotUtf8, true);
            }
        }
        SortNames(names);
        for (const QString& name : names) {
            toolkit_.PumpEvents();
            if (toolkit_.EndRequested()) {
                break;
            }
            if (name == QLatin1String(".") || name == QLatin1String("..")) {
                continue;
            }
            const QString child = folder + name + QDir::separator();
            // A protected child would be dropped after the scan anyway; leaving it out here
            // keeps it from claiming the identity of a folder reachable by an ordinary path.
            if (!IsLookedInto(child)) {
                continue;
            }
            const QString identity = FolderIdentity(child);
            if (identity.isEmpty() || seen_.contains(identity)) {
                continue;  // a loop back to a folder of the scan, or a second way into one
            }
            seen_.insert(identity);
            next.append(child);
        }
        return true;
    }

    Toolkit& toolkit_;
    StepTrap& trap_;
    QSet<QString>& seen_;
    LeftOut* left_out_;
};

}  // namespace

void GetSubDirectories2016(Toolkit& toolkit, QStringList& folder_set, bool recursive,
                           LeftOut* left_out) {
    StepTrap trap(toolkit, QLatin1String(trap_location::kSubDirectories));
    QSet<QString> seen;
    for (const QString& folder : folder_set) {
        const QString identity = FolderIdentity(folder);
        if (!identity.isEmpty()) {
            seen.insert(identity);
        }
    }
    LevelScan scan(toolkit, trap, seen, left_out);

    // Level by level instead of one call per level: the same order, with no depth limit from
    // the call stack.
    QList<QStringList> deeper_levels;
    QStringList next = scan.Next(folder_set);
    while (!next.isEmpty()) {
        deeper_levels.append(next);
        if (!recursive || toolkit.EndRequested()) {
            break;
        }
        next = scan.Next(deeper_levels.last());
    }

    for (const QStringList& level : deeper_levels) {
        for (const QString& folder : level) {
            if (toolkit.EndRequested()) {
                return;
            }
            trap.Step(150, [&] {
                if (FolderExists(folder)) {
                    toolkit.PumpEvents();
                    if (IsLookedInto(folder)) {
                        folder_set.append(folder);
                    }
                }
            });
        }
    }
}

QStringList ListFiles(const QString& folder, const QString& pattern, LeftOut* left_out) {
    QString prefix = folder;
    if (!prefix.endsWith(QDir::separator())) {
        prefix += QDir::separator();
    }
    // System brings in FIFOs, sockets, devices and dangling links, so hidden and system files
    // are all seen; IsExistingFile keeps the regular files among them.
    const QStringList candidates =
        QDir(prefix).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    QStringList names;
    names.reserve(candidates.size());
    for (const QString& name : candidates) {
        if (MatchesWildcard(name, pattern) && IsExistingFile(prefix + name)) {
            names.append(name);
        }
    }
    SortNames(names);
    if (left_out) {
        for (const QString& unnamed : NamesNotUtf8(prefix).files) {
            if (MatchesWildcard(unnamed.mid(prefix.size()), pattern)) {
                Note(left_out, unnamed, kNotUtf8, false);
            }
        }
    }
    return names;
}

bool IsExistingFile(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
#ifdef Q_OS_UNIX
    // stat never opens the path, so a FIFO or a device cannot block the program.
    struct stat facts {};
    return stat(QFile::encodeName(path).constData(), &facts) == 0 && S_ISREG(facts.st_mode);
#else
    return QFileInfo(path).isFile();
#endif
}

bool HasUnsafeChars(const QString& name) {
    const QList<uint> code_points = name.toUcs4();
    return std::any_of(code_points.begin(), code_points.end(),
                       [](uint c) { return c < 32 || (c >= 127 && c <= 159) || c == '?'; });
}

bool AddFoundFile(const QString& folder, const QString& name, const AppendEntry& append) {
    if (name.startsWith(QLatin1Char('~'))) {
        return false;
    }
    const QString path = folder + QDir::separator() + name;
    if (!IsExistingFile(path)) {
        return false;
    }
    if (PathAttributes(path) == attribute::kHiddenArchive) {
        return false;
    }
    append(CollapseSeparators(path));
    return true;
}

void AddFolderTree(Toolkit& toolkit, const QString& folder, const QString& pattern,
                   const AppendEntry& append, StepTrap* trap, LeftOut* left_out) {
    // With a trap, each step is reported at its number and the walk goes on.
    const auto step = [trap](int number, const std::function<void()>& body) {
        if (trap) {
            trap->Step(number, body);
        } else {
            body();
        }
    };
    const AppendEntry append_photo = [&append](const QString& path) {
        if (!IsOurThumbnail(path, FollowLinks::kYes)) {
            append(path);
        }
    };
    QStringList folder_set = {folder + QDir::separator()};
    step(114, [&] { GetSubDirectories2016(toolkit, folder_set, true, left_out); });
    for (const QString& entry : folder_set) {
        if (toolkit.EndRequested()) {
            return;
        }
        const QString without_separator = entry.chopped(1);
        QStringList names;
        step(120, [&] { names = ListFiles(without_separator, pattern, left_out); });
        for (const QString& name : names) {
            step(126, [&] { AddFoundFile(without_separator, name, append_photo); });
        }
    }
}

LeftOutMessage DescribeLeftOut(const LeftOut& left_out) {
    if (left_out.isEmpty()) {
        return {};
    }
    const auto folders = std::count_if(left_out.begin(), left_out.end(),
                                       [](const LeftOutEntry& e) { return e.folder; });
    const auto files = left_out.size() - folders;
    QStringList parts;
    if (files > 0) {
        parts << (files == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(files));
    }
    if (folders > 0) {
        parts << (folders == 1 ? QStringLiteral("1 folder")
                               : QStringLiteral("%1 folders").arg(folders));
    }
    LeftOutMessage message;
    message.text = parts.join(QStringLiteral(" and ")) +
                   (left_out.size() == 1 ? QStringLiteral(" was") : QStringLiteral(" were")) +
                   QStringLiteral(
                       " left out: a folder that cannot be read, or a name that is not valid "
                       "UTF-8. The details list each.");
    QStringList lines;
    for (const LeftOutEntry& entry : left_out) {
        lines << QDir::toNativeSeparators(entry.path) + QStringLiteral(" — ") + entry.reason;
    }
    message.details = lines.join(QLatin1Char('\n'));
    return message;
}

void ReportLeftOut(Toolkit& toolkit, const LeftOut& left_out) {
    const LeftOutMessage described = DescribeLeftOut(left_out);
    if (described.text.isEmpty()) {
        return;
    }
    Toolkit::Message message;
    message.icon = Toolkit::Icon::Exclamation;
    message.text = described.text;
    message.details = described.details;
    toolkit.ShowMessage(message);
}

}  // namespace marrowlake
