/*
 * Opens, for one outgoing invoice, each pair of fiscal classification code and NCM code found on
 * its products, once per pair, through a query of its own. The pairs come in the order of the
 * earliest item that carries each one.
 */
#include "print/outgoing_invoice/NcmCodes.h"

#include "print/common/OwnQuery.h"

#include <QStringList>

namespace talvo::saida {

std::unique_ptr<db::TQuery> AbreNcm(const QString& programa, double sequencialNota) {
  // The order of the items makes the legend's order the same on every engine: DISTINCT alone leaves it
  // to the plan.
  QStringList sql = {" SELECT %PRG% CF.Codigo_Classificacao Codigo_Classificacao, ",
                     "        CF.CODIGO_NCM Classificacao_Fiscal ",
                     "   FROM Talvo_Fis.Classificacao_Fiscal CF, ",
                     "        TALVO_VEN.PRODUTO P, ",
                     "        TALVO_VEN.ITEM_SAIDA_PRODUTO NS ",
                     "  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal ",
                     "    AND P.Sequencial_Produto                = NS.Sequencial_Produto ",
                     "    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ",
                     "  GROUP BY CF.Codigo_Classificacao, CF.CODIGO_NCM ",
                     "  ORDER BY MIN(NS.SEQUENCIAL_ITEM_SAIDA_PRODUTO) "};
  sql.replaceInStrings("%PRG%", programa.isEmpty() ? QString() : "/*PRG#" + programa + "*/");
  auto ncm = ConsultaPropria(sql);
  // The invoice is bound by its sequential number, as a float.
  ncm->ParamByName("SEQ_NOTA").SetAsFloat(sequencialNota);
  ncm->Open();
  // Returned already open; the caller owns the query and may read it from its first record.
  return ncm;
}

}  // namespace talvo::saida
