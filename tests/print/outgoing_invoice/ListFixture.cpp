#include "ListFixture.h"

#include <algorithm>

std::vector<TCelulaPagina> Ordenadas(std::vector<TCelulaPagina> celulas) {
  std::sort(celulas.begin(), celulas.end());
  return celulas;
}

std::vector<TCelulaPagina> Pagina(const FrameFixture& f, std::size_t documento, std::size_t pagina) {
  std::vector<TCelulaPagina> celulas;
  for (const rdprint::Placement& p : f.sink.documents.at(documento).pages.at(pagina))
    celulas.emplace_back(p.line, p.column, p.text);
  return Ordenadas(celulas);
}

QString Valor(FrameFixture&, const QString& sql) {
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().Add(sql);
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

void ProdutosDeDez(FrameFixture& f, int nota, int n, int primeiro) {
  for (int i = 0; i < n; ++i)
    f.db.RunScript(QStringLiteral("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, "
                                  "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, "
                                  "CODIGO_UNIDADE_MEDIDA, PESO_LIQUIDO, VALOR_UNITARIO, ALIQUOTA_ICMS) "
                                  "VALUES (%1, %2, 2, 'ITEM %3', 1, 'KG', 1, 10, 12)")
                       .arg(primeiro + i)
                       .arg(nota)
                       .arg(i + 1));
}
