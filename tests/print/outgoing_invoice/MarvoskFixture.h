#pragma once
// What the tests of editions marvosk and trumbelo share: their fixture database, more item rows, the
// printed state, and the pages as cells with the server's clock made readable.
#include "FrameFixture.h"
#include "PageCells.h"

#include <QRegularExpression>

namespace marvosk {

inline const char* const Script = TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/marvosk.sql";

using Rotina = void (*)(host::TF_Nota_Faturada*&);

// Product rows of `valor` (10,00) each after the fixture's one, each its own product, up to `linhas`
// rows on the invoice.
inline void Itens(FrameFixture& f, int nota, int linhas, double valor = 10) {
  for (int k = 2; k <= linhas; ++k)
    f.db.RunScript(QStringLiteral("INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
                                  "ID_CLASSIFICACAO_FISCAL) VALUES (%1, %2, 1);"
                                  "INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, "
                                  "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PESO_LIQUIDO, "
                                  "CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, TOTAL_ITEM, ALIQUOTA_ICMS) "
                                  "VALUES (%3, %4, %1, 'ITEM %5', 1, 2, '000', 'UN', %6, 12)")
                       .arg(nota * 1000 + k)
                       .arg(2000 + k)
                       .arg(nota * 100 + k)
                       .arg(nota)
                       .arg(k)
                       .arg(valor));
}

// Eight more products of invoice 601 of 0,00, each of a fiscal classification of its own: nine in all.
inline void NoveClassificacoes(FrameFixture& f) {
  for (int k = 2; k <= 9; ++k)
    f.db.RunScript(QStringLiteral("INSERT INTO TALVO_FIS.CLASSIFICACAO_FISCAL VALUES (%1, 'C%1', '0201000%1');"
                                  "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
                                  "ID_CLASSIFICACAO_FISCAL) VALUES (%1, %1, %1);"
                                  "INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, "
                                  "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, TOTAL_ITEM) VALUES (10%1, 601, %1, 0)")
                       .arg(k));
}

inline void Imprime(FrameFixture& f, Rotina rotina, std::initializer_list<int> notas) {
  f.form->Q_Nota_Fiscal->Open();
  f.Seleciona(notas);
  rotina(f.form);
}

inline QString Situacao(FrameFixture& f, int nota) {
  return f.db
      .Value(QStringLiteral("SELECT SITUACAO || '/' || COALESCE(SERIE, '-') FROM TALVO_MAT.NOTA_SAIDA "
                            "WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                 .arg(nota))
      .toString();
}

inline std::size_t Paginas(const FrameFixture& f, std::size_t documento = 0) {
  return f.sink.documents.at(documento).pages.size();
}

// The page's cells, the server's clock at `hora` read as "hh:nn:ss".
inline std::vector<PageCell> Pagina(const FrameFixture& f, std::size_t pagina, std::pair<int, int> hora,
                                    std::size_t documento = 0) {
  std::vector<PageCell> celulas = CelulasDaPagina(f, documento, pagina);
  for (PageCell& c : celulas)
    if (std::pair{c.linha, c.coluna} == hora && QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(c.texto).hasMatch())
      c.texto = "hh:nn:ss";
  return celulas;
}

inline std::vector<PageCell> Junta(std::initializer_list<std::vector<PageCell>> partes) {
  std::vector<PageCell> todas;
  for (const auto& p : partes) todas.insert(todas.end(), p.begin(), p.end());
  return Ordenadas(todas);
}

}  // namespace marvosk
