// The order a folder's names are listed in: as file managers show them, the same on every
// machine.
#pragma once

#include <QString>
#include <QStringList>

namespace marrowlake {

// Compares two names as file managers order them: letters without regard to case, and each
// run of the digits 0-9 by its value ("a2" before "a10", "B" after "a"). Names that differ
// only in leading zeros or in case are told apart, so the order is total: fewer leading zeros
// first ("a1" before "a01"), then capitals first ("A" before "a"). Negative, zero (only for
// equal texts) or positive.
int NaturalCompare(const QString& a, const QString& b);

// Sorts names into NaturalCompare's order.
void SortNaturally(QStringList& names);

}  // namespace marrowlake
