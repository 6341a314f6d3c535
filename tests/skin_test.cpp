// The skin file beside the program: absent, a folder, a good style sheet, a bad one.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/skin.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

namespace {

// Takes the palette's Window role, the colour the checks below treat as a widget's background.
QColor Background(const QWidget& widget) {
    return widget.palette().color(QPalette::Window);
}

}  // namespace

class SkinTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every row, so a setting saved by an earlier row cannot change how the window
    // starts.
    void init() { ClearSettingsStore(); }

    // Each row chooses what stands at the skin path: nothing, a folder, or a file with the given
    // bytes; button_face expects the window and its frames in the palette's button colour rather
    // than white, reported expects exactly one error box, and applied expects the bytes to become
    // the window's style sheet.
    void SkinFile_data() {
        QTest::addColumn<QString>("kind");  // none, folder, file
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("button_face");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<bool>("applied");
        QTest::newRow("no x folder") << "none" << QByteArray() << false << false << false;
        QTest::newRow("o.cjs is a folder") << "folder" << QByteArray() << false << false << false;
        QTest::newRow("style sheet")
            << "file" << QByteArray("QPushButton { color: #102030; }") << true << false << true;
        // For an empty file applied is false whatever the window does, since the final check also
        // demands non-empty contents.
        QTest::newRow("empty file") << "file" << QByteArray() << true << false << false;
        QTest::newRow("not a style sheet")
            << "file" << QByteArray("QPushButton { color: red; ") << true << true << false;
        QTest::newRow("not UTF-8")
            << "file" << QByteArray("QWidget { }\xff\xfe") << true << true << false;
    }
    void SkinFile() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, contents);
        QFETCH(bool, button_face);
        QFETCH(bool, reported);
        QFETCH(bool, applied);

        QTemporaryDir program_folder;
        const QDir folder(program_folder.path());
        if (kind != "none") {
            // Both the folder rows and the file rows need this parent folder, as opening the file
            // for writing does not create it.
            QVERIFY(folder.mkpath("x"));
        }
        if (kind == "folder") {
            QVERIFY(folder.mkpath("x/o.cjs"));
        } else if (kind == "file") {
            // The file is flushed and closed when it leaves this branch, before the window reads
            // it.
            QFile file(SkinFilePath(program_folder.path()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }

        ScriptedToolkit toolkit;
        toolkit.SetProgramFolder(program_folder.path());
        toolkit.SetDesktopFolder(QStringLiteral("/home/someone/Desktop"));
        MainWindow window(toolkit);
        // Taken before RunStartUp, so the expected colour is the palette's own and not one the
        // start-up sets.
        const QColor button_colour = window.palette().color(QPalette::Button);
        window.RunStartUp();

        const QColor expected = button_face ? button_colour : QColor(Qt::white);
        QCOMPARE(Background(window), expected);
        if (button_face) {
            for (const char* name : {"Frame1", "Frame2", "Frame5"}) {
                QCOMPARE(Background(*window.findChild<QGroupBox*>(name)), button_colour);
            }
            QCOMPARE(Background(*window.findChild<QRadioButton*>("Option21")), button_colour);
        }
        QCOMPARE(toolkit.messages.size(), reported ? 1 : 0);
        if (reported) {
            // The skin is read within step 100 of the Form_Load location, so a bad file is
            // reported with that location and step.
            QVERIFY(toolkit.messages.first().text.contains(
                "\nin Corvandel2021/08/31.Form1.Form_Load at line 100\n"));
        }
        QCOMPARE(window.styleSheet() == QString::fromUtf8(contents) && !contents.isEmpty(),
                 applied);
    }
};

QTEST_MAIN(SkinTest)
#include "skin_test.moc"
