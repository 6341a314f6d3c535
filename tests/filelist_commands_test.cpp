// Tests of the click handlers that fill and empty the file list, answered by a scripted
// toolkit: add by dialog, add a folder, clear, load the samples.
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "base/busy_flag.h"
#include "base/settings.h"
#include "filelist/file_list_view.h"
#include "filelist/list_commands.h"
#include "filelist/samples.h"
#include "tests/support/files.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

namespace {

// A tree with every kind of name the folder command tells apart.
QString MakeTree(const QTemporaryDir& dir) {
    QString root = dir.path() + "/pics";  // not const: returned by moving
    for (const char* file : {"a.jpg", "B.JPG", "~temp.jpg", "photo~.jpg", ".hidden.jpg", "x..jpg",
                             "notes.txt", "sub/c.jpg", ".cache/d.jpg"}) {
        MakeFile(root + QLatin1Char('/') + QLatin1String(file));
    }
    return root;
}

}  // namespace

class ListCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { ClearSettingsStore(); }
    void AddFilesByDialog_data();
    void AddFilesByDialog();
    void AddFolderPatterns_data();
    void AddFolderPatterns();
    void AddFolderAsksAndRemembers();
    void AddFolderCancelled();
    void AddFolderIsBusyWhileScanning();
    void LoadSampleFilesAddsOnceAndOffersTheFolder();
};

void ListCommandsTest::AddFilesByDialog_data() {
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("cancel") << QStringList() << QStringList();
    QTest::newRow("one file as returned") << QStringList{"//a.jpg"} << QStringList{"//a.jpg"};
    QTest::newRow("several, separators collapsed")
        << QStringList{"//c.jpg", "/pics//a.JPG", "/pics/b.jpg"}
        << QStringList{"/c.jpg", "/pics/a.JPG", "/pics/b.jpg"};
    QTest::newRow("the same file twice")
        << QStringList{"/a.jpg", "/a.jpg"} << QStringList{"/a.jpg", "/a.jpg"};
}

void ListCommandsTest::AddFilesByDialog() {
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, entries);
    ScriptedToolkit toolkit;
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    toolkit.open_file_answers.enqueue(chosen);
    ::AddFilesByDialog(toolkit, list);
    QCOMPARE(list.Texts(), entries);
    QCOMPARE(toolkit.file_dialogs.size(), 1);
    QCOMPARE(toolkit.file_dialogs[0].title_or_prompt,
             QStringLiteral("Add File(s) - Hold Ctrl to select multiple files"));
    // The specified filter first, then every kind of picture the converter reads.
    QCOMPARE(toolkit.file_dialogs[0].filter_or_start,
             QStringLiteral("All JPEG (*.jpg *.JPG);;"
                            "Pictures (*.jpg *.jpeg *.jpe *.jfif *.png *.webp)"));
    QVERIFY(toolkit.messages.isEmpty());
}

void ListCommandsTest::AddFolderPatterns_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("found");  // relative to the chosen folder
    QTest::newRow("jpg, any case")
        << "jpg" << QStringList{"a.jpg", "B.JPG", "photo~.jpg", "x..jpg", "sub/c.jpg"};
    QTest::newRow("star is every file")
        << "*" << QStringList{"a.jpg", "B.JPG", "notes.txt", "photo~.jpg", "x..jpg", "sub/c.jpg"};
    QTest::newRow("leading dot used as typed") << ".jpg" << QStringList{"x..jpg"};
    QTest::newRow("nothing matches") << "png" << QStringList{};
}

void ListCommandsTest::AddFolderPatterns() {
    QFETCH(QString, extension);
    QFETCH(QStringList, found);
    QTemporaryDir dir;
    const QString root = MakeTree(dir);
    ScriptedToolkit toolkit;
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    toolkit.prompt_answers.enqueue(extension);
    toolkit.folder_answers.enqueue(root);
    AddFolder(toolkit, list);
    QStringList expected;
    for (const QString& name : found) {
        expected.append(root + QLatin1Char('/') + name);
    }
    QCOMPARE(list.Texts(), expected);
    QVERIFY(toolkit.messages.isEmpty());
}

void ListCommandsTest::AddFolderAsksAndRemembers() {
    QTemporaryDir dir;
    const QString root = MakeTree(dir);
    ScriptedToolkit toolkit;
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    toolkit.prompt_answers << "jpg"
                           << "jpg";
    toolkit.folder_answers << root << root;
    AddFolder(toolkit, list);
    QCOMPARE(toolkit.prompts.size(), 1);
    QCOMPARE(toolkit.prompts[0].prompt,
             QStringLiteral("Enter file extension to load:\n\n(* for all files, txt for all txt "
                            "files, doc for all doc files, etc.)"));
    QCOMPARE(toolkit.prompts[0].preset, QStringLiteral("jpg"));
    QCOMPARE(toolkit.folder_dialogs[0].title_or_prompt, QStringLiteral("Please select folder:"));
    QCOMPARE(toolkit.folder_dialogs[0].filter_or_start, QString());
    QCOMPARE(GetSetting(SettingKey::LastFolder), root);

    // A second press opens where the first ended and lists every file again.
    const int first_count = list.Count();
    AddFolder(toolkit, list);
    QCOMPARE(toolkit.folder_dialogs[1].filter_or_start, root);
    QCOMPARE(list.Count(), 2 * first_count);
    QCOMPARE(list.Texts().mid(first_count), list.Texts().mid(0, first_count));
}

void ListCommandsTest::AddFolderCancelled() {
    ScriptedToolkit toolkit;
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    QVERIFY(SaveSetting(SettingKey::Extension, "png"));
    QVERIFY(SaveSetting(SettingKey::LastFolder, "/kept"));

    toolkit.prompt_answers.enqueue(QString());  // cancel or empty reply: stop at once
    AddFolder(toolkit, list);
    QCOMPARE(toolkit.prompts[0].preset, QStringLiteral("png"));
    QVERIFY(toolkit.folder_dialogs.isEmpty());

    toolkit.prompt_answers.enqueue("tif");  // the folder dialog cancelled
    AddFolder(toolkit, list);
    QCOMPARE(GetSetting(SettingKey::Extension), QStringLiteral("tif"));
    QCOMPARE(GetSetting(SettingKey::LastFolder), QStringLiteral("/kept"));
    QCOMPARE(list.Count(), 0);
    QCOMPARE(toolkit.CurrentPointer(), Toolkit::Pointer::Default);
    QVERIFY(toolkit.messages.isEmpty());
}

void ListCommandsTest::AddFolderIsBusyWhileScanning() {
    QTemporaryDir dir;
    const QString root = MakeTree(dir);
    ScriptedToolkit toolkit;
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    list.Append("/before.jpg");
    QList<Toolkit::Pointer> pointers;
    toolkit.on_pump = [&] {
        pointers.append(toolkit.CurrentPointer());
        ClearList(toolkit, list);  // a user pressing "Clear List" meanwhile
    };
    toolkit.prompt_answers.enqueue("txt");
    toolkit.folder_answers.enqueue(root);
    AddFolder(toolkit, list);
    QVERIFY(!pointers.isEmpty());
    QVERIFY(std::all_of(pointers.begin(), pointers.end(),
                        [](Toolkit::Pointer p) { return p == Toolkit::Pointer::Hourglass; }));
    QCOMPARE(toolkit.CurrentPointer(), Toolkit::Pointer::Default);
    QCOMPARE(list.Texts(), QStringList({"/before.jpg", root + "/notes.txt"}));
}

void ListCommandsTest::LoadSampleFilesAddsOnceAndOffersTheFolder() {
    QTemporaryDir dir;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        MakeFile(dir.path() + "/Samples/" + QLatin1String(name));
    }
    ScriptedToolkit toolkit;
    toolkit.SetProgramFolder(dir.path());
    BuildSampleList(toolkit);
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    toolkit.message_answers << Toolkit::Answer::Yes << Toolkit::Answer::No;
    LoadSampleFiles(toolkit, list);
    const QString samples = dir.path() + "/Samples";
    QCOMPARE(list.Texts(),
             QStringList({samples + "/a.jpg", samples + "/b.jpg", samples + "/c.jpg"}));
    QCOMPARE(toolkit.messages.size(), 1);
    QCOMPARE(toolkit.messages[0].text,
             QStringLiteral("Would you like this software to open the folder where these sample "
                            "files are stored (so that you can view them before working with "
                            "them)?"));
    QCOMPARE(toolkit.messages[0].buttons, Toolkit::Buttons::YesNo);
    QCOMPARE(toolkit.messages[0].icon, Toolkit::Icon::None);
    QCOMPARE(toolkit.opened_folders, QStringList({samples}));

    LoadSampleFiles(toolkit, list);
    QCOMPARE(list.Count(), 3);
    QCOMPARE(toolkit.messages.size(), 2);
    QCOMPARE(toolkit.opened_folders.size(), 1);

    // Where nothing can open folders, "Yes" says so instead of doing nothing visible.
    toolkit.folder_opener_found = false;
    toolkit.message_answers << Toolkit::Answer::Yes;
    LoadSampleFiles(toolkit, list);
    QCOMPARE(toolkit.opened_folders.size(), 2);
    QCOMPARE(toolkit.messages.size(), 4);
    QCOMPARE(toolkit.messages[3].text, QStringLiteral("No program to open folders was found."));
    QCOMPARE(toolkit.messages[3].buttons, Toolkit::Buttons::Ok);
}

QTEST_MAIN(ListCommandsTest)
#include "filelist_commands_test.moc"
