// The mark's SHA-256, taken piece by piece, against Qt's: every length around the block and
// padding boundaries, split at every place where a piece can end.
#include <QCryptographicHash>
#include <QTest>

#include <string>

#include "contract/sha256.h"

// Checks the incremental SHA-256 in contract against fixed digests and against Qt's own hash.
// KnownDigests compares hex output for three inputs. PiecesMatchQt hashes every prefix of a
// 200-byte pattern, fed in two pieces split at many places. This exercises buffering across the
// 64-byte block and padding boundaries.
class Sha256Test : public QObject {
    Q_OBJECT

  private slots:
    void KnownDigests_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("empty")
            << QByteArray()
            << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc")
            << QByteArray("abc")
            << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        // These 56 bytes leave too little room in the first block for the padding and the length,
        // so padding spills into a second block.
        QTest::newRow("two blocks")
            << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
            << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    }
    void KnownDigests() {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, hex);
        QCOMPARE(QByteArray::fromStdString(contract::Sha256Hex(data.toStdString())), hex);
    }

    void PiecesMatchQt() {
        std::string data;
        for (int i = 0; i < 200; ++i) {
            // The byte pattern covers many distinct values without relying on random input.
            data += static_cast<char>((i * 37 + 11) & 0xFF);
        }
        int checked = 0;
        for (std::size_t size = 0; size <= data.size(); ++size) {
            const std::string_view whole = std::string_view(data).substr(0, size);
            const QByteArray expected = QCryptographicHash::hash(
                QByteArray(whole.data(), static_cast<qsizetype>(size)), QCryptographicHash::Sha256);
            // Below size 70 every cut is tried, covering the 55, 56 and 64 byte boundaries. Larger
            // sizes step by 13, so size 100 is cut at 0, 13, and so on up to 91, giving 8 runs.
            for (std::size_t cut = 0; cut <= size; cut += size < 70 ? 1 : 13) {
                contract::Sha256 sha;
                // Add returns the hasher itself, so the two pieces chain into one object before
                // Finish.
                sha.Add(whole.substr(0, cut)).Add(whole.substr(cut));
                const auto digest = sha.Finish();
                QCOMPARE(QByteArray(reinterpret_cast<const char*>(digest.data()), 32), expected);
                ++checked;
            }
        }
        // Sizes 0 to 69 alone give 2485 runs, so this guards against the loops silently doing
        // nothing.
        QVERIFY(checked > 2000);
    }
};

QTEST_GUILESS_MAIN(Sha256Test)
#include "sha256_test.moc"
