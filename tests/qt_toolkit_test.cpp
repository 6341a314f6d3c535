// The program's own toolkit: the folder a first start presets for the thumbnails, read from a
// temporary home and its user directories.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/qt_toolkit.h"

using namespace marrowlake;

class QtToolkitTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        saved_home_ = qgetenv("HOME");
        saved_config_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home_->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_->filePath(".config").toLocal8Bit());
    }
    void cleanup() {
        qputenv("HOME", saved_home_);
        qputenv("XDG_CONFIG_HOME", saved_config_);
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

  private:
    std::unique_ptr<QTemporaryDir> home_;
    QByteArray saved_home_;
    QByteArray saved_config_;
};

QTEST_MAIN(QtToolkitTest)
#include "qt_toolkit_test.moc"
