// What a run would do with one list row under the options as they stand: read before Start,
// for the row's tooltip and the status line. Worked out by the run's own rules (the header
// reader, PlanFile, ChooseOutput), so the tooltip and the run cannot disagree.
#pragma once

#include <QSize>
#include <QString>

#include "base/library_options.h"
#include "base/picture_header.h"
#include "convert/converter.h"

namespace marrowlake {

// The options a row's plan depends on, as the window shows them.
struct RowPlanOptions {
    bool into_chosen_folder = true;  // "Save results to this folder:"
    QString folder_text;             // the folder box, unchanged
    int size_percent = 100;          // the thumbnail size slider
    bool smart_detect = true;        // "Smart-Detect"; otherwise the quality slider's
    int fixed_quality = 85;
    LibraryOptions library;
    // Keep sub-folders: the folder every listed file lies in (CommonFolder of the list).
    QString common_folder;
    // An up-to-date thumbnail is left alone by the run; otherwise it is made again.
    bool skip_up_to_date = false;
};
bool operator==(const RowPlanOptions& a, const RowPlanOptions& b);

enum class RowOutcome {
    kNew,           // nothing is at the thumbnail's name
    kReplacesOurs,  // our earlier thumbnail of this source is replaced
    kBesideUsers,   // a file of the user's has the planned name: kept as "(n)" beside it
    kUpToDate,      // our thumbnail of this source is current
    kNotConverted,  // the source cannot be read, or its thumbnail is beyond the limits
};

struct RowPlan {
    RowOutcome outcome = RowOutcome::kNotConverted;
    PictureFormat format = PictureFormat::kUnknown;
    QSize source_size;     // as shown (turned upright)
    QSize thumbnail_size;  // as the converter writes it
    // The name chosen for the thumbnail when it is not the planned name (OutputPath tells
    // either): a long list keeps one path a row, the list's own.
    QString other_output_path;
    int number = 0;  // which candidate the name is (1: the planned name); 0 when none is
    QString reason;  // why it is not converted, for kNotConverted

    // True when the run would start the converter for the row.
    bool Converts(bool skip_up_to_date) const {
        return outcome != RowOutcome::kNotConverted &&
               (outcome != RowOutcome::kUpToDate || !skip_up_to_date);
    }
};

// Plans the row of source. Reads the source's header and looks at the names the thumbnail may
// take; writes nothing, makes no folder. Each row is planned on its own: of two listed sources
// with one name, the run gives the later "(2)" where both plans say the planned name.
RowPlan PlanRow(const QString& source, const RowPlanOptions& options);

// True when our thumbnail at request.output_path, made from request.source_path, is current
// for the request (as the run would make it).
bool IsThumbnailCurrent(const ConverterCall& request);

// The name chosen for the thumbnail of the plan; empty when the row is not converted.
QString OutputPath(const RowPlan& plan, const QString& source, const RowPlanOptions& options);

// The output path as the user thinks of it: below the output folder (the chosen one, or the
// source's own folder), or whole when it lies elsewhere.
QString PathInOutputFolder(const QString& output_path, const QString& source,
                           const RowPlanOptions& options);

// The plan in words, line by line, for the row's tooltip and accessible description.
QString RowPlanText(const RowPlan& plan, const QString& source, const RowPlanOptions& options);

}  // namespace marrowlake
