/*
 * Helpers over a FrameFixture's recording and database. Pagina turns a recorded page into (line,
 * column, text) tuples sorted in tuple order. Valor reads the first column of a query run on
 * "Data_Base". ProdutosDeDez inserts item rows worth 10 each. ConfereFormas walks the pages of the
 * first document, checking each form's last item line, the totals carried out and in, and the
 * boxes that appear on the last form only.
 */
#include "ListFixture.h"

#include <gtest/gtest.h>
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
  // A query with no rows gives an empty string rather than an error.
  return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

void ProdutosDeDez(FrameFixture& f, int nota, int n, int primeiro) {
  // Row i is described as "ITEM i+1", with key primeiro + i. Each row has quantity 1 at unit value
  // 10, which ConfereFormas counts as 10,00.
  for (int i = 0; i < n; ++i)
    f.db.RunScript(QStringLiteral("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, "
                                  "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, "
                                  "CODIGO_UNIDADE_MEDIDA, PESO_LIQUIDO, VALOR_UNITARIO, ALIQUOTA_ICMS) "
                                  "VALUES (%1, %2, 2, 'ITEM %3', 1, 'KG', 1, 10, 12)")
                       .arg(primeiro + i)
                       .arg(nota)
                       .arg(i + 1));
}

void ConfereFormas(const FrameFixture& f, const TFormasContinuas& formas, const std::vector<int>& ultimaLinha) {
  const rdprint::Document& d = f.sink.documents.at(0);
  ASSERT_EQ(d.pages.size(), ultimaLinha.size());
  // The number of rows on all forms up to and including the current one, which is the total each
  // form carries out.
  int carregados = 0;
  for (std::size_t p = 0; p < d.pages.size(); ++p) {
    SCOPED_TRACE(testing::Message() << "form " << p + 1);
    int ultima = 0;
    for (const auto& [linha, coluna, texto] : Pagina(f, 0, p))
      if (coluna == formas.ColunaItem && texto.startsWith("ITEM")) ultima = std::max(ultima, linha);
    EXPECT_EQ(ultima, ultimaLinha[p]);
    const int saida = p == 0 ? formas.LinhaSaida1 : formas.LinhaSaida;
    if (p + 1 < d.pages.size()) {
      carregados += p == 0 ? formas.PorForma1 : formas.PorForma;
      // For example, PorForma1 = 8 gives "80,00" out of form 1 and into form 2, and a further
      // PorForma = 10 gives "180,00".
      const QString total = QStringLiteral("%1,00").arg(carregados * 10);
      EXPECT_EQ(f.Texto(0, saida, formas.ColunaSaida, p), "A TRANSPORTAR....    " + total);
      EXPECT_EQ(f.Texto(0, formas.LinhaEntrada, formas.ColunaEntrada, p + 1), "DE TRANSPORTE .....  " + total);
      EXPECT_TRUE(f.Texto(0, formas.Anulada.first, formas.Anulada.second, p).startsWith("***"));
      EXPECT_EQ(f.Texto(0, formas.Total.first, formas.Total.second, p), "");
    } else {
      EXPECT_EQ(f.Texto(0, saida, formas.ColunaSaida, p), "");
      EXPECT_FALSE(f.Texto(0, formas.Total.first, formas.Total.second, p).isEmpty());
    }
  }
}
