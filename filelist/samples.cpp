/*
 * Keeps the list of sample files: BuildSampleList records the samples folder's files as one
 * bar-joined, scrambled setting, and RecordedSamples reads it back by unscrambling and
 * SplitSampleList. SampleListIsStale tells when that recording names no existing file though the
 * folder lists files, and SamplesToAdd filters the recording against the paths already listed.
 */
#include "filelist/samples.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>

#include "base/file_checks.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/shared_texts.h"
#include "base/step_trap.h"
#include "base/toolkit.h"
#include "filelist/folder_scan.h"
#include "filelist/scramble.h"

namespace marrowlake {

namespace {

constexpr QChar kBar = QLatin1Char('|');

}  // namespace

QString SamplesFolder(const Toolkit& toolkit) {
    return toolkit.ProgramFolder() + QDir::separator() + QLatin1String("Samples");
}

QString JoinSampleList(const QStringList& paths) {
    QStringList escaped;
    escaped.reserve(paths.size());
    // Taking each path by value lets replace work without touching the caller's list. A bar inside
    // a path is doubled, so {"a|b", "c"} joins to "a||b|c".
    for (QString path : paths) {
        escaped.append(path.replace(kBar, QStringLiteral("||")));
    }
    return escaped.join(kBar);
}

QStringList SplitSampleList(const QString& text) {
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != kBar) {
            part.append(text[i]);
        } else if (i + 1 < text.size() && text[i + 1] == kBar) {
            part.append(kBar);
            ++i;
        } else {
            parts.append(part);
            part.clear();
        }
    }
    // The last part is always added, so empty text gives one empty part and a trailing bar a
    // trailing empty part.
    parts.append(part);
    return parts;
}

void BuildSampleList(Toolkit& toolkit) {
    const QString folder = SamplesFolder(toolkit);
    QStringList paths;
    for (const QString& name : ListFiles(folder, QStringList{QStringLiteral("*.*")})) {
        paths.append(folder + QDir::separator() + name);
    }
    const QString scrambled =
        ScrambleText(toolkit, JoinSampleList(paths), QLatin1String(kSampleListKey));
    if (!SaveSetting(SettingKey::SampleList, scrambled)) {
        throw StepFailure(shared_text::Translated(shared_text::kStoreNotWritable));
    }
}

namespace {

QStringList RecordedSamples(Toolkit& toolkit) {
    // An absent value reads as the text of false, like any other unusable recording.
    const QString recorded = GetSetting(SettingKey::SampleList, BooleanText(false));
    return SplitSampleList(UnscrambleText(toolkit, recorded, QLatin1String(kSampleListKey)));
}

}  // namespace

bool SampleListIsStale(Toolkit& toolkit) {
    const QStringList recorded = RecordedSamples(toolkit);
    // A recording none of whose paths exists counts as stale only while the folder lists at least
    // one file.
    return std::none_of(recorded.cbegin(), recorded.cend(), FileExists) &&
           !ListFiles(SamplesFolder(toolkit), QStringList{QStringLiteral("*.*")}).isEmpty();
}

QStringList SamplesToAdd(Toolkit& toolkit, const QStringList& listed) {
    QStringList entries = listed;
    QStringList added;
    for (const QString& path : RecordedSamples(toolkit)) {
        // Each added path also joins entries, so a path recorded twice is added once.
        if (FileExists(path) && !ListContains(entries, path)) {
            entries.append(path);
            added.append(path);
        }
    }
    return added;
}

QString OpenSamplesFolderQuestion() {
    return QCoreApplication::translate(
        "Samples",
        "Would you like this software to open the folder where these sample files are stored "
        "(so that you can view them before working with them)?");
}

}  // namespace marrowlake
