/*
 * The print routine that the marvosk editions share, plus the helpers their tables use.
 * CicloNotaSaida calls ImprimeNota once per invoice, and the order of its steps matters. The own
 * number is checked before anything prints. The session parameters open before the first-form
 * blocks read them. The items print over as many forms as they need, each one left with voided
 * boxes and a repeated header. The freight parameters open before the footer. GravaEstadoMarvosk
 * then writes the printed state, except for a reprint.
 */
#include "print/outgoing_invoice/MarvoskFamily.h"

#include "core/SharedDb.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "print/common/TaxBlocks.h"
#include "print/outgoing_invoice/BrantelFamily.h"
#include "print/outgoing_invoice/FendrisFamily.h"
#include "print/outgoing_invoice/NcmCodes.h"

namespace talvo::saida {

namespace {

// Valid because ImprimeNota only builds invoices with a TEdicaoMarvosk.
const TEdicaoMarvosk& Edicao(const TNotaImpressa& nota) { return static_cast<const TEdicaoMarvosk&>(nota.Edicao); }

double Campo(db::TQuery& q, const char* nome) { return q.FieldByName(nome).AsFloat(); }

// The installments, as many as there are: each takes the next position of its line.
void ImprimeParcelas(TNotaImpressa& nota) {
  const TEdicaoMarvosk& e = Edicao(nota);
  AbreFatura(nota);
  db::TQuery& fatura = *nota.Form.Q_Fatura;
  const std::size_t posicoes = e.PosicoesParcela.size();
  for (std::size_t n = 0; !fatura.Eof(); fatura.Next(), ++n)
    ImprimeTabela(e.PosicoesParcela[n % posicoes], {fatura, nota}, e.LinhaParcelas + int(n / posicoes));
  fatura.Close();
}

// One item row by its kind.
void ImprimeLinha(TNotaImpressa& nota, db::TQuery& itens, int linha) {
  const TEdicaoMarvosk& e = Edicao(nota);
  const TLinhaFonte fonte{itens, nota};
  const TTabela* tabela = &e.Descricao;
  // The first match wins: product code, then observation body, then type 3, and the description
  // table otherwise.
  if (!itens.FieldByName("CODIGO_PRODUTO").IsNull())
    tabela = &e.Produto;
  else if (!itens.FieldByName("OBSERVACAO_CORPO").IsNull())
    tabela = &e.Observacao;
  else if (itens.FieldByName("TIPO").AsInteger() == 3)
    tabela = PrimeiraNotaDaCarga(fonte) ? &e.Lacre : nullptr;  // another invoice of the load keeps the line empty
  if (tabela) ImprimeTabela(*tabela, fonte, linha);
}

// The item rows over as many forms as they take; the forms taken.
int ImprimeItens(TNotaImpressa& nota) {
  const TEdicaoMarvosk& e = Edicao(nota);
  e.ConsultaItens(nota);
  db::TQuery& itens = *nota.Form.Q_Item_Nota;
  // Each form that is left gets the voided boxes, its label as form `folha` of `folhas`, a new
  // page and the header again. The row counter and the form count come back in `fim`.
  const TFimPorFolha fim = ImprimePorFolha(e.Folha, nota.RD, itens,
                                           {.ImprimeLinha = [&](int linha) { ImprimeLinha(nota, itens, linha); },
                                            .Valor = [&] { return Campo(itens, "TOTAL_ITEM"); },
                                            .DeixaPagina =
                                                [&](int folha, int folhas) {
                                                  ImprimeTabela(e.Anulados, {nota.Cabecalho, nota});
                                                  ImprimeRotuloFolha(nota.RD, e.Rotulo, folha, folhas);
                                                  nota.RD.NovaPagina();
                                                  ImprimeTabela(e.Cabecalho, {nota.Cabecalho, nota});
                                                }});
  nota.Linha = fim.Linha;
  return fim.Paginas;
}

void ImprimeNcm(TNotaImpressa& nota, int folhas) {
  const TNcmMarvosk& n = Edicao(nota).Ncm;
  auto ncm = AbreNcm("6197", nota.Cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
  // A fixed line when the edition gives one, or else the line where the items or observations
  // stopped. Either way it moves one line down when the items took more than one form.
  const int linha = (n.Linha ? n.Linha : nota.Linha) + (folhas > 1 ? 1 : 0);
  ImprimeLegendaNcm(*ncm, nota.RD, linha, n.Coluna, n.Passo, MaximoLegendaNcm, n.PorLinha, n.Estilo);
}

TNotaImpressa ImprimeNota(const TEdicaoMarvosk& e, host::TF_Nota_Faturada& form, rdprint::TRDprint& rd) {
  db::TQuery& cabecalho = *form.Q_Imprime_Nota;
  // An invoice whose SITUACAO is "I" counts as printed before.
  TNotaImpressa nota{{rd, cabecalho}, form, e, cabecalho.FieldByName("SITUACAO").AsString() == "I"};
  // Runs before the header, so a refused invoice produces no output.
  NumeroProprio(nota);
  ImprimeTabela(e.Cabecalho, {cabecalho, nota});
  // The fiscal stamp reads the session company's parameters, also for the call's first invoice.
  AbreParametros(form);
  ImprimeTabela(e.PrimeiraFolha, {cabecalho, nota});
  ImprimeParcelas(nota);
  const int folhas = ImprimeItens(nota);
  if (e.AposItens) e.AposItens(nota);
  if (folhas > 1) ImprimeTabela(e.Autorizacao, {cabecalho, nota});
  // FreteDaNota in the footer reads these parameters, so they must be open first.
  AbreParametrosFrete(nota);
  ImprimeTabela(e.Rodape, {cabecalho, nota});
  // The last form's label, as `folhas` of `folhas`.
  ImprimeRotuloFolha(rd, e.Rotulo, folhas, folhas);
  ImprimeNcm(nota, folhas);
  ImprimeTabela(e.Canhoto, {cabecalho, nota});
  return nota;
}

// Invoices printed before keep their state; the others are marked printed with the series of the
// company's numbering, preview or not.
TEstadoAposSaida::TGravacao GravaEstadoMarvosk(TNotaImpressa& nota) {
  if (nota.Impressa) return {};
  return SeAindaNaoImpressa(nota, GravaEstadoComSerie({}, nota, SerieDaNumeracao));
}

}  // namespace

TFonte CampoSemZero(const QString& campo) {
  return [campo](const TLinhaFonte& l) {
    const QString texto = l.Registro.FieldByName(campo).AsString();
    // Only the text "0" is blanked. "00" or an empty value passes through as it is.
    return texto == u"0" ? QString() : texto;
  };
}

bool PrimeiraNotaDaCarga(const TLinhaFonte& l) {
  db::TQuery& cabecalho = l.Documento.Cabecalho;
  // The first invoice of a load is the one whose load order equals the lowest order of the load.
  return Campo(cabecalho, "ORDEM_CARREGAMENTO") == Campo(cabecalho, "MENOR_ORDEM_CARREGAMENTO");
}

void PreparaEdicaoMarvosk(TEdicaoMarvosk& e, bool porta) {
  e.UmRelatorioPorChamada = false;
  // The preview is forced and can print, and the state is written after it, through a setup
  // dialog.
  e.PreviewForcado = true;
  e.PreviewSemImprimir = false;
  e.GravaAposPrevia = true;
  e.Dialogo = TDialogo::Setup;
  e.GravaEstado = GravaEstadoMarvosk;
  if (porta) e.AntesDeAbrir = [](host::TF_Nota_Faturada& form) { PortaDoTipoFaturamento({}, form); };
}

// `modelo` names the host query whose statement Q_Item_Nota takes. Q_Item_Nota is closed before
// the text changes, then opened on its first row.
TBloco ItensDaConsulta(db::TQuery* host::TF_Nota_Faturada::*modelo) {
  return [modelo](TNotaImpressa& nota) {
    db::TQuery& itens = *nota.Form.Q_Item_Nota;
    itens.Close();
    itens.SQL().SetText((nota.Form.*modelo)->SQL().Text());
    itens.ParamByName("sequencial_nota_saida").SetAsFloat(Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
    itens.Open();
    itens.First();
  };
}

TFonte HoraComSegundosDoServidor() {
  // The database server's time, with seconds, not the workstation's.
  return [](const TLinhaFonte&) { return rtl::FormatDateTime("hh:nn:ss", DataServidor()); };
}

TLeiaute Leiaute(const TEdicaoMarvosk& e) {
  std::vector<std::pair<int, int>> parcelas;
  // Installments are checked on two lines from LinhaParcelas, one table per position.
  for (int linha = 0; linha < 2; ++linha) parcelas.push_back({e.LinhaParcelas + linha, 0});
  const auto itens = PorLinha(e.Folha.LinhaAntes, e.Folha.Linhas);
  TLeiaute leiaute{e.Geometria->Linhas,
                   e.Geometria->Colunas,
                   {{"cabecalho", e.Cabecalho},
                    {"primeira", e.PrimeiraFolha},
                    {"itens", e.Produto, itens},
                    {"observacao", e.Observacao, itens, true},
                    {"descricao", e.Descricao, itens, true},
                    {"lacre", e.Lacre, itens, true},
                    {"autorizacao", e.Autorizacao},
                    {"rodape", e.Rodape},
                    {"anulados", e.Anulados, {{0, 0}}, true},
                    {"canhoto", e.Canhoto}},
                   e};
  for (std::size_t n = 0; n < e.PosicoesParcela.size(); ++n)
    leiaute.Tabelas.push_back({"parcelas", e.PosicoesParcela[n], parcelas});
  return leiaute;
}

void ImprimeNotaMarvosk(const TEdicaoMarvosk& edicao, host::TF_Nota_Faturada*& form) {
  CicloNotaSaida(edicao, form,
                 [&edicao](host::TF_Nota_Faturada& f, rdprint::TRDprint& rd) { return ImprimeNota(edicao, f, rd); });
}

}  // namespace talvo::saida
