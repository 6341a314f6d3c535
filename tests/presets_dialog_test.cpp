// Options > Presets through its widgets: ticking, changing, adding, renaming and removing
// presets reaches the real settings store at once; names, confirmations and folders go through
// the scripted toolkit; entries of the store left out are shown without a box.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include "base/presets.h"
#include "base/settings.h"
#include "options/presets_dialog.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

namespace {

// Collects the names in the order ReadPresets returns them, so comparing against a data row's list
// also checks that the order is kept.
QStringList StoredNames() {
    QStringList names;
    for (const Preset& preset : ReadPresets().presets) {
        names << preset.name;
    }
    return names;
}

}  // namespace

// Every test builds a fresh store and dialog in init, then reads the store back through
// ReadPresets straight after each widget action, which proves that edits are saved at once and not
// when the dialog closes.
class PresetsDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls this before each test function. The store is cleared first so that the dialog
    // built afterwards shows the three starting presets. The toolkit is made before the dialog
    // because the dialog is given a reference to it.
    void init() {
        ClearSettingsStore();
        toolkit_ = std::make_unique<ScriptedToolkit>();
        dialog_ = std::make_unique<PresetsDialog>(nullptr, *toolkit_);
        dialog_->show();
    }
    // Only the dialog is reset here, because the next init replaces toolkit_ first, and the old
    // dialog must not outlive the toolkit it refers to.
    void cleanup() { dialog_.reset(); }

    // Row 1 is E-mail, so ticking it leaves exactly one ticked preset in the store. Selecting row
    // 2 (Thumbnails) then routes the format, size-cap and smart-detect widgets to that preset, and
    // format index 1 is read back as kWebp.
    void TickingAndChangingStoreAtOnce() {
        QCOMPARE(List()->count(), 3);
        List()->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(TickedPresets(ReadPresets().presets).size(), 1);
        QCOMPARE(TickedPresets(ReadPresets().presets)[0].name, QStringLiteral("E-mail"));
        List()->setCurrentRow(2);
        Find<QComboBox>("PresetFormat")->setCurrentIndex(1);
        Find<QSpinBox>("PresetMaxKb")->setValue(40);
        Find<QCheckBox>("PresetSmartDetect")->setChecked(true);
        const Preset thumbnails = ReadPresets().presets[2];
        QCOMPARE(thumbnails.format, OutputFormat::kWebp);
        QCOMPARE(thumbnails.max_kb, 40);
        QVERIFY(thumbnails.smart_detect);
        QVERIFY(!Find<QSpinBox>("PresetQuality")->isEnabled());
        QVERIFY(!Find<QSpinBox>("PresetLongEdge")->isVisible());  // a box preset
        QVERIFY(Find<QSpinBox>("PresetBoxWidth")->isVisible());
        // An empty message list shows that none of these edits was refused and that no save
        // failed.
        QVERIFY(toolkit_->messages.isEmpty());
    }

    // A folder not yet named is not stored; the reason shows until it is named.
    void HalfEditedPresetWaitsForItsFolder() {
        // The first row, Web, is the preset in view. Choosing a folder before one is named leaves
        // the stored place as it was and fills the problem label.
        Find<QRadioButton>("PresetInFolder")->click();
        QCOMPARE(ReadPresets().presets[0].place, OutputPlace::Subfolder);
        QVERIFY(!Find<QLabel>("PresetEditProblem")->text().isEmpty());
        // The browse button takes its answer from folder_answers, so the answer is queued before
        // the click. The space in the path checks that the folder is stored exactly as chosen.
        toolkit_->folder_answers.enqueue(QStringLiteral("/srv/web out"));
        Find<QPushButton>("PresetBrowse")->click();
        const Preset web = ReadPresets().presets[0];
        QCOMPARE(web.place, OutputPlace::Folder);
        QCOMPARE(web.folder, QStringLiteral("/srv/web out"));
        QVERIFY(Find<QLabel>("PresetEditProblem")->text().isEmpty());
    }

    // Each row gives the button to click, the text the name prompt returns, the expected stored
    // names afterwards, and whether a refusal message is shown. " Print " is stored trimmed. An
    // empty answer is a cancel, so nothing changes and no message appears. "web" clashes with
    // "Web" regardless of case. Renames apply to the current row, Web, which may take its own name
    // in capitals but not "e-mail".
    void AddingAndRenaming_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("refused");
        const QStringList starting = {"Web", "E-mail", "Thumbnails"};
        QTest::newRow("add") << "PresetAdd"
                             << " Print " << starting + QStringList{"Print"} << false;
        QTest::newRow("add, cancelled") << "PresetAdd"
                                        << "" << starting << false;
        QTest::newRow("add, name taken") << "PresetAdd"
                                         << "web" << starting << true;
        QTest::newRow("rename") << "PresetRename"
                                << "Social" << QStringList{"Social", "E-mail", "Thumbnails"}
                                << false;
        QTest::newRow("rename, own name in capitals")
            << "PresetRename"
            << "WEB" << QStringList{"WEB", "E-mail", "Thumbnails"} << false;
        QTest::newRow("rename, name taken") << "PresetRename"
                                            << "e-mail" << starting << true;
    }
    // Every row answers exactly one prompt, and a refused name shows exactly one message. After
    // that, the stored names must match the row in order.
    void AddingAndRenaming() {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        QFETCH(bool, refused);
        toolkit_->prompt_answers.enqueue(typed);
        Find<QPushButton>(button)->click();
        QCOMPARE(toolkit_->prompts.size(), 1);
        QCOMPARE(toolkit_->messages.size(), refused ? 1 : 0);
        QCOMPARE(StoredNames(), names);
        // Refused and cancelled rows leave the starting presets untouched, so nothing more is left
        // to check.
        if (refused || typed.isEmpty()) {
            return;
        }
        const QList<Preset> presets = ReadPresets().presets;
        if (button == QLatin1String("PresetAdd")) {
            // A copy of the preset in view, into a sub-folder of its own, not ticked.
            Preset expected = presets[0];
            expected.name = QStringLiteral("Print");
            expected.subfolder = QStringLiteral("Print");
            QCOMPARE(presets.last(), expected);
            // The new preset is appended after the three starting ones and becomes the selected
            // row.
            QCOMPARE(List()->currentRow(), 3);
        } else {
            // Outputs already written stay where the next ones go.
            QCOMPARE(presets[0].subfolder, QStringLiteral("Web"));
            // The list item shows the new name at once, without the list being reloaded.
            QCOMPARE(List()->item(0)->text(), names[0]);
        }
    }

    // The first answer, No, leaves all three presets in place and shows that the question offered
    // Yes and No. Each later click needs its own queued Yes, and each one removes the current row
    // until none is left.
    void RemovingAsksFirst() {
        toolkit_->message_answers.enqueue(Toolkit::Answer::No);
        Find<QPushButton>("PresetRemove")->click();
        QCOMPARE(List()->count(), 3);
        QCOMPARE(toolkit_->messages.last().buttons, Toolkit::Buttons::YesNo);
        for (int i = 0; i < 3; ++i) {
            toolkit_->message_answers.enqueue(Toolkit::Answer::Yes);
            Find<QPushButton>("PresetRemove")->click();
        }
        QCOMPARE(List()->count(), 0);
        QVERIFY(!Find<QPushButton>("PresetRemove")->isEnabled());
        // None left is what the user chose, not an empty store: the starting ones stay away.
        dialog_->ShowStoredPresets();
        // ShowStoredPresets reads the store again. An empty list that was saved stays empty, as
        // RemovingEveryPresetIsKept in the store tests also shows.
        QCOMPARE(List()->count(), 0);
    }

    // Entries that cannot be used are named above the list; no box interrupts anyone.
    void StoredProblemsShownWithoutABox() {
        {
            // The QSettings object lives in an inner block so that it is destroyed, and its writes
            // reach the store, before the dialog reads. Entry 1 is usable, while entry 2 has a
            // word where Quality expects a number.
            QSettings store(kSettingsOrganization, kSettingsApplication);
            store.setValue("Presets/1/Name", "Good");
            store.setValue("Presets/1/Subfolder", "good");
            store.setValue("Presets/2/Name", "Bad");
            store.setValue("Presets/2/Quality", "best");
        }
        dialog_->ShowStoredPresets();
        // Only "Good" is listed. The bad entry is named in the label, with its value in curly
        // quotes, instead of in a message box.
        QCOMPARE(List()->count(), 1);
        const QLabel* problems = Find<QLabel>("PresetStoredProblems");
        QVERIFY(problems->isVisible());
        QVERIFY2(problems->text().contains(QStringLiteral("“best”")), qPrintable(problems->text()));
        QVERIFY(toolkit_->messages.isEmpty());
    }

    void UnwritableStoreIsSaid() {
        // While unwritable exists, the save that ticking triggers fails, and the failure is
        // reported in one message that names the presets.
        const UnwritableStore unwritable;
        List()->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(toolkit_->messages.size(), 1);
        QVERIFY(toolkit_->messages[0].text.contains(QLatin1String("Presets")));
    }

  private:
    // Looks up a child of the dialog by object name. qFatal ends the run with the missing name
    // instead of returning null, so a renamed widget is reported by name rather than crashing
    // later.
    template <typename Widget>
    Widget* Find(const QString& name) const {
        auto* widget = dialog_->findChild<Widget*>(name);
        if (widget == nullptr) {
            qFatal("no widget %s", qPrintable(name));
        }
        return widget;
    }
    QListWidget* List() const { return Find<QListWidget>(QStringLiteral("PresetList")); }

    // Declared before dialog_, so at destruction the dialog goes first and never outlives the
    // toolkit it refers to.
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<PresetsDialog> dialog_;
};

// QTEST_MAIN creates a QApplication, which the widgets under test need.
QTEST_MAIN(PresetsDialogTest)
#include "presets_dialog_test.moc"
