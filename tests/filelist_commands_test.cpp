// Tests of the click handlers that fill and empty the file list, answered by a scripted
// toolkit: add by dialog, add a folder, clear, load the samples; their texts in other languages.
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "base/busy_flag.h"
#include "base/settings.h"
#include "base/translations.h"
#include "filelist/file_list_view.h"
#include "filelist/list_commands.h"
#include "filelist/samples.h"
#include "filelist/start_arguments.h"
#include "tests/support/files.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

namespace {

// A tree with every kind of name the folder command tells apart.
QString MakeTree(const QTemporaryDir& dir) {
    // The tree mixes names the folder command treats differently: numbers that need natural order
    // (a2, a10), an upper-case extension, a leading and a trailing tilde, a hidden file, a double
    // dot, a non-picture, a sub-folder and a hidden folder. The expected lists in
    // AddFolderPatterns never contain "~temp.jpg", ".hidden.jpg" or anything under ".cache".
    QString root = dir.path() + "/pics";  // not const: returned by moving
    for (const char* file : {"a.jpg", "a10.jpg", "a2.png", "B.JPG", "c.webp", "d.gif", "~temp.jpg",
                             "photo~.jpg", ".hidden.jpg", "x..jpg", "notes.txt", "sub/c.jpg",
                             "sub/e.WebP", ".cache/d.jpg", ".cache/f.png"}) {
        MakeFile(root + QLatin1Char('/') + QLatin1String(file));
    }
    return root;
}

}  // namespace

// Each test builds its own ScriptedToolkit, BusyFlag and FileListView, queues the toolkit's
// replies before calling a command, then checks what the command asked and what the list holds.
class ListCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    // This runs before every test function. Without it, a remembered extension or folder saved by
    // one test would preset the prompt or dialog of the next.
    void init() { ClearSettingsStore(); }
    void AddFilesByDialog_data();
    void AddFilesByDialog();
    void AddFolderPatterns_data();
    void AddFolderPatterns();
    void AddFolderAsksAndRemembers();
    void AddFolderCancelled();
    void AddFolderIsBusyWhileScanning();
    void LoadSampleFilesAddsOnceAndOffersTheFolder();
    void GermanTexts();
    void FilterPatternsStayInEveryLanguage_data();
    void FilterPatternsStayInEveryLanguage();
};

// "chosen" is what the scripted open-file dialog returns; "entries" is what the list must show
// afterwards.
void ListCommandsTest::AddFilesByDialog_data() {
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("entries");
    // An empty answer stands for a cancelled dialog and must add nothing.
    QTest::newRow("cancel") << QStringList() << QStringList();
    // A single chosen file is added exactly as the dialog gave it, so its doubled leading
    // separator stays.
    QTest::newRow("one file as returned") << QStringList{"//a.jpg"} << QStringList{"//a.jpg"};
    // With several files, doubled separators are collapsed ("//c.jpg" becomes "/c.jpg",
    // "/pics//a.JPG" becomes "/pics/a.JPG"), while letter case and the dialog's order stay as they
    // are.
    QTest::newRow("several, separators collapsed")
        << QStringList{"//c.jpg", "/pics//a.JPG", "/pics/b.jpg"}
        << QStringList{"/c.jpg", "/pics/a.JPG", "/pics/b.jpg"};
    // Duplicates are not removed: the same path chosen twice gives two entries.
    QTest::newRow("the same file twice")
        << QStringList{"/a.jpg", "/a.jpg"} << QStringList{"/a.jpg", "/a.jpg"};
}

void ListCommandsTest::AddFilesByDialog() {
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, entries);
    ScriptedToolkit toolkit;
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    // The answer has to be queued before the call, because the command takes its reply from this
    // queue when it opens the dialog.
    toolkit.open_file_answers.enqueue(chosen);
    ::AddFilesByDialog(toolkit, list);
    QCOMPARE(list.Texts(), entries);
    // Exactly one dialog is opened per press, including when it is cancelled.
    QCOMPARE(toolkit.file_dialogs.size(), 1);
    QCOMPARE(toolkit.file_dialogs[0].title_or_prompt,
             QStringLiteral("Add File(s) - Hold Ctrl to select multiple files"));
    // The specified filter first, then every kind of picture the converter reads.
    QCOMPARE(toolkit.file_dialogs[0].filter_or_start,
             QStringLiteral("All JPEG (*.jpg *.JPG);;"
                            "Pictures (*.jpg *.jpeg *.jpe *.jfif *.png *.webp)"));
    // No message box follows, not even after a cancel.
    QVERIFY(toolkit.messages.isEmpty());
}

// The expected lists are in natural order within a folder, with the chosen folder's own files
// before those of its sub-folders: a2 comes before a10, and B.JPG sorts among the lower-case
// names.
void ListCommandsTest::AddFolderPatterns_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("found");  // relative to the chosen folder
    const QStringList every_picture = {"a.jpg",      "a2.png", "a10.jpg",   "B.JPG",     "c.webp",
                                       "photo~.jpg", "x..jpg", "sub/c.jpg", "sub/e.WebP"};
    QTest::newRow("jpg, any case")
        << "jpg" << QStringList{"a.jpg", "a10.jpg", "B.JPG", "photo~.jpg", "x..jpg", "sub/c.jpg"};
    // "*" also takes files with other extensions (d.gif, notes.txt), but the tilde-first file, the
    // hidden file and the hidden folder stay out.
    QTest::newRow("star is every file")
        << "*"
        << QStringList{"a.jpg",     "a2.png",     "a10.jpg", "B.JPG",     "c.webp",    "d.gif",
                       "notes.txt", "photo~.jpg", "x..jpg",  "sub/c.jpg", "sub/e.WebP"};
    // ".jpg" is used as typed, so only "x..jpg" matches, because that name has a dot before
    // ".jpg".
    QTest::newRow("leading dot used as typed") << ".jpg" << QStringList{"x..jpg"};
    // The trailing space is kept in the single extension, so no name matches.
    QTest::newRow("one extension and a space, used as typed") << "png " << QStringList{};
    QTest::newRow("nothing matches") << "tif" << QStringList{};
    // Spaces and commas both separate several extensions, and either form finds the same files.
    QTest::newRow("several, spaces") << "jpg png webp" << every_picture;
    QTest::newRow("several, commas") << "webp,png, jpg" << every_picture;
    // "JPG" and "jpg" both match the same files regardless of case, yet each file is added only
    // once.
    QTest::newRow("a file matching twice comes once")
        << "JPG jpg"
        << QStringList{"a.jpg", "a10.jpg", "B.JPG", "photo~.jpg", "x..jpg", "sub/c.jpg"};
}

void ListCommandsTest::AddFolderPatterns() {
    QFETCH(QString, extension);
    QFETCH(QStringList, found);
    QTemporaryDir dir;
    const QString root = MakeTree(dir);
    ScriptedToolkit toolkit;
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    // The prompt and the folder dialog read from separate queues. The command asks for the
    // extension first and only then opens the folder dialog.
    toolkit.prompt_answers.enqueue(extension);
    toolkit.folder_answers.enqueue(root);
    AddFolder(toolkit, list);
    QStringList expected;
    for (const QString& name : found) {
        // The list holds full paths, so each relative name is joined to the chosen root.
        expected.append(root + QLatin1Char('/') + name);
    }
    QCOMPARE(list.Texts(), expected);
    QVERIFY(toolkit.messages.isEmpty());
    // The setting keeps the reply exactly as typed, including a trailing space such as "png ".
    QCOMPARE(GetSetting(SettingKey::ExtensionAdded), extension);  // the reply as typed
}

void ListCommandsTest::AddFolderAsksAndRemembers() {
    QTemporaryDir dir;
    const QString root = MakeTree(dir);
    ScriptedToolkit toolkit;
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    // A second reply is queued for the second press below, which asks again.
    toolkit.prompt_answers << "jpg"
                           << "jpg";
    toolkit.folder_answers << root << root;
    AddFolder(toolkit, list);
    QCOMPARE(toolkit.prompts.size(), 1);
    QCOMPARE(toolkit.prompts[0].prompt,
             QStringLiteral("Enter file extension to load:\n\n(* for all files, txt for all txt "
                            "files, doc for all doc files, etc.)"));
    // With the store cleared, the prompt is preset to "jpg".
    QCOMPARE(toolkit.prompts[0].preset, QStringLiteral("jpg"));
    QCOMPARE(toolkit.folder_dialogs[0].title_or_prompt, QStringLiteral("Please select folder:"));
    // No folder is remembered yet, so the first folder dialog has no start folder.
    QCOMPARE(toolkit.folder_dialogs[0].filter_or_start, QString());
    // The chosen folder is saved so that the next folder dialog can open there.
    QCOMPARE(GetSetting(SettingKey::LastFolderAdded), root);

    // A second press opens where the first ended and lists every file again.
    const int first_count = list.Count();
    AddFolder(toolkit, list);
    QCOMPARE(toolkit.folder_dialogs[1].filter_or_start, root);
    // Entries already in the list are not checked: the second run appends the same paths in the
    // same order, doubling the count (6 to 12 with "jpg").
    QCOMPARE(list.Count(), 2 * first_count);
    QCOMPARE(list.Texts().mid(first_count), list.Texts().mid(0, first_count));
}

void ListCommandsTest::AddFolderCancelled() {
    ScriptedToolkit toolkit;
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    // These saved values must preset the prompt, and the folder value must survive a cancel.
    QVERIFY(SaveSetting(SettingKey::ExtensionAdded, "png"));
    QVERIFY(SaveSetting(SettingKey::LastFolderAdded, "/kept"));

    toolkit.prompt_answers.enqueue(QString());  // cancel or empty reply: stop at once
    AddFolder(toolkit, list);
    // The prompt's preset is the saved extension rather than the default.
    QCOMPARE(toolkit.prompts[0].preset, QStringLiteral("png"));
    // An empty reply ends the command before any folder dialog opens.
    QVERIFY(toolkit.folder_dialogs.isEmpty());

    toolkit.prompt_answers.enqueue("tif");  // the folder dialog cancelled
    AddFolder(toolkit, list);
    // The extension is saved as soon as it is answered, even though the folder dialog is then
    // cancelled.
    QCOMPARE(GetSetting(SettingKey::ExtensionAdded), QStringLiteral("tif"));
    // A cancelled folder dialog leaves the remembered folder untouched.
    QCOMPARE(GetSetting(SettingKey::LastFolderAdded), QStringLiteral("/kept"));
    QCOMPARE(list.Count(), 0);
    // The mouse pointer is back to the default after a cancel.
    QCOMPARE(toolkit.CurrentPointer(), Toolkit::Pointer::Default);
    QVERIFY(toolkit.messages.isEmpty());
}

void ListCommandsTest::AddFolderIsBusyWhileScanning() {
    QTemporaryDir dir;
    const QString root = MakeTree(dir);
    ScriptedToolkit toolkit;
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    // This entry exists before the scan, so the test can tell whether the clear that runs during
    // the scan took effect.
    list.Append("/before.jpg");
    QList<Toolkit::Pointer> pointers;
    // The toolkit calls this each time the command lets events run. It records the mouse pointer
    // at that moment and presses "Clear List" as a user could.
    toolkit.on_pump = [&] {
        pointers.append(toolkit.CurrentPointer());
        ClearList(toolkit, list);  // a user pressing "Clear List" meanwhile
    };
    toolkit.prompt_answers.enqueue("txt");
    toolkit.folder_answers.enqueue(root);
    AddFolder(toolkit, list);
    QVERIFY(!pointers.isEmpty());
    // At every point where events ran during the scan, the pointer showed the hourglass.
    QVERIFY(std::all_of(pointers.begin(), pointers.end(),
                        [](Toolkit::Pointer p) { return p == Toolkit::Pointer::Hourglass; }));
    QCOMPARE(toolkit.CurrentPointer(), Toolkit::Pointer::Default);
    // The clears made during the scan had no effect: the earlier entry is still there, followed by
    // the one file that "txt" matches.
    QCOMPARE(list.Texts(), QStringList({"/before.jpg", root + "/notes.txt"}));
}

void ListCommandsTest::LoadSampleFilesAddsOnceAndOffersTheFolder() {
    QTemporaryDir dir;
    // Three samples lie in Samples/ under the folder that the toolkit reports as the program
    // folder.
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        MakeFile(dir.path() + "/Samples/" + QLatin1String(name));
    }
    ScriptedToolkit toolkit;
    toolkit.SetProgramFolder(dir.path());
    // The sample list is recorded from that folder before the list view exists.
    BuildSampleList(toolkit);
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    // The first press answers Yes to the question and the second answers No.
    toolkit.message_answers << Toolkit::Answer::Yes << Toolkit::Answer::No;
    LoadSampleFiles(toolkit, list);
    const QString samples = dir.path() + "/Samples";
    // Every recorded sample is added, in name order.
    QCOMPARE(list.Texts(),
             QStringList({samples + "/a.jpg", samples + "/b.jpg", samples + "/c.jpg"}));
    QCOMPARE(toolkit.messages.size(), 1);
    QCOMPARE(toolkit.messages[0].text,
             QStringLiteral("Would you like this software to open the folder where these sample "
                            "files are stored (so that you can view them before working with "
                            "them)?"));
    QCOMPARE(toolkit.messages[0].buttons, Toolkit::Buttons::YesNo);
    QCOMPARE(toolkit.messages[0].icon, Toolkit::Icon::None);
    // Yes opened the samples folder once.
    QCOMPARE(toolkit.opened_folders, QStringList({samples}));

    // On a second press nothing new is added because every sample is already listed. The question
    // is still asked, and with No nothing is opened.
    LoadSampleFiles(toolkit, list);
    QCOMPARE(list.Count(), 3);
    QCOMPARE(toolkit.messages.size(), 2);
    QCOMPARE(toolkit.opened_folders.size(), 1);

    // Where nothing can open folders, "Yes" says so instead of doing nothing visible.
    toolkit.folder_opening = Toolkit::FolderShown::NoOpener;
    // With no folder opener, the open attempt is still recorded (opened_folders reaches 2), and a
    // second box with an OK button follows the question, which brings the count to 4.
    toolkit.message_answers << Toolkit::Answer::Yes;
    LoadSampleFiles(toolkit, list);
    QCOMPARE(toolkit.opened_folders.size(), 2);
    QCOMPARE(toolkit.messages.size(), 4);
    QCOMPARE(toolkit.messages[3].text, QStringLiteral("No program to open folders was found."));
    QCOMPARE(toolkit.messages[3].buttons, Toolkit::Buttons::Ok);
}

// With German installed, what the list and its commands show is German; what is stored stays.
void ListCommandsTest::GermanTexts() {
    const Translations german(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::German));
    // The German translation must actually be in effect, or every comparison below would fail on
    // English text.
    QCOMPARE(german.Language(), QStringLiteral("de"));
    // The empty temporary folder is used as the base for argument paths, so "fehlt.jpg" is sure to
    // be missing.
    const QTemporaryDir dir;
    ScriptedToolkit toolkit;
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    // Cancelling the dialog is enough to record its title and filter.
    toolkit.open_file_answers.enqueue({});
    ::AddFilesByDialog(toolkit, list);
    toolkit.prompt_answers.enqueue("jpg");  // the folder dialog cancelled
    AddFolder(toolkit, list);
    QCOMPARE(toolkit.file_dialogs.size(), 1);
    QCOMPARE(toolkit.prompts.size(), 1);
    // Each pair holds the text the code showed and the German text it must equal; one loop below
    // compares them all.
    const QList<std::pair<QString, QString>> shown_and_german = {
        {list.accessibleName(), QStringLiteral("Umzuwandelnde Dateien")},
        {list.toolTip(),
         QStringLiteral("Dateien hierher ziehen und ablegen. Doppelklick auf einen Eintrag "
                        "entfernt ihn. Linie | nach rechts aus dem Fenster ziehen, um die "
                        "vollständigen Namen zu sehen.")},
        {toolkit.file_dialogs[0].title_or_prompt,
         QStringLiteral(
             "Datei(en) hinzufügen – Strg gedrückt halten, um mehrere Dateien auszuwählen")},
        {toolkit.file_dialogs[0].filter_or_start,
         QStringLiteral(
             "Alle JPEG (*.jpg *.JPG);;Bilder (*.jpg *.jpeg *.jpe *.jfif *.png *.webp)")},
        {toolkit.prompts[0].prompt,
         QStringLiteral("Geben Sie die Dateiendung der zu ladenden Dateien ein:\n\n(* für alle "
                        "Dateien, txt für alle TXT-Dateien, doc für alle DOC-Dateien usw.)")},
        {OpenSamplesFolderQuestion(),
         QStringLiteral("Soll dieses Programm den Ordner öffnen, in dem diese Beispieldateien "
                        "liegen (damit Sie sie ansehen können, bevor Sie mit ihnen arbeiten)?")},
        {PathsFromArguments(QStringList{"fehlt.jpg"}, dir.path()).left_out.value(0),
         QStringLiteral("fehlt.jpg: Datei oder Ordner nicht gefunden")},
    };
    for (const auto& [shown, german_text] : shown_and_german) {
        QCOMPARE(shown, german_text);
    }
    // The stored extension is the reply itself and is not affected by the language.
    QCOMPARE(GetSetting(SettingKey::ExtensionAdded), QStringLiteral("jpg"));
}

void ListCommandsTest::FilterPatternsStayInEveryLanguage_data() {
    // Each row names a language whose translation must rename every filter.
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("de") << QLocale(QLocale::German);
    QTest::newRow("fr") << QLocale(QLocale::French);
    QTest::newRow("es") << QLocale(QLocale::Spanish);
}

// A translation names the file dialog's filters in its words; the patterns the dialog matches
// stay exactly as they are.
void ListCommandsTest::FilterPatternsStayInEveryLanguage() {
    QFETCH(QLocale, locale);
    const Translations translations(QStringLiteral(MARROWLAKE_PROGRAM_DIR), locale);
    // This confirms the row's language is the one in effect before its texts are compared.
    QCOMPARE(translations.Language(), QLocale::languageToCode(locale.language()));
    const QStringList english = QString::fromLatin1(list_text::kOpenFilesFilter).split(";;");
    const QStringList shown = list_text::Translated(list_text::kOpenFilesFilter).split(";;");
    QCOMPARE(shown.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        // The patterns are taken from " (" to the end. For "All JPEG (*.jpg *.JPG)" this is "
        // (*.jpg *.JPG)", and the translated part must end with exactly that.
        const QString patterns = english[i].mid(english[i].indexOf(" ("));
        // The part must also differ from English, so an untranslated name fails even though its
        // patterns match.
        QVERIFY2(shown[i].endsWith(patterns) && shown[i] != english[i], qPrintable(shown[i]));
    }
}

// QTEST_MAIN gives this test a full application object, while the samples and scan tests run
// without one.
QTEST_MAIN(ListCommandsTest)
#include "filelist_commands_test.moc"
