/*
 * Matches whole names against wildcard patterns after case folding, tests a name against a list of
 * patterns, and turns a reply to the extension prompt into patterns.
 */
#include "filelist/wildcard.h"

#include <algorithm>

namespace marrowlake {

bool MatchesWildcard(const QString& name, const QString& pattern) {
    // This is taken as matching any name, even one without a dot, which the general matcher would
    // refuse because it needs a literal dot.
    if (pattern == QLatin1String("*.*")) {
        return true;
    }
    const QString text = name.toCaseFolded();
    const QString wild = pattern.toCaseFolded();
    // Greedy matching with one back-tracking point: linear in practice, never exponential.
    qsizetype t = 0;
    qsizetype w = 0;
    qsizetype star = -1;
    qsizetype star_text = 0;
    while (t < text.size()) {
        if (w < wild.size() && (wild[w] == QLatin1Char('?') || wild[w] == text[t])) {
            ++t;
            ++w;
        } else if (w < wild.size() && wild[w] == QLatin1Char('*')) {
            star = w++;
            star_text = t;
        } else if (star >= 0) {
            // After a star, a mismatch retries with the star swallowing one more character: "ab.c"
            // against "*.c" fails '.' at 'a' and at 'b', then matches from position 2.
            w = star + 1;
            t = ++star_text;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "abc" matches "abc*".
    while (w < wild.size() && wild[w] == QLatin1Char('*')) {
        ++w;
    }
    return w == wild.size();
}

bool MatchesAnyWildcard(const QString& name, const QStringList& patterns) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&name](const QString& pattern) { return MatchesWildcard(name, pattern); });
}

QStringList ExtensionPatterns(const QString& reply) {
    const QStringList extensions = QString(reply)
                                       .replace(QLatin1Char(','), QLatin1Char(' '))
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // One extension, with or without stray spaces and commas around it, is used exactly as
    // typed, as it always was.
    if (extensions.size() < 2) {
        // The reply is used untrimmed here, so " jpg" gives "*. jpg" and an empty reply gives
        // "*.".
        return {QStringLiteral("*.") + reply};
    }
    QStringList patterns;
    for (const QString& extension : extensions) {
        patterns.append(QStringLiteral("*.") + extension);
    }
    return patterns;
}

}  // namespace marrowlake
