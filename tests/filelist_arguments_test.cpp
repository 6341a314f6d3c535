// Tests of the program's file arguments: which of them a drop of them would add, and how their
// paths are handed over.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "filelist/start_arguments.h"
#include "tests/support/as_ordinary_user.h"
#include "tests/support/files.h"

using namespace marrowlake;

class StartArgumentsTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest runs init before every test function, so each one gets a fresh work folder with the
    // same files.
    void init() {
        work_ = std::make_unique<QTemporaryDir>();
        const QString d = work_->path();
        for (const char* file : {"one.jpg", "tree/a.jpg", "notes.txt", "-dash.jpg"}) {
            MakeFile(d + QLatin1Char('/') + QLatin1String(file));
        }
        QCOMPARE(mkfifo(QFile::encodeName(d + "/fifo.jpg").constData(), 0600), 0);
        // A link to the FIFO, so that following links is tested for FIFOs as well as for plain
        // files.
        QVERIFY(QFile::link(d + "/fifo.jpg", d + "/link-to-fifo.jpg"));
        QVERIFY(QFile::link(d + "/one.jpg", d + "/link-to-one.jpg"));
        QVERIFY(QFile::link(d + "/gone.jpg", d + "/dangling.jpg"));
        // mknod with S_IFSOCK makes a socket node, with no listening socket behind it.
        QCOMPARE(mknod(QFile::encodeName(d + "/socket.jpg").constData(), S_IFSOCK | 0600, 0), 0);
    }

    void KeptAndLeftOut_data() {
        QTest::addColumn<QStringList>("arguments");  // "@" stands for the work folder
        QTest::addColumn<QStringList>("kept");       // relative to the work folder
        QTest::addColumn<QStringList>("left_out");   // the lines naming what is left out
        QTest::newRow("relative file and folder, order kept")
            << QStringList{"tree/", "one.jpg"} << QStringList{"tree", "one.jpg"} << QStringList{};
        QTest::newRow("absolute paths") << QStringList{"@/one.jpg", "@/tree"}
                                        << QStringList{"one.jpg", "tree"} << QStringList{};
        QTest::newRow("any extension, as a drop")
            << QStringList{"notes.txt"} << QStringList{"notes.txt"} << QStringList{};
        QTest::newRow("a name starting with a dash is a name")
            << QStringList{"-dash.jpg"} << QStringList{"-dash.jpg"} << QStringList{};
        QTest::newRow("dots and doubled separators cleaned")
            << QStringList{"./tree//../one.jpg", "tree/./"} << QStringList{"one.jpg", "tree"}
            << QStringList{};
        QTest::newRow("duplicates stay, as in a drop")
            << QStringList{"one.jpg", "one.jpg"} << QStringList{"one.jpg", "one.jpg"}
            << QStringList{};
        QTest::newRow("link to a file")
            << QStringList{"link-to-one.jpg"} << QStringList{"link-to-one.jpg"} << QStringList{};
        QTest::newRow("missing, dangling link and empty text left out")
            << QStringList{"gone.jpg", "dangling.jpg", "", "one.jpg"} << QStringList{"one.jpg"}
            << QStringList{"gone.jpg: No such file or directory",
                           "dangling.jpg: No such file or directory"};
        QTest::newRow("FIFO, link to a FIFO and socket left out")
            << QStringList{"fifo.jpg", "link-to-fifo.jpg", "socket.jpg", "tree"}
            << QStringList{"tree"}
            << QStringList{"fifo.jpg: Not a regular file", "link-to-fifo.jpg: Not a regular file",
                           "socket.jpg: Not a regular file"};
    }
    void KeptAndLeftOut() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, left_out);
        const QString d = work_->path();
        // Every "@" in an argument becomes the work folder, so absolute paths can be written in
        // the data rows.
        for (QString& argument : arguments) {
            argument.replace(QLatin1Char('@'), d);
        }
        QStringList expected;
        for (const QString& path : kept) {
            expected.append(d + QLatin1Char('/') + path);
        }
        // The work folder is passed as the base against which relative arguments are resolved.
        const ArgumentPaths paths = PathsFromArguments(arguments, d);
        QCOMPARE(paths.paths, expected);
        for (QString& line : left_out) {
            line.replace(QLatin1Char('@'), d);
        }
        QCOMPARE(paths.left_out, left_out);
    }

    // Root reads everything, so the check runs as an ordinary user in a child process.
    void UnreadableFileIsLeftOut() {
        const QString d = work_->path();
        // Others may list and enter the folder, so the ordinary user in the child process can
        // reach both files.
        QVERIFY(QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                             QFileDevice::ExeOther));
        // locked.jpg can be written only by its owner, so no other user can read it; open.jpg is
        // readable by everyone.
        MakeFile(d + "/locked.jpg", QFileDevice::WriteOwner);
        MakeFile(d + "/open.jpg", QFileDevice::ReadOwner | QFileDevice::ReadOther);
        const std::optional<QByteArray> kept = RunAsOrdinaryUser([&] {
            const ArgumentPaths paths =
                PathsFromArguments(QStringList{"locked.jpg", "open.jpg"}, d);
            // Kept paths come first, then the left-out lines, joined into one string so that a
            // single byte array crosses back from the child process.
            return (paths.paths + paths.left_out).join(QLatin1Char(',')).toUtf8();
        });
        QVERIFY(kept);
        // The readable file is kept as an absolute path, while the unreadable one is named as
        // given, with the system's error text.
        QCOMPARE(QString::fromUtf8(*kept), d + "/open.jpg,locked.jpg: Permission denied");
    }

    // The arguments as the system hands them over: a name in another encoding than UTF-8 is
    // there, but Qt could never open it; it is named for what it is, not as missing.
    void NameNotInUtf8IsNamedSo() {
        const QString d = work_->path();
        const QByteArray latin1_name("caf\xE9.jpg");
        const QByteArray full = QFile::encodeName(d) + '/' + latin1_name;
        // Created with ::open and the raw name bytes, since the name could not be written through
        // Qt's name encoding as it stands.
        const int made = ::open(full.constData(), O_CREAT | O_WRONLY | O_EXCL, 0600);
        QVERIFY(made >= 0);
        ::close(made);
        const ArgumentPaths paths =
            PathsFromArguments(QList<QByteArray>{latin1_name, "one.jpg", "caf\xC3\xA9.jpg"}, d);
        QCOMPARE(paths.paths, QStringList{d + "/one.jpg"});
        // The bytes that are not UTF-8 show as U+FFFD in the line that names the file.
        QCOMPARE(paths.left_out,
                 QStringList({QString::fromUtf8("caf\uFFFD.jpg: the name is not valid UTF-8"),
                              QString::fromUtf8("café.jpg: No such file or directory")}));
    }

  private:
    // Made new in init for every test function; the folder goes when it is replaced by the next
    // one or when the test object is destroyed.
    std::unique_ptr<QTemporaryDir> work_;
};

QTEST_MAIN(StartArgumentsTest)
#include "filelist_arguments_test.moc"
