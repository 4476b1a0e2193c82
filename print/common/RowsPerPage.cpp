#include "print/common/RowsPerPage.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"

namespace talvo {

namespace {

// Walks the rows by the rule; prints only with a print component.
TFimPorFolha Percorre(const TLinhasPorFolha& p, rdprint::TRDprint* rd, db::TQuery& itens, const TPassosPorFolha& passos,
                      int paginas) {
  const TRegraContinuacao regra = RegraPorFolha(p);
  // A document of more rows than a page holds leaves each full page. The check comes before each row,
  // told whether another row follows it, so that a page with a brought-in line and the document's last
  // row holds that row on the line its carried-out total would have taken.
  int restantes = itens.RecordCount();
  TContinuacao area(regra, rd, p.LinhaAntes, restantes, [&] { passos.DeixaPagina(area.Pagina, paginas); });
  int ultima = p.LinhaAntes;
  for (itens.First(); !itens.Eof(); itens.Next(), --restantes) {
    area.Verifica(restantes > 1);
    ultima = area.Linha;
    if (area.Imprime()) passos.ImprimeLinha(ultima);
    ++area.LinhasPagina;
    area.Total += passos.Valor();
  }
  return {ultima, area.Pagina};
}

}  // namespace

TTransporte TransportePorFolha(int estilo) {
  const QString pontos = RepeteCaractere(u'.', 43);
  // Every carried-out total, 0 or below too; one above 0 brought in.
  return {.ColunaSaida = 8,
          .ColunaEntrada = 8,
          .MascaraSaida = QStringLiteral("##,###,##0.00"),
          .MascaraEntrada = QStringLiteral("###,###,##0.00"),
          .TextoSaida = "A TRANSPORTAR" + pontos,
          .TextoEntrada = "DE TRANSPORTE" + pontos,
          .Saida = TTransportaQuando::Sempre,
          .ValorSaida = {66, 9},
          .ValorEntrada = {65, 10},
          .Estilo = estilo};
}

TRegraContinuacao RegraPorFolha(const TLinhasPorFolha& p) {
  return {.Capacidade = p.Linhas,
          .LinhaReinicio = p.LinhaAntes,
          .Transporte = TransportePorFolha(p.EstiloTransporte),
          .TrazAdiante = true,
          .EntradaNaArea = p.EntradaNaArea ? TEntradaNaArea::NaPagina : TEntradaNaArea::Nunca};
}

TFimPorFolha ImprimePorFolha(const TLinhasPorFolha& folha, rdprint::TRDprint& rd, db::TQuery& itens,
                             const TPassosPorFolha& passos) {
  const int paginas = Percorre(folha, nullptr, itens, passos, 0).Paginas;
  return Percorre(folha, &rd, itens, passos, paginas);
}

}  // namespace talvo
