// Tests of the path texts shared by the run and the list sources.
#include <QTest>

#include "base/paths.h"

using namespace marrowlake;

// Registers SeparatorStyle with the meta-type system so QTest can hold it in a data column and
// QFETCH can read it back.
Q_DECLARE_METATYPE(SeparatorStyle)

class PathsTest : public QObject {
    Q_OBJECT

  private slots:
    void FolderAndNameParts_data();
    void FolderAndNameParts();
    void PartsJoinBackToThePath_data();
    void PartsJoinBackToThePath();
    void CollapsePairsOfSeparators_data();
    void CollapsePairsOfSeparators();
    void ListContainsIsExact();
};

// Each row gives a path and the folder and name parts it must split into under one style. The
// folder keeps its closing separator, and only the style's own separator splits: the Windows path
// C:\a/b.jpg splits after C:\, leaving a/b.jpg as the name, and a POSIX backslash likewise stays
// inside the name.
void PathsTest::FolderAndNameParts_data() {
    QTest::addColumn<SeparatorStyle>("style");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    const auto win = SeparatorStyle::Windows;
    const auto posix = SeparatorStyle::Posix;
    QTest::newRow("windows full path") << win << "C:\\pics\\a.jpg"
                                       << "C:\\pics\\"
                                       << "a.jpg";
    QTest::newRow("windows bare name") << win << "a.jpg"
                                       << ""
                                       << "a.jpg";
    // A path that ends in its separator is all folder and has an empty name; an empty path gives
    // two empty parts.
    QTest::newRow("windows ends in separator") << win << "C:\\pics\\"
                                               << "C:\\pics\\"
                                               << "";
    QTest::newRow("windows slash is a character") << win << "C:\\a/b.jpg"
                                                  << "C:\\"
                                                  << "a/b.jpg";
    QTest::newRow("windows empty") << win << ""
                                   << ""
                                   << "";
    QTest::newRow("posix full path") << posix << "/home/u/a.jpg"
                                     << "/home/u/"
                                     << "a.jpg";
    QTest::newRow("posix bare name") << posix << "a.jpg"
                                     << ""
                                     << "a.jpg";
    QTest::newRow("posix ends in separator") << posix << "/pics/"
                                             << "/pics/"
                                             << "";
    QTest::newRow("posix backslash is a character") << posix << "/a\\b.jpg"
                                                    << "/"
                                                    << "a\\b.jpg";
}

// Both parts come from the same path and style, so a row fails if either split is off.
void PathsTest::FolderAndNameParts() {
    QFETCH(SeparatorStyle, style);
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QCOMPARE(FolderPart(path, style), folder);
    QCOMPARE(NamePart(path, style), name);
}

// Paths with single separators only, among them a network path that starts with two and a POSIX
// path directly under the root.
void PathsTest::PartsJoinBackToThePath_data() {
    QTest::addColumn<SeparatorStyle>("style");
    QTest::addColumn<QString>("path");
    QTest::newRow("drive") << SeparatorStyle::Windows << "C:\\pics\\a.jpg";
    QTest::newRow("network") << SeparatorStyle::Windows << "\\\\srv\\share\\a.jpg";
    QTest::newRow("posix") << SeparatorStyle::Posix << "/home/u/a.jpg";
    QTest::newRow("posix root") << SeparatorStyle::Posix << "/a.jpg";
}

// The run builds output paths this way; a path with single separators must survive it.
void PathsTest::PartsJoinBackToThePath() {
    QFETCH(SeparatorStyle, style);
    QFETCH(QString, path);
    const QString joined = FolderPart(path, style) + SeparatorOf(style) + NamePart(path, style);
    QCOMPARE(CollapseSeparators(joined, style), path);
}

void PathsTest::CollapsePairsOfSeparators_data() {
    QTest::addColumn<SeparatorStyle>("style");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    const auto win = SeparatorStyle::Windows;
    const auto posix = SeparatorStyle::Posix;
    QTest::newRow("windows doubled") << win << "C:\\out\\\\a.jpg"
                                     << "C:\\out\\a.jpg";
    QTest::newRow("windows network prefix kept") << win << "\\\\srv\\share\\\\a.jpg"
                                                 << "\\\\srv\\share\\a.jpg";
    QTest::newRow("windows single leading becomes two") << win << "\\x\\\\y"
                                                        << "\\\\x\\y";
    QTest::newRow("windows four leading become two") << win << "\\\\\\\\x"
                                                     << "\\\\x";
    // The text here is C:\a\\\b, three separators after a, and the result keeps two of them.
    QTest::newRow("windows three in a row become two") << win << "C:\\a\\\\\\b"
                                                       << "C:\\a\\\\b";
    QTest::newRow("windows four in a row become two") << win << "C:\\a\\\\\\\\b"
                                                      << "C:\\a\\\\b";
    QTest::newRow("windows empty") << win << ""
                                   << "";
    QTest::newRow("windows lone separator") << win << "\\"
                                            << "\\\\";
    QTest::newRow("windows only separators") << win << "\\\\\\"
                                             << "\\\\";
    QTest::newRow("windows slashes untouched") << win << "C://a"
                                               << "C://a";
    QTest::newRow("posix doubled") << posix << "/home//a.jpg"
                                   << "/home/a.jpg";
    QTest::newRow("posix leading pair collapses") << posix << "//a.jpg"
                                                  << "/a.jpg";
    QTest::newRow("posix three in a row become two") << posix << "/a///b"
                                                     << "/a//b";
    QTest::newRow("posix lone separator") << posix << "/"
                                          << "/";
    QTest::newRow("posix empty") << posix << ""
                                 << "";
    QTest::newRow("posix backslashes untouched") << posix << "/a\\\\b"
                                                 << "/a\\\\b";
}

void PathsTest::CollapsePairsOfSeparators() {
    QFETCH(SeparatorStyle, style);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(CollapseSeparators(path, style), expected);
}

// ListContains must match a whole entry with its case: C:\A.JPG misses c:\a.jpg, a prefix of an
// entry misses, and an empty list holds nothing, not even a null string.
void PathsTest::ListContainsIsExact() {
    const QStringList entries = {QStringLiteral("c:\\a.jpg"), QStringLiteral("C:\\b.jpg")};
    QVERIFY(!ListContains(entries, QStringLiteral("C:\\A.JPG")));
    QVERIFY(ListContains(entries, QStringLiteral("C:\\b.jpg")));
    QVERIFY(!ListContains(entries, QStringLiteral("C:\\b.jp")));
    QVERIFY(!ListContains({}, QString()));
}

// Runs the slots under a non-GUI application; these tests need only strings.
QTEST_GUILESS_MAIN(PathsTest)
#include "paths_test.moc"
