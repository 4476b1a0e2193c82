#include "print/return_invoice/PaginasTransportadas.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/LayoutHelpers.h"
#include "print/common/PartyDocument.h"

namespace talvo::devolucao {

namespace {

const QString Pontos = RepeteCaractere(u'.', 43);

void ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, double total) {
  rd.Imp(linha, 8, "DE TRANSPORTE" + Pontos);
  rd.Imp(linha, 65, CompletaEspacos(rtl::FormatFloat("###,###,##0.00", total), 10));
}

void ImprimeATransportar(rdprint::TRDprint& rd, int linha, double total) {
  rd.Imp(linha, 8, "A TRANSPORTAR" + Pontos);
  rd.Imp(linha, 66, CompletaEspacos(rtl::FormatFloat("##,###,##0.00", total), 9));
}

// Walks the rows by the rule; prints only when told the page count. The pages taken.
int Percorre(TDevolucaoImpressa& d, const TPaginasTransportadas& p, int folhas = 0) {
  db::TQuery& itens = d.Itens;
  rdprint::TRDprint& rd = d.RD;
  const bool imprime = folhas > 0;
  int naPagina = 0, folha = 1;
  double total = 0;
  bool trazer = false;
  d.Linha = p.LinhaAntes;
  for (itens.First(); !itens.Eof();) {
    ++d.Linha;
    // A page left at a total of 0 brings it in before the first later row that finds it above 0.
    if (trazer && total > 0) {
      if (imprime) ImprimeDeTransporte(rd, d.Linha, total);
      trazer = false;
      ++d.Linha;
      if (p.EntradaNaArea) ++naPagina;
    }
    ++naPagina;
    if (imprime) ImprimeTabela(LinhaDeProduto(itens) ? d.Edicao.Produto : d.Edicao.Desconto, {itens, d}, d.Linha);
    total += itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
    itens.Next();
    if (naPagina < p.Linhas || itens.Eof()) continue;
    ++d.Linha;
    if (imprime) {
      ImprimeATransportar(rd, d.Linha, total);
      ImprimeTabela(p.Continuacao, {d.Cabecalho, d});
      ImprimeRotuloFolha(rd, p.Folha, folha, folhas);
      rd.NovaPagina();
      ImprimeTabela(d.Edicao.Cabecalho, {d.Cabecalho, d});
    }
    trazer = true;
    ++folha;
    d.Linha = p.LinhaAntes;
    naPagina = 0;
  }
  return folha;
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
