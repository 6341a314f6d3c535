// The program's own toolkit where it reaches the desktop: the folder a first start presets for
// the thumbnails (read from a temporary home and its user directories), the file manager that
// shows a folder, and the open-file dialog's filters.
#include <memory>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/qt_toolkit.h"
#include "filelist/list_commands.h"
#include "tests/support/files.h"

using namespace marrowlake;

Q_DECLARE_METATYPE(Toolkit::FolderShown)

class QtToolkitTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        saved_home_ = qgetenv("HOME");
        saved_config_ = qgetenv("XDG_CONFIG_HOME");
        saved_path_ = qgetenv("PATH");
        qputenv("HOME", home_->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_->filePath(".config").toLocal8Bit());
    }
    void cleanup() {
        qputenv("HOME", saved_home_);
        qputenv("XDG_CONFIG_HOME", saved_config_);
        qputenv("PATH", saved_path_);
    }

    // The desktop the user directories name (localised names too), ~/Desktop when they name
    // none; where that folder does not exist, the pictures folder, else the home folder.
    void FirstStartFolder_data() {
        QTest::addColumn<QString>("user_dirs");  // user-dirs.dirs; empty: none
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        const QString localised = QStringLiteral(
            "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
        QTest::newRow("~/Desktop") << QString() << QStringList{"Desktop", "Pictures"} << "Desktop";
        QTest::newRow("named desktop")
            << localised << QStringList{"Schreibtisch", "Desktop"} << "Schreibtisch";
        QTest::newRow("named desktop missing: named pictures")
            << localised << QStringList{"Desktop", "Bilder"} << "Bilder";
        QTest::newRow("no desktop: ~/Pictures")
            << QString() << QStringList{"Pictures"} << "Pictures";
        QTest::newRow("neither: home") << QString() << QStringList{} << "";
        QTest::newRow("a file named Desktop is no folder") << QString() << QStringList{} << "";
    }
    void FirstStartFolder() {
        QFETCH(QString, user_dirs);
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        QDir home(home_->path());
        for (const QString& folder : folders) {
            QVERIFY(home.mkpath(folder));
        }
        if (QByteArray(QTest::currentDataTag()).startsWith("a file")) {
            QFile file(home.filePath("Desktop"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (!user_dirs.isEmpty()) {
            QVERIFY(home.mkpath(".config"));
            QFile file(home.filePath(".config/user-dirs.dirs"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(user_dirs.toUtf8());
        }
        const QtToolkit toolkit;
        QCOMPARE(toolkit.DesktopFolder(), QDir::cleanPath(home.filePath(expected)));
    }

    // The desktop's opener is found on PATH when asked and gets the folder as it is; a stand-in
    // writes down what it was given.
    void OpensFolderWithTheDesktopsOpener() {
        QTemporaryDir bin;
        const QString written = bin.filePath(QStringLiteral("opened"));
        const QString opener = bin.filePath(QStringLiteral("xdg-open"));
        QVERIFY(WriteFile(opener, QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part'\n"
                                                 "mv '%1.part' '%1'\n")
                                      .arg(written)
                                      .toUtf8()));
        QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner));
        qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");
        const QString folder = bin.filePath(QStringLiteral("thumbs of 'today'"));
        QtToolkit toolkit;
        QCOMPARE(toolkit.OpenFolderInFileManager(folder), Toolkit::FolderShown::Shown);
        QTRY_VERIFY(QFile::exists(written));
        QCOMPARE(QString::fromUtf8(ReadFile(written)), folder);
    }

    void NoOpenerIsSaid() {
        QTemporaryDir empty;
        qputenv("PATH", QFile::encodeName(empty.path()));
        QtToolkit toolkit;
        QCOMPARE(toolkit.OpenFolderInFileManager(empty.path()), Toolkit::FolderShown::NoOpener);
    }

    // An opener that ends with a failure (one that finds no way to open a folder exits 3) is
    // told apart from one that ends well; one still running after the wait is taken to show the
    // folder and is left running.
    void OpenerOutcome_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Toolkit::FolderShown>("shown");
        QTest::newRow("ends well") << QByteArray("exit 0") << Toolkit::FolderShown::Shown;
        QTest::newRow("no method") << QByteArray("echo 'xdg-open: no method available' >&2\nexit 3")
                                   << Toolkit::FolderShown::OpenerFailed;
        QTest::newRow("killed") << QByteArray("kill -KILL $$")
                                << Toolkit::FolderShown::OpenerFailed;
        QTest::newRow("still running")
            << QByteArray("exec sleep 60") << Toolkit::FolderShown::Shown;
    }
    void OpenerOutcome() {
        QFETCH(QByteArray, body);
        QFETCH(Toolkit::FolderShown, shown);
        QTemporaryDir bin;
        const QString opener = bin.filePath(QStringLiteral("xdg-open"));
        QVERIFY(WriteFile(opener, "#!/bin/sh\n" + body + "\n"));
        QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner));
        qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");
        QtToolkit toolkit;
        QCOMPARE(toolkit.OpenFolderInFileManager(bin.path()), shown);
        const QList<QProcess*> left = QCoreApplication::instance()->findChildren<QProcess*>();
        if (QByteArray(QTest::currentDataTag()) == "still running") {
            QCOMPARE(left.size(), 1);
            QCOMPARE(left.first()->state(), QProcess::Running);
            left.first()->kill();
            QTRY_VERIFY(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
        } else {
            QVERIFY(left.isEmpty());
        }
    }

    // The specified filter stays first; the second shows every picture the converter reads,
    // whatever the letter case of its extension.
    void PicturesFilterShowsEveryKindInAnyCase() {
        QTemporaryDir folder;
        const QStringList pictures{"a.jpg",  "b.JPG", "c.jpeg", "d.JPEG", "e.jpe",
                                   "f.jfif", "g.png", "h.PNG",  "i.webp", "j.WebP"};
        for (const QString& name : pictures + QStringList{"notes.txt", "raw.cr2"}) {
            QVERIFY(WriteFile(folder.filePath(name), "x"));
        }
        QFileDialog dialog;
        PrepareOpenFilesDialog(dialog, QStringLiteral("Add"),
                               QLatin1String(list_text::kOpenFilesFilter));
        QCOMPARE(dialog.nameFilters(),
                 QStringList({"All JPEG (*.jpg *.JPG)",
                              "Pictures (*.jpg *.jpeg *.jpe *.jfif *.png *.webp)"}));
        QCOMPARE(dialog.selectedNameFilter(), dialog.nameFilters().constFirst());
        dialog.setDirectory(folder.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto shown = [&] {
            auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
            QStringList names;
            if (view == nullptr) {
                return names;
            }
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row) {
                names << view->model()->index(row, 0, root).data().toString();
            }
            names.sort();
            return names;
        };
        QTRY_COMPARE(shown(), QStringList({"a.jpg", "b.JPG"}));
        dialog.selectNameFilter(dialog.nameFilters().constLast());
        QTRY_COMPARE(shown(), pictures);
        dialog.reject();
    }

  private:
    std::unique_ptr<QTemporaryDir> home_;
    QByteArray saved_home_;
    QByteArray saved_config_;
    QByteArray saved_path_;
};

QTEST_MAIN(QtToolkitTest)
#include "qt_toolkit_test.moc"
