// Tests of the thumbnails' names: the planned name, the numbered names after it, the mark that
// tells our thumbnails from a user's files, and the choice that never replaces a user's file.
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "base/paths.h"
#include "base/thumbnail_mark.h"
#include "convert/output_names.h"
#include "tests/support/files.h"
#include "tests/support/picture_fixtures.h"

using namespace marrowlake;

namespace {

// A thumbnail of ours: of the given source, or with an older mark that names none.
QByteArray MarkedJpeg(const QString& source = {}) {
    // With no source, the comment is the bare mark, the older form. With a source, WithSealedMark
    // writes a mark that names it.
    return source.isEmpty() ? WithComment(MakeJpeg(16, 12), kThumbnailMark)
                            : WithSealedMark(MakeJpeg(16, 12), source);
}

// The mark the previous version wrote: the SHA-256 of the source's path in hex.
QByteArray PathDigestMark(const QString& source) {
    // The mark, one space, then 64 hex characters: the digest of the path's bytes in the file
    // system's encoding.
    return QByteArray(kThumbnailMark) + ' ' +
           QCryptographicHash::hash(QFile::encodeName(source), QCryptographicHash::Sha256).toHex();
}

bool MakeLink(const QString& target, const QString& link) {
    // On Unix QFile::link makes a symbolic link, and it returns false if the link could not be
    // made.
    return QFile::link(target, link);
}

bool MakeFifo(const QString& path) {
    // A named pipe with owner read and write; mkfifo returns 0 on success.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

}  // namespace

// Each private slot is one test. A slot ending in _data gives the rows for the test of the same
// name, which reads them with QFETCH.
class OutputNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void JpegNames_data();
    void JpegNames();
    void ThumbNames_data();
    void ThumbNames();
    void Candidates_data();
    void Candidates();
    void PlannedPaths_data();
    void PlannedPaths();
    void Mark_data();
    void Mark();
    void Choice_data();
    void Choice();
    void WrittenFilesKnowAnotherName();
};

void OutputNamesTest::JpegNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("jpeg");
    QTest::newRow("jpg kept") << "IMG_1.jpg"
                              << "IMG_1.jpg";
    QTest::newRow("JPEG kept in its case") << "a.JPEG"
                                           << "a.JPEG";
    QTest::newRow("jpe kept") << "b.jpe"
                              << "b.jpe";
    QTest::newRow("Jfif kept") << "c.Jfif"
                               << "c.Jfif";
    QTest::newRow("png replaced") << "aqua.png"
                                  << "aqua.jpg";
    QTest::newRow("webp replaced") << "garden.WEBP"
                                   << "garden.jpg";
    QTest::newRow("last extension only") << "archive.tar.gz"
                                         << "archive.tar.jpg";
    QTest::newRow("no extension") << "nodot"
                                  << "nodot.jpg";
    QTest::newRow("leading dot only") << ".profile"
                                      << ".profile.jpg";
}

void OutputNamesTest::JpegNames() {
    QFETCH(QString, name);
    QFETCH(QString, jpeg);
    QCOMPARE(JpegName(name), jpeg);
}

// ThumbName puts _thumb before the last extension. A JPEG extension keeps its case and any other
// becomes .jpg; a name with no extension, or only a leading dot, gets _thumb.jpg added.
void OutputNamesTest::ThumbNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("thumb");
    QTest::newRow("one dot") << "photo.jpg"
                             << "photo_thumb.jpg";
    QTest::newRow("several dots, capitals kept") << "a.b.JPG"
                                                 << "a.b_thumb.JPG";
    QTest::newRow("no dot") << "nodot"
                            << "nodot_thumb.jpg";
    QTest::newRow("png") << "aqua.png"
                         << "aqua_thumb.jpg";
    QTest::newRow("leading dot only") << ".profile"
                                      << ".profile_thumb.jpg";
    QTest::newRow("hidden with extension") << ".a.jpg"
                                           << ".a_thumb.jpg";
    QTest::newRow("spaces and letters")
        << QStringLiteral("Grüße aus Å.jpeg") << QStringLiteral("Grüße aus Å_thumb.jpeg");
}

void OutputNamesTest::ThumbNames() {
    QFETCH(QString, name);
    QFETCH(QString, thumb);
    QCOMPARE(ThumbName(name), thumb);
}

// CandidatePath gives the planned path itself for number 1. Otherwise it puts " (n)" before the
// last extension of the file name, or at its end if the name has none; a dot in a folder name does
// not count.
void OutputNamesTest::Candidates_data() {
    QTest::addColumn<QString>("planned");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("candidate");
    QTest::newRow("first is the planned name") << "/out/a.jpg" << 1 << "/out/a.jpg";
    QTest::newRow("second") << "/out/a.jpg" << 2 << "/out/a (2).jpg";
    QTest::newRow("several dots") << "/out/a.b.JPG" << 3 << "/out/a.b (3).JPG";
    QTest::newRow("no dot") << "/out/nodot" << 2 << "/out/nodot (2)";
    QTest::newRow("dot in the folder only") << "/out.d/nodot" << 12 << "/out.d/nodot (12)";
    QTest::newRow("thumb name") << "/in/a_thumb.jpg" << 2 << "/in/a_thumb (2).jpg";
    // Names past 255 bytes lose the end of their stem, never a part of a character.
    const QString long_stem(260, QLatin1Char('x'));
    // Worked case: 260 x's plus ".jpg" make 264 bytes, so the stem is cut to 251 and 251 + 4 =
    // 255.
    QTest::newRow("too long: shortened")
        << "/out/" + long_stem + ".jpg" << 1 << "/out/" + QString(251, QLatin1Char('x')) + ".jpg";
    // " (2)" takes 4 more bytes, so the stem shrinks to 247: 247 + 4 + 4 = 255.
    QTest::newRow("too long with a number")
        << "/out/" + long_stem + ".jpg" << 2
        << "/out/" + QString(247, QLatin1Char('x')) + " (2).jpg";
    // A name of exactly 255 bytes is left whole.
    QTest::newRow("255 bytes fit") << "/out/" + QString(251, QLatin1Char('y')) + ".jpg" << 1
                                   << "/out/" + QString(251, QLatin1Char('y')) + ".jpg";
    // The _thumb part is kept whole and only the x's are cut: 241 + 6 for _thumb + 4 for " (2)" +
    // 4 for ".jpg" = 255.
    QTest::newRow("too long beside the original: _thumb kept")
        << "/in/" + QString(250, QLatin1Char('x')) + "_thumb.jpg" << 2
        << "/in/" + QString(241, QLatin1Char('x')) + "_thumb (2).jpg";
    const QString umlauts(126, QChar(0x00FC));  // 252 bytes in UTF-8
    // 126 two-byte characters plus ".jpg" make 256 bytes. Dropping one byte would split a
    // character, so a whole one goes: 125 × 2 + 4 = 254 bytes.
    QTest::newRow("two-byte characters kept whole")
        << "/out/" + umlauts + ".jpg" << 1 << "/out/" + QString(125, QChar(0x00FC)) + ".jpg";
    // Each repeated unit is 4 bytes in UTF-8, so 63 of them make 252 and ".jpg" brings the name to
    // 256. One whole unit goes: 62 × 4 + 4 = 252 bytes.
    const QString faces = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(63);  // 252 bytes
    QTest::newRow("surrogate pairs kept whole")
        << "/out/" + faces + ".jpg" << 1
        << "/out/" + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(62) + ".jpg";
}

void OutputNamesTest::Candidates() {
    QFETCH(QString, planned);
    QFETCH(int, number);
    QFETCH(QString, candidate);
    QCOMPARE(CandidatePath(planned, number), candidate);
}

// Folders are relative to a temporary folder holding the source in in/ and a link "linked" to
// in/. The planned name follows the names' text; another name of the source's own folder is
// found by the choice (Choice), which then counts it as a rename.
void OutputNamesTest::PlannedPaths_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("chosen_folder");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("planned");  // after collapsing
    QTest::newRow("another folder") << "a.jpg" << true << "out/"
                                    << "out/a.jpg";
    QTest::newRow("another folder, no separator") << "a.jpg" << true << "out"
                                                  << "out/a.jpg";
    QTest::newRow("png into another folder") << "aqua.png" << true << "out"
                                             << "out/aqua.jpg";
    // Naming the source's own folder gives the thumb name, so the plan does not take the source's
    // own name.
    QTest::newRow("the source's folder by name") << "a.jpg" << true << "in/"
                                                 << "in/a_thumb.jpg";
    // The planned aqua.jpg already differs from the source aqua.png, so no _thumb is added.
    QTest::newRow("png in its own folder") << "aqua.png" << true << "in/"
                                           << "in/aqua.jpg";
    // Reached through the link, the folder's text differs from in/, so the plan keeps a.jpg.
    QTest::newRow("the source's folder by another name") << "a.jpg" << true << "linked"
                                                         << "linked/a.jpg";
    // In the rows beside the original, the folder column is not read.
    QTest::newRow("beside the original") << "a.jpg" << false << ""
                                         << "in/a_thumb.jpg";
    QTest::newRow("beside the original, no extension") << "nodot" << false << ""
                                                       << "in/nodot_thumb.jpg";
}

void OutputNamesTest::PlannedPaths() {
    QFETCH(QString, source);
    QFETCH(bool, chosen_folder);
    QFETCH(QString, folder);
    QFETCH(QString, planned);
    QTemporaryDir work;
    // The source is placed under in/ in the temporary folder; WriteFile has to create in/ for this
    // check to pass.
    source = work.filePath(QStringLiteral("in/") + source);
    QVERIFY(WriteFile(source, MakeJpeg(8, 8)));
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("out")));
    QVERIFY(MakeLink(work.filePath(QStringLiteral("in")), work.filePath(QStringLiteral("linked"))));
    const QString path = chosen_folder ? PlannedInChosenFolder(work.filePath(folder), source)
                                       : PlannedBesideSource(source);
    // Doubled separators, as when the folder already ends in one, are collapsed before comparing.
    QCOMPARE(CollapseSeparators(path), work.filePath(planned));
}

// What is at the name, and whether it counts as one of our thumbnails.
void OutputNamesTest::Mark_data() {
    // ours is what IsOurThumbnail must return, and absent is what IsAbsent must return. Only
    // "nothing" counts as absent: a link, even a dangling one, a pipe or a folder is something
    // there.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ours");
    QTest::addColumn<bool>("absent");
    QTest::newRow("marked thumbnail, older mark") << "marked" << true << false;
    QTest::newRow("marked thumbnail naming its source") << "of source" << true << false;
    // A sealed mark no longer counts once the file's bytes differ from what was written.
    QTest::newRow("marked thumbnail changed after it was written") << "changed" << false << false;
    // The earlier digest form of the mark still counts.
    QTest::newRow("the earlier version's mark naming its source") << "path digest" << true << false;
    QTest::newRow("mark with a digest that is not hex") << "bad digest" << false << false;
    QTest::newRow("photo without a comment") << "photo" << false << false;
    QTest::newRow("another comment") << "other comment" << false << false;
    // The mark counts only as a whole comment, with nothing after it.
    QTest::newRow("the mark with more after it") << "longer comment" << false << false;
    // The mark still counts when it is not the only comment segment.
    QTest::newRow("the mark after another comment") << "second comment" << true << false;
    QTest::newRow("the mark only after the scan") << "after scan" << false << false;
    QTest::newRow("header cut inside the mark") << "cut" << false << false;
    QTest::newRow("text holding the mark") << "text" << false << false;
    // A link never counts as ours, even when its target carries the mark.
    QTest::newRow("link to a marked thumbnail") << "link" << false << false;
    QTest::newRow("dangling link") << "dangling" << false << false;
    QTest::newRow("FIFO") << "fifo" << false << false;
    QTest::newRow("folder") << "folder" << false << false;
    QTest::newRow("unreadable marked thumbnail") << "unreadable" << false << false;
    QTest::newRow("nothing") << "nothing" << false << true;
}

void OutputNamesTest::Mark() {
    QFETCH(QString, kind);
    QFETCH(bool, ours);
    QFETCH(bool, absent);
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("a.jpg"));
    // A marked thumbnail outside the tested name gives the link row a marked target; WriteFile has
    // to create elsewhere/ for this.
    const QString elsewhere = work.filePath(QStringLiteral("elsewhere/t.jpg"));
    QVERIFY(WriteFile(elsewhere, MarkedJpeg()));
    const QByteArray photo = MakeJpeg(16, 12);
    if (kind == "marked") {
        QVERIFY(WriteFile(path, MarkedJpeg()));
    } else if (kind == "of source") {
        QVERIFY(WriteFile(path, MarkedJpeg(QStringLiteral("/photos/IMG_0001.jpg"))));
    } else if (kind == "changed") {
        // One byte appended to a sealed thumbnail is enough for it to stop counting.
        QVERIFY(WriteFile(path, MarkedJpeg(QStringLiteral("/photos/IMG_0001.jpg")) + '\0'));
    } else if (kind == "path digest") {
        QVERIFY(WriteFile(path, WithComment(photo, PathDigestMark("/photos/IMG_0001.jpg"))));
    } else if (kind == "bad digest") {
        // The mark, a space and 64 characters of digest length that are not hex.
        QVERIFY(WriteFile(
            path, WithComment(photo, QByteArray(kThumbnailMark) + ' ' + QByteArray(64, 'G'))));
    } else if (kind == "photo") {
        QVERIFY(WriteFile(path, photo));
    } else if (kind == "other comment") {
        QVERIFY(WriteFile(path, WithComment(photo, "Made by another program")));
    } else if (kind == "longer comment") {
        QVERIFY(WriteFile(path, WithComment(photo, QByteArray(kThumbnailMark) + '!')));
    } else if (kind == "second comment") {
        QVERIFY(WriteFile(path, WithComment(WithComment(photo, kThumbnailMark), "first")));
    } else if (kind == "after scan") {
        // The same bytes as a comment segment, but inside the picture's data after the scan began.
        QVERIFY(WriteFile(path, photo + WithComment(QByteArray("\xFF\xD8", 2), kThumbnailMark)));
    } else if (kind == "cut") {
        // Only the first ten bytes are kept, so the file ends before the whole mark is there.
        QVERIFY(WriteFile(path, MarkedJpeg().left(10)));
    } else if (kind == "text") {
        QVERIFY(WriteFile(path, QByteArray("notes: ") + kThumbnailMark));
    } else if (kind == "link") {
        QVERIFY(MakeLink(elsewhere, path));
    } else if (kind == "dangling") {
        QVERIFY(MakeLink(work.filePath(QStringLiteral("gone.jpg")), path));
    } else if (kind == "fifo") {
        QVERIFY(MakeFifo(path));
    } else if (kind == "folder") {
        QVERIFY(QDir(work.path()).mkdir(QStringLiteral("a.jpg")));
    } else if (kind == "unreadable") {
        // Root ignores file permissions, so the read would succeed and the row could not hold.
        if (::geteuid() == 0) {
            QSKIP("root reads every file");
        }
        QVERIFY(WriteFile(path, MarkedJpeg()));
        // Write-only for the owner, so opening the file to read fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    QCOMPARE(IsOurThumbnail(path), ours);  // a FIFO would hang here if it were opened blocking
    QCOMPARE(IsAbsent(path), absent);
}

// The folder holds the entries named (name=what); the source is in/a.jpg unless a.jpg itself is
// named "source". The planned name is out/a.jpg.
void OutputNamesTest::Choice_data() {
    // Entries are "name=what"; chosen is the file name expected in out/, and absent tells whether
    // nothing is there yet. In these rows only a thumbnail of this very source, unchanged and not
    // written in this run, is replaced in place; anything else at a.jpg moves the choice to a
    // (2).jpg.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("absent");
    QTest::newRow("empty folder") << QStringList{} << "a.jpg" << true;
    QTest::newRow("a user's photo") << QStringList{"a.jpg=photo"} << "a (2).jpg" << true;
    QTest::newRow("ours of this source is replaced")
        << QStringList{"a.jpg=ours"} << "a.jpg" << false;
    QTest::newRow("ours of another source is kept")
        << QStringList{"a.jpg=another's"} << "a (2).jpg" << true;
    QTest::newRow("ours with an older mark is kept")
        << QStringList{"a.jpg=marked"} << "a (2).jpg" << true;
    QTest::newRow("ours with the earlier version's mark is kept")
        << QStringList{"a.jpg=path digest"} << "a (2).jpg" << true;
    QTest::newRow("ours of this source, changed since, is kept")
        << QStringList{"a.jpg=changed"} << "a (2).jpg" << true;
    QTest::newRow("a user's photo with a copied mark is kept")
        << QStringList{"a.jpg=copied mark"} << "a (2).jpg" << true;
    QTest::newRow("ours of this source by another path is replaced")
        << QStringList{"a.jpg=ours via link"} << "a.jpg" << false;
    // When the planned name leads to the source itself, the choice switches to the thumb name.
    QTest::newRow("the planned name is a link to the source")
        << QStringList{"a.jpg=link to source"} << "a_thumb.jpg" << true;
    QTest::newRow("ours written earlier in the run")
        << QStringList{"a.jpg=written"} << "a (2).jpg" << true;
    // Worked case: a.jpg is a user's photo and a (2).jpg was written in this run, so the first
    // name that may be replaced is a (3).jpg, ours of this source and present.
    QTest::newRow("photo, then ours written, then ours")
        << QStringList{"a.jpg=photo", "a (2).jpg=written", "a (3).jpg=ours"} << "a (3).jpg"
        << false;
    // Side by side, an earlier file's converter may not have written its name yet.
    QTest::newRow("taken by the run, not written yet")
        << QStringList{"a.jpg=taken"} << "a (2).jpg" << true;
    QTest::newRow("link to ours") << QStringList{"a.jpg=link"} << "a (2).jpg" << true;
    QTest::newRow("dangling link") << QStringList{"a.jpg=dangling"} << "a (2).jpg" << true;
    QTest::newRow("FIFO") << QStringList{"a.jpg=fifo"} << "a (2).jpg" << true;
    QTest::newRow("folder") << QStringList{"a.jpg=folder"} << "a (2).jpg" << true;
    // Here the source is out/a.jpg itself, so, as with the link, the thumb name is chosen.
    QTest::newRow("the marked source itself")
        << QStringList{"a.jpg=source"} << "a_thumb.jpg" << true;
}

void OutputNamesTest::Choice() {
    QFETCH(QStringList, entries);
    QFETCH(QString, chosen);
    QFETCH(bool, absent);
    QTemporaryDir work;
    const QDir out(work.filePath(QStringLiteral("out")));
    QVERIFY(QDir().mkpath(out.path()));
    QString source = work.filePath(QStringLiteral("in/a.jpg"));
    QVERIFY(WriteFile(source, MakeJpeg(16, 12)));
    // In these rows a noted name is not replaced, even when it holds our thumbnail of this source.
    WrittenFiles written;
    for (const QString& entry : entries) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        const QString what = entry.section(QLatin1Char('='), 1);
        const QString path = out.filePath(name);
        if (what == "photo") {
            QVERIFY(WriteFile(path, MakeJpeg(16, 12)));
        } else if (what == "marked") {
            QVERIFY(WriteFile(path, MarkedJpeg()));
        } else if (what == "ours" || what == "written") {
            // Both kinds hold a sealed thumbnail of this source; only "written" is also noted
            // below.
            QVERIFY(WriteFile(path, MarkedJpeg(source)));
        } else if (what == "path digest") {
            QVERIFY(WriteFile(path, WithComment(MakeJpeg(16, 12), PathDigestMark(source))));
        } else if (what == "changed") {
            // Turned in place by a tool that kept the comment: other bytes after the mark.
            QByteArray changed = MarkedJpeg(source);
            // Flips the low bit of the third byte from the end, leaving the last two bytes and the
            // comment as they were.
            changed[changed.size() - 3] = static_cast<char>(changed[changed.size() - 3] ^ 1);
            QVERIFY(WriteFile(path, changed));
        } else if (what == "copied mark") {
            // Another picture: the thumbnail's own bytes with its comment would be the thumbnail.
            QVERIFY(
                WriteFile(path, WithComment(MakeJpeg(20, 10), FirstComment(MarkedJpeg(source)))));
        } else if (what == "ours via link") {
            QVERIFY(MakeLink(work.filePath(QStringLiteral("in")),
                             work.filePath(QStringLiteral("via"))));
            // The mark names the source by a path through the link "via" and "..", which still
            // leads to in/a.jpg.
            QVERIFY(WriteFile(path, MarkedJpeg(work.filePath(QStringLiteral("via/../in/a.jpg")))));
        } else if (what == "another's") {
            QVERIFY(WriteFile(path, MarkedJpeg(work.filePath(QStringLiteral("other/a.jpg")))));
        } else if (what == "source") {
            // The file is marked with its own path and becomes the source below.
            QVERIFY(WriteFile(path, MarkedJpeg(path)));
        } else if (what == "link to source") {
            QVERIFY(MakeLink(source, path));
        } else if (what == "link") {
            // The link's target is a marked thumbnail outside out/.
            QVERIFY(WriteFile(work.filePath(QStringLiteral("t.jpg")), MarkedJpeg()));
            QVERIFY(MakeLink(work.filePath(QStringLiteral("t.jpg")), path));
        } else if (what == "dangling") {
            QVERIFY(MakeLink(work.filePath(QStringLiteral("gone.jpg")), path));
        } else if (what == "fifo") {
            QVERIFY(MakeFifo(path));
        } else if (what == "folder") {
            QVERIFY(out.mkdir(name));
        }
        // "taken" writes nothing; noting the name alone is enough for the choice to pass it by.
        if (what == "written" || what == "taken") {
            written.Note(path);
        } else if (what == "source") {
            // Later steps use out/a.jpg as the source, matching the path written into its mark.
            source = path;
        }
    }
    const std::optional<OutputChoice> choice =
        ChooseOutput(out.filePath(QStringLiteral("a.jpg")), source, written);
    QVERIFY(choice);
    QCOMPARE(choice->path, out.filePath(chosen));
    QCOMPARE(choice->absent, absent);
    // Going on after a name was lost to someone else starts after it.
    const std::optional<OutputChoice> next =
        ChooseOutput(out.filePath(QStringLiteral("a.jpg")), source, written, choice->number + 1);
    QVERIFY(next);
    QVERIFY(next->number > choice->number);
}

// A thumbnail written in this run is known under another name of its folder too, and a name
// noted before anything was there counts as well.
void OutputNamesTest::WrittenFilesKnowAnotherName() {
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("out/a.jpg"));
    QVERIFY(WriteFile(path, MarkedJpeg()));
    // "via" is a link to out/, giving the thumbnail a second name.
    QVERIFY(MakeLink(work.filePath(QStringLiteral("out")), work.filePath(QStringLiteral("via"))));
    WrittenFiles written;
    QVERIFY(!written.Contains(path));
    written.Note(path);
    QVERIFY(written.Contains(path));
    // Contains matches the file through the linked folder, through "..", and with a doubled
    // separator.
    QVERIFY(written.Contains(work.filePath(QStringLiteral("via/a.jpg"))));
    QVERIFY(written.Contains(work.filePath(QStringLiteral("out/../out/a.jpg"))));
    QVERIFY(!written.Contains(work.filePath(QStringLiteral("out/b.jpg"))));
    // b.jpg does not exist yet when it is noted.
    written.Note(work.filePath(QStringLiteral("out/b.jpg")));
    QVERIFY(written.Contains(work.filePath(QStringLiteral("out//b.jpg"))));
}

QTEST_MAIN(OutputNamesTest)
#include "output_names_test.moc"
