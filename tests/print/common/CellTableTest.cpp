// The cell tables: changes by name, the layout check.
#include "print/common/CellTable.h"
#include "print/common/LayoutCheck.h"
#include "print/common/StruckBoxes.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "standin/DbFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace talvo;

namespace {

const TTabela Base = {
    {"cliente.nome", 15, 12, Literal("NOME")}, {"cliente.documento", 15, 110, Literal("DOC")},
    {"endereco.rua", 18, 12, Literal("RUA")},  {"endereco.saida", 18, 149, Literal("SAIDA")},
    {"pedido", 71, 43, Literal("PEDIDO")},     {"marca", 71, 90, Literal("MARCA")},
};

std::vector<std::tuple<QString, int, int>> Lugares(const TTabela& t) {
  std::vector<std::tuple<QString, int, int>> l;
  for (const TCelula& c : t) l.emplace_back(c.Nome, c.Linha, c.Coluna);
  return l;
}

TEST(Alterada, EachCellTakesTheFirstChangeThatNamesItOrItsBlock) {
  const TTabela t = Alterada(
      Base, {Desloca("endereco.saida", 2), Desloca("endereco", 3), Desloca("cliente", -1, 4), Para("pedido", 75, 23)});
  EXPECT_EQ(Lugares(t), (std::vector<std::tuple<QString, int, int>>{{"cliente.nome", 14, 16},
                                                                    {"cliente.documento", 14, 114},
                                                                    {"endereco.rua", 21, 12},
                                                                    {"endereco.saida", 20, 149},
                                                                    {"pedido", 75, 23},
                                                                    {"marca", 71, 90}}));
}

TEST(Alterada, LeavesOutAndExchangesCellsKeepingTheOrder) {
  const TTabela t =
      Alterada(Base, {Sem("cliente"), Troca("pedido", {"pedido", 76, 10, Literal("OUTRO")}), Para("endereco", 19, 0)});
  EXPECT_EQ(Lugares(t),
            (std::vector<std::tuple<QString, int, int>>{
                {"endereco.rua", 19, 12}, {"endereco.saida", 19, 149}, {"pedido", 76, 10}, {"marca", 71, 90}}));
}

TEST(Alterada, AChangeNamingNoCellIsRefused) {
  // Neither a missing name, nor a prefix that is not a block, nor a cell an earlier change took.
  for (const TAlteracao& a : {Desloca("transportadora", 1), Desloca("client", 1), Sem("")})
    EXPECT_THROW(Alterada(Base, {a}), std::invalid_argument) << a.Nome.toStdString();
  EXPECT_THROW(Alterada(Base, {Desloca("cliente", 1), Sem("cliente.nome")}), std::invalid_argument);
}

TEST(Junta, TheBlocksOneAfterTheOtherAndTheirCellsMovedByName) {
  const TTabela t = Alterada(Junta({{{"topo", 2, 90, Literal("XX")}}, Base, {}, {{"selo", 16, 10, Literal("SELO")}}}),
                             {Desloca("cliente", 1), Sem("selo")});
  EXPECT_EQ(Lugares(t), (std::vector<std::tuple<QString, int, int>>{{"topo", 2, 90},
                                                                    {"cliente.nome", 16, 12},
                                                                    {"cliente.documento", 16, 110},
                                                                    {"endereco.rua", 18, 12},
                                                                    {"endereco.saida", 18, 149},
                                                                    {"pedido", 71, 43},
                                                                    {"marca", 71, 90}}));
}

TLeiaute Pagina(TTabela tabela, std::vector<std::pair<int, int>> bases = {{0, 0}}) {
  return {20, 40, {{"bloco", std::move(tabela), std::move(bases)}}, {}};
}

TEST(RiscadosSobre, EachPickedCellsPlaceStruckWithTheWidthOfTheFirstNameThatPicksIt) {
  rdprint::TRDprint rd;
  db::TQuery nenhuma;
  const TDocumentoImpresso documento{rd, nenhuma};
  const TTabela caixas = RiscadosSobre(Base, {{"endereco.saida", 2}, {"endereco", 5}, {"cliente.nome", 1}}, "riscos");
  std::vector<std::tuple<QString, int, int, QString>> lidas;
  for (const TCelula& c : caixas) lidas.emplace_back(c.Nome, c.Linha, c.Coluna, c.Fonte({nenhuma, documento}));
  EXPECT_EQ(lidas, (std::vector<std::tuple<QString, int, int, QString>>{{"riscos.cliente.nome", 15, 12, "*"},
                                                                        {"riscos.endereco.rua", 18, 12, "*****"},
                                                                        {"riscos.endereco.saida", 18, 149, "**"}}));
  EXPECT_EQ(RiscadosSobre(Base, {{"pedido", 3}})[0].Nome, "pedido");
  // A name that picks nothing, or only cells an earlier name took, is a mistake in the edition.
  EXPECT_THROW(RiscadosSobre(Base, {{"transportadora", 8}}), std::invalid_argument);
  EXPECT_THROW(RiscadosSobre(Base, {{"endereco", 8}, {"endereco.rua", 3}}), std::invalid_argument);
}

TEST(ConfereLeiaute, CellsOffThePageOrPastTheForm) {
  struct Caso {
    TCelula celula;
    bool falta;
  };
  const Caso casos[] = {
      {{"pedido", 1, 1, Literal("x")}, false},
      {{"pedido", 20, 40, Literal("x")}, false},  // the last character cell
      {{"pedido", 21, 1, Literal("x")}, true},    // below the last line
      {{"pedido", 0, 1, Literal("x")}, true},
      {{"pedido", 1, 41, Literal("x")}, true},                               // past the last column
      {{"pedido", 1, 31, Literal("x"), 10, TAjuste::AlinhaDireita}, false},  // ends on column 40
      {{"pedido", 1, 32, Literal("x"), 10, TAjuste::AlinhaDireita}, true},   // ends on column 41
      {{"pedido", 1, 10, Literal("x"), 10, TAjuste::TerminaNaColuna}, false},
      {{"pedido", 1, 9, Literal("x"), 10, TAjuste::TerminaNaColuna}, true},  // starts on column 0
      {{"", 1, 1, Literal("x")}, true},                                      // no name
  };
  for (const Caso& c : casos)
    EXPECT_EQ(!ConfereLeiaute(Pagina({c.celula})).isEmpty(), c.falta) << c.celula.Linha << "/" << c.celula.Coluna;
  // The rows of a table placed per line: the last one placed decides.
  EXPECT_TRUE(ConfereLeiaute(Pagina({{"produto.codigo", 0, 1, Literal("x")}}, PorLinha(10, 10))).isEmpty());
  EXPECT_FALSE(ConfereLeiaute(Pagina({{"produto.codigo", 0, 1, Literal("x")}}, PorLinha(10, 11))).isEmpty());
}

TEST(ConfereLeiaute, OverlapsUnlessTheEditionDeclaresThem) {
  const TTabela t = {{"totais.nota", 1, 1, Literal("x"), 5, TAjuste::AlinhaDireita},
                     {"marca", 1, 5, Literal("y")},
                     {"numero", 1, 6, Literal("z")},
                     {"municipio.hora", 2, 1, Literal("w")}};
  const QStringList faltas = ConfereLeiaute(Pagina(t));
  ASSERT_EQ(faltas.size(), 1);
  EXPECT_EQ(faltas[0], "bloco totais.nota at 1/1 overlaps bloco marca at 1/5");
  TLeiaute declarado = Pagina(t);
  declarado.Declaracoes.Sobreposicoes = {{"marca", "totais"}};
  EXPECT_TRUE(ConfereLeiaute(declarado).isEmpty());
  // Rows of the same table on the same lines overlap too.
  EXPECT_FALSE(ConfereLeiaute(Pagina({{"registro", 0, 1, Literal("r")}}, {{3, 0}, {3, 0}})).isEmpty());
}

TEST(ConfereLeiaute, DeclaredTextsMayRunPastTheLastColumn) {
  TLeiaute l = Pagina({{"fatura.valor", 1, 38, Literal("x"), 12, TAjuste::AlinhaDireita}});
  EXPECT_EQ(ConfereLeiaute(l).size(), 1);
  l.Declaracoes.AlemDaMargem = {"fatura"};
  EXPECT_TRUE(ConfereLeiaute(l).isEmpty());
}

// A cell is named from the forms' one vocabulary: a block's cell, a block that is one cell, a struck-out
// box as the cell it covers in the strike-outs' block; a near name, a block's name alone where the block
// has cells, and a strike-out of a strike-out are refused.
TEST(ConfereLeiaute, NamesOutsideTheVocabularyAreRefused) {
  const std::pair<const char*, bool> casos[] = {
      {"totais.nota", true},        {"pedido", true},        {"pedido.numero", true},
      {"riscos.totais.nota", true}, {"natureza.cfop", true}, {"natureza.codigo", false},
      {"totais.icm", false},        {"totais.nota2", false}, {"totais", false},
      {"riscos.", false},           {"riscos", false},       {"riscos.riscos.totais.nota", false},
      {"Totais.nota", false},       {"totais.nota.", false}, {".totais.nota", false},
  };
  for (const auto& [nome, valido] : casos) {
    const QStringList faltas = ConfereLeiaute(Pagina({{nome, 1, 1, Literal("x")}}));
    EXPECT_EQ(faltas.isEmpty(), valido) << nome << ": " << faltas.join('|').toStdString();
    if (!valido) {
      EXPECT_TRUE(faltas.join('|').contains("is not a name of the forms' cells")) << nome;
    }
  }
}

// A box that forms once named their own way has one name on every form: the other name is refused, so no
// edition brings it back beside the one the rest use.
TEST(ConfereLeiaute, ABoxOnceNamedTwoWaysHasOneName) {
  const std::pair<const char*, const char*> casos[] = {
      {"pesos.bruto", "volumes.bruto"},
      {"volumes.peso_liquido", "volumes.liquido"},
      {"transportadora.endereco", "endereco_transportadora.rua"},
      {"transportadora.cidade", "endereco_transportadora.cidade"},
      {"transportadora.inscricao", "endereco_transportadora.inscricao"},
      {"transportadora.cnpj", "transportadora.documento"},
      {"riscos.transportadora.uf_placa", "riscos.transportadora.uf"},
      {"riscos.inscricao_transportadora", "riscos.endereco_transportadora.inscricao"},
      {"item.descricao", "produto.descricao"},
      {"produto.valor_total", "produto.total"},
      {"produto.valor_unitario", "produto.unitario"},
      {"produto.icms", "produto.aliquota"},
      {"produto.aliquota_ipi", "produto.ipi"},
      {"valores.nota", "totais.nota"},
      {"despesas.acessorias", "totais.despesas"},
      {"totais.total", "totais.nota"},
      {"totais.substituicao", "totais.icms_st"},
      {"cabecalho.natureza", "natureza.descricao"},
      {"topo.natureza", "natureza.descricao"},
      {"topo.cfop", "natureza.cfop"},
      {"cabecalho.cliente", "cliente.nome"},
      {"natureza.emissao", "cliente.emissao"},
      {"cliente.endereco", "endereco.rua"},
      {"cliente.bairro", "endereco.bairro"},
      {"cliente.saida", "endereco.saida"},
      {"endereco.data", "endereco.saida"},
      {"endereco.entrada", "endereco.saida"},
      {"cliente.cidade", "municipio.cidade"},
      {"cliente.inscricao", "municipio.inscricao"},
      {"cliente.hora", "municipio.hora"},
      {"hora", "municipio.hora"},
      {"topo.numero", "numero"},
      {"numero.numero", "numero"},
      {"topo.saida", "marca"},
      {"saida", "marca"},
      {"entrada", "marca"},
      {"numero_pe", "canhoto.numero"},
      {"numero.pe", "pe.numero"},
      {"numero_final", "pe.numero"},
      {"parcela.valor", "fatura.valor"},
      {"titulo.vencimento", "fatura.vencimento"},
  };
  for (const auto& [outro, nome] : casos) {
    EXPECT_FALSE(ConfereLeiaute(Pagina({{outro, 1, 1, Literal("x")}})).isEmpty()) << outro;
    EXPECT_TRUE(ConfereLeiaute(Pagina({{nome, 1, 1, Literal("x")}})).isEmpty()) << nome;
  }
}

// Two cells of a table never share a name, wherever they stand; the same cell placed on every row of its
// table, and the same name in two tables (a page's box and its strike-out), are one name each.
TEST(ConfereLeiaute, OneNameOnTwoCellsOfATableIsRefused) {
  const TCelula a{"totais.base_icms", 1, 1, Literal("1")}, b{"totais.base_icms", 3, 20, Literal("2")},
      c{"totais.icms", 3, 1, Literal("3")};
  const QStringList faltas = ConfereLeiaute(Pagina({a, c, b}));
  ASSERT_EQ(faltas.size(), 1) << faltas.join('\n').toStdString();
  EXPECT_EQ(faltas[0], "bloco totais.base_icms names two cells");
  EXPECT_TRUE(ConfereLeiaute(Pagina({a, c})).isEmpty());
  EXPECT_TRUE(ConfereLeiaute(Pagina({c}, PorLinha(0, 5))).isEmpty());
  TLeiaute duas = Pagina({a});
  duas.Tabelas.push_back({"riscos", {b}});
  EXPECT_TRUE(ConfereLeiaute(duas).isEmpty());
}

// A source keeps the field it found by name only while the row's columns stay as they were.
TEST(Fontes, ReadTheNamedFieldWhereverTheRowsColumnsMove) {
  standin::DbFixture db;
  db.LendAs("Data_Base");
  rdprint::TRDprint rd;
  db::TQuery a, b;
  for (db::TQuery* q : {&a, &b}) q->SetDatabaseName("Data_Base");
  TDocumentoImpresso documento{rd, a};
  const TFonte nome = Campo("NOME"), valor = Valor("VALOR", "0.00");
  auto le = [&](db::TQuery& q) { return nome({q, documento}) + "|" + valor({q, documento}); };

  a.SQL().SetText("select 'A' nome, 1.5 valor from dual");
  a.Open();
  b.SQL().SetText("select 7 valor, 'B' nome from dual");
  b.Open();
  EXPECT_EQ(le(a), "A|1,50");
  EXPECT_EQ(le(b), "B|7,00");
  a.Close();
  a.Open();  // the same columns again
  EXPECT_EQ(le(a), "A|1,50");
  a.SQL().SetText("select 2 extra, 3 valor, 'C' nome from dual");
  a.Open();
  EXPECT_EQ(le(a), "C|3,00");
  a.Close();
  EXPECT_THROW(nome({a, documento}), db::EDatabaseError);  // closed, as FieldByName says
  a.SQL().SetText("select 'D' outro from dual");
  a.Open();
  EXPECT_THROW(nome({a, documento}), db::EDatabaseError);
}

// Every text a table places is named after its cell, a block's own texts after the block and a cell of a
// table the block prints after that cell; a text the frame places after the table is named after none.
TEST(ImprimeTabela, EachTextCarriesTheNameOfTheCellThatPlacedIt) {
  standin::DbFixture db;
  db.LendAs("Data_Base");
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().SetText("select 'A' nome from dual");
  q.Open();
  rdprint::RecordingSink gravado;
  const rdprint::OutputRedirect redirect(gravado);
  rdprint::TRDprint rd;
  rd.TamanhoQteColunas = 136;
  TDocumentoImpresso documento{rd, q};
  const TTabela dentro = {{"volumes.marca", 0, 0, Literal("M")}};
  const TTabela tabela = {
      {"cliente.nome", 1, 1, Campo("NOME")},
      {"cliente.vazio", 1, 5, Literal("")},
      Bloco("volumes", 2, 1,
            [&](const TLinhaFonte& linha, int l, int c) {
              linha.Documento.RD.Imp(l, c, "V");
              ImprimeTabela(dentro, linha, l, c + 2);
              linha.Documento.RD.Imp(l, c + 4, "W");
            }),
      {"totais.valor", 3, 1, Literal("9"), 5, TAjuste::AlinhaDireita, rdprint::Negrito},
  };
  rd.Abrir();
  ImprimeTabela(tabela, {q, documento});
  rd.Imp(4, 1, "fim");
  rd.Fechar();
  ASSERT_EQ(gravado.documents.size(), 1u);
  QStringList nomes;
  for (const rdprint::Placement& p : gravado.documents[0].pages[0]) nomes << p.text.trimmed() + "=" + p.cell;
  EXPECT_EQ(nomes,
            QStringList({"A=cliente.nome", "V=volumes", "M=volumes.marca", "W=volumes", "9=totais.valor", "fim="}));
}

}  // namespace
