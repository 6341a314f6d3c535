// The yes/no tests on paths: never an error, whatever the path names.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "base/file_checks.h"

using namespace marrowlake;

class FileChecksTest : public QObject {
    Q_OBJECT

  private slots:
    void Answers_data() {
        // The checks are expected to answer false, not fail, for an empty path.
        QTest::addColumn<QString>("name");  // inside a fresh folder; "" is the empty path
        QTest::addColumn<bool>("file_exists");
        QTest::addColumn<bool>("folder_exists");
        QTest::newRow("empty path") << "" << false << false;
        QTest::newRow("file") << "a.jpg" << true << false;
        QTest::newRow("folder") << "sub" << true << true;
        QTest::newRow("missing") << "missing.jpg" << false << false;
        // A link is judged by what it points to, so a link to a folder passes both checks.
        QTest::newRow("link to a folder") << "link-to-sub" << true << true;
        // A link whose target is missing counts as neither a file nor a folder.
        QTest::newRow("dangling link") << "dangling" << false << false;
        // FileExists accepts anything that exists and is not a folder, so a FIFO counts even
        // though it is not a regular file.
        QTest::newRow("fifo") << "pipe.jpg" << true << false;
        // A name with an embedded NUL cannot be handed to the system, and both checks answer false
        // rather than failing.
        QTest::newRow("malformed name") << QString::fromLatin1("bad\0name", 8) << false << false;
    }
    void Answers() {
        QFETCH(QString, name);
        QFETCH(bool, file_exists);
        QFETCH(bool, folder_exists);
        // Each data row builds its own fresh folder, so no row sees files that an earlier row
        // made.
        QTemporaryDir folder;
        const QDir dir(folder.path());
        QVERIFY(dir.mkdir("sub"));
        QFile file(dir.filePath("a.jpg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::link(dir.filePath("sub"), dir.filePath("link-to-sub")));
        QVERIFY(QFile::link(dir.filePath("nothing"), dir.filePath("dangling")));
        // mkfifo returns 0 on success; the pipe is named .jpg so that the extension alone cannot
        // decide the answer.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe.jpg")).constData(), 0600), 0);

        // The empty row passes a null QString, not the folder path itself.
        const QString path = name.isEmpty() ? QString() : dir.filePath(name);
        QCOMPARE(FileExists(path), file_exists);
        QCOMPARE(FolderExists(path), folder_exists);
    }

    void RootIsAFolder() {
        QVERIFY(FolderExists(QDir::rootPath()));
        // An absolute path through folders that do not exist.
        QVERIFY(!FolderExists(QStringLiteral("/definitely/not/here")));
    }
};

QTEST_GUILESS_MAIN(FileChecksTest)
#include "file_checks_test.moc"
