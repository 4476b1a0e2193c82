// Edition palquena: 66 lines of 140 columns at 6 lines per inch and 12 characters per inch, the
// printer chosen in the component's set-up. The entry invoice is numbered at print from the company's
// sequence; the product rows carry their product line and, below them, the product's observation with
// the batches the item came back in; the ICMS observations and the referenced invoices close the item
// area, which runs on over pages as the return's estimated lines say. Once the page is out, the return
// is marked printed and its number becomes the document of its batches' stock movements.
#include "print/plants/Palquena.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/common/ContinuationPage.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/return_invoice/Frame.h"
#include "print/return_invoice/ReturnNumber.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;
using rdprint::Comp17;

const QString Programa = QStringLiteral("/*PRG #6470*/");

// The outgoing invoices of a return by number, each with the rural property it was sold to.
std::unique_ptr<db::TQuery> AbreReferencias(double idDevolucao) {
  auto q = ConsultaPropria({" SELECT /*PRG #6470*/ NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.ID_PROPRIEDADE_RURAL ",
                            " FROM TALVO_MAT.NOTA_SAIDA NS, ", " TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ",
                            " WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE ",
                            " AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA ", " ORDER BY NS.NOTA_SAIDA "});
  q->ParamByName("ID_DEVOLUCAO_CLIENTE").SetAsFloat(idDevolucao);
  q->Open();
  q->First();
  return q;
}

double IdDevolucao(db::TQuery& cabecalho) { return cabecalho.FieldByName("ID_DEVOLUCAO_CLIENTE").AsFloat(); }

// The property of the first referenced invoice of the call's first return: its address prints for
// every return of the call. None when that invoice names no property.
std::unique_ptr<db::TQuery> PropriedadeDaPrimeiraNota(const TEdicaoNotaDevolucao& edicao,
                                                      host::TF_Devolucao_Nota_Saida&) {
  auto cabecalho = ConsultaPropria(Comentada(ConsultaCabecalho(false, edicao.Consulta), edicao.Programa));
  cabecalho->Open();
  cabecalho->First();
  if (cabecalho->Eof()) return nullptr;
  auto referencias = AbreReferencias(IdDevolucao(*cabecalho));
  if (referencias->Eof() || referencias->FieldByName("ID_PROPRIEDADE_RURAL").IsNull()) return nullptr;
  auto propriedade = ConsultaPropria(
      {"select /*PRG #6470*/ nome ||'-'|| nvl(endereco,'0') endereco, ' ' bairro, nvl(cidade,'0') cidade, "
       "nvl(cep,'0') cep, nvl(uf,'0') uf, nvl(inscricao_estadual,'0') inscricao_produtor  from "
       "talvo_agr.propriedade_rural",
       " where id_propriedade_rural  = :propriedade"});
  propriedade->ParamByName("propriedade").SetAsFloat(referencias->FieldByName("ID_PROPRIEDADE_RURAL").AsFloat());
  propriedade->Open();
  return propriedade;
}

// "DEVOLUCAO REFERENTE NF(s): " and the numbers of the return's outgoing invoices, all of them;
// empty when it refers to none.
QString TextoReferencias(double idDevolucao) {
  QStringList notas;
  for (auto q = AbreReferencias(idDevolucao); !q->Eof(); q->Next()) notas << q->FieldByName("NOTA_SAIDA").AsString();
  return notas.isEmpty() ? QString() : "DEVOLUCAO REFERENTE NF(s): " + notas.join('/');
}

// FROM and WHERE of the returned items with their product, the product of the same material sold one
// unit a box in the material's own unit (whose fiscal class and ICMS group the rows take), the
// outgoing item and invoice, and the ICMS rule of the customer's region.
QStringList OrigemItens(bool comLinha) {
  QStringList sql = {
      "  FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM, ",
      "       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA, ",
      "       TALVO_VEN.ITEM_SAIDA_PRODUTO, ",
      "       TALVO_VEN.PRODUTO, ",
      "       TALVO_VEN.PRODUTO PRODUTO_P, ",
      "       TALVO_MAT.MATERIAL, ",
      "       TALVO_MAT.FAMILIA, ",
      "       TALVO_MAT.GRUPO, ",
      "       TALVO_FIS.CLASSIFICACAO_FISCAL, ",
      "       TALVO_FIN.CLIENTE, ",
      "       TALVO_VEN.ITEM_GRUPO_ICMS, ",
      "       TALVO_VEN.GRUPO_ICMS, ",
      "       TALVO_MAT.ESTADO, ",
      comLinha ? "       TALVO_MAT.NOTA_SAIDA, " : "       TALVO_MAT.NOTA_SAIDA ",
      " WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA ",
      "   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE      = :ID_DEVOLUCAO_CLIENTE ",
      "   AND DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO        = PRODUTO.SEQUENCIAL_PRODUTO ",
      "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA         = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA ",
      "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO            = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO ",
      "   AND MATERIAL.CODIGO_MATERIAL                         = PRODUTO.CODIGO_MATERIAL ",
      "   AND PRODUTO_P.CODIGO_MATERIAL                        = PRODUTO.CODIGO_MATERIAL ",
      "   AND PRODUTO_P.CODIGO_UNIDADE_MEDIDA                  = MATERIAL.CODIGO_UNIDADE_MEDIDA ",
      "   AND PRODUTO_P.QUANTIDADE_CAIXA                       = 1 ",
      "   AND FAMILIA.CODIGO_FAMILIA                           = MATERIAL.CODIGO_FAMILIA ",
      "   AND GRUPO.CODIGO_FAMILIA                             = FAMILIA.CODIGO_FAMILIA ",
      "   AND GRUPO.CODIGO_GRUPO                               = MATERIAL.CODIGO_GRUPO ",
      "   AND CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL (+) = PRODUTO_P.ID_CLASSIFICACAO_FISCAL ",
      "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA         = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA ",
      "   AND CLIENTE.CODIGO_CLIENTE                           = NOTA_SAIDA.CODIGO_CLIENTE ",
      "   AND ESTADO.UF                                        = CLIENTE.UF ",
      "   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS                 = PRODUTO_P.SEQUENCIAL_GRUPO_ICMS ",
      "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS            = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS ",
      "   AND ITEM_GRUPO_ICMS.DESTINO                          = ESTADO.CODIGO_REGIAO_UF ",
      "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO      = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO "};
  if (comLinha) {
    sql.insert(14, "       TALVO_VEN.LINHA ");
    sql << "   AND PRODUTO.SEQUENCIAL_LINHA                         = LINHA.SEQUENCIAL_LINHA ";
  }
  return sql;
}

// The product rows, then one row per distinct ICMS observation of the items, then the row of the
// referenced invoices, whose text is bound (:REFERENCIAS). The fiscal classification is a text in every
// select: a server refuses a UNION of a text column with a number.
QStringList ConsultaItensPalquena() {
  QStringList sql = {
      "SELECT * FROM ( ",
      "SELECT DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, ",
      "       DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, ",
      "       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO, ",
      "       PRODUTO.CODIGO_PRODUTO, ",
      "       SUBSTR(PRODUTO.DESCRICAO_FATURAMENTO,1,25) ||'/'|| SUBSTR(LINHA.DESCRICAO,1,20) DESCRICAO_PRODUTO, ",
      "       PRODUTO.CODIGO_UNIDADE_MEDIDA, ",
      "       PRODUTO.ALIQUOTA_IPI, ",
      "       SUBSTR( PRODUTO.OBSERVACAO || "
      "DECODE(talvo_ven.pkg_devolucao_cliente_item.numero_lote(devolucao_cliente_item.id_devolucao_cliente_item), "
      "NULL, NULL,  ",
      "                                            '     Lotes: ' || "
      "talvo_ven.pkg_devolucao_cliente_item.numero_lote(devolucao_cliente_item.id_devolucao_cliente_item) ",
      "                                            ) ,1,85) OBSERVACAO_PRODUTO, ",
      "       CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO, ",
      "       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ",
      "       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, ",
      "       NOTA_SAIDA.NOTA_SAIDA, ",
      "       NULL OBSERVACAO, ",
      "       1 PARTE, DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM ORDEM_ITEM, ",
      "       ITEM_SAIDA_PRODUTO.SEQUENCIAL_ITEM_SAIDA_PRODUTO ORDEM_SAIDA "};
  sql << OrigemItens(true);
  sql << "UNION ALL ";
  sql << "SELECT 0, 0, 0, NULL, NULL, NULL, 0, NULL, '0', NULL, 0, 0, ITEM_GRUPO_ICMS.OBSERVACAO, ";
  sql << "       2, MIN(DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM), 0 ";
  sql << OrigemItens(false);
  sql << "   AND ITEM_GRUPO_ICMS.OBSERVACAO                       IS NOT NULL ";
  sql << " GROUP BY ITEM_GRUPO_ICMS.OBSERVACAO ";
  sql << "UNION ALL ";
  sql << "SELECT 0, 0, 0, NULL, NULL, NULL, 0, NULL, '0', NULL, 0, 0, ";
  sql << "       :REFERENCIAS OBSERVACAO, 3, 0, 0 ";
  sql << "  FROM DUAL ";
  // The rows in the order of the returned items and of the invoice's items they came from, each
  // observation after the first returned item that has it: the same on every engine.
  sql << ") ORDER BY PARTE, ORDEM_ITEM, ORDEM_SAIDA ";
  return sql;
}

// Marks the return printed and makes its number the document of the stock movement of every batch of
// its items, committed; :id_devolucao_cliente, :nota.
QStringList BlocoLotes() {
  const QString branco(78, u' ');
  return {"BEGIN ",
          " UPDATE /*PRG #6470*/ talvo_ven.devolucao_cliente ",
          "    SET situacao = 'I' ",
          "  WHERE id_devolucao_cliente = :id_devolucao_cliente; ",
          " FOR reg IN (SELECT /*PRG #6470*/ l.sequencial_conta_corrente      ",
          "               FROM talvo_ven.devolucao_cliente_item_lote l, ",
          "                    talvo_ven.devolucao_cliente_item i,      ",
          "                    talvo_ven.devolucao_cliente_nota d       ",
          "              WHERE l.Id_Devolucao_Cliente_Item = i.id_devolucao_cliente_item ",
          "                AND i.id_devolucao_cliente_nota = d.id_devolucao_cliente_nota ",
          "                AND d.id_devolucao_cliente      = :id_devolucao_cliente) LOOP ",
          branco,
          "             UPDATE talvo_ven.conta_corrente_produto                          ",
          "                SET documento = TO_CHAR(:nota)                                ",
          "              WHERE sequencial_conta_corrente = reg.sequencial_conta_corrente;",
          branco,
          " END LOOP;                                                                    ",
          "COMMIT;           ",
          "END;              "};
}

TEstadoAposSaida::TGravacao GravaLotes(TDevolucaoImpressa& devolucao) {
  return [id = IdDevolucao(devolucao.Cabecalho), numero = devolucao.Numero] {
    auto bloco = ConsultaPropria(BlocoLotes());
    bloco->ParamByName("id_devolucao_cliente").SetAsFloat(id);
    bloco->ParamByName("nota").SetAsFloat(numero);
    bloco->ExecSQL();
  };
}

// A transfer takes its entry invoice's number; any other return that is to be written draws one.
bool Transferencia(db::TQuery& cabecalho) { return cabecalho.FieldByName("TIPO_NOTA").AsString() == "T"; }

double NumeroPalquena(db::TQuery& cabecalho) {
  static const TNumeracaoDevolucao numeracao{
      .Proxima = {"Select /*PRG #6470*/ Max(sequencia_nota) + 1 proxima_nota ",
                  "  from talvo_mat.nota_saida_sequencia ", " where codigo_empresa = :empresa "},
      .Salto = TSaltoNumero::SeisZeros};
  if (Transferencia(cabecalho)) return NumeroDaEntrada(cabecalho);
  return NumeroNaImpressaoDaDevolucao(cabecalho, numeracao, EntradaNaoImpressa);
}

QString Texto(db::TQuery& q, const char* campo) {
  const db::TField& f = q.FieldByName(campo);
  return f.IsNull() ? QString() : JuntaLinhas(f.AsString());
}

TFonte Dinheiro(const char* campo) { return Valor(campo, MascaraDinheiro); }

// The rate as the form has it: "0%" for a rate given, "%" for none.
QString Aliquota(const TLinhaFonte& l) { return l.Registro.FieldByName("ALIQUOTA_ICMS").IsNull() ? "%" : "0%"; }

// The return's remark, its lines joined, in pieces of sixty.
TFonte Observacao(int pedaco) {
  return [pedaco](const TLinhaFonte& l) { return Texto(l.Registro, "OBSERVACAO").mid(pedaco * 60, 60); };
}

// The sum of the volumes of the outgoing invoices the return refers to; empty when it refers to none.
QString Volumes(const TLinhaFonte& l) {
  auto q = ConsultaPropria({" SELECT /*PRG #6470*/ SUM(ns.quantidade_volumes) volumes ",
                            " FROM talvo_mat.nota_saida ns, ", "      talvo_ven.devolucao_cliente_nota dcn ",
                            " WHERE dcn.id_devolucao_cliente = :id_devolucao_cliente ",
                            " AND ns.sequencial_nota_saida =  dcn.sequencial_nota_saida "});
  q->ParamByName("id_devolucao_cliente").SetAsFloat(IdDevolucao(l.Registro));
  q->Open();
  return q->FieldByName("volumes").AsString();
}

// The declaration in pieces of sixty characters (the seventh of forty, nothing past character 400),
// each ended by a line break, the later ones after a blank: one text the component breaks into lines.
QString Declaracao(const TLinhaFonte&) {
  const QString texto = palquena::Declaracao();
  QString pecas;
  for (int i = 0; i < 7; ++i) pecas += (i ? " " : "") + texto.mid(60 * i, i < 6 ? 60 : 40) + "\r\n";
  return pecas;
}

QString Registro(const TLinhaFonte&) { return palquena::RegistroMinisterio(); }

// The number's last six digits, as a page that goes on has it.
QString SeisUltimos(const TLinhaFonte& l) { return rtl::FloatToStr(l.Documento.Numero).right(6); }

const TTabelaTardia Cabecalho([] {
  return Junta(
      {{{"marca", 2, 75, Literal("XX")}},
       palquena::Cabeca(
           {.Documento = DocumentoCliente, .Emissao = Campo("DATA_EMISSAO"), .Saida = Campo("DATA_ENTRADA", 10)}, 25)});
});

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 2, Campo("CODIGO_PRODUTO")},
      {"produto.descricao", 0, 8, Campo("DESCRICAO_PRODUTO", 39)},
      {"produto.cst", 0, 48, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 53, Campo("CODIGO_UNIDADE_MEDIDA")},
      {"produto.quantidade", 0, 53, Valor("QUANTIDADE", "##0.000#"), 10, AlinhaDireita},
      {"produto.unitario", 0, 65, Dinheiro("VALOR_UNITARIO"), 10, AlinhaDireita},
      {"produto.total", 0, 79, Dinheiro("VALOR_TOTAL_PRODUTO"), 11, AlinhaDireita},
      {"produto.aliquota", 0, 94, Aliquota},
  };
});

const int ColunaObservacaoProduto = 8;
const int ColunaObservacao = 2;

const TTabelaTardia Rodape([] {
  return Junta({
      {
          {"observacao.1", 36, 2, Observacao(0), 0, Nenhum, Comp17},
          {"observacao.2", 37, 2, Observacao(1), 0, Nenhum, Comp17},
          {"observacao.3", 38, 2, Observacao(2), 0, Nenhum, Comp17},
          {"registro", 40, 78, Registro},
      },
      palquena::Caixas({.Ipi = Dinheiro("VALOR_TOTAL_IPI"),
                        .DocumentoTransportadora = Campo("CGC_TRANSPORTADORA"),
                        .Volumes = Volumes}),
      {{"declaracao", 53, 2, Declaracao, 0, Nenhum, Comp17}},
  });
});

const TTabelaTardia Numero([] { return TTabela{{"numero", 61, 5, NumeroDocumento()}}; });

// A page that goes on: its boxes filled with asterisks, the registration and the number's last digits.
TTabela Continuacao() {
  TTabela t = palquena::Riscados(3, "riscos");
  t.push_back({"registro", 40, 78, Registro});
  t.push_back({"continuacao.numero", 63, 5, SeisUltimos});
  return t;
}

// Fifteen lines of items a page from line 22, fourteen once a total was brought in; the count of
// pages comes from the lines the return is estimated to take. A total carried out at 0 comes in
// before the first row that finds it above 0.
const TRegraContinuacao Regra{.Capacidade = 15,
                              .LinhaReinicio = 21,
                              .Transporte = TTransporte{.ColunaSaida = 28,
                                                        .ColunaEntrada = 1,
                                                        .TextoEntrada = QStringLiteral("DE TRANSPORTE .....  "),
                                                        .Saida = TTransportaQuando::Sempre,
                                                        .Entrada = TTransportaQuando::NaoZero},
                              .TrazAdiante = true,
                              .DeixaPaginaCheia = true,
                              .PaginasSoNoFim = true};

// The lines of the return as estimated beforehand: each row one, a product's observation one more,
// two when longer than thirty characters.
int PaginasEstimadas(db::TQuery& itens) {
  int linhas = 0;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const int observacao = Texto(itens, "OBSERVACAO_PRODUTO").length();
    linhas += 1 + (observacao == 0 ? 0 : observacao > 30 ? 2 : 1);
  }
  return (linhas + Regra.Capacidade - 1) / Regra.Capacidade;
}

// A text from `linha` in two pieces, its first 55 characters and the next 100, as the form's two
// lines hold it, named `nome`. The lines it took.
int ImprimePedacos(rdprint::TRDprint& rd, const QString& nome, int linha, int coluna, const QString& texto) {
  if (texto.isEmpty()) return 0;
  ImprimeTexto(rd, nome, linha, coluna, texto.left(55), Comp17);
  if (texto.length() <= 55) return 1;
  ImprimeTexto(rd, nome, linha + 1, coluna, texto.mid(55, 100), Comp17);
  return 2;
}

// The item area. A product row prints its columns and, below them, its observation; an observation
// row (an ICMS observation, the referenced invoices) prints its text, one line left empty above the
// first of them on a page. A page full after a row is left with the total carried out.
void ItensPalquena(TDevolucaoImpressa& devolucao) {
  db::TQuery& itens = devolucao.Itens;
  rdprint::TRDprint& rd = devolucao.RD;
  static const TTabela continuacao = Continuacao();
  const TLinhaFonte cabecalho{devolucao.Cabecalho, devolucao};
  TContinuacao area(Regra, rd, 22, 0, [&] {
    ImprimeTabela(continuacao, cabecalho);
    rd.NovaPagina();
    ImprimeTabela(devolucao.Edicao.Cabecalho, cabecalho);
  });
  area.Paginas = PaginasEstimadas(itens);
  int paginaDasObservacoes = 0;
  int restantes = itens.RecordCount();
  for (itens.First(); !itens.Eof(); itens.Next()) {
    int linha = area.Linha;
    int linhas = 0;
    if (itens.FieldByName("OBSERVACAO").IsNull()) {
      ImprimeTabela(Produto, {itens, devolucao}, linha);
      linhas = 1 + ImprimePedacos(rd, QStringLiteral("produto.observacao"), linha + 1, ColunaObservacaoProduto,
                                  Texto(itens, "OBSERVACAO_PRODUTO"));
      area.Total += itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
      paginaDasObservacoes = 0;
    } else {
      if (paginaDasObservacoes != area.Pagina) ++linha;
      linhas = ImprimePedacos(rd, QStringLiteral("observacao"), linha, ColunaObservacao, Texto(itens, "OBSERVACAO"));
      paginaDasObservacoes = area.Pagina;
    }
    area.Linha = linha + linhas - 1;
    area.LinhasPagina += linhas;
    area.Verifica(--restantes > 0);
  }
  devolucao.Linha = area.Linha;
}

TEdicaoNotaDevolucao Palquena() {
  TEdicaoNotaDevolucao e;
  e.Geometria = TGeometria{.Linhas = 66, .Colunas = 140, .LPP = rdprint::Seis, .Fonte = rdprint::S12cpp};
  e.Dialogo = TDialogo::Setup;
  e.Programa = Programa;
  e.Consulta = {.ObservacaoDaDevolucao = true,
                .ClienteDoCadastro = true,
                .OrdemDaNotaEntrada = true,
                .SemSubstituicao = true,
                .SemVolumes = true};
  e.Propriedade = PropriedadeDaPrimeiraNota;
  e.ConsultaItens = ConsultaItensPalquena;
  e.ParametrosItens = [](db::TQuery& itens, db::TQuery& cabecalho) {
    itens.ParamByName("REFERENCIAS").SetAsString(TextoReferencias(IdDevolucao(cabecalho)));
  };
  e.Cabecalho = Cabecalho;
  e.BaseItens = 21;
  e.MaximoLinhasItens = Regra.Capacidade;
  e.Produto = Produto;
  e.Rodape = Rodape;
  e.Numero = Numero;
  e.NumeroDaDevolucao = NumeroPalquena;
  e.ImprimeCorpo = ItensPalquena;
  e.ImprimeReferencias = SemBloco;
  e.ImprimeSegundaLista = SemBloco;
  // A cancelled return is never written: its batches are not marked with a number either.
  e.AtualizaEstado = DevolucaoNaoImpressa;
  e.GravaEstado = GravaLotes;
  e.OutrasPaginas = {{"continuacao", Continuacao(), {{0, 0}}, true}};
  // The quantity, right-justified, covers the unit's place; the freight mode's box runs into the plate's;
  // the area's fifteenth line is the first of the return's remark on the last page, as the form has it.
  e.Sobreposicoes = {{"produto.unidade", "produto.quantidade"},
                     {"riscos.transportadora.frete", "riscos.transportadora.placa"},
                     {"produto", "observacao"}};
  return e;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoPalquena(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Palquena();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(40, ex_impressao_nota_devolucao_palquena, talvo::ImprimeNotaDevolucaoPalquena, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Palquena()));
