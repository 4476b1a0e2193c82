/*
 * Turns the host's comma-separated key text into integers and then into a parameterised IN
 * condition, with one named placeholder per key. The count passed to the condition must equal the
 * size of the vector bound later. Otherwise the placeholders and the bindings no longer match.
 */
#include "print/common/KeyList.h"

#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

#include <QRegularExpression>
#include <algorithm>

namespace talvo {

namespace {

// Zero-based index to a one-based name: index 0 becomes chave_1.
QString Parametro(std::size_t n) { return QStringLiteral("chave_%1").arg(n + 1); }

}  // namespace

std::vector<qint64> ChavesDaLista(const QString& lista) {
  std::vector<qint64> chaves;
  if (lista.trimmed().isEmpty()) return chaves;
  // At most 15 digits, so every key converts to a double exactly when bound. A sign, a decimal
  // point or an empty piece (as in "1,,2") fails the match.
  static const QRegularExpression inteiro(QStringLiteral("^\\s*([0-9]{1,15})\\s*$"));
  for (const QString& parte : lista.split(u',')) {
    const QRegularExpressionMatch m = inteiro.match(parte);
    if (!m.hasMatch()) {
      ui::MessageDlg(
          QStringLiteral("Lista de notas selecionadas inválida: \"%1\". Informe números separados por vírgula.")
              .arg(lista),
          ui::mtError, ui::mbOK);
      rtl::Abort();
    }
    const qint64 chave = m.captured(1).toLongLong();
    // A repeated key keeps its first position: "5,3,5" gives 5, then 3.
    if (std::find(chaves.begin(), chaves.end(), chave) == chaves.end()) chaves.push_back(chave);
  }
  return chaves;
}

QString CondicaoDeChaves(const QString& coluna, std::size_t quantas) {
  // With no keys the condition is true of no row, instead of an empty IN list.
  if (quantas == 0) return QStringLiteral("1 = 0");
  QStringList parametros;
  for (std::size_t n = 0; n < quantas; ++n) parametros << ":" + Parametro(n);
  // For coluna "n.id" and 2 keys this gives "n.id IN (:chave_1, :chave_2)".
  return QStringLiteral("%1 IN (%2)").arg(coluna, parametros.join(QStringLiteral(", ")));
}

void LigaChaves(db::TQuery& consulta, const std::vector<qint64>& chaves) {
  for (std::size_t n = 0; n < chaves.size(); ++n) consulta.ParamByName(Parametro(n)).SetAsFloat(double(chaves[n]));
}

}  // namespace talvo
