// Edition quindar, the company-3 layout: goods and services in two areas of a 100-line form, an invoice
// whose items do not fit running on over further pages with its totals carried from page to page.
#include "print/common/EditionRegistry.h"
#include "core/SharedDb.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/ContinuationPage.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"

#include <algorithm>

namespace talvo::avulsa {

namespace {

const int LinhasProdutoPorPagina = 10;
const int LinhasServicoPorPagina = 5;
const int LarguraProduto = 45;
const int LarguraServico = 80;

QStringList Servicos() {
  return {"SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO, NS.CODIGO_PRODUTO,",
          "       NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,",
          "       DECODE(TRUNC(NS.CODIGO_NATUREZA_OPERACAO - TRUNC(NS.CODIGO_NATUREZA_OPERACAO),1),0,"
          "TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999')",
          "       ,TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999.9')) CODIGO_NATUREZA_OPERACAO,",
          "       NS.PESO, (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,",
          "       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,",
          "       NS.CODIGO_UNIDADE_MEDIDA, 0 Codigo_Classificacao, '' Classificacao_Fiscal",
          "  FROM TALVO_MAT.ITEM_NOTA_SERVICO NS",
          "WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA",
          "  AND NS.TIPO = 'S' ",
          " ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO"};
}

const TTabela Cabecalho = {
    {7, 102, Literal("XX")},
    {5, 100, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Expandido},
    {12, 12, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
    {12, 58, CfopComPonto()},
    {15, 12, Campo("NOME_CLIENTE")},
    {15, 110, DocumentoDoCliente("CGC_CLIENTE", "TIPO_PESSOA")},
    {15, 144, Data("DATA_EMISSAO")},
    {17, 12, Campo("ENDERECO_CLIENTE")},
    {17, 86, Campo("BAIRRO_CLIENTE")},
    {17, 120, Campo("CEP_CLIENTE")},
    {17, 144, Data("DATA_SAIDA")},
    {19, 12, Campo("CIDADE_CLIENTE")},
    {19, 80, Campo("FONE_CLIENTE")},
    {19, 97, Campo("UF_CLIENTE")},
    {19, 104, InscricaoCliente()},
};

const TTabela Produto = {
    {0, 7, Quando([](const TLinhaFonte& l) { return !l.Registro.FieldByName("CODIGO_PRODUTO").IsNull(); },
                  Valor("CODIGO_PRODUTO", "#####")),
     7, TAjuste::CompletaEspacos},
    Numero("produto.quantidade", 0, 64, "QUANTIDADE", "00#.###", 7),
    {0, 73, Campo("Codigo_Classificacao", 4)},
    {0, 78, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 84, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    Numero("produto.peso", 0, 91, "PESO", "#####.00", 6),
    Numero("produto.valor_unitario", 0, 104, "VALOR_UNITARIO", MascaraDinheiro, 9),
    Numero("produto.valor_total", 0, 125, "VALOR_TOTAL", MascaraDinheiro, 10),
    {0, 139, Valor("ICMS", "#0")},
    {0, 144, Valor("IPI", "#0.0")},
};

const TTabela PrimeiraLinhaServico = {
    Numero("servico.quantidade", 0, 8, "QUANTIDADE", "00#.###", 7),
    Numero("servico.valor_unitario", 0, 108, "VALOR_UNITARIO", MascaraDinheiro, 9),
    Numero("servico.valor_total", 0, 125, "VALOR_TOTAL", MascaraDinheiro, 10),
};

// The boxes of a page that is not the invoice's last are struck out; those of the services only when
// the invoice has services.
const TTabela Riscos = {
    Riscado(47, 2, 10),  Riscado(47, 20, 10), Riscado(47, 36, 10), Riscado(47, 50, 10), Riscado(47, 67, 10),
    Riscado(49, 2, 10),  Riscado(49, 20, 10), Riscado(49, 36, 10), Riscado(49, 50, 10), Riscado(49, 67, 10),
    Riscado(52, 2, 20),  Riscado(52, 63, 2),  Riscado(52, 67, 10), Riscado(54, 2, 20),  Riscado(54, 63, 2),
    Riscado(54, 67, 10), Riscado(53, 53, 10), Riscado(54, 44, 20), Riscado(56, 2, 2),   Riscado(56, 15, 10),
    Riscado(56, 33, 10), Riscado(56, 44, 10), Riscado(56, 57, 10), Riscado(56, 71, 10),
};
const TTabela RiscosServicos = {Riscado(42, 70, 6), Riscado(44, 70, 6)};

// The goods' total goes out at column 28 and comes in at 8; the services' goes out at 28 and in at 2.
const TTransporte TransporteProdutos{28, 8};
const TTransporte TransporteServicos{28, 2};

// The page state of one invoice, which the goods rows and the services block share.
struct TTransporte {
  TNotaAvulsa& Nota;
  db::TQuery& Produtos;
  db::TQuery& Servicos;
  bool TemServicos;
  int LinhaProduto = 30;
  int LinhaServico = 52;
  int LinhasProdutoPagina = 0;
  int LinhasServicoPagina = 0;
  int EstimativaProdutos = 0;
  int ServicosRestantes = 0;
  double TotalProdutos = 0;
  double TotalServicos = 0;
  double TotalIRRF = 0;
  QString TextoPendente{};

  void Estima();
  void ImprimeProduto();
  void ImprimeServicosTransporte();
  void ImprimeServico();
  void TrocaPagina();
};

int Pedacos(const QString& texto, int largura) { return (texto.length() + largura - 1) / largura; }

void TTransporte::Estima() {
  for (Produtos.First(); !Produtos.Eof(); Produtos.Next()) {
    const QString descricao = Produtos.FieldByName("DESCRICAO").AsString();
    ++EstimativaProdutos;
    if (descricao.length() > LarguraProduto) EstimativaProdutos += std::min(Pedacos(descricao, LarguraProduto), 4);
  }
  for (Servicos.First(); !Servicos.Eof(); Servicos.Next()) {
    const QString descricao = Servicos.FieldByName("DESCRICAO").AsString();
    ++ServicosRestantes;
    if (descricao.length() > LarguraProduto) EstimativaProdutos += Pedacos(descricao, LarguraProduto);
  }
  Produtos.First();
  Servicos.First();
}

void TTransporte::ImprimeProduto() {
  rdprint::TRDprint& rd = Nota.RD;
  TotalProdutos += Produtos.FieldByName("VALOR_TOTAL").AsFloat();
  ImprimeTabela(Produto, {Produtos, Nota}, LinhaProduto);
  ++LinhasProdutoPagina;
  const QString descricao = JuntaLinhas(RemoveAcentosSimbolos(Produtos.FieldByName("DESCRICAO").AsString()));
  rd.Imp(LinhaProduto, 16, rtl::Copy(descricao, 1, LarguraProduto));
  for (int k = 1; k < 4 && descricao.length() > k * LarguraProduto; ++k) {
    ++LinhaProduto;
    ++LinhasProdutoPagina;
    ImprimeServicosTransporte();
    rd.Imp(LinhaProduto, 16, rtl::Copy(descricao, k * LarguraProduto + 1, LarguraProduto));
  }
}

// One line of the services area, or two when the description runs on; the item's withheld income tax
// once, under its last line.
void TTransporte::ImprimeServico() {
  rdprint::TRDprint& rd = Nota.RD;
  ++LinhasServicoPagina;
  if (TextoPendente.isEmpty()) {
    TotalServicos += Servicos.FieldByName("VALOR_TOTAL").AsFloat();
    ImprimeTabela(PrimeiraLinhaServico, {Servicos, Nota}, LinhaServico);
    TextoPendente = JuntaLinhas(RemoveAcentosSimbolos(Servicos.FieldByName("DESCRICAO").AsString()));
  }
  rd.Imp(LinhaServico, 20, TextoPendente.left(LarguraServico));
  TextoPendente.remove(0, LarguraServico);
  if (TextoPendente.length() >= 2) {
    ++LinhaServico;
    if (LinhasServicoPagina == LinhasServicoPorPagina) return;  // the rest goes on the next page
    ++LinhasServicoPagina;
    rd.Imp(LinhaServico, 20, RemoveAcentos(TextoPendente.left(LarguraServico)));
    TextoPendente.remove(0, LarguraServico);
  }
  if (TextoPendente.isEmpty()) {
    const double irrf = Servicos.FieldByName("IRRF").AsFloat();
    if (irrf > 0) {
      ++LinhaServico;
      TotalIRRF += Servicos.FieldByName("VALOR_TOTAL").AsFloat() * (irrf / 100);
      rd.ImpF(LinhaServico, 8,
              "Imposto de Renda Retido na Fonte " + rtl::FormatFloat("#0", irrf) + "% : " +
                  rtl::FormatFloat(MascaraDinheiro, TotalIRRF),
              rdprint::Comp12);
    }
    Servicos.Next();
    --ServicosRestantes;
  }
  ++LinhaServico;
}

// The services area runs when the goods are done or their area is full; after it, whatever remains goes
// on a new page, so that neither area runs into the boxes below it.
void TTransporte::ImprimeServicosTransporte() {
  if (!Produtos.Eof() && LinhasProdutoPagina < LinhasProdutoPorPagina) return;
  LinhasServicoPagina = 0;
  while (!Servicos.Eof() && LinhasServicoPagina < LinhasServicoPorPagina) {
    if (!Produtos.Eof() && ServicosRestantes == 1) break;
    ImprimeServico();
  }
  if (!Produtos.Eof() || !Servicos.Eof() || !TextoPendente.isEmpty()) TrocaPagina();
}

void TTransporte::TrocaPagina() {
  rdprint::TRDprint& rd = Nota.RD;
  ImprimeATransportar(rd, LinhaProduto, TransporteProdutos, TotalProdutos);
  ImprimeATransportar(rd, LinhaServico, TransporteServicos, TotalServicos);
  if (TemServicos) ImprimeTabela(RiscosServicos, {Nota.Cabecalho, Nota});
  ImprimeTabela(Riscos, {Nota.Cabecalho, Nota});
  rd.ImpF(69, 71, rtl::FormatFloat("000000", Nota.Numero), rdprint::Expandido);
  rd.NovaPagina();
  ImprimeTabela(Cabecalho, {Nota.Cabecalho, Nota});
  rd.Imp(19, 114, rtl::FormatDateTime("hh:nn:ss", DataServidor()));
  LinhaProduto = 26;
  LinhaServico = 52;
  LinhasProdutoPagina = 0;
  LinhasServicoPagina = 0;
  if (ImprimeDeTransporte(rd, LinhaProduto, TransporteProdutos, TotalProdutos)) {
    ++LinhaProduto;
    LinhasProdutoPagina = 1;
  }
  if (ImprimeDeTransporte(rd, LinhaServico, TransporteServicos, TotalServicos)) {
    ++LinhaServico;
    LinhasServicoPagina = 1;
  }
}

void ImprimeTotaisServico(TNotaAvulsa& nota) {
  auto totais = AbrePorNota(
      {"SELECT SUM(I.valor_total) valor_total_servico,       MAX(I.iss) aliquota_iss                  FROM "
       "TALVO_MAT.ITEM_NOTA_SERVICO I           WHERE I.sequencial_nota_saida = :Sequencial     AND tipo = 'S'    "
       "                       "},
      "Sequencial", nota.Cabecalho);
  auto iss = AbrePorNota({"SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS", "  FROM TALVO_FIS.TRIBUTACAO_SAIDA",
                          " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA", "   AND CODIGO_TIPO_IMPOSTO = 11"},
                         "SEQUENCIAL_NOTA_SAIDA", nota.Cabecalho);
  ImprimeTabela({Numero("iss.aliquota_iss", 56, 144, "ALIQUOTA_ISS", "#0.0", 10), Numero("iss.valor_total_servico", 62, 144, "VALOR_TOTAL_SERVICO", MascaraDinheiro, 10)},
                {*totais, nota});
  ImprimeTabela({Numero("iss.valor_iss", 59, 144, "Valor_ISS", MascaraDinheiro, 10)}, {*iss, nota});
}

void Corpo(TNotaAvulsa& nota) {
  auto servicos = AbrePorNota(Servicos(), "SEQ_NOTA", nota.Cabecalho);
  TTransporte t{nota, nota.Itens, *servicos, !servicos->IsEmpty()};
  t.Estima();
  // The last goods row waits for the services only while their block can run beside it: otherwise the
  // loop would make no progress.
  while (!t.Produtos.Eof() || !t.Servicos.Eof()) {
    if (!t.Produtos.Eof() && (t.EstimativaProdutos > 1 || t.ServicosRestantes <= 12 ||
                              t.LinhasProdutoPagina < LinhasProdutoPorPagina)) {
      t.ImprimeProduto();
      t.Produtos.Next();
      ++t.LinhaProduto;
      --t.EstimativaProdutos;
    }
    t.ImprimeServicosTransporte();
  }
  ++t.LinhaProduto;

  nota.Linha = t.LinhaProduto;
  // Only the observations count against the limit here: the items run on over pages.
  nota.LinhasItens = 0;
  ImprimeObservacoesCorpo(nota);
  if (nota.LinhasItens > nota.Edicao.Area.Limite) RecusaItens();
  if (t.TemServicos) ImprimeTotaisServico(nota);
}

// The first form's statements without its company columns and with the item's own unit are the
// canonical ones.
TEdicaoNotaAvulsa Quindar() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = TGeometria{100, 165, rdprint::Oito, rdprint::S20cpp};
  e.Dialogo = TDialogo::DoFormulario;
  e.PreviewForcado = true;
  e.Cabecalho = ComColuna(e.Cabecalho, {"VENDA_ORGAO_PUBLICO", "CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO"},
                          "DESCRICAO_CATEGORIA");
  e.Itens = ComCondicao(ComColuna(e.Itens, {"TIPO", "'I'"}, "CODIGO_PRODUTO"), "NS.TIPO = 'P'");
  e.Topo = Cabecalho;
  e.Area.ColunaObservacao = e.Area.ColunaContinuacao = 16;
  for (int coluna : {59, 85, 113, 139}) e.Faturas.push_back(FaturaCanonica(26, coluna));
  e.Corpo = Corpo;
  e.Rodape = {
      {66, 23, Valor("BASE_ICMS", MascaraDinheiro)},
      {66, 52, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
      {66, 83, Literal("0,00")},
      {66, 111, Literal("0,00")},
      {66, 141, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {68, 23, FretePorContaDoComprador()},
      {68, 52, Literal("0,00")},
      {68, 83, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {68, 111, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {68, 141, Valor("VALOR_TOTAL", MascaraDinheiro)},
      {71, 12, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {71, 93, Campo("TIPO_FRETE")},
      {71, 98, Campo("PLACA_VEICULO")},
      {71, 130, Campo("CGC_TRANSPORTADORA")},
      {73, 12, Campo("ENDERECO_TRANSPORTADORA")},
      {73, 87, Campo("CIDADE_TRANSPORTADORA")},
      {73, 114, Campo("UF_TRANSPORTADORA")},
      {73, 133, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {75, 15, Campo("QUANTIDADE_VOLUMES")},
      {75, 30, Campo("ESPECIE_VOLUMES")},
      {75, 116, Valor("PESO_BRUTO", "###.000")},
      {75, 141, Valor("PESO_LIQUIDO", "###.000")},
  };
  e.Inferiores = {
      ObservacoesAdicionais(78, 12, 70),
      ResumoIcms(80, 92, {true, -1, CelulasResumo(1, 5, 19, 37, 54)}),
      LegendaNcm(85, 91),
  };
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaQuindar(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Quindar();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(84, ex_impressao_nota_avulsa_quindar, talvo::ImprimeNotaAvulsaQuindar,
                TALVO_FORMA_NOTA_AVULSA, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::avulsa::Leiaute(talvo::avulsa::Quindar()));
