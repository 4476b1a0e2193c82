#pragma once
// A list of document keys the host hands over as text ("101, 102,103"). It never reaches the SQL as
// text: it is read as integers and each key is bound to a parameter of its own.
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class TQuery;
}

namespace talvo {

// The keys in their order, each once. An empty or blank list has none. Anything but integers separated
// by commas (spaces allowed) is refused with a message and the silent abort, before any statement runs.
std::vector<qint64> ChavesDaLista(const QString& lista);

// The condition "<coluna> IN (:chave_1, ..., :chave_n)" for the keys; none matches when there are none.
QString CondicaoDeChaves(const QString& coluna, std::size_t quantas);
// Binds the keys to the parameters of that condition.
void LigaChaves(db::TQuery& consulta, const std::vector<qint64>& chaves);

}  // namespace talvo
