// The window in another language: every text a person reads on it changes, the data does not,
// and the captions still fit their designed buttons.
#include <optional>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QMap>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "app/command_line.h"
#include "app/main_window.h"
#include "base/translations.h"
#include "filelist/file_list_view.h"
#include "tests/support/files.h"
#include "tests/support/started_window.h"

using namespace marrowlake;

namespace {

// objectName/what -> the text shown.
using WindowTexts = QMap<QString, QString>;

// Texts that read the same in German on purpose.
const QSet<QString> kSameInGerman = {
    // Symbols, not words: the quality help button and the folder browse button.
    QStringLiteral("PushButton8/text"),
    QStringLiteral("PushButton9/text"),
    // A number: the fixed quality in percent.
    QStringLiteral("Frame4/title"),
};

// The buttons, frame titles, option buttons, the list's header, the menus and their items, and
// the progress bar's idle text, by objectName.
WindowTexts VisibleTexts(const MainWindow& window) {
    WindowTexts texts;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->objectName().isEmpty() && !button->text().isEmpty()) {
            texts[button->objectName() + QStringLiteral("/text")] = button->text();
        }
    }
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        if (!frame->title().isEmpty()) {
            texts[frame->objectName() + QStringLiteral("/title")] = frame->title();
        }
    }
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        if (!menu->objectName().isEmpty()) {
            texts[menu->objectName() + QStringLiteral("/title")] = menu->title();
        }
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        // Separators and Qt's own unnamed actions carry no text of ours.
        if (!action->objectName().isEmpty() && !action->text().isEmpty()) {
            texts[action->objectName() + QStringLiteral("/text")] = action->text();
        }
    }
    const FileListView& list = *window.file_list();
    texts[list.objectName() + QStringLiteral("/header")] =
        list.model()->headerData(0, Qt::Horizontal).toString();
    const auto* bar = window.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    texts[bar->objectName() + QStringLiteral("/format")] = bar->format();
    return texts;
}

}  // namespace

class MainWindowLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { started_.emplace(); }
    void cleanup() { started_.reset(); }

    // Element by element, German replaces every English text, and no element is lost.
    void GermanReplacesEveryText() {
        WindowTexts english;
        english = VisibleTexts(started_->Start());
        started_->End();
        const Translations german_installed(QStringLiteral(MARROWLAKE_PROGRAM_DIR),
                                            QLocale(QLocale::German));
        QCOMPARE(german_installed.Language(), QStringLiteral("de"));
        MainWindow& window = started_->Start();
        const WindowTexts german = VisibleTexts(window);
        QCOMPARE(german.keys(), english.keys());
        // The list holds every kind of text, so a lost kind fails here, not silently.
        for (const char* key :
             {"PushButton1/text", "Frame1/title", "Option21/text", "FileMenu/title",
              "SizeBoxAction/text", "ListView1/header", "ProgressBar1/format"}) {
            QVERIFY2(english.contains(QLatin1String(key)), key);
        }

        QStringList wrong;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const bool changed = german.value(it.key()) != it.value();
            if (kSameInGerman.contains(it.key())) {
                if (changed) {
                    wrong << it.key() + QStringLiteral(": meant to stay \"") + it.value() +
                                 QStringLiteral("\", shows \"") + german.value(it.key()) + '"';
                }
            } else if (!changed) {
                wrong << it.key() + QStringLiteral(": still \"") + it.value() + '"';
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // An English or C locale, or a language without a translation, loads only the English
    // plural forms: every text of the window is exactly its source, as before translations.
    void EnglishLocalesKeepEveryText_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        // A language we have no translation for falls back to English.
        QTest::newRow("pl_PL") << QLocale(QLocale::Polish, QLocale::Poland);
    }
    void EnglishLocalesKeepEveryText() {
        QFETCH(const QLocale, locale);
        WindowTexts source;
        source = VisibleTexts(started_->Start());
        started_->End();
        const Translations installed(QStringLiteral(MARROWLAKE_PROGRAM_DIR), locale);
        QVERIFY(installed.Language().isEmpty());
        MainWindow& window = started_->Start();
        QCOMPARE(VisibleTexts(window), source);
        QCOMPARE(source.value(QStringLiteral("PushButton2/text")),
                 QStringLiteral("Start Converting"));
    }

    // The Keyboard Shortcuts box names keys as the desktop does in that language, and the
    // menus' keys as their German mnemonics give them.
    void GermanShortcutsBox() {
        const Translations german_installed(QStringLiteral(MARROWLAKE_PROGRAM_DIR),
                                            QLocale(QLocale::German));
        MainWindow& window = started_->Start();
        window.findChild<QAction*>(QStringLiteral("KeyboardShortcutsAction"))->trigger();
        QCOMPARE(started_->toolkit().messages.size(), 1);
        const Toolkit::Message& keys = started_->toolkit().messages.first();
        QCOMPARE(keys.title, QStringLiteral("Tastenkombinationen"));
        for (const char* line :
             {"Strg+O: JPG-Dateien hinzufügen", "Strg+Return: Umwandlung starten",
              "Strg+Q: Beenden", "Esc: Nach den gerade umgewandelten Dateien anhalten",
              "Entf: Die ausgewählte Datei", "Alt+D, Alt+B, Alt+O, Alt+H: Das Menü",
              "Links, Rechts, Bild aufwärts, Bild abwärts: ", "Tab, Umschalt+Tab: "}) {
            QVERIFY2(keys.text.contains(QString::fromUtf8(line)), line);
        }
    }

    // A report's description and the About box are German; the report's location line and
    // step, the file's name and the versions are data and stay as they are.
    void GermanBoxesKeepTheirData() {
        const QString pointer_file = QDir(started_->program_folder()).filePath("HAND-M.CUR");
        QVERIFY(WriteFile(pointer_file, "not a cursor"));
        const Translations german_installed(QStringLiteral(MARROWLAKE_PROGRAM_DIR),
                                            QLocale(QLocale::German));
        MainWindow& window = started_->Start();
        QCOMPARE(started_->toolkit().messages.size(), 1);
        const QStringList report =
            started_->toolkit().messages.first().text.split(QLatin1Char('\n'));
        QCOMPARE(report.value(0),
                 QString::fromUtf8("Ungültiges Bild: ") + QDir::toNativeSeparators(pointer_file));
        QCOMPARE(report.value(1),
                 QStringLiteral("in Corvandel2021/08/31.Form1.Form_Load at line 106"));

        window.findChild<QAction*>(QStringLiteral("AboutAction"))->trigger();
        const Toolkit::Message& about = started_->toolkit().messages.last();
        QCOMPARE(about.title, QString::fromUtf8("Über Marrowlake Imaging"));
        QVERIFY2(about.text.startsWith(VersionText() + QStringLiteral("\nWandelt ")),
                 qPrintable(about.text));
        const QString version = VersionText().section(QLatin1Char(' '), -1);
        QVERIFY2(about.text.contains(QStringLiteral("thumbnailer ") + version + '\n'),
                 qPrintable(about.text));
        QVERIFY(about.text.contains(QStringLiteral("\nKonverter: ")));
    }

    // Every button's caption fits the room its designed rectangle leaves for text.
    void CaptionsFitTheirButtons_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English);
        QTest::newRow("German") << QLocale(QLocale::German);
        QTest::newRow("French") << QLocale(QLocale::French);
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish);
    }
    void CaptionsFitTheirButtons() {
        QFETCH(QLocale, locale);
        const Translations installed(QStringLiteral(MARROWLAKE_PROGRAM_DIR), locale);
        MainWindow& window = started_->Start();
        int checked = 0;
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            const bool push = qobject_cast<const QPushButton*>(button) != nullptr;
            if (!push && qobject_cast<const QRadioButton*>(button) == nullptr) {
                continue;
            }
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room = button->style()->subElementRect(
                push ? QStyle::SE_PushButtonContents : QStyle::SE_RadioButtonContents, &option,
                button);
            const QString caption = QString(button->text()).remove(QLatin1Char('&'));
            const int needed = button->fontMetrics().horizontalAdvance(caption);
            QVERIFY2(needed <= room.width(),
                     qPrintable(caption + QStringLiteral(" needs ") + QString::number(needed) +
                                QStringLiteral(" px of ") + QString::number(room.width())));
            ++checked;
        }
        QCOMPARE(checked, 11);
    }

  private:
    std::optional<StartedWindow> started_;
};

QTEST_MAIN(MainWindowLanguageTest)
#include "main_window_language_test.moc"
