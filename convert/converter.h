// The converter program: its command line, and writing it out of the program's resources into a
// private temporary folder for the length of a run.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "contract/converter_request.h"
#include "contract/exit_class.h"
#include "convert/converter_folder.h"

namespace marrowlake {

// The pieces of one conversion, as the run holds them. The shown command line and the started
// argument list are both built from the converter's request they make (ConverterRequest), so
// what is shown is what runs.
struct ConverterCall {
    QString converter_path;
    int width = 0;
    int height = 0;
    int quality = 0;
    QString output_path;
    QString source_path;
    // -n: the converter replaces nothing found at the output path; otherwise -replace-own: only
    // a thumbnail of the same source
    bool never_replace = false;
    // The converter's threads: 2 (its own default) overlaps decoding and encoding; 1 keeps it on
    // one thread, for batches that already give every processor a converter.
    int threads = 2;
    // -sweep: the converter first removes the temporary files that killed converters left in
    // the output's folder (asked of the first converter into each folder of a run).
    bool sweep = false;
    // The options for photo libraries; at their defaults the command line is as specified.
    bool fit = false;        // -fit: width x height is a box the picture as shown fits in
    QString metadata = {};   // -metadata MODE; empty: the converter's default (profile)
    bool keep_date = false;  // -keep-date
    // -within: the chosen folder, when the thumbnail goes to a sub-folder of it (Keep
    // sub-folders); the converter then reaches that sub-folder without following a link.
    QString within = {};
};

// The converter's exit class when the output cannot be written; with -n also when the output
// name is taken.
inline constexpr int kConverterExitOutputRefused =
    contract::ExitCode(contract::ExitClass::kCannotWrite);

// The converter's request for a call: -n when it must replace nothing, else -replace-own; the
// metadata word read as the converter reads it.
contract::Request ConverterRequest(const ConverterCall& call);

// A name as the converter prints it on one line (contract::Escaped).
QString EscapedName(const QString& name);

// The files the converter kept under a new name because they came in its output's way during a
// replacement (a user's copy written there in that moment), read from the lines it wrote to
// standard error: "<program>: <source>: a file found at <output> was kept as <kept>", names
// escaped as the converter escapes them.
QStringList KeptFiles(const QStringList& error_lines, const QString& output_path);

// The converter command: the converter's path between double quotes.
QString ConverterCommand(const QString& converter_path);

// The command line for display and tests (contract::ShownCommandLine):
// "converter" [-sweep] (-n | -replace-own) [-threads 1] [-metadata MODE] [-keep-date]
// [-within FOLDER] -thumb W H -q Q -o "output" "source" (paths quoted, never escaped); "-fit W H"
// instead of
// "-thumb W H" for a fitted size.
QString ConverterCommandLine(const ConverterCall& call);

// The argument list started, without the program itself (contract::ToArguments). "--" before
// the source keeps a source whose name starts with "-" from being read as an option.
QStringList ConverterArguments(const ConverterCall& call);

// A converter written out for one run: a new private folder (ConverterFolder) in the first of
// ConverterFolderBases() where the converter can be written and started, holding the converter
// as a new owner-executable file. Destroying it (or Remove()) deletes the file and the folder;
// nothing found in the folder is ever run.
class ConverterInstall {
  public:
    // The installed converter, or the reason it could not be written or started anywhere: the
    // first folder's, in the system's words ("No space left on device").
    struct Result;
    static Result WriteOut(const QByteArray& program,
                           const QStringList& bases = ConverterFolderBases());

    const QString& ProgramPath() const { return program_path_; }
    const QString& FolderPath() const { return folder_.Path(); }
    // Deletes the converter and its folder; safe to call more than once.
    void Remove() { folder_.Remove(); }

  private:
    ConverterInstall(ConverterFolder folder, QString program_path)
        : folder_(std::move(folder)), program_path_(std::move(program_path)) {}

    ConverterFolder folder_;
    QString program_path_;
};

struct ConverterInstall::Result {
    std::optional<ConverterInstall> install;
    QString error;
};

}  // namespace marrowlake
