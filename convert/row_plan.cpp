/*
 * Works out what a run would do with one row without writing anything. PlanRow reads the source's
 * header, settles the quality, hands the facts to PlanFile for the thumbnail's size or a reason,
 * then asks ChooseOutput which name the thumbnail would take and sorts the result into a
 * RowOutcome. OutputPath and PathInOutputFolder turn a finished plan back into a name as the user
 * sees it, and RowPlanText puts the whole plan into tooltip lines. PlannedPath has to build names
 * the same way the run's output steps do, or the tooltip and the run would name different files.
 */
#include "convert/row_plan.h"

#include <optional>

#include <QCoreApplication>
#include <QStringList>

#include "base/paths.h"
#include "base/thumbnail_mark.h"
#include "convert/converter.h"
#include "convert/converter_reasons.h"
#include "convert/file_plan.h"
#include "convert/output_names.h"
#include "convert/quality.h"
#include "convert/subfolders.h"

namespace marrowlake {

namespace {

// The planned name, as the run's output steps build it before a name is chosen.
QString PlannedPath(const QString& source, const RowPlanOptions& options) {
    // Beside the source no sub-folder applies, so keep_subfolders is not consulted.
    if (!options.into_chosen_folder) {
        return CollapseSeparators(PlannedBesideSource(source));
    }
    // With keep_subfolders off, or no sub-folder given by SubfolderBelow, the name goes straight
    // into the folder text.
    const QString subfolder =
        options.library.keep_subfolders ? SubfolderBelow(options.common_folder, source) : QString();
    return CollapseSeparators(subfolder.isEmpty()
                                  ? PlannedInChosenFolder(options.folder_text, source)
                                  : PlannedInSubfolder(options.folder_text, subfolder, source));
}

// For a 640 by 480 picture this gives "640 × 480 px"; the whole pattern is translatable.
QString SizeText(const QSize& size) {
    return QCoreApplication::translate("RowPlan", "%1 × %2 px")
        .arg(size.width())
        .arg(size.height());
}

}  // namespace

// Fields are compared one by one, so a field added to either struct counts for equality only once
// it is listed here.
bool operator==(const RowPlanOptions& a, const RowPlanOptions& b) {
    const LibraryOptions& x = a.library;
    const LibraryOptions& y = b.library;
    return a.into_chosen_folder == b.into_chosen_folder && a.folder_text == b.folder_text &&
           a.size_percent == b.size_percent && a.smart_detect == b.smart_detect &&
           a.fixed_quality == b.fixed_quality && a.common_folder == b.common_folder &&
           a.skip_up_to_date == b.skip_up_to_date && x.size_mode == y.size_mode &&
           x.long_edge == y.long_edge && x.box_width == y.box_width &&
           x.box_height == y.box_height && x.keep_subfolders == y.keep_subfolders &&
           x.metadata == y.metadata && x.keep_file_dates == y.keep_file_dates;
}

// The row starts as kNotConverted with number 0, and each early return keeps both, so OutputPath
// then gives an empty name.
RowPlan PlanRow(const QString& source, const RowPlanOptions& options) {
    RowPlan row;
    const PictureHeader header = ReadPictureHeader(source);
    row.format = header.format;
    if (!header.size) {
        row.reason = header.error;
        return row;
    }
    // The shown size is turned upright; facts below keep the header's own size for PlanFile.
    row.source_size = UprightSize(*header.size, header.orientation);

    FileFacts facts;
    facts.source_path = source;
    // A failed detection becomes quality 0 and is left for PlanFile to judge rather than turned
    // into a reason here.
    facts.quality = options.smart_detect ? DetectQuality(*header.size, source).quality.value_or(0)
                                         : options.fixed_quality;
    facts.source_size = *header.size;
    facts.orientation = header.orientation;
    facts.source_format = header.format;
    FileOptions file_options;
    file_options.into_chosen_folder = options.into_chosen_folder;
    file_options.size_percent = options.size_percent;
    file_options.library = options.library;
    // An empty previous plan: no other file's values carry into this row.
    const FilePlan plan = PlanFile(facts, file_options, FilePlan());
    row.thumbnail_size = plan.expected;
    if (!plan.reason.isEmpty()) {
        row.reason = plan.reason;
        return row;
    }

    const QString planned = PlannedPath(source, options);
    // An empty record of taken names: rows are planned apart, so two sources with one name both
    // get the planned name here.
    const std::optional<OutputChoice> choice = ChooseOutput(planned, source, WrittenFiles());
    if (!choice) {
        row.reason = QCoreApplication::translate("Run", "No free name for the thumbnail");
        return row;
    }
    if (choice->path != planned) {
        row.other_output_path = choice->path;
    }
    row.number = choice->number;
    // A name after the planned one is taken only when a file of the user's holds an earlier
    // one, whatever is at the name taken.
    ConverterCall request = plan.call;
    request.output_path = choice->path;
    request.never_replace = choice->absent;
    // Up to date is tested first: a current thumbnail of ours at candidate 2 is kUpToDate, not
    // kBesideUsers.
    if (!choice->absent && IsThumbnailCurrent(request)) {
        row.outcome = RowOutcome::kUpToDate;
    } else if (choice->number > 1) {
        row.outcome = RowOutcome::kBesideUsers;
    } else {
        // Only candidate 1 reaches here: absent means kNew, otherwise our own earlier thumbnail is
        // replaced.
        row.outcome = choice->absent ? RowOutcome::kNew : RowOutcome::kReplacesOurs;
    }
    return row;
}

bool IsThumbnailCurrent(const ConverterCall& request) {
    return IsUpToDateThumbnail(request.output_path, request.source_path, ConverterRequest(request));
}

QString OutputPath(const RowPlan& plan, const QString& source, const RowPlanOptions& options) {
    if (plan.number == 0) {
        return {};
    }
    return plan.other_output_path.isEmpty() ? PlannedPath(source, options) : plan.other_output_path;
}

QString PathInOutputFolder(const QString& output_path, const QString& source,
                           const RowPlanOptions& options) {
    // The folder is collapsed like the path so the prefix test matches; the trailing separator
    // keeps folder "C:/out" from matching "C:/outer/a.jpg", which stays whole, while
    // "C:/out/a.jpg" becomes "a.jpg".
    QString folder = options.into_chosen_folder ? CollapseSeparators(options.folder_text)
                                                : FolderPart(CollapseSeparators(source));
    if (!folder.endsWith(SeparatorOf())) {
        folder += SeparatorOf();
    }
    return output_path.startsWith(folder) ? output_path.mid(folder.size()) : output_path;
}

QString RowPlanText(const RowPlan& plan, const QString& source, const RowPlanOptions& options) {
    QStringList lines;
    // An invalid size means the header gave none, so no source line is shown.
    if (plan.source_size.isValid()) {
        lines << QCoreApplication::translate("RowPlan", "Source: %1, %2")
                     .arg(PictureFormatName(plan.format), SizeText(plan.source_size));
    }
    if (plan.outcome == RowOutcome::kNotConverted) {
        lines
            << QCoreApplication::translate("RowPlan", "Will not be converted: %1").arg(plan.reason);
        return lines.join(QLatin1Char('\n'));
    }
    lines << QCoreApplication::translate("RowPlan", "Thumbnail: %1, saved as %2")
                 .arg(SizeText(plan.thumbnail_size),
                      PathInOutputFolder(OutputPath(plan, source, options), source, options));
    switch (plan.outcome) {
        case RowOutcome::kNew:
            lines << QCoreApplication::translate("RowPlan", "New thumbnail");
            break;
        case RowOutcome::kReplacesOurs:
            lines << QCoreApplication::translate("RowPlan", "Replaces our earlier thumbnail");
            break;
        case RowOutcome::kBesideUsers:
            lines << QCoreApplication::translate("RowPlan",
                                                 "Kept as \"(%1)\" beside a file of yours")
                         .arg(plan.number);
            break;
        case RowOutcome::kUpToDate:
            // Matches RowPlan::Converts: an up-to-date row is converted again only when
            // skip_up_to_date is off.
            lines << (options.skip_up_to_date
                          ? QCoreApplication::translate("RowPlan", "Up to date: left as it is")
                          : QCoreApplication::translate("RowPlan", "Up to date, made again"));
            break;
        case RowOutcome::kNotConverted:
            break;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace marrowlake
