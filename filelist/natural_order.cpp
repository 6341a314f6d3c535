#include "filelist/natural_order.h"

#include <algorithm>

namespace marrowlake {

namespace {

// Only ASCII digits form numbers: other scripts' digits sort as letters, as file managers do.
bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The code point at text[i] without regard to case; i moves past it (two units for a pair).
char32_t NextFolded(const QString& text, qsizetype& i) {
    char32_t code = text[i].unicode();
    if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        code = QChar::surrogateToUcs4(text[i], text[i + 1]);
        ++i;
    }
    ++i;
    return QChar::toCaseFolded(code);
}

qsizetype DigitRunEnd(const QString& text, qsizetype i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

qsizetype FirstSignificant(const QString& text, qsizetype begin, qsizetype end) {
    while (begin + 1 < end && text[begin] == QLatin1Char('0')) {
        ++begin;
    }
    return begin;
}

int Sign(qsizetype value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

}  // namespace

int NaturalCompare(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    int leading_zeros = 0;  // the first difference in leading zeros, for names equal otherwise
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // Numbers by value: no limit on their length, as nothing is converted.
            const qsizetype a_end = DigitRunEnd(a, i);
            const qsizetype b_end = DigitRunEnd(b, j);
            const qsizetype a_first = FirstSignificant(a, i, a_end);
            const qsizetype b_first = FirstSignificant(b, j, b_end);
            const qsizetype a_digits = a_end - a_first;
            const qsizetype b_digits = b_end - b_first;
            if (a_digits != b_digits) {
                return Sign(a_digits - b_digits);
            }
            const int digits = QStringView(a)
                                   .sliced(a_first, a_digits)
                                   .compare(QStringView(b).sliced(b_first, b_digits));
            if (digits != 0) {
                return Sign(digits);
            }
            if (leading_zeros == 0) {
                leading_zeros = Sign((a_end - i) - (b_end - j));
            }
            i = a_end;
            j = b_end;
            continue;
        }
        // A digit against anything else compares as a character: every other character lies
        // below "0" or above "9", so all numbers keep one place among the characters.
        const char32_t a_code = NextFolded(a, i);
        const char32_t b_code = NextFolded(b, j);
        if (a_code != b_code) {
            return a_code < b_code ? -1 : 1;
        }
    }
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    if (leading_zeros != 0) {
        return leading_zeros;
    }
    return Sign(a.compare(b, Qt::CaseSensitive));
}

void SortNaturally(QStringList& names) {
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return NaturalCompare(a, b) < 0; });
}

}  // namespace marrowlake
