/*
 * Turns presets into the text fields of a stored PresetEntry and back, and checks whether a preset
 * can be used. ReadPresets takes the entries from ReadPresetEntries and builds each one with
 * PresetOf over the struct's defaults. It keeps an entry only when PresetOf names no problem, and
 * it passes the presets kept so far, so the later of two entries with the same name is the one
 * left out. SavePresets writes every field of each preset through EntryOf. The word tables serve
 * both directions, so any word WordOf writes is one that ValueOf accepts.
 */
#include "base/presets.h"

#include <functional>
#include <optional>

#include <QCoreApplication>

#include "base/settings.h"

namespace marrowlake {

namespace {

// Wraps text in typographic double quotes for the messages; empty text gives only the two marks.
QString Quoted(const QString& text) {
    return QStringLiteral("“") + text + QStringLiteral("”");
}

// Each size mode with the word stored for it; WordOf and ValueOf both read this table, so a mode
// left out of it would be written as empty text that ValueOf then refuses.
constexpr std::pair<SizeMode, const char*> kSizeModeWords[] = {
    {SizeMode::Percent, "percent"}, {SizeMode::LongEdge, "long-edge"}, {SizeMode::Box, "box"}};
constexpr std::pair<OutputPlace, const char*> kPlaceWords[] = {
    {OutputPlace::Folder, "folder"}, {OutputPlace::Subfolder, "subfolder"}};

// A linear search of the table; a value that is not in it gives empty text.
template <typename Value, std::size_t n>
QString WordOf(Value value, const std::pair<Value, const char*> (&words)[n]) {
    for (const auto& [each, word] : words) {
        if (each == value) {
            return QLatin1String(word);
        }
    }
    return {};
}

// Trims the text and ignores letter case, so " Long-Edge " reads as SizeMode::LongEdge; nothing
// for any other text, which EntryReader records as the bad field.
template <typename Value, std::size_t n>
std::optional<Value> ValueOf(const QString& text, const std::pair<Value, const char*> (&words)[n]) {
    for (const auto& [value, word] : words) {
        if (text.trimmed().compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

// Compares against MetadataModeText of each mode, the same text EntryOf writes, after trimming and
// ignoring case.
std::optional<MetadataMode> MetadataOf(const QString& text) {
    for (const contract::MetadataWord& word : contract::MetadataWords()) {
        if (text.trimmed().compare(MetadataModeText(word.mode), Qt::CaseInsensitive) == 0) {
            return word.mode;
        }
    }
    return std::nullopt;
}

// Returns a parser that accepts ToWholeNumber's result only within lowest..highest inclusive; the
// rounding comes first, so with 1..100 "100.4" gives 100, while "100.6" rounds to 101 and "0.5"
// rounds to 0, and both are refused.
std::function<std::optional<int>(const QString&)> WholeNumberIn(int lowest, int highest) {
    return [lowest, highest](const QString& text) -> std::optional<int> {
        const std::optional<int> number = ToWholeNumber(text);
        if (number && *number >= lowest && *number <= highest) {
            return number;
        }
        return std::nullopt;
    };
}

// Reads the fields of one stored entry over the defaults of a Preset; the first field that is
// present and does not read is named in *problem.
class EntryReader {
  public:
    // Holds a reference, so the entry must outlive the reader; PresetOf keeps both within one
    // call.
    explicit EntryReader(const PresetEntry& entry) : entry_(entry) {}

    // A field absent from the entry leaves value at its default. Once one field has failed, later
    // fields are not parsed at all, so BadField names the first failure in call order, and a
    // failed field leaves its value untouched.
    template <typename Value, typename Parse>
    void Read(PresetField field, Value& value, Parse parse) {
        const auto found = entry_.fields.constFind(field);
        if (found == entry_.fields.cend() || !bad_field_.isEmpty()) {
            return;
        }
        if (const auto parsed = parse(*found)) {
            value = *parsed;
        } else {
            bad_field_ = PresetFieldName(field);
            bad_text_ = *found;
        }
    }
    // Any text is accepted as it stands, untrimmed, so a text field never fails to read.
    void ReadText(PresetField field, QString& value) {
        Read(field, value, [](const QString& text) { return std::optional<QString>(text); });
    }

    const QString& BadField() const { return bad_field_; }
    const QString& BadText() const { return bad_text_; }

  private:
    const PresetEntry& entry_;
    QString bad_field_;
    QString bad_text_;
};

// The preset a stored entry holds, or why it cannot be used.
Preset PresetOf(const PresetEntry& entry, const QList<Preset>& earlier, QString& problem) {
    // Starts from the struct's defaults, so a field missing from the entry keeps its default
    // value.
    Preset preset;
    EntryReader reader(entry);
    // The order of these calls decides which field is reported when several do not read.
    reader.ReadText(PresetField::Name, preset.name);
    reader.Read(PresetField::Ticked, preset.ticked, ToBoolean);
    reader.Read(PresetField::SizeMode, preset.size_mode,
                [](const QString& text) { return ValueOf(text, kSizeModeWords); });
    reader.Read(PresetField::SizePercent, preset.size_percent, WholeNumberIn(1, 100));
    reader.Read(PresetField::LongEdge, preset.long_edge, WholeNumberIn(1, kMaxPixelOption));
    reader.Read(PresetField::BoxWidth, preset.box_width, WholeNumberIn(1, kMaxPixelOption));
    reader.Read(PresetField::BoxHeight, preset.box_height, WholeNumberIn(1, kMaxPixelOption));
    reader.Read(PresetField::SmartDetect, preset.smart_detect, ToBoolean);
    reader.Read(PresetField::Quality, preset.quality, WholeNumberIn(1, 100));
    reader.Read(PresetField::Format, preset.format, ParseOutputFormat);
    // MaxKb alone starts at 0, which means no cap, and goes up to kMaxPresetKb.
    reader.Read(PresetField::MaxKb, preset.max_kb, WholeNumberIn(0, kMaxPresetKb));
    reader.Read(PresetField::Metadata, preset.metadata, MetadataOf);
    reader.Read(PresetField::KeepFileDates, preset.keep_file_dates, ToBoolean);
    reader.Read(PresetField::Place, preset.place,
                [](const QString& text) { return ValueOf(text, kPlaceWords); });
    reader.ReadText(PresetField::Folder, preset.folder);
    reader.ReadText(PresetField::Subfolder, preset.subfolder);
    // A missing name is reported before any unreadable field, and with the entry's label alone,
    // since there is no name to quote.
    if (preset.name.trimmed().isEmpty()) {
        problem = QCoreApplication::translate("Presets", "Preset %1 has no name.").arg(entry.label);
        return preset;
    }
    // For example, label "3" and name Web give: 3 (“Web”).
    const QString which =
        entry.label + QStringLiteral(" (") + Quoted(preset.name) + QStringLiteral(")");
    // At most one problem per entry, checked in this order: an unreadable field, a name already
    // taken, then PresetProblem. Index -1 compares the name with every preset kept earlier.
    if (!reader.BadField().isEmpty()) {
        problem = QCoreApplication::translate("Presets", "Preset %1: its %2 %3 cannot be read.")
                      .arg(which, reader.BadField(), Quoted(reader.BadText()));
    } else if (!PresetNameProblem(earlier, -1, preset.name).isEmpty()) {
        problem =
            QCoreApplication::translate("Presets", "Preset %1: an earlier preset has this name.")
                .arg(which);
    } else if (const QString unusable = PresetProblem(preset); !unusable.isEmpty()) {
        problem = QCoreApplication::translate("Presets", "Preset %1: %2").arg(which, unusable);
    }
    // The preset is returned even when problem is set; the caller decides by problem alone.
    return preset;
}

// Writes every field, including those that the chosen size mode or place does not use, so for
// example the folder is kept while place is Subfolder.
PresetEntry EntryOf(const Preset& preset) {
    PresetEntry entry;
    auto& fields = entry.fields;
    fields.insert(PresetField::Name, preset.name);
    fields.insert(PresetField::Ticked, BooleanText(preset.ticked));
    fields.insert(PresetField::SizeMode, WordOf(preset.size_mode, kSizeModeWords));
    fields.insert(PresetField::SizePercent, WholeNumberText(preset.size_percent));
    fields.insert(PresetField::LongEdge, WholeNumberText(preset.long_edge));
    fields.insert(PresetField::BoxWidth, WholeNumberText(preset.box_width));
    fields.insert(PresetField::BoxHeight, WholeNumberText(preset.box_height));
    fields.insert(PresetField::SmartDetect, BooleanText(preset.smart_detect));
    fields.insert(PresetField::Quality, WholeNumberText(preset.quality));
    fields.insert(PresetField::Format, OutputFormatWord(preset.format));
    fields.insert(PresetField::MaxKb, WholeNumberText(preset.max_kb));
    fields.insert(PresetField::Metadata, MetadataModeText(preset.metadata));
    fields.insert(PresetField::KeepFileDates, BooleanText(preset.keep_file_dates));
    fields.insert(PresetField::Place, WordOf(preset.place, kPlaceWords));
    fields.insert(PresetField::Folder, preset.folder);
    fields.insert(PresetField::Subfolder, preset.subfolder);
    return entry;
}

}  // namespace

// Every field not set below keeps the struct's default, so none of these is ticked, and E-mail and
// Thumbnails keep MetadataMode::kProfile.
QList<Preset> StartingPresets() {
    // For sharing on the web: large enough for a full-screen view, and no location given away.
    Preset web;
    web.name = QCoreApplication::translate("Presets", "Web");
    web.size_mode = SizeMode::LongEdge;
    web.long_edge = 1600;
    web.quality = 82;
    web.metadata = MetadataMode::kNoLocation;
    // Small enough that a dozen fit in one message.
    Preset mail;
    mail.name = QCoreApplication::translate("Presets", "E-mail");
    mail.size_mode = SizeMode::LongEdge;
    mail.long_edge = 1024;
    mail.quality = 75;
    Preset thumbnails;
    thumbnails.name = QCoreApplication::translate("Presets", "Thumbnails");
    thumbnails.size_mode = SizeMode::Box;
    thumbnails.box_width = 200;
    thumbnails.box_height = 200;
    thumbnails.quality = 80;
    QList<Preset> presets = {web, mail, thumbnails};
    // Each sub-folder takes the translated name, so it follows the user's language.
    for (Preset& preset : presets) {
        preset.place = OutputPlace::Subfolder;
        preset.subfolder = preset.name;
    }
    return presets;
}

// Checks only the text the chosen place uses: with Folder, the subfolder text is never looked at,
// and a folder only has to be non-blank, not to exist.
QString PresetProblem(const Preset& preset) {
    if (preset.name.trimmed().isEmpty()) {
        return QCoreApplication::translate("Presets", "A preset needs a name.");
    }
    if (preset.place == OutputPlace::Folder) {
        if (preset.folder.trimmed().isEmpty()) {
            return QCoreApplication::translate("Presets", "No folder is chosen for its outputs.");
        }
        return {};
    }
    const QString name = preset.subfolder;
    if (name.trimmed().isEmpty()) {
        return QCoreApplication::translate("Presets", "No sub-folder is named for its outputs.");
    }
    // One folder beside each original: never a path that leads elsewhere.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String(".") || name == QLatin1String("..")) {
        return QCoreApplication::translate(
                   "Presets", "%1 is not a folder name: it must not hold / or \\, nor be . or ..")
            .arg(Quoted(name));
    }
    return {};
}

// index is the preset being renamed, which is skipped so it may keep its own name; -1 matches no
// index, so every preset is compared. Both names are trimmed and letter case is ignored, so "web "
// clashes with "Web", and the message quotes the other preset's name as it is stored.
QString PresetNameProblem(const QList<Preset>& presets, qsizetype index, const QString& name) {
    if (name.trimmed().isEmpty()) {
        return QCoreApplication::translate("Presets", "A preset needs a name.");
    }
    for (qsizetype i = 0; i < presets.size(); ++i) {
        if (i != index &&
            presets[i].name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            return QCoreApplication::translate("Presets", "There is a preset named %1 already.")
                .arg(Quoted(presets[i].name));
        }
    }
    return {};
}

// Tries the trimmed name first, then adds numbers from 2: with "Web" and "Web (2)" taken, it gives
// "Web (3)". The loop ends because there are only so many presets.
QString FreePresetName(const QList<Preset>& presets, const QString& wanted) {
    QString name = wanted.trimmed();
    for (int number = 2; !PresetNameProblem(presets, -1, name).isEmpty(); ++number) {
        name = wanted.trimmed() + QStringLiteral(" (%1)").arg(number);
    }
    return name;
}

// No stored presets at all gives the starting presets; a stored empty list gives no presets, and
// there are no problems in either case.
StoredPresets ReadPresets() {
    const std::optional<QList<PresetEntry>> entries = ReadPresetEntries();
    if (!entries) {
        return {StartingPresets(), {}};
    }
    StoredPresets stored;
    for (const PresetEntry& entry : *entries) {
        QString problem;
        const Preset preset = PresetOf(entry, stored.presets, problem);
        if (problem.isEmpty()) {
            stored.presets.append(preset);
        } else {
            stored.problems.append(problem);
        }
    }
    return stored;
}

// Builds every entry first, then hands them all to SavePresetEntries at once; its result is the
// answer.
bool SavePresets(const QList<Preset>& presets) {
    QList<PresetEntry> entries;
    entries.reserve(presets.size());
    for (const Preset& preset : presets) {
        entries.append(EntryOf(preset));
    }
    return SavePresetEntries(entries);
}

QString PresetProblemsMessage(const QStringList& problems) {
    if (problems.isEmpty()) {
        return {};
    }
    // A plain int for lupdate, which misses a call whose count holds a cast.
    const auto count = static_cast<int>(problems.size());
    // The count picks the plural form, and each problem follows on its own line.
    return QCoreApplication::translate(
               "Presets", "%n preset(s) in the settings could not be read and were left out.",
               nullptr, count) +
           QLatin1Char('\n') + problems.join(QLatin1Char('\n'));
}

// Copies the ticked presets in their order; the list passed in is left unchanged.
QList<Preset> TickedPresets(const QList<Preset>& presets) {
    QList<Preset> ticked;
    for (const Preset& preset : presets) {
        if (preset.ticked) {
            ticked.append(preset);
        }
    }
    return ticked;
}

}  // namespace marrowlake
