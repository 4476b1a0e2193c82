#include "print/return_invoice/PaginasTransportadas.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/common/LayoutHelpers.h"
#include "print/common/PartyDocument.h"

namespace talvo::devolucao {

namespace {

const QString Pontos = RepeteCaractere(u'.', 43);

// Every carried-out total, 0 or below too; one above 0 brought in, each in its own right-justified cell.
const TTransporte Transporte{.ColunaSaida = 8,
                             .ColunaEntrada = 8,
                             .MascaraSaida = QStringLiteral("##,###,##0.00"),
                             .MascaraEntrada = QStringLiteral("###,###,##0.00"),
                             .TextoSaida = "A TRANSPORTAR" + Pontos,
                             .TextoEntrada = "DE TRANSPORTE" + Pontos,
                             .Saida = TTransportaQuando::Sempre,
                             .ValorSaida = {66, 9},
                             .ValorEntrada = {65, 10}};

// A page left at a total of 0 brings it in before the first later row that finds it above 0.
TRegraContinuacao Regra(const TPaginasTransportadas& p) {
  return {.Capacidade = p.Linhas,
          .LinhaReinicio = p.LinhaAntes,
          .Transporte = Transporte,
          .TrazAdiante = true,
          .EntradaNaArea = p.EntradaNaArea ? TEntradaNaArea::NaPagina : TEntradaNaArea::Nunca};
}

// Walks the rows by the rule; prints only when told the page count. The pages taken.
int Percorre(TDevolucaoImpressa& d, const TPaginasTransportadas& p, int folhas = 0) {
  db::TQuery& itens = d.Itens;
  const TRegraContinuacao regra = Regra(p);
  TContinuacao area(regra, folhas > 0 ? &d.RD : nullptr, p.LinhaAntes, 0, [&] {
    ImprimeTabela(p.Continuacao, {d.Cabecalho, d});
    ImprimeRotuloFolha(d.RD, p.Folha, area.Pagina, folhas);
    d.RD.NovaPagina();
    ImprimeTabela(d.Edicao.Cabecalho, {d.Cabecalho, d});
  });
  for (itens.First(); !itens.Eof(); itens.Next()) {
    area.Verifica(true);  // before each row: a full page is left
    d.Linha = area.Linha;
    if (area.Imprime()) ImprimeTabela(LinhaDeProduto(itens) ? d.Edicao.Produto : d.Edicao.Desconto, {itens, d}, d.Linha);
    ++area.LinhasPagina;
    area.Total += itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
  }
  d.Linha = area.Linha;
  return area.Pagina;
}

}  // namespace

void ImprimeItensTransportados(TDevolucaoImpressa& devolucao, const TPaginasTransportadas& paginas) {
  // The page marks announce the pages the rule will take.
  const int folhas = Percorre(devolucao, paginas);
  Percorre(devolucao, paginas, folhas);
  ImprimeRotuloFolha(devolucao.RD, paginas.Folha, folhas, folhas);
}

bool ClienteEstrangeiro(const TLinhaFonte& l) { return l.Documento.Cabecalho.FieldByName("TIPO_PESSOA").AsString() == "E"; }

bool SemSuframa(const TLinhaFonte& l) { return l.Documento.Cabecalho.FieldByName("SUFRAMA").AsString().isEmpty(); }

QString DocumentoOuEstrangeiro(const TLinhaFonte& l) {
  return ClienteEstrangeiro(l) ? QStringLiteral("00.000.000/0000-00") : DocumentoCliente(l);
}

QString InscricaoOuIsento(const TLinhaFonte& l) {
  return ClienteEstrangeiro(l) ? QStringLiteral("ISENTO") : l.Registro.FieldByName("INSCRICAO_ESTADUAL_CLIENTE").AsString();
}

QString NaturezaComPonto(const TLinhaFonte& l) {
  const QString codigo = rtl::Trim(l.Registro.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
  return rtl::Copy(codigo, 1, 1) + "." + rtl::Copy(codigo, 2, 15);
}

QString DocumentoTransportadora(const TLinhaFonte& l) {
  const QString documento = l.Registro.FieldByName("CGC_TRANSPORTADORA").AsString();
  return documento == "." ? documento : CNPJFormatado(documento);
}

TFonte ValorQuandoHa(const QString& campo, const QString& mascara) {
  return Quando([campo](const TLinhaFonte& l) { return !l.Registro.FieldByName(campo).IsNull(); }, Valor(campo, mascara));
}

}  // namespace talvo::devolucao
