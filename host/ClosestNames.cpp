/*
 * Suggests names close to a mistyped one: first the names that contain it, else the names nearest
 * by edit distance, which is computed with a single reused row of the Levenshtein table.
 */
#include "host/ClosestNames.h"

#include <algorithm>
#include <vector>

namespace host {

namespace {

// Insertions, deletions and substitutions that turn a into b.
int Edits(const QString& a, const QString& b) {
  std::vector<int> row(b.size() + 1);
  for (int j = 0; j <= b.size(); ++j) row[j] = j;
  for (int i = 1; i <= a.size(); ++i) {
    // diagonal is the previous row's value at j-1, the cost of matching or substituting a[i-1]
    // with b[j-1]; it must be read before row[0] is overwritten.
    int diagonal = row[0];
    row[0] = i;
    for (int j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

QStringList ClosestNames(const QString& wanted, const QStringList& names, int most) {
  const QString key = wanted.toLower();
  if (key.isEmpty()) return {};
  QStringList holding;
  for (const QString& name : names)
    if (name.toLower().contains(key)) holding << name;
  if (!holding.isEmpty()) return holding.mid(0, most);

  std::vector<std::pair<int, int>> edits;  // edits, place in names
  for (int i = 0; i < names.size(); ++i) edits.emplace_back(Edits(key, names[i].toLower()), i);
  std::stable_sort(edits.begin(), edits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList closest;
  // The nearest name may need at most a third of the key's length in edits: for "prnt" (4 letters)
  // one edit passes (3 ≤ 4), two do not (6 > 4).
  if (edits.empty() || 3 * edits.front().first > key.size()) return closest;
  for (const auto& [n, i] : edits) {
    if (closest.size() == most || n > edits.front().first + 2) break;
    closest << names[i];
  }
  return closest;
}

}  // namespace host
