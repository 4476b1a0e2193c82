/*
 * Prints one page per selected customer return and feeds those pages to the shared report cycle.
 * ImprimeNotaDevolucao connects the cycle's steps to a header query that AbreCabecalho opens once.
 * For each header row, ImprimeDevolucao opens the item query and prints, in order, the header
 * table, the body, the footer, the references, the number table and the second list. It returns a
 * TDevolucaoImpressa, which the cycle's Grava and Documento steps then read. The body and
 * reference steps share the running line counter in that object. Each step goes through a function
 * member of the edition, and the Modelo functions here are the defaults.
 */
#include "print/return_invoice/Frame.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Dialogs.h"
#include "print/common/LayoutHelpers.h"
#include "print/common/Numbering.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartyDocument.h"
#include "print/common/PartySources.h"
#include "print/return_invoice/Queries.h"
#include "print/return_invoice/ReturnNumber.h"

namespace talvo::devolucao {

namespace {

// The id is read as a double because every query here binds it with SetAsFloat.
double IdDevolucao(db::TQuery& cabecalho) { return cabecalho.FieldByName("ID_DEVOLUCAO_CLIENTE").AsFloat(); }

// The observation of a product's ICMS group, one line per carriage return; the row counts once.
void ImprimeObservacaoItem(TDevolucaoImpressa& devolucao) {
  // Line feeds are removed so that a CR/LF pair leaves one carriage return per line break for
  // ImprimeTextoMultilinha to split on.
  const QString texto = SubstituiTexto(devolucao.Itens.FieldByName("OBSERVACAO").AsString(), QString(QChar(10)), "");
  const rdprint::TRDprint::TNomeDaCelula nome(devolucao.RD, QStringLiteral("produto.observacao"));
  ImprimeTextoMultilinha(texto, devolucao, {devolucao.Edicao.ColunaObservacao, false});
}

void ImprimeItens(TDevolucaoImpressa& devolucao) {
  db::TQuery& itens = devolucao.Itens;
  // The line restarts at the edition's base for each return. Each row raises the line first, and
  // LinhasItens counts the same rows for the limit check that follows.
  devolucao.Linha = devolucao.Edicao.BaseItens;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    ++devolucao.Linha;
    ++devolucao.LinhasItens;
    devolucao.Edicao.ImprimeItem(devolucao);
  }
}

// The entry invoice's observations, its lines joined, after one blank line, in pieces that each take a
// row of the item area.
void ImprimeObservacoes(TDevolucaoImpressa& devolucao) {
  const TEdicaoNotaDevolucao& edicao = devolucao.Edicao;
  // A column of 0 means the edition sets none, so the observations fall back to ColunaObservacao.
  const int coluna = edicao.ColunaObservacoes ? edicao.ColunaObservacoes : edicao.ColunaObservacao;
  // Leaves one blank line between the last item row and the observations.
  ++devolucao.Linha;
  QString resto = rtl::Trim(JuntaLinhas(devolucao.Cabecalho.FieldByName("OBSERVACOES").AsString()));
  // The joined text is cut into pieces of LarguraObservacoes characters, each on its own row that
  // counts toward the limit. For example, 130 characters at width 60 print as rows of 60, 60 and
  // 10.
  while (!resto.isEmpty()) {
    ++devolucao.Linha;
    ++devolucao.LinhasItens;
    ImprimeTexto(devolucao.RD, QStringLiteral("observacoes"), devolucao.Linha, coluna,
                 resto.left(edicao.LarguraObservacoes));
    resto.remove(0, edicao.LarguraObservacoes);
  }
}

std::unique_ptr<db::TQuery> AbreItens(const TEdicaoNotaDevolucao& edicao, db::TQuery& cabecalho) {
  auto itens = ConsultaPropria(Comentada(edicao.ConsultaItens(), edicao.Programa));
  itens->ParamByName("ID_DEVOLUCAO_CLIENTE").SetAsFloat(IdDevolucao(cabecalho));
  // The hook is optional and is called only when an edition sets it, after the common id has been
  // bound.
  if (edicao.ParametrosItens) edicao.ParametrosItens(*itens, cabecalho);
  itens->Open();
  return itens;
}

// One return on the page laid out so far, up to its state.
std::unique_ptr<TDevolucaoImpressa> ImprimeDevolucao(const TEdicaoNotaDevolucao& edicao,
                                                     host::TF_Devolucao_Nota_Saida& form, rdprint::TRDprint& rd,
                                                     db::TQuery& cabecalho, std::unique_ptr<db::TQuery>& itens) {
  // The number is taken before anything prints, so the page, the validity check and the later
  // state write all use the same value.
  const double numero = edicao.NumeroDaDevolucao(cabecalho);
  // The number is written back: a return without one is refused before its page is laid out.
  if (edicao.GravaNumero && edicao.AtualizaEstado(cabecalho)) ExigeNumeroValido(numero);

  // The query is owned by the caller's pointer, not by this function, because TDevolucaoImpressa
  // keeps a reference to it that must outlive this function.
  itens = AbreItens(edicao, cabecalho);
  auto devolucao =
      std::make_unique<TDevolucaoImpressa>(TDevolucaoImpressa{{rd, cabecalho, numero}, form, edicao, *itens});
  // The order matters: the body moves devolucao.Linha through the item area, and
  // ReferenciasDoModelo then resets it to the reference block.
  ImprimeTabela(edicao.Cabecalho, {cabecalho, *devolucao});
  edicao.ImprimeCorpo(*devolucao);
  ImprimeTabela(edicao.Rodape, {cabecalho, *devolucao});
  edicao.ImprimeReferencias(*devolucao);
  ImprimeTabela(edicao.Numero, {cabecalho, *devolucao});
  edicao.ImprimeSegundaLista(*devolucao);
  return devolucao;
}

// The header rows, with the customer's address or that of the property chosen on the form.
std::unique_ptr<db::TQuery> AbreCabecalho(const TEdicaoNotaDevolucao& edicao, host::TF_Devolucao_Nota_Saida& form) {
  // Without a Propriedade hook there is no property, and the customer's address is used.
  auto propriedade = edicao.Propriedade ? edicao.Propriedade(edicao, form) : nullptr;
  // A property query that returns no row also falls back to the customer's address.
  const bool daPropriedade = propriedade && !propriedade->IsEmpty();
  auto cabecalho = ConsultaPropria(Comentada(ConsultaCabecalho(daPropriedade, edicao.Consulta), edicao.Programa));
  // Each property column is bound to its matching parameter in the header query.
  if (daPropriedade)
    for (const TColunaPropriedade& coluna : ColunasPropriedade())
      cabecalho->ParamByName(coluna.Parametro).SetAsString(propriedade->FieldByName(coluna.Coluna).AsString());
  cabecalho->SetUniDirectional(true);  // read once, from the first to the last
  cabecalho->Open();
  // Positions on the first selected return, so the cycle's Fim step can test Eof immediately.
  cabecalho->First();
  return cabecalho;
}

}  // namespace

std::unique_ptr<db::TQuery> PropriedadeDoFormulario(const TEdicaoNotaDevolucao& edicao,
                                                    host::TF_Devolucao_Nota_Saida& form) {
  auto propriedade = ConsultaPropria(Comentada(ConsultaPropriedade(), edicao.Programa));
  // The property id on the form is bound as a float, like the other ids here.
  propriedade->ParamByName("propriedade").SetAsFloat(form.IdPropriedadeRural);
  propriedade->Open();
  return propriedade;
}

bool LinhaDeProduto(db::TQuery& item) { return !item.FieldByName("CODIGO_PRODUTO").IsNull(); }

bool LinhaDeDesconto(db::TQuery& item) {
  // A row with no product code and no observation is a discount; any other row without a code is
  // taken as an observation row by ItemDoModelo.
  return item.FieldByName("CODIGO_PRODUTO").IsNull() && item.FieldByName("OBSERVACAO").IsNull();
}

TFonte ValorDoDesconto() {
  // Quando yields the value only when the predicate holds, so a zero or negative discount prints
  // nothing.
  return Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("VALOR_DESCONTO").AsFloat() > 0; },
                Valor("VALOR_DESCONTO", "#,0.00;0"));
}

QString DocumentoCliente(const TLinhaFonte& l) {
  return PedacosPorTipo(l.Registro.FieldByName("CGC_CLIENTE").AsString(),
                        l.Registro.FieldByName("TIPO_PESSOA").AsString());
}

bool DevolucaoNaoImpressa(db::TQuery& cabecalho) {
  const QString situacao = cabecalho.FieldByName("SITUACAO_DEVOLUCAO").AsString();
  // Any other value, including an empty one, means the return still needs its state written.
  return situacao != "I" && situacao != "C";
}

bool EntradaNaoImpressa(db::TQuery& cabecalho) {
  const QString entrada = cabecalho.FieldByName("SITUACAO").AsString();
  // Both checks must pass: the entry invoice must be neither printed nor cancelled, and the return
  // itself must not be cancelled.
  return entrada != "I" && entrada != "C" && cabecalho.FieldByName("SITUACAO_DEVOLUCAO").AsString() != "C";
}

double NumeroDaEntrada(db::TQuery& cabecalho) { return cabecalho.FieldByName("NOTA_ENTRADA").AsFloat(); }

void ItemDoModelo(TDevolucaoImpressa& devolucao) {
  db::TQuery& item = devolucao.Itens;
  // Each row goes to exactly one table, in this order: product, then discount, otherwise
  // observation.
  if (LinhaDeProduto(item))
    ImprimeTabela(devolucao.Edicao.Produto, {item, devolucao}, devolucao.Linha);
  else if (LinhaDeDesconto(item))
    ImprimeTabela(devolucao.Edicao.Desconto, {item, devolucao}, devolucao.Linha);
  else
    ImprimeObservacaoItem(devolucao);
}

void CorpoDoModelo(TDevolucaoImpressa& devolucao) {
  // Observations continue from the line where the items stopped, and the limit is checked only
  // after both have been counted.
  ImprimeItens(devolucao);
  ImprimeObservacoes(devolucao);
  devolucao.Edicao.LimiteItens(devolucao);
}

// A no-op step for editions that leave out a block such as the second list.
void SemBloco(TDevolucaoImpressa&) {}

void RecusaAcimaDoLimite(TDevolucaoImpressa& devolucao) {
  talvo::RecusaAcimaDoLimite(devolucao.LinhasItens, devolucao.Edicao.MaximoLinhasItens);
}

void ReferenciasDoModelo(TDevolucaoImpressa& devolucao) {
  const TReferencias& bloco = devolucao.Edicao.Referencias;
  auto referencias = ConsultaPropria(Comentada(ConsultaReferencias(), devolucao.Edicao.Programa));
  referencias->ParamByName("ID_DEVOLUCAO_CLIENTE").SetAsFloat(IdDevolucao(devolucao.Cabecalho));
  referencias->Open();
  referencias->First();
  // The line is set to the block's first line even when there are no references, which is where
  // the header comment says the counter is left.
  devolucao.Linha = bloco.Linha;
  if (referencias->Eof()) return;
  const rdprint::TRDprint::TNomeDaCelula nome(devolucao.RD, QStringLiteral("referencias"));
  devolucao.RD.Imp(bloco.Linha, bloco.Coluna, "ENTRADA DEVOLUCAO REFERENTE A:");
  for (++devolucao.Linha; devolucao.Linha <= bloco.Linha + bloco.Maximo && !referencias->Eof(); ++devolucao.Linha) {
    devolucao.RD.Imp(devolucao.Linha, bloco.Coluna,
                     "NOTA FISCAL Nro. " + referencias->FieldByName("NOTA_SAIDA").AsString() +
                         " EMITIDA EM: " + referencias->FieldByName("DATA_EMISSAO").AsString());
    referencias->Next();
  }
}

// Every item row takes its line; only product rows print there.
void SegundaListaDoModelo(TDevolucaoImpressa& devolucao) {
  db::TQuery& itens = devolucao.Itens;
  // A local line: devolucao.Linha is left untouched, and every item row, whatever its kind,
  // advances the line so both lists keep the same row positions.
  int linha = devolucao.Edicao.BaseSegundaLista;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    ++linha;
    if (LinhaDeProduto(itens)) ImprimeTabela(devolucao.Edicao.SegundaLista, {itens, devolucao}, linha);
  }
}

TEstadoAposSaida::TGravacao GravaEstadoDevolucao(TDevolucaoImpressa& devolucao) {
  // Values are copied out, not captured through devolucao, because the cycle replaces that object
  // with the next return before the write may run.
  const double numero = devolucao.Numero;
  const double empresa = devolucao.Cabecalho.FieldByName("CODIGO_EMPRESA").AsFloat();
  const double id = IdDevolucao(devolucao.Cabecalho);
  const QString programa = devolucao.Edicao.Programa;
  return [numero, empresa, id, programa] {
    auto bloco = ConsultaPropria(Comentada(BlocoEstado(), programa));
    bloco->ParamByName("nota").SetAsFloat(numero);
    bloco->ParamByName("empresa").SetAsFloat(empresa);
    bloco->ParamByName("id_devolucao_cliente").SetAsFloat(id);
    bloco->ExecSQL();
  };
}

namespace {

// The state write the header row asks for, made only if the return and its entry invoice, read again
// under the lock, still ask for it: another workstation may have cancelled or printed either since.
TEstadoAposSaida::TGravacao GravacaoConferida(const TEdicaoNotaDevolucao& edicao, TDevolucaoImpressa& devolucao) {
  // Returns an empty write when the row no longer asks for a state or the edition supplies no
  // write.
  if (!edicao.AtualizaEstado(devolucao.Cabecalho)) return {};
  TEstadoAposSaida::TGravacao grava = edicao.GravaEstado(devolucao);
  if (!grava) return {};
  // The check and the state query are captured by value so the recheck runs later, at write time,
  // without depending on this return's objects.
  return [grava = std::move(grava), vale = edicao.AtualizaEstado, id = IdDevolucao(devolucao.Cabecalho),
          estado = Comentada(ConsultaEstado(), edicao.Programa)] { EscreveSeAindaVale(estado, id, vale, grava); };
}

}  // namespace

TLeiaute Leiaute(const TEdicaoNotaDevolucao& e) {
  // Item and discount rows share one range of lines, starting below BaseItens and spanning
  // MaximoLinhasItens rows; the second list gets the same count from its own base.
  const auto itens = PorLinha(e.BaseItens, e.MaximoLinhasItens);
  TLeiaute leiaute{e.Geometria->Linhas,
                   e.Geometria->Colunas,
                   {{"cabecalho", e.Cabecalho},
                    {"itens", e.Produto, itens},
                    {"descontos", e.Desconto, itens, true},
                    {"rodape", e.Rodape},
                    {"numero", e.Numero},
                    {"segunda lista", e.SegundaLista, PorLinha(e.BaseSegundaLista, e.MaximoLinhasItens)}},
                   e};
  // Tables for pages other than the last are appended after the frame's own tables.
  leiaute.Tabelas.insert(leiaute.Tabelas.end(), e.OutrasPaginas.begin(), e.OutrasPaginas.end());
  return leiaute;
}

void ImprimeNotaDevolucao(const TEdicaoNotaDevolucao& edicao, host::TF_Devolucao_Nota_Saida& form,
                          rdprint::TRDprint& rd) {
  // These are declared outside the steps so every lambda shares them by reference, and each
  // return's query and page stay alive from Imprime through Grava and Documento.
  std::unique_ptr<db::TQuery> cabecalho, itens;
  std::unique_ptr<TDevolucaoImpressa> devolucao;
  ExecutaCiclo(edicao, rd,
               {
                   .DialogoDoFormulario = [&] { return form.PrintDialog1->Execute(); },
                   .Seleciona = [&] { cabecalho = AbreCabecalho(edicao, form); },
                   .Fim = [&] { return cabecalho->Eof(); },
                   .Imprime = [&] { devolucao = ImprimeDevolucao(edicao, form, rd, *cabecalho, itens); },
                   .Grava = [&] { return GravacaoConferida(edicao, *devolucao); },
                   .Documento = [&] { return DevolucaoMarcada(*cabecalho, devolucao->Numero); },
                   .Proximo = [&] { cabecalho->Next(); },
                   .Encerra = [&] { cabecalho->Close(); },
               });
}

}  // namespace talvo::devolucao
