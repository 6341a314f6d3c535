#include "filelist/folder_scan.h"

#include <algorithm>
#include <functional>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "base/file_checks.h"
#include "base/off_thread.h"
#include "base/paths.h"
#include "base/step_trap.h"
#include "base/thumbnail_mark.h"
#include "base/toolkit.h"
#include "filelist/file_attributes.h"
#include "filelist/list_steps.h"
#include "filelist/natural_order.h"
#include "filelist/wildcard.h"

#include <chrono>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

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

QString NotUtf8() {
    return QCoreApplication::translate("FolderScan", "the name is not valid UTF-8");
}
QString Unreadable() {
    return QCoreApplication::translate("FolderScan", "the folder cannot be read");
}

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

// What the scan needs to know of a folder before it looks into it.
struct FolderFacts {
    bool exists = false;
    bool looked_into = false;
};
FolderFacts FactsOf(const QString& folder) {
    FolderFacts facts;
    facts.exists = FolderExists(folder);
    facts.looked_into = facts.exists && IsLookedInto(folder);
    return facts;
}

// A folder's sub-folders as the file system gives them, sorted; read off the window thread.
struct SubFolderListing {
    bool readable = false;  // false: access denied, or the path is gone
    QStringList not_utf8;   // sub-folders whose names are not valid UTF-8
    struct Child {
        QString path;      // with a trailing separator
        bool looked_into;  // false for a protected folder
        QString identity;  // empty when it cannot be told
    };
    QList<Child> children;
};
SubFolderListing ListSubFolders(const QString& folder, bool want_not_utf8) {
    SubFolderListing listing;
    const QFileInfo info(folder);
    if (!info.exists() || !info.isReadable() || !info.isExecutable()) {
        return listing;
    }
    listing.readable = true;
    QStringList names =
        QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (want_not_utf8) {
        listing.not_utf8 = NamesNotUtf8(folder).folders;
    }
    SortNaturally(names);
    for (const QString& name : names) {
        if (name == QLatin1String(".") || name == QLatin1String("..")) {
            continue;
        }
        const QString child = folder + name + QDir::separator();
        const bool looked_into = IsLookedInto(child);
        listing.children.append(
            {child, looked_into, looked_into ? FolderIdentity(child) : QString()});
    }
    return listing;
}

// One level of the scan over one set of folders. Every call that reaches the file system runs
// off the window thread, so a stalled share never freezes the window; the scan ends quietly
// when the program's end is requested meanwhile.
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
            const std::optional<FolderFacts> facts =
                RunOffThread(toolkit_, [folder] { return FactsOf(folder); });
            if (!facts) {
                break;
            }
            if (!facts->exists) {
                continue;
            }
            toolkit_.PumpEvents();
            if (!facts->looked_into) {
                continue;
            }
            trap_.Step(sub_directories_step::kReadSubFolders, [&] {
                if (!AppendSubFolders(folder, next)) {
                    level.removeOne(folder);  // the first equal entry only
                    Note(left_out_, folder, Unreadable(), true);
                }
            });
        }
        return next;
    }

  private:
    // False when the folder's sub-folders cannot be read (access denied, path gone).
    bool AppendSubFolders(const QString& folder, QStringList& next) {
        const std::optional<SubFolderListing> listing =
            RunOffThread(toolkit_, [folder, want_not_utf8 = left_out_ != nullptr] {
                return ListSubFolders(folder, want_not_utf8);
            });
        if (!listing) {
            return true;  // the program is ending: nothing more is noted
        }
        if (!listing->readable) {
            return false;
        }
        for (const QString& unnamed : listing->not_utf8) {
            Note(left_out_, unnamed, NotUtf8(), true);
        }
        for (const SubFolderListing::Child& child : listing->children) {
            toolkit_.PumpEvents();
            if (toolkit_.EndRequested()) {
                break;
            }
            // A protected child would be dropped after the scan anyway; leaving it out here
            // keeps it from claiming the identity of a folder reachable by an ordinary path.
            if (!child.looked_into) {
                continue;
            }
            if (child.identity.isEmpty() || seen_.contains(child.identity)) {
                continue;  // a loop back to a folder of the scan, or a second way into one
            }
            seen_.insert(child.identity);
            next.append(child.path);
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
            trap.Step(sub_directories_step::kKeepFolder, [&] {
                const std::optional<FolderFacts> facts =
                    RunOffThread(toolkit, [folder] { return FactsOf(folder); });
                if (facts && facts->exists) {
                    toolkit.PumpEvents();
                    if (facts->looked_into) {
                        folder_set.append(folder);
                    }
                }
            });
        }
    }
}

QStringList ListFiles(const QString& folder, const QStringList& patterns, LeftOut* left_out) {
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
        if (MatchesAnyWildcard(name, patterns) && IsExistingFile(prefix + name)) {
            names.append(name);
        }
    }
    SortNaturally(names);
    if (left_out) {
        for (const QString& unnamed : NamesNotUtf8(prefix).files) {
            if (MatchesAnyWildcard(unnamed.mid(prefix.size()), patterns)) {
                Note(left_out, unnamed, NotUtf8(), false);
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

namespace {

// The found-file test of one name, with the mark check, as it is run off the window thread:
// the path to add (empty: none), or why the test failed.
struct FoundFileVerdict {
    QString accepted;
    QString failure;
};
std::vector<FoundFileVerdict> JudgeFoundFiles(const QString& folder, const QStringList& names) {
    std::vector<FoundFileVerdict> verdicts;
    verdicts.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) {
        FoundFileVerdict verdict;
        try {
            // The program's own thumbnails are left out, so they never come back as sources.
            AddFoundFile(folder, name, [&verdict](const QString& path) {
                if (!IsOurThumbnail(path, FollowLinks::kYes)) {
                    verdict.accepted = path;
                }
            });
        } catch (const StepFailure& failure) {
            verdict.failure = failure.description();
        } catch (const std::exception& failure) {
            verdict.failure = QString::fromLocal8Bit(failure.what());
        }
        verdicts.push_back(std::move(verdict));
    }
    return verdicts;
}

// How many names of a folder are judged in one call off the window thread: the list fills in
// steps of this size, and a stalled file holds back no more than its own step.
constexpr qsizetype kNamesPerStep = 256;
// The longest the window goes without answering while the judged names join the list.
constexpr std::chrono::milliseconds kAnswerEvery{50};

}  // namespace

void AddFolderTree(Toolkit& toolkit, const QString& folder, const QStringList& patterns,
                   const AppendEntry& append, StepTrap* trap, LeftOut* left_out) {
    // With a trap, each step is reported at its number and the walk goes on.
    const auto step = [trap](int number, const std::function<void()>& body) {
        if (trap) {
            trap->Step(number, body);
        } else {
            body();
        }
    };
    QStringList folder_set = {folder + QDir::separator()};
    step(add_folder_step::kSubFolders,
         [&] { GetSubDirectories2016(toolkit, folder_set, true, left_out); });
    for (const QString& entry : folder_set) {
        if (toolkit.EndRequested()) {
            return;
        }
        const QString without_separator = entry.chopped(1);
        QStringList names;
        step(add_folder_step::kListFiles, [&] {
            const auto listed = RunOffThread(
                toolkit, [without_separator, patterns, want_left_out = left_out != nullptr] {
                    LeftOut found_left_out;
                    QStringList found = ListFiles(without_separator, patterns,
                                                  want_left_out ? &found_left_out : nullptr);
                    return std::make_pair(std::move(found), std::move(found_left_out));
                });
            if (listed) {
                names = listed->first;
                if (left_out) {
                    left_out->append(listed->second);
                }
            }
        });
        for (qsizetype first = 0; first < names.size(); first += kNamesPerStep) {
            const std::optional<std::vector<FoundFileVerdict>> verdicts =
                RunOffThread(toolkit, [without_separator, part = names.mid(first, kNamesPerStep)] {
                    return JudgeFoundFiles(without_separator, part);
                });
            if (!verdicts) {
                return;  // the program is ending
            }
            for (const FoundFileVerdict& verdict : *verdicts) {
                step(add_folder_step::kAppendFile, [&] {
                    if (!verdict.failure.isEmpty()) {
                        throw StepFailure(verdict.failure);
                    }
                    if (!verdict.accepted.isEmpty()) {
                        append(verdict.accepted);
                    }
                });
                if (toolkit.SinceLastPump() >= kAnswerEvery) {
                    toolkit.PumpEvents();
                    if (toolkit.EndRequested()) {
                        return;
                    }
                }
            }
        }
    }
}

LeftOutMessage DescribeLeftOut(const LeftOut& left_out) {
    if (left_out.isEmpty()) {
        return {};
    }
    // Plain ints: the counts go to the translator as they are.
    const int folders = static_cast<int>(std::count_if(
        left_out.begin(), left_out.end(), [](const LeftOutEntry& e) { return e.folder; }));
    const int files = static_cast<int>(left_out.size()) - folders;
    LeftOutMessage message;
    if (folders == 0) {
        message.text = QCoreApplication::translate(
            "FolderScan",
            "%n file(s) were left out: a folder that cannot be read, or a name that is not valid "
            "UTF-8. The details list each.",
            nullptr, files);
    } else if (files == 0) {
        message.text = QCoreApplication::translate(
            "FolderScan",
            "%n folder(s) were left out: a folder that cannot be read, or a name that is not "
            "valid UTF-8. The details list each.",
            nullptr, folders);
    } else {
        // %1 is the count of folders, as "%n folder(s)" reads it.
        message.text =
            QCoreApplication::translate(
                "FolderScan",
                "%n file(s) and %1 were left out: a folder that cannot be read, or a "
                "name that is not valid UTF-8. The details list each.",
                nullptr, files)
                .arg(QCoreApplication::translate("FolderScan", "%n folder(s)", nullptr, folders));
    }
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
