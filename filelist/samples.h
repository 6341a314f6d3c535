// The sample pictures shipped in Samples/ beside the program: the list recorded at start-up
// and the paths "Load Sample/Example Files" adds.
#pragma once

#include <QString>
#include <QStringList>

namespace marrowlake {

class Toolkit;

inline constexpr const char* kSampleListKey = "tinplate";

// The program folder, a separator and "Samples".
QString SamplesFolder(const Toolkit& toolkit);

// The paths joined with "|". A "|" inside a path (possible in a POSIX folder name) is written
// twice; as every recorded path is absolute, none starts with "|" and the split is exact.
QString JoinSampleList(const QStringList& paths);
// The inverse of JoinSampleList; empty text gives one empty part.
QStringList SplitSampleList(const QString& text);

// Records the full paths of the files in the samples folder, scrambled, in setting Snapshot
// (also when there are none). Throws StepFailure when the store cannot be written.
void BuildSampleList(Toolkit& toolkit);

// True when the recorded list is out of date because the program was moved or reinstalled:
// none of its files exists any more, and the samples folder beside the program holds files.
bool SampleListIsStale(Toolkit& toolkit);

// The recorded samples that exist and are not yet in listed, in recorded order; the text of
// each exactly as recorded.
QStringList SamplesToAdd(Toolkit& toolkit, const QStringList& listed);

// The question asked after loading the samples.
QString OpenSamplesFolderQuestion();

}  // namespace marrowlake
