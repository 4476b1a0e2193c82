// Edition quindar, the company-3 layout: goods and services in two areas of a 100-line form, an invoice
// whose items do not fit running on over further pages with its totals carried from page to page.
#include "core/SharedDb.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/ContinuationPage.h"
#include "print/common/EditionRegistry.h"
#include "print/common/StruckBoxes.h"
#include "print/plants/ContinuedForm.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

// Rows per page of the goods and services areas, passed to TDuasAreas through Areas;
// ImprimeServico also checks the services count itself so that a description's second row never
// goes past the page.
const int LinhasProdutoPorPagina = 10;
const int LinhasServicoPorPagina = 5;
// Characters per description row: goods descriptions print at column 16 in up to four rows of 45,
// services ones at column 20 in rows of 80.
const int LarguraProduto = 45;
const int LarguraServico = 80;

const TTabelaTardia Cabecalho([] {
  return TTabela{
      {"marca", 7, 102, Literal("XX")},
      {"numero", 5, 100, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Expandido},
      {"natureza.descricao", 12, 12, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {"natureza.cfop", 12, 58, CfopComPonto()},
      {"cliente.nome", 15, 12, Campo("NOME_CLIENTE")},
      {"cliente.documento", 15, 110, DocumentoDoCliente("CGC_CLIENTE", "TIPO_PESSOA")},
      {"cliente.emissao", 15, 144, Data("DATA_EMISSAO")},
      {"endereco.rua", 17, 12, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 17, 86, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 17, 120, Campo("CEP_CLIENTE")},
      {"endereco.saida", 17, 144, Data("DATA_SAIDA")},
      {"municipio.cidade", 19, 12, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 19, 80, Campo("FONE_CLIENTE")},
      {"municipio.uf", 19, 97, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 19, 104, InscricaoCliente()},
  };
});

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 7,
       Quando([](const TLinhaFonte& l) { return !l.Registro.FieldByName("CODIGO_PRODUTO").IsNull(); },
              Valor("CODIGO_PRODUTO", "#####")),
       7, TAjuste::CompletaEspacos},
      Numero("produto.quantidade", 0, 64, "QUANTIDADE", "00#.###", 7),
      {"produto.classificacao", 0, 73, Campo("Codigo_Classificacao", 4)},
      {"produto.cst", 0, 78, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 84, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      Numero("produto.peso", 0, 91, "PESO", "#####.00", 6),
      Numero("produto.unitario", 0, 104, "VALOR_UNITARIO", MascaraDinheiro, 9),
      Numero("produto.total", 0, 125, "VALOR_TOTAL", MascaraDinheiro, 10),
      {"produto.aliquota", 0, 139, Valor("ICMS", "#0")},
      {"produto.ipi", 0, 144, Valor("IPI", "#0.0")},
  };
});

// A service's first row holds only quantity, unit value and total; ImprimeServico starts its
// description on the same line at column 20, and any further rows hold text alone.
const TTabelaTardia PrimeiraLinhaServico([] {
  return TTabela{
      Numero("servico.quantidade", 0, 8, "QUANTIDADE", "00#.###", 7),
      Numero("servico.unitario", 0, 108, "VALOR_UNITARIO", MascaraDinheiro, 9),
      Numero("servico.total", 0, 125, "VALOR_TOTAL", MascaraDinheiro, 10),
  };
});

// The boxes of the totals, the carrier and the volumes, on the invoice's last page.
const TTabelaTardia Rodape([] {
  // Substituted ICMS, its base and the insurance always print as 0,00, whatever the invoice holds.
  return TTabela{
      {"totais.base_icms", 66, 23, Valor("BASE_ICMS", MascaraDinheiro)},
      {"totais.icms", 66, 52, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
      {"totais.base_st", 66, 83, Literal("0,00")},
      {"totais.icms_st", 66, 111, Literal("0,00")},
      {"totais.produtos", 66, 141, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {"totais.frete", 68, 23, FretePorContaDoComprador()},
      {"totais.seguro", 68, 52, Literal("0,00")},
      {"totais.despesas", 68, 83, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {"totais.ipi", 68, 111, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {"totais.nota", 68, 141, Valor("VALOR_TOTAL", MascaraDinheiro)},
      {"transportadora.nome", 71, 12, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", 71, 93, Campo("TIPO_FRETE")},
      {"transportadora.placa", 71, 98, Campo("PLACA_VEICULO")},
      {"transportadora.documento", 71, 130, Campo("CGC_TRANSPORTADORA")},
      {"endereco_transportadora.rua", 73, 12, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", 73, 87, Campo("CIDADE_TRANSPORTADORA")},
      {"endereco_transportadora.uf", 73, 114, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 73, 133, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {"volumes.quantidade", 75, 15, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 75, 30, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 75, 116, Valor("PESO_BRUTO", "###.000")},
      {"volumes.liquido", 75, 141, Valor("PESO_LIQUIDO", "###.000")},
  };
});

// The ISS boxes of an invoice with services: its highest rate and its services' total from the one
// statement, the ISS debited from the other.
const TTabelaTardia TotaisServico([] {
  return TTabela{
      Numero("iss.aliquota", 56, 144, "ALIQUOTA_ISS", "#0.0", 10),
      Numero("iss.servicos", 62, 144, "VALOR_TOTAL_SERVICO", MascaraDinheiro, 10),
  };
});
// Kept apart from TotaisServico because it is filled from the ValorISS statement, while the other
// reads the summed items; RiscosServicos strikes both.
const TTabelaTardia ValorIss([] { return TTabela{Numero("iss.valor", 59, 144, "Valor_ISS", MascaraDinheiro, 10)}; });

// A page that is not the invoice's last strikes out the boxes its last page fills, where they stand;
// those of the services only when the invoice has services.
const TTabelaTardia Riscos([] { return RiscadosSobre(Rodape, LargurasTotaisETransportadora()); });
// The ISS cells are struck out only through this table, which DeixaPagina prints when the invoice
// has services.
const TTabelaTardia RiscosServicos([] { return RiscadosSobre(Junta({TotaisServico, ValorIss}), {{"iss", 6}}); });

// The goods' total goes out at column 28 and comes in at 8; the services' goes out at 28 and in at 2.
const TRegraDuasAreas Areas{LinhasProdutoPorPagina, LinhasServicoPorPagina, 26, 52, {28, 8}, {28, 2}};

// The rows of the two areas of one invoice.
struct TAreasQuindar {
  TNotaAvulsa& Nota;
  TDuasAreas& A;
  // Whether the services statement returned any row, taken before printing; it decides the ISS
  // strikes on each page left and the ISS boxes at the end.
  bool TemServicos;
  // Withheld income tax summed over every service finished so far on this invoice; each retention
  // line prints this running sum.
  double TotalIRRF = 0;

  void ImprimeProduto();
  void ImprimeServico();
  void DeixaPagina();
};

// Adds the item's total to the goods total, prints the row, then the description in pieces of 45.
// Example: 100 characters take three rows, 1-45, 46-90 and 91-100; the loop stops at k = 3 because
// 100 is not above 135. Past 180 characters the rest is not printed.
void TAreasQuindar::ImprimeProduto() {
  rdprint::TRDprint& rd = Nota.RD;
  A.TotalProdutos += A.Produtos.FieldByName("VALOR_TOTAL").AsFloat();
  ImprimeTabela(Produto, {A.Produtos, Nota}, A.LinhaProduto);
  ++A.LinhasProdutoPagina;
  // The pieces are cut from the text after accents, symbols and line breaks are dealt with, so
  // they count the characters as printed.
  const QString descricao = JuntaLinhas(RemoveAcentosSimbolos(A.Produtos.FieldByName("DESCRICAO").AsString()));
  ImprimeTexto(rd, QStringLiteral("produto.descricao"), A.LinhaProduto, 16, rtl::Copy(descricao, 1, LarguraProduto));
  // rtl::Copy counts from 1, so piece k starts at k*45+1; A.Prossegue() comes before each
  // continuation row.
  for (int k = 1; k < 4 && descricao.length() > k * LarguraProduto; ++k) {
    A.Prossegue();
    ImprimeTexto(rd, QStringLiteral("produto.continuacao"), A.LinhaProduto, 16,
                 rtl::Copy(descricao, k * LarguraProduto + 1, LarguraProduto));
  }
}

// One line of the services area, or two when the description runs on; the item's withheld income tax
// once, under its last line.
void TAreasQuindar::ImprimeServico() {
  rdprint::TRDprint& rd = Nota.RD;
  db::TQuery& servicos = A.Servicos;
  // The unfinished description stays in A.TextoPendente between calls, so an item cut at a page's
  // last row resumes on the next page without reprinting its first row or adding its total again.
  QString& pendente = A.TextoPendente;
  // Every text row counts toward the page's five; the retention line below does not.
  ++A.LinhasServicoPasso;
  // An empty pending text means a new item: only now is its total added and its first row printed.
  if (pendente.isEmpty()) {
    A.TotalServicos += servicos.FieldByName("VALOR_TOTAL").AsFloat();
    ImprimeTabela(PrimeiraLinhaServico, {servicos, Nota}, A.LinhaServico);
    pendente = JuntaLinhas(RemoveAcentosSimbolos(servicos.FieldByName("DESCRICAO").AsString()));
  }
  ImprimeTexto(rd, QStringLiteral("servico"), A.LinhaServico, 20, pendente.left(LarguraServico));
  pendente.remove(0, LarguraServico);
  // A single character left is not given a second row here; it stays pending and prints alone on
  // the next call. Example: 200 characters print 1-80 and 81-160 now, leaving 40 for the next
  // call, which finishes the item.
  if (pendente.length() >= 2) {
    ++A.LinhaServico;
    // The line was already advanced above, so returning here skips the final step without losing a
    // row.
    if (A.LinhasServicoPasso == LinhasServicoPorPagina) return;  // the rest goes on the next page
    ++A.LinhasServicoPasso;
    ImprimeTexto(rd, QStringLiteral("servico"), A.LinhaServico, 20, RemoveAcentos(pendente.left(LarguraServico)));
    pendente.remove(0, LarguraServico);
  }
  // Only once the whole description is printed does the query move on and ServicosRestantes drop
  // by one.
  if (pendente.isEmpty()) {
    const double irrf = servicos.FieldByName("IRRF").AsFloat();
    if (irrf > 0) {
      ++A.LinhaServico;
      // Example: an item of 1000,00 at 1.5 % adds 15,00 to TotalIRRF.
      TotalIRRF += servicos.FieldByName("VALOR_TOTAL").AsFloat() * (irrf / 100);
      ImprimeTexto(rd, QStringLiteral("retencao"), A.LinhaServico, 8,
                   "Imposto de Renda Retido na Fonte " + rtl::FormatFloat("#0", irrf) +
                       "% : " + rtl::FormatFloat(MascaraDinheiro, TotalIRRF),
                   rdprint::Comp12);
    }
    servicos.Next();
    --A.ServicosRestantes;
  }
  // Leaves the line after this call's last row for the next call.
  ++A.LinhaServico;
}

// Ends a page that is not the last: strikes the service boxes when there are services and the
// totals and carrier boxes always, prints the invoice number at the foot, then opens the next page
// with the head.
void TAreasQuindar::DeixaPagina() {
  rdprint::TRDprint& rd = Nota.RD;
  if (TemServicos) ImprimeTabela(RiscosServicos, {Nota.Cabecalho, Nota});
  ImprimeTabela(Riscos, {Nota.Cabecalho, Nota});
  // Example: number 1234 prints as 001234 in expanded type.
  ImprimeTexto(rd, QStringLiteral("pe.numero"), 69, 71, rtl::FormatFloat("000000", Nota.Numero), rdprint::Expandido);
  rd.NovaPagina();
  ImprimeTabela(Cabecalho, {Nota.Cabecalho, Nota});
  // The server's time of day goes only on heads reprinted here; the Cabecalho table has no cell
  // for it.
  ImprimeTexto(rd, QStringLiteral("municipio.hora"), 19, 114, rtl::FormatDateTime("hh:nn:ss", DataServidor()));
}

// Called once after both areas are printed, so the ISS boxes fill on the page where the body ends;
// both statements are opened by the header's invoice key.
void ImprimeTotaisServico(TNotaAvulsa& nota) {
  auto totais = AbrePorNota(
      {"SELECT SUM(I.valor_total) valor_total_servico,       MAX(I.iss) aliquota_iss                  FROM "
       "TALVO_MAT.ITEM_NOTA_SERVICO I           WHERE I.sequencial_nota_saida = :Sequencial     AND tipo = 'S'    "
       "                       "},
      "Sequencial", nota.Cabecalho);
  auto iss = AbrePorNota(ValorISS(), "SEQUENCIAL_NOTA_SAIDA", nota.Cabecalho);
  ImprimeTabela(TotaisServico, {*totais, nota});
  ImprimeTabela(ValorIss, {*iss, nota});
}

// Prints both areas through TDuasAreas, then the body observations and, when there are services,
// the ISS totals.
void Corpo(TNotaAvulsa& nota) {
  auto servicos = AbrePorNota(ItensServico(), "SEQ_NOTA", nota.Cabecalho);
  TDuasAreas a(Areas, nota.RD, nota.Itens, *servicos, 30, 52);
  TAreasQuindar q{nota, a, !servicos->IsEmpty()};
  // The lambdas capture q and a by reference; they run only inside a.Imprime(), while both locals
  // are alive.
  a.ImprimeProduto = [&] { q.ImprimeProduto(); };
  a.ImprimeServico = [&] { q.ImprimeServico(); };
  a.DeixaPagina = [&] { q.DeixaPagina(); };
  a.Imprime();
  // Skips a line after the last goods row so the observations start below it.
  ++a.LinhaProduto;

  nota.Linha = a.LinhaProduto;
  // Only the observations count against the limit here: the items run on over pages.
  nota.LinhasItens = 0;
  ImprimeObservacoesCorpo(nota);
  RecusaAcimaDoLimite(nota.LinhasItens, nota.Edicao.Area.Limite);
  // Uses the emptiness taken before printing, since the services query has been moved through by
  // then.
  if (q.TemServicos) ImprimeTotaisServico(nota);
}

// The first form's statements without its company columns and with the item's own unit are the
// canonical ones.
TEdicaoNotaAvulsa Quindar() {
  // Starts from the canonical profile's statements and changes only what this form differs in.
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = TGeometria{.Linhas = 100, .Colunas = 165, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp};
  e.Dialogo = TDialogo::DoFormulario;
  e.PreviewForcado = true;
  e.Cabecalho =
      ComColuna(e.Cabecalho, {"VENDA_ORGAO_PUBLICO", "CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO"}, "DESCRICAO_CATEGORIA");
  // Each item row gets TIPO 'I' and only goods lines (NS.TIPO = 'P') reach the goods area; Corpo
  // reads services through ItensServico.
  e.Itens = ComCondicao(ComColuna(e.Itens, {"TIPO", "'I'"}, "CODIGO_PRODUTO"), "NS.TIPO = 'P'");
  e.Topo = Cabecalho;
  e.Area.ColunaObservacao = e.Area.ColunaContinuacao = 16;
  for (int coluna : {59, 85, 113, 139}) e.Faturas.push_back(FaturaCanonica(26, coluna));
  e.Corpo = Corpo;
  e.Rodape = Rodape;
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
  // Built once on the first call and reused by every later print.
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Quindar();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

// Registers ordinal 84 with a layout from its own Quindar() call, apart from the static edition
// above.
TALVO_EDICAO_2(84, ex_impressao_nota_avulsa_quindar, talvo::ImprimeNotaAvulsaQuindar, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Quindar()));
