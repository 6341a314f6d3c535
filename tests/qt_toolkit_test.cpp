// Tests of the program's own toolkit where it reaches the desktop: the file manager that shows
// a folder, and the open-file dialog's filters.
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "app/qt_toolkit.h"
#include "filelist/list_commands.h"
#include "tests/support/files.h"

using namespace marrowlake;

class QtToolkitTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { saved_path_ = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", saved_path_); }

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
        QVERIFY(toolkit.OpenFolderInFileManager(folder));
        QTRY_VERIFY(QFile::exists(written));
        QCOMPARE(QString::fromUtf8(ReadFile(written)), folder);
    }

    void NoOpenerIsSaid() {
        QTemporaryDir empty;
        qputenv("PATH", QFile::encodeName(empty.path()));
        QtToolkit toolkit;
        QVERIFY(!toolkit.OpenFolderInFileManager(empty.path()));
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
    QByteArray saved_path_;
};

QTEST_MAIN(QtToolkitTest)
#include "qt_toolkit_test.moc"
