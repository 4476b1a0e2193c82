/*
 * Prints one outgoing invoice of the brantel family: ImprimeNotaBrantel hands CicloNotaSaida a
 * callback that runs ImprimeNota, which prints the header, the stamp, the items over continuation
 * pages, the NCM line, the observations and the footer. It then prints either the ICMS summary and
 * tax price list or the export block, and closes with the page label, the NCM legend and the stub.
 * Every step reads its places from the TEdicaoBrantel carried in TNotaImpressa and moves the
 * shared line counter nota.Linha, so the order of the calls fixes where each block lands.
 * AntesDaNota checks the series and the port before layout, and GravaEstadoComSerie builds the
 * closure that writes the printed state afterwards.
 */
#include "print/outgoing_invoice/BrantelFamily.h"

#include "core/SharedDb.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Dialogs.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/TaxBlocks.h"
#include "print/outgoing_invoice/NcmCodes.h"

namespace talvo::saida {

namespace {

// Compared exactly with DESCRICAO, so a seal row whose text differs by even one character is
// printed and counted like any other row.
const QString Lacre = QStringLiteral("NUMERO DO LACRE..........:  .");

double Campo(db::TQuery& q, const char* nome) { return q.FieldByName(nome).AsFloat(); }

// Holds only because ImprimeNota builds every TNotaImpressa from a TEdicaoBrantel; a note made
// from another edition type would be cast wrongly.
const TEdicaoBrantel& Edicao(const TNotaImpressa& nota) { return static_cast<const TEdicaoBrantel&>(nota.Edicao); }

// The statement with the edition's program number in its comment, when it has one.
QStringList Sql(const QString& programa, QStringList sql) {
  sql.replaceInStrings("%PRG%", programa.isEmpty() ? QString() : "/*PRG#" + programa + "*/");
  return sql;
}

std::unique_ptr<db::TQuery> Consulta(const TNotaImpressa& nota, const QStringList& sql) {
  return ConsultaPropria(Sql(Edicao(nota).Programa, sql));
}

// Pages an invoice takes under the continuation rule: a page is left once it holds its rows and another
// row follows; from the first page that carried a total out, each page gives a row to the total brought in.
int FolhasDaNota(const std::vector<double>& totais, const TRegraContinuacao& regra) {
  // marca is never reset once set: with Capacidade 15 and 31 rows of positive total, the first
  // page holds rows 1–15, later pages hold 14 (rows 16–29), and rows 30–31 end on page 3. An empty
  // list gives 1.
  int folhas = 1, naFolha = 0, marca = 0;
  double total = 0;
  for (std::size_t k = 0; k < totais.size(); ++k) {
    ++naFolha;
    total += totais[k];
    if (naFolha < regra.Capacidade - marca || k + 1 == totais.size()) continue;
    ++folhas;
    naFolha = 0;
    if (total > 0) marca = 1;
  }
  return folhas;
}

// The item rows with their continuation pages; the pages the invoice takes.
int ImprimeItens(TNotaImpressa& nota) {
  const TEdicaoBrantel& e = Edicao(nota);
  ItensDoModelo(nota);
  db::TQuery& itens = *nota.Form.Q_Item_Nota;
  // A seal-number row following a printed row is skipped.
  const auto proxima = [&] {
    itens.Next();
    if (e.PulaLacre && !itens.Eof() && itens.FieldByName("DESCRICAO").AsString() == Lacre) itens.Next();
  };
  std::vector<double> totais;
  // Counted with proxima, so skipped seal rows are left out exactly as in the printing loop below,
  // and the page count matches what is printed.
  for (itens.First(); !itens.Eof(); proxima()) totais.push_back(Campo(itens, "TOTAL_ITEM"));
  const int folhas = FolhasDaNota(totais, e.Continuacao);

  int folha = 1;
  // At each break this callback strikes out the boxes of the page being left, prints that page's
  // label as folha of folhas, then reprints the header on the new page; the stamp is not
  // reprinted.
  TContinuacao area(e.Continuacao, nota.RD, e.BaseItens + 1, int(totais.size()), [&] {
    ImprimeTabela(e.Anulados, {nota.Cabecalho, nota});
    ImprimeRotuloFolha(nota.RD, e.RotuloContinua, folha++, folhas);
    nota.RD.NovaPagina();
    ImprimeTabela(e.Cabecalho, {nota.Cabecalho, nota});
  });
  for (itens.First(); !itens.Eof();) {
    ++area.LinhasPagina;
    // The row may take several lines of text, so the counter is handed to the printer and the line
    // it ends on is read back.
    nota.Linha = area.Linha;
    ImprimeItemComTextos(nota, e.Textos);
    area.Linha = nota.Linha;
    // The row's total is added before Verifica is told whether another row follows, the same facts
    // FolhasDaNota counts pages from.
    area.Total += Campo(itens, "TOTAL_ITEM");
    proxima();
    area.Verifica(!itens.Eof());
  }
  // Left on the last printed line; ImprimeLinhaNcm advances by one before printing, so the NCM
  // codes land on the next line.
  nota.Linha = area.Linha - 1;
  return folhas;
}

void ImprimeLinhaNcm(TNotaImpressa& nota, db::TQuery& ncm) {
  QStringList codigos;
  // All codes go onto one line at column 2, joined by " / ", with no wrapping.
  for (ncm.First(); !ncm.Eof(); ncm.Next()) codigos << ncm.FieldByName("Classificacao_Fiscal").AsString();
  ++nota.Linha;
  ImprimeTexto(nota.RD, QStringLiteral("ncm"), nota.Linha, 2, "NCM: " + codigos.join(" / "));
}

void ImprimeObservacoesFiscais(TNotaImpressa& nota) {
  const TEdicaoBrantel& e = Edicao(nota);
  // Set before the callback runs, so the start line stays LinhaObservacoes even when the
  // observations are not printed.
  nota.Linha = e.LinhaObservacoes;
  if (!e.Observacoes(nota)) return;
  db::TQuery& observacao = *nota.Form.Q_Observacao;
  const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("fiscais"));
  for (observacao.First(); !observacao.Eof(); observacao.Next())
    ImprimeObservacao(observacao.FieldByName("OBSERVACAO").AsString(), nota, e.Observacao);
}

// The order's body observation does not hold the invoice up: a failure to read or print it is let go.
void ImprimeCorpoDoPedido(TNotaImpressa& nota) {
  const TEdicaoBrantel& e = Edicao(nota);
  try {
    auto corpo = Consulta(nota, {QStringLiteral("SELECT %PRG% SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),"
                                                "1,%1) OBSERVACAO FROM TALVO_VEN.PEDIDO, TALVO_MAT.NOTA_SAIDA "
                                                "WHERE NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO "
                                                "AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida")
                                     .arg(e.LarguraCorpoPedido)});
    // The width comes from %1 above: 85 cuts the observation to SUBSTR(...,1,85); BrantelQuimica's
    // 140 allows 140 characters.
    corpo->ParamByName("Sequencial_Nota_Saida").SetAsFloat(Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
    corpo->Open();
    // Without an order row the line counter stays where the fiscal observations left it.
    if (corpo->Eof()) return;
    nota.Linha = e.LinhaCorpoPedido;
    for (; !corpo->Eof(); corpo->Next())
      ImprimeObservacao(corpo->FieldByName("OBSERVACAO").AsString(), nota, e.Observacao);
  } catch (const rtl::EAbort&) {
    // An abort is passed on so that a cancelled print still stops, while any other library
    // exception is swallowed.
    throw;
  } catch (const rtl::Exception&) {
  }
}

// The ICMS summary: the heading, then a row per line; the line counter on the last.
void ImprimeResumo(TNotaImpressa& nota) {
  const TInferiorBrantel& i = Edicao(nota).Inferior;
  const auto& c = i.ColunasResumo;
  const int base = i.ColunaResumo;
  TResumoICMS resumo{
      .Titulo = true,
      .PrimeiraLinha = 1,
      .Linha = CelulasResumo(c[0] - base, c[1] - base, c[2] - base, c[3] - base, c[4] - base),
      .TextoTitulo = QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"),
      .TituloSemLinhas = true};
  db::TQuery& linhas = *nota.Form.Q_Resumo;
  // The query belongs to the form and outlives each invoice, so it is closed before its parameter
  // is set for this one.
  linhas.Close();
  linhas.ParamByName("Sequencial_nota_saida").SetAsFloat(Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
  linhas.Open();
  ImprimeResumoICMS(linhas, resumo, {nota.Cabecalho, nota}, i.LinhaResumo, base);
  nota.Linha = i.LinhaResumo;
  // The counter ends at LinhaResumo plus the row count: 51 with 2 rows gives 53. ImprimePauta
  // compares this value with InicioPauta.
  for (linhas.First(); !linhas.Eof(); linhas.Next()) ++nota.Linha;
}

// A value right-aligned to 12 ending at the column + 11: only its digits are placed, so that the spaces
// before it never cover the value to its left.
void ImprimeAlinhado(rdprint::TRDprint& rd, int linha, int coluna, const QString& texto) {
  const QString alinhado = AlinhaDireita(texto, 12);
  // "1.234,56" padded to 12 has 4 leading spaces, so the digits are placed at column + 4.
  const qsizetype brancos = alinhado.length() - rtl::TrimLeft(alinhado).length();
  rd.Imp(linha, coluna + int(brancos), rtl::TrimLeft(alinhado));
}

// The tax price list: the products whose reference price is above their unit value, with the ICMS on
// the reference value's difference, reduced by the product's ICMS group.
void ImprimePauta(TNotaImpressa& nota, int folhas) {
  const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("pauta"));
  const TInferiorBrantel& i = Edicao(nota).Inferior;
  host::TF_Nota_Faturada& form = nota.Form;
  // The heading goes on inicio and the entries from inicio + 1, one line lower when the summary
  // ended exactly on InicioPauta.
  const int inicio = nota.Linha == i.InicioPauta ? i.InicioPauta + 1 : i.InicioPauta;
  nota.Linha = inicio;
  auto config = Consulta(nota, {"SELECT %PRG% C.tabela_pauta  ", "  FROM talvo.config_talvo C"});
  config->Open();
  // Read from the first configuration row; no empty check is made here.
  const double tabela = Campo(*config, "tabela_pauta");
  // The limit is checked before each entry is counted, so entries stop after the line ultima;
  // later items are still queried but skipped.
  const int ultima = folhas <= 1 ? i.UltimaPautaUmaFolha : i.UltimaPauta;
  db::TQuery& itens = *form.Q_Item_Nota;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    db::TQuery& reducao = *form.Q_VerificaReducao;
    reducao.Close();
    reducao.ParamByName("sequencial_produto").SetAsFloat(Campo(itens, "Sequencial_Produto"));
    reducao.ParamByName("sequencial_pedido").SetAsFloat(Campo(nota.Cabecalho, "sequencial_pedido"));
    reducao.Open();
    db::TQuery& pauta = *form.Q_VerificaPauta;
    pauta.Close();
    pauta.ParamByName("Sequencial_Produto").SetAsFloat(Campo(itens, "Sequencial_Produto"));
    pauta.ParamByName("Sequencial_Tabela_Preco").SetAsFloat(tabela);
    pauta.Open();
    // An item is skipped when it has no reference price, when that price is not above the unit
    // value, or when the line limit has been reached.
    if (pauta.Eof() || Campo(pauta, "PRECO") <= Campo(itens, "VALOR_UNITARIO") || nota.Linha >= ultima) continue;
    ++nota.Linha;
    // Net weight 100 × reference price 2.50 − item total 200 gives 50; with a reduction of 20 the
    // base is 40, and with a rate of 12 the ICMS is 4.80.
    const double diferenca = Campo(itens, "PESO_LIQUIDO") * Campo(pauta, "PRECO") - Campo(itens, "TOTAL_ITEM");
    const bool reduz =
        !reducao.Eof() && !reducao.FieldByName("reducao").IsNull() && !reducao.FieldByName("aliquota").IsNull();
    // Without a complete reduction row both factors are 0: the base is the whole difference and
    // the ICMS printed is 0.
    const double r = reduz ? Campo(reducao, "reducao") / 100 : 0;
    const double a = reduz ? Campo(reducao, "aliquota") / 100 : 0;
    const double base = diferenca - diferenca * r;
    // The heading is printed only together with the first entry, so a list with no entries leaves
    // the start line blank.
    if (nota.Linha == inicio + 1) nota.RD.Imp(inicio, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS");
    nota.RD.Imp(nota.Linha, 16, AlinhaDireita(itens.FieldByName("CODIGO_PRODUTO").AsString(), 7));
    ImprimeAlinhado(nota.RD, nota.Linha, 28, rtl::FormatFloat(MascaraResumo, base));
    ImprimeAlinhado(nota.RD, nota.Linha, 35, rtl::FormatFloat(MascaraResumo, base * a));
  }
}

void ImprimeComEstado(TNotaImpressa& nota, int folhas) {
  const TEdicaoBrantel& e = Edicao(nota);
  // A nonzero PERCENTUAL_BASE skips the summary, and the price list then starts from whatever line
  // the counter already holds.
  if (Campo(*nota.Form.Q_Parametros, "PERCENTUAL_BASE") == 0) ImprimeResumo(nota);
  // No callback, or a callback that returns false, keeps the price list.
  if (!(e.AposResumo && e.AposResumo(nota))) ImprimePauta(nota, folhas);
  if (e.AposPauta) e.AposPauta(nota);
  // The counter is fixed regardless of how many lines the blocks above used.
  nota.Linha = e.Inferior.FimComEstado;
}

// The export block: the contract, the order's observation in slices of 73, the exchange rate.
void ImprimeSemEstado(TNotaImpressa& nota) {
  const TInferiorBrantel& i = Edicao(nota).Inferior;
  const double chave = Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA");
  nota.Linha = i.LinhaExportacao;
  auto contrato = Consulta(nota, {"SELECT %PRG% TALVO_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO ",
                                  "  FROM TALVO_MAT.NOTA_SAIDA N", " WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida"});
  contrato->ParamByName("seq_nota_saida").SetAsFloat(chave);
  contrato->Open();
  // Read from the first row at column 60 without an empty check.
  nota.RD.Imp(i.LinhaContrato, 60, contrato->FieldByName("Numero_Contrato").AsString());

  auto pedido = Consulta(nota, {" select %PRG% REPLACE(observacao_nota,CHR(13),'') observacao from talvo_ven.pedido ",
                                "  where sequencial_pedido = :sequencial "});
  pedido->ParamByName("sequencial").SetAsFloat(Campo(nota.Cabecalho, "sequencial_pedido"));
  pedido->Open();
  if (!pedido->Eof()) {
    const QString texto = pedido->FieldByName("observacao").AsString();
    // Slices are 1-based: with 150 characters and 2 slices, characters 1–73 and 74–146 print and
    // 147–150 are dropped. Shorter text ends the loop early.
    for (int k = 0; k < i.FatiasObservacao && texto.length() > k * 73; ++k)
      nota.RD.Imp(i.LinhaExportacao + k, 2, rtl::Copy(texto, k * 73 + 1, 73));
  }

  auto cotacao = Consulta(
      nota, {"SELECT %PRG%", "'COTACAO ' || m.descricao || ' R$' desc_cotacao,", "C.valor_taxa_cambio valor_cotacao",
             "FROM talvo_ven.container_produto CP,", "talvo_ven.invoice I,", "talvo_ven.container C,",
             "talvo_ven.ordem_venda O,", "talvo_fin.indice m", "WHERE CP.id_container       = C.id_container",
             "AND I.id_invoice          = C.id_invoice", "AND i.id_ordem_venda      = O.id_ordem_venda",
             "AND o.codigo_moeda        = m.codigo_indice", "AND C.sequencial_pedido   = :sequencial_pedido"});
  cotacao->ParamByName("sequencial_pedido").SetAsFloat(Campo(nota.Cabecalho, "sequencial_pedido"));
  cotacao->Open();
  // Only the first exchange row is printed, with three decimals.
  if (!cotacao->Eof())
    nota.RD.Imp(i.LinhaCotacao, 2,
                cotacao->FieldByName("desc_cotacao").AsString() +
                    rtl::FormatFloat("###,###,##0.000", Campo(*cotacao, "valor_cotacao")));
  nota.Linha = i.FimSemEstado;
}

// The last page's label, the NCM codes and the stub.
void ImprimeFecho(TNotaImpressa& nota, int folhas, db::TQuery& ncm) {
  const TEdicaoBrantel& e = Edicao(nota);
  // LinhaRotulo 0 means the label goes on the current line counter.
  ImprimeRotuloFolha(nota.RD, TRotuloFolha{e.LinhaRotulo ? e.LinhaRotulo : nota.Linha, e.ColunaRotulo}, folhas, folhas);
  nota.Linha += e.AvancoNcm;
  ImprimeLegendaNcm(ncm, nota.RD, nota.Linha, e.ColunasNcm);
  ImprimeTabela(e.Canhoto, {nota.Cabecalho, nota});
}

TNotaImpressa ImprimeNota(const TEdicaoBrantel& e, host::TF_Nota_Faturada& form, rdprint::TRDprint& rd) {
  db::TQuery& cabecalho = *form.Q_Imprime_Nota;
  // The last field is true when the invoice's SITUACAO is already "I".
  TNotaImpressa nota{{rd, cabecalho}, form, e, cabecalho.FieldByName("SITUACAO").AsString() == "I"};
  NumeroProprio(nota);
  ImprimeTabela(e.Cabecalho, {cabecalho, nota});
  ImprimeTabela(e.Selo, {cabecalho, nota});
  // The page count is needed later for the authorization table and for the price list's last line.
  const int folhas = ImprimeItens(nota);
  // Opened once and used twice, for the NCM line and for the closing legend.
  auto ncm = AbreNcm(e.Programa, Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
  ImprimeLinhaNcm(nota, *ncm);
  ImprimeObservacoesFiscais(nota);
  ImprimeCorpoDoPedido(nota);
  if (folhas > 1) ImprimeTabela(e.Autorizacao, {cabecalho, nota});
  AbreParametrosFrete(nota);
  ImprimeTabela(e.Rodape, {cabecalho, nota});
  // A state that is blank after trimming selects the export block.
  if (rtl::Trim(cabecalho.FieldByName("UF_CLIENTE").AsString()).isEmpty())
    ImprimeSemEstado(nota);
  else
    ImprimeComEstado(nota, folhas);
  ImprimeFecho(nota, folhas, *ncm);
  return nota;
}

void Recusa(const QString& mensagem) {
  ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
  // This abort is the one ImprimeCorpoDoPedido passes on rather than swallows.
  rtl::Abort();
}

}  // namespace

int TipoFaturamento(const QString& especie, const QString& categoria) {
  // NS with category 99 gives 4, NA with category 150 gives 5, and every other pair gives 3.
  if (especie == u"NS" && categoria == u"99") return 4;
  if (especie == u"NA" && categoria == u"150") return 5;
  return 3;
}

void PortaDoTipoFaturamento(const QString& programa, host::TF_Nota_Faturada& form) {
  db::TQuery& cabecalho = *form.Q_Imprime_Nota;
  auto porta = ConsultaPropria(Sql(programa, {" SELECT %PRG% porta_impressora FROM TALVO_VEN.TIPO_FATURAMENTO ",
                                              "  WHERE id_tipo_faturamento = :tipo_faturamento "}));
  porta->ParamByName("tipo_faturamento")
      .SetAsInteger(TipoFaturamento(cabecalho.FieldByName("especie").AsString(),
                                    cabecalho.FieldByName("categoria_pedido_nota").AsString()));
  porta->Open();
  // Recusa aborts, so the port below is only assigned when a row exists.
  if (porta->Eof()) Recusa(QString::fromUtf8("Não há cadastro de porta para impressão para o tipo de faturamento."));
  ComponenteRDprint(form).PortaComunicacao = porta->FieldByName("porta_impressora").AsString();
}

namespace {

std::unique_ptr<db::TQuery> ParametrosDaSerie(const QString& programa, double empresa) {
  auto serie = ConsultaPropria(Sql(programa, {"select %PRG% controla_numeracao_nota, serie from talvo_ven.parametros ",
                                              " where codigo_empresa = :empresa "}));
  serie->ParamByName("empresa").SetAsFloat(empresa);
  serie->Open();
  return serie;
}

}  // namespace

QString SerieDaNumeracao(const QString& programa, double empresa) {
  auto serie = ParametrosDaSerie(programa, empresa);
  // With no parameters row, the AsFloat value decides the branch; a nonzero control flag returns
  // the stored series.
  return serie->FieldByName("controla_numeracao_nota").AsFloat() != 0 ? serie->FieldByName("serie").AsString()
                                                                      : QStringLiteral("1");
}

QString SerieDaEmpresa(const QString& programa, double empresa) {
  auto serie = ParametrosDaSerie(programa, empresa);
  // A missing row and a null series are refused alike.
  if (serie->Eof() || serie->FieldByName("serie").IsNull())
    Recusa(QString::fromUtf8("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                             "Faturamento, para a empresa ") +
           rtl::FormatFloat("0", empresa) + ".");
  return serie->FieldByName("serie").AsString();
}

TPassoForm AntesDaNota(const QString& programa, bool porta) {
  return [programa, porta](host::TF_Nota_Faturada& form) {
    // The series is only checked here and its value is discarded; the closure from
    // GravaEstadoComSerie reads it again when it writes.
    SerieDaEmpresa(programa, Campo(*form.Q_Imprime_Nota, "codigo_empresa"));
    if (porta) PortaDoTipoFaturamento(programa, form);
  };
}

bool ObservacoesQuandoHaReducao(TNotaImpressa& nota) {
  AbreObservacoes(nota);
  // An exact comparison of the two stored values; the observations are opened even when they will
  // not print.
  return Campo(nota.Cabecalho, "total_produtos") != Campo(nota.Cabecalho, "BASE_ICMS");
}

bool ObservacoesSempre(TNotaImpressa& nota) {
  AbreObservacoes(nota);
  return true;
}

TEstadoAposSaida::TGravacao GravaEstadoComSerie(const QString& programa, TNotaImpressa& nota,
                                                TSerieDaNota serieDaNota) {
  // Read now, while the header cursor is on this invoice, and captured by value for the later
  // write.
  const double empresa = Campo(nota.Cabecalho, "codigo_empresa");
  const double chave = Campo(nota.Cabecalho, "sequencial_nota_saida");
  const double pedido = Campo(nota.Cabecalho, "sequencial_pedido");
  return [programa, empresa, chave, pedido, serieDaNota] {
    // The series is read only when the write runs, so a series missing at that moment is refused
    // by SerieDaEmpresa.
    const QString serie = serieDaNota(programa, empresa);
    auto estado = ConsultaPropria(
        Sql(programa, {" BEGIN ", " UPDATE %PRG% TALVO_MAT.NOTA_SAIDA ", "    SET SITUACAO = 'I', ",
                       "        SERIE    = :serie  ", "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; ",
                       " UPDATE %PRG% TALVO_VEN.PEDIDO ", "    SET DATA_IMPRESSAO_NOTA = SYSDATE ",
                       "  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; ", " COMMIT; ", " END; "}));
    estado->ParamByName("serie").SetAsString(serie);
    estado->ParamByName("sequencial_nota_saida").SetAsFloat(chave);
    estado->ParamByName("sequencial_pedido").SetAsFloat(pedido);
    // Both updates and the commit run in one anonymous block, so they are written together.
    estado->ExecSQL();
  };
}

namespace {

// For every invoice, a reprint and a preview included.
TEstadoAposSaida::TGravacao GravaEstadoBrantel(TNotaImpressa& nota) {
  return GravaEstadoComSerie(Edicao(nota).Programa, nota, SerieDaEmpresa);
}

}  // namespace

void PreparaEdicaoBrantel(TEdicaoBrantel& e) {
  e.UmRelatorioPorChamada = false;
  e.PreviewSemImprimir = false;
  // The state is also written after a preview, matching GravaEstadoBrantel's rule.
  e.GravaAposPrevia = true;
  e.GravaEstado = GravaEstadoBrantel;
}

TLeiaute Leiaute(const TEdicaoBrantel& e) {
  // The item and description cells repeat over the page's rows, starting at BaseItens.
  const int linhas = e.Continuacao.Capacidade;
  return {e.Geometria->Linhas,
          e.Geometria->Colunas,
          {{"cabecalho", e.Cabecalho},
           {"selo", e.Selo},
           {"itens", e.Produto, PorLinha(e.BaseItens, linhas)},
           {"descricoes", e.Textos.Descricao, PorLinha(e.BaseItens, linhas), true},
           {"autorizacao", e.Autorizacao},
           {"rodape", e.Rodape},
           {"anulados", e.Anulados, {{0, 0}}, true},
           {"canhoto", e.Canhoto}},
          e};
}

void ImprimeNotaBrantel(const TEdicaoBrantel& edicao, host::TF_Nota_Faturada*& form) {
  CicloNotaSaida(edicao, form,
                 [&edicao](host::TF_Nota_Faturada& f, rdprint::TRDprint& rd) { return ImprimeNota(edicao, f, rd); });
}

}  // namespace talvo::saida
