/*
 * Checks the title list and the collection's two entry points. TcbTituloList copies what Add is
 * given, takes over what Insert and SetItem are given, and rejects indices out of range.
 * GerarRemessa refuses before creating a file, turns a return direction into remittance and writes
 * CR LF lines. LerRetorno empties the collection, detects the layout from the first line's length
 * and content, and hands the file to the rules of the bank named in it.
 */
#include "slipengine/model/Cobranca.h"

#include "Cnab.h"
#include "Mensagem.h"

#include <gtest/gtest.h>

namespace talvo::slip {
namespace {

using namespace teste;

// A subclass used only to tell FindInstanceOf's two modes apart.
class TituloDerivado : public TcbTitulo {};

// Add copies deeply: later changes to the original, even to its payee's address, do not reach the
// stored title, and Add returns its index, 0.
TEST(TcbTituloList, AddGuardaUmaCopiaERemoveLibera) {
  TcbTituloList lista;
  TcbTitulo original;
  original.SeuNumero = "A";
  original.Cedente->Endereco->Cidade = "Goiânia";
  EXPECT_EQ(lista.Add(original), 0);
  original.SeuNumero = "B";
  original.Cedente->Endereco->Cidade = "Anápolis";
  EXPECT_EQ(lista[0].SeuNumero, "A");
  EXPECT_EQ(lista[0].Cedente->Endereco->Cidade, "Goiânia");
  EXPECT_NE(&lista[0], &original);

  EXPECT_EQ(lista.IndexOf(&original), -1);
  // Remove returns -1 for a pointer that is not in the list, and the removed index otherwise.
  EXPECT_EQ(lista.Remove(&original), -1);
  EXPECT_EQ(lista.Remove(&lista[0]), 0);
  EXPECT_EQ(lista.Count(), 0);
}

TEST(TcbTituloList, InsertESetItemFicamComOProprioTitulo) {
  TcbTituloList lista;
  lista.Add(TcbTitulo());
  auto proprio = std::make_unique<TcbTitulo>();
  TcbTitulo* endereco = proprio.get();
  // Insert keeps the very object passed, at the given index, ahead of the copy added before.
  lista.Insert(0, std::move(proprio));
  EXPECT_EQ(&lista[0], endereco);
  EXPECT_EQ(lista.IndexOf(endereco), 0);

  auto outro = std::make_unique<TcbTitulo>();
  TcbTitulo* substituto = outro.get();
  // SetItem replaces in place, so the count stays 2.
  lista.SetItem(0, std::move(outro));
  EXPECT_EQ(&lista[0], substituto);
  EXPECT_EQ(lista.Count(), 2);
}

TEST(TcbTituloList, IndiceForaDaListaERecusado) {
  TcbTituloList lista;
  lista.Add(TcbTitulo());
  EXPECT_EQ(Mensagem([&] { (void)lista.GetItem(1); }), "List index out of bounds (1)");
  EXPECT_EQ(Mensagem([&] { (void)lista.GetItem(-1); }), "List index out of bounds (-1)");
  // Insert at 3 on a one-title list is refused, and the message carries the index.
  EXPECT_EQ(Mensagem([&] { lista.Insert(3, std::make_unique<TcbTitulo>()); }), "List index out of bounds (3)");
}

TEST(TcbTituloList, FindInstanceOf) {
  TcbTituloList lista;
  lista.Add(TcbTitulo());
  lista.Insert(1, std::make_unique<TituloDerivado>());
  // With true only the exact type matches, so the derived title at 1 does not count as a
  // TcbTitulo; with false it does. The second argument is the start index, and 2, past the last
  // title, finds nothing.
  EXPECT_EQ(lista.FindInstanceOf<TituloDerivado>(true), 1);
  EXPECT_EQ(lista.FindInstanceOf<TcbTitulo>(true), 0);
  EXPECT_EQ(lista.FindInstanceOf<TcbTitulo>(true, 1), -1);
  EXPECT_EQ(lista.FindInstanceOf<TcbTitulo>(false, 1), 1);
  EXPECT_EQ(lista.FindInstanceOf<TcbTitulo>(false, 2), -1);
}

TEST(TcbCobranca, ValoresIniciais) {
  const TcbCobranca cobranca;
  EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
  EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);
  EXPECT_EQ(cobranca.NumeroArquivo, 0);
  EXPECT_FALSE(cobranca.DataArquivo.isValid());
  EXPECT_EQ(cobranca.Titulos().Count(), 0);
}

TEST(GerarRemessa, ColecaoVaziaERecusadaSemCriarArquivo) {
  ColecaoEmPasta c;
  EXPECT_EQ(Mensagem([&] { c.cobranca.GerarRemessa(); }),
            "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
  EXPECT_FALSE(c.Existe());
}

// Retorno and Outro turn into Remessa, while Remessa and RemessaTeste stay as they are.
TEST(GerarRemessa, DirecaoDeRetornoViraRemessaETesteSeMantem) {
  const struct {
    TTipoMovimento antes, depois;
  } casos[] = {{tmRetorno, tmRemessa}, {tmOutro, tmRemessa}, {tmRemessa, tmRemessa}, {tmRemessaTeste, tmRemessaTeste}};
  for (const auto& caso : casos) {
    ColecaoEmPasta c;
    c.cobranca.Titulos().Add(TituloDoBanco("341"));
    c.cobranca.TipoMovimento = caso.antes;
    EXPECT_TRUE(c.cobranca.GerarRemessa());
    EXPECT_EQ(c.cobranca.TipoMovimento, caso.depois);
    EXPECT_TRUE(c.Existe());
  }
}

TEST(GerarRemessa, GravaCadaLinhaComCrLfEmUmBytePorCaractere) {
  ColecaoEmPasta c;
  c.cobranca.Titulos().Add(TituloDoBanco("341"));
  ASSERT_TRUE(c.cobranca.GerarRemessa());
  const QByteArray bytes = c.Conteudo();
  // Three lines of 400 characters plus CR LF make 1206 bytes, so each character takes one byte.
  EXPECT_EQ(bytes.size(), 3 * 402);
  EXPECT_EQ(bytes.mid(400, 2), "\r\n");
  EXPECT_TRUE(bytes.endsWith("000003\r\n"));
}

// For bank 756, GerarRemessa returns false without throwing and creates no file.
TEST(GerarRemessa, BancoSemArquivosDevolveFalsoSemCriarArquivo) {
  ColecaoEmPasta c;
  c.cobranca.Titulos().Add(TituloDoBanco("756"));
  EXPECT_FALSE(c.cobranca.GerarRemessa());
  EXPECT_FALSE(c.Existe());
}

TEST(GerarRemessa, BancoSemRegrasERecusado) {
  ColecaoEmPasta c;
  c.cobranca.Titulos().Add(TituloDoBanco("999"));
  EXPECT_EQ(Mensagem([&] { c.cobranca.GerarRemessa(); }),
            "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
  EXPECT_FALSE(c.Existe());
}

// The collection is emptied even though the file is missing.
TEST(LerRetorno, ArquivoInexistenteERecusadoEEsvaziaAColecao) {
  ColecaoEmPasta c;
  c.cobranca.Titulos().Add(TcbTitulo());
  EXPECT_EQ(Mensagem([&] { c.cobranca.LerRetorno(); }),
            QStringLiteral("O arquivo %1 não foi localizado").arg(c.cobranca.NomeArquivo));
  EXPECT_EQ(c.cobranca.Titulos().Count(), 0);
}

// Two lines are too few to read: the layout CNAB240 set above is left as it was, and the direction
// stays Retorno.
TEST(LerRetorno, MenosDeTresLinhasDevolveFalso) {
  ColecaoEmPasta c;
  c.cobranca.LayoutArquivo = laCNAB240;
  c.GravaLinhas({Linha(400, {{1, "02RETORNO01COBRANCA"}, {77, "341"}}), Linha(400, {{1, "9"}})});
  EXPECT_FALSE(c.cobranca.LerRetorno());
  EXPECT_EQ(c.cobranca.Titulos().Count(), 0);
  EXPECT_EQ(c.cobranca.LayoutArquivo, laCNAB240);
  EXPECT_EQ(c.cobranca.TipoMovimento, tmRetorno);
}

// The first line's length picks the layout: 400, 240 or neither. Its content must then mark a
// return, 02RETORNO for CNAB400 or 2 at position 143 for CNAB240, or the file is refused by name.
TEST(LerRetorno, DetectaOLayoutPelaPrimeiraLinha) {
  const struct {
    QString primeira;
    TLayoutArquivo layout;
    const char* depoisDoNome;  // nullptr: reaches the bank, which returns False
  } casos[] = {
      {Linha(400, {{1, "02RETORNO01COBRANCA"}, {77, "237"}}), laCNAB400, nullptr},
      {Linha(240, {{1, "237"}, {143, "2"}}), laCNAB240, nullptr},
      {Linha(240, {{1, "104"}, {143, "1"}}), laCNAB240, " não é um arquivo de retorno de cobrança com layout CNAB240"},
      {Linha(400, {{1, "01REMESSA01COBRANCA"}, {77, "341"}}), laCNAB400,
       " não é um arquivo de retorno de cobrança com layout CNAB400"},
      {Linha(399, {}), laOutro, " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"},
  };
  for (const auto& caso : casos) {
    ColecaoEmPasta c;
    c.GravaLinhas({caso.primeira, Linha(400, {{1, "1"}}), Linha(400, {{1, "9"}})});
    if (caso.depoisDoNome) {
      EXPECT_EQ(Mensagem([&] { c.cobranca.LerRetorno(); }), c.cobranca.NomeArquivo + caso.depoisDoNome);
    } else {
      EXPECT_FALSE(c.cobranca.LerRetorno());
    }
    EXPECT_EQ(c.cobranca.LayoutArquivo, caso.layout) << caso.primeira.size();
    EXPECT_EQ(c.cobranca.Titulos().Count(), 0);
  }
}

// The bank code 999 at position 77 of the header names the rules that are looked up.
TEST(LerRetorno, BancoDoArquivoSemRegrasERecusado) {
  ColecaoEmPasta c;
  c.GravaLinhas(
      {Linha(400, {{1, "02RETORNO01COBRANCA"}, {77, "999"}}), Linha(400, {{1, "1"}}), Linha(400, {{1, "9"}})});
  RegistraBancos();
  EXPECT_EQ(Mensagem([&] { c.cobranca.LerRetorno(); }),
            "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
}

}  // namespace
}  // namespace talvo::slip
