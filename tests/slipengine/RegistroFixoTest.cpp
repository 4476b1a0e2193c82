/*
 * Tests the fixed-width record tables and the code that writes and reads them. Every layout table
 * must cover its width exactly, as Falhas reports. Escrever turns a Contexto of collection and
 * title into one line, refusing values, counts and dates that overflow their positions. Escritor
 * appends lines and Leitor reads them, and line by line both must match what the Registro alone
 * gives. The conversions reading rests on are checked last.
 */
#include "slipengine/cnab/RegistroFixo.h"

#include "Cnab.h"
#include "Mensagem.h"
#include "slipengine/cnab/Caixa.h"
#include "slipengine/cnab/Cnab400.h"
#include "slipengine/model/Cobranca.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace talvo::slip::cnab {
namespace {

using teste::Mensagem;

// Wraps the table pointer so the suite has a parameter type of its own with a readable PrintTo.
struct Tabela {
  const Registro* registro;
};

// The table's name in the test's name, without blanks.
void PrintTo(const Tabela& t, std::ostream* os) {
  *os << QString::fromUtf8(t.registro->nome).replace(u' ', u'_').toStdString();
}

// Each layout table listed here falls under the width check below.
const Tabela kTabelas[] = {
    {&cnab400::Trailer},
    {&cnab400::itau::HeaderRemessa},
    {&cnab400::itau::DetalheRemessa},
    {&cnab400::itau::HeaderRetorno},
    {&cnab400::itau::DetalheRetorno},
    {&caixa::cnab400::Header},
    {&caixa::cnab400::DetalheRemessa},
    {&caixa::cnab400::DetalheRetorno},
    {&caixa::cnab240::HeaderArquivo},
    {&caixa::cnab240::HeaderLote},
    {&caixa::cnab240::SegmentoP},
    {&caixa::cnab240::SegmentoQ},
    {&caixa::cnab240::TrailerLote},
    {&caixa::cnab240::TrailerArquivo},
    {&caixa::cnab240::SegmentoT},
    {&caixa::cnab240::SegmentoU},
};

class TabelaDeRegistro : public testing::TestWithParam<Tabela> {};

TEST_P(TabelaDeRegistro, CamposCobremALarguraExatamente) {
  EXPECT_EQ(GetParam().registro->Falhas(), "") << GetParam().registro->nome;
}

INSTANTIATE_TEST_SUITE_P(Todas, TabelaDeRegistro, testing::ValuesIn(kTabelas),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(Registro, FalhasDeUmaTabelaQueNaoCobreALargura) {
  // Width 11 with the last field ending at 10 also makes Falhas report the short end.
  const Registro furado{"furado",
                        11,
                        {
                            N(1, 3, "9(03)"), A(5, 6, "X(02)"),                 // 4 is missing
                            N(7, 8, "9(03)"),                                   // a picture of another width
                            Fixo(9, 9, "X(01)", "AB"), V(10, 10, "9(01)", {}),  // a value without its decimals
                        }};
  // Every fault is reported in field order, joined by semicolons, with the end check last.
  EXPECT_EQ(furado.Falhas(),
            "5-6 começa em vez de 4; 7-8 tem a picture 9(03); 9-9 tem o literal \"AB\"; "
            "10-10 tem 2 decimais e a picture 9(01); termina em 10 em vez de 11");
}

TEST(Registro, EscreveEmCadaTipoEPreenchimento) {
  TcbCobranca cobranca;
  TcbTitulo t;
  t.SeuNumero = "ação";
  t.NossoNumero = "987";
  t.ValorDocumento = rtl::Currency::FromCents(12345);
  t.DataVencimento = QDate(2024, 3, 5);
  // Traced: AB; ACAO and two blanks; 87 as the rightmost two digits of 987; 0012345 for 12345
  // cents with two implied decimals; 05032024; 000000 for the unset DataDesconto; and 00 for the
  // empty Carteira right-aligned with zero fill. That makes 2 + 6 + 2 + 7 + 8 + 6 + 2 = 33
  // characters.
  const Registro r{"tipos",
                   33,
                   {
                       Fixo(1, 2, "X(02)", "AB"),
                       A(3, 8, "X(06)", Titulo<&TcbTituloDados::SeuNumero>()),
                       N(9, 10, "9(02)", Titulo<&TcbTituloDados::NossoNumero>()),
                       V(11, 17, "9(05)V99", Titulo<&TcbTituloDados::ValorDocumento>()),
                       D(18, 25, "DDMMAAAA", "ddmmyyyy", Titulo<&TcbTituloDados::DataVencimento>()),
                       D(26, 31, "DDMMAA", "ddmmyy", Titulo<&TcbTituloDados::DataDesconto>()),
                       A(32, 33, "X(02)", Titulo<&TcbTituloDados::Carteira>()).Alinhado(false, u'0'),
                   }};
  ASSERT_EQ(r.Falhas(), "");
  EXPECT_EQ(r.Escrever({cobranca, t}), "ABACAO  8700123450503202400000000");
}

TEST(Registro, ValorQueNaoCabeERecusado) {
  TcbCobranca cobranca;
  TcbTitulo t;
  const Registro r{"valor", 5, {V(1, 5, "9(03)V99", Titulo<&TcbTituloDados::ValorDocumento>())}};
  // 100000 cents needs six digits where 9(03)V99 holds five; the message quotes the amount in
  // cents.
  t.ValorDocumento = rtl::Currency::FromCents(100000);
  EXPECT_EQ(Mensagem([&] { r.Escrever({cobranca, t}); }), "O valor 100000 não cabe nas posições 1 a 5 do arquivo");
  // A negative amount is refused too, though its digits would fit.
  t.ValorDocumento = rtl::Currency::FromCents(-1);
  EXPECT_EQ(Mensagem([&] { r.Escrever({cobranca, t}); }), "O valor -1 não cabe nas posições 1 a 5 do arquivo");
}

// Every count of records or titles of the three layouts: the largest its digits hold is written, one more
// is refused, naming the field and the record, before the line is written.
TEST(Registro, ContagemQueNaoCabeERecusada) {
  TcbCobranca cobranca;
  teste::TituloDoBanco titulo("104");
  // Traced from the cases: the 400-column records write the count plus one at 395 to 400, so
  // 999998 gives 999999. SegmentoP writes 2 × index + 1 and SegmentoQ 2 × index + 2, the two
  // segments of one title. TrailerLote writes the count as given and TrailerArquivo adds one.
  struct Caso {
    const Registro* registro;
    int inicio, fim;
    int indice, registros;
    const char* escrito;  // nullptr: refused
  } casos[] = {
      {&cnab400::Trailer, 395, 400, 0, 999998, "999999"},
      {&cnab400::Trailer, 395, 400, 0, 999999, nullptr},
      {&cnab400::itau::HeaderRemessa, 395, 400, 0, 999998, "999999"},
      {&cnab400::itau::HeaderRemessa, 395, 400, 0, 999999, nullptr},
      {&cnab400::itau::DetalheRemessa, 395, 400, 0, 999998, "999999"},
      {&cnab400::itau::DetalheRemessa, 395, 400, 0, 999999, nullptr},
      {&caixa::cnab400::Header, 395, 400, 0, 999998, "999999"},
      {&caixa::cnab400::Header, 395, 400, 0, 999999, nullptr},
      {&caixa::cnab400::DetalheRemessa, 395, 400, 0, 999998, "999999"},
      {&caixa::cnab400::DetalheRemessa, 395, 400, 0, 999999, nullptr},
      {&caixa::cnab240::SegmentoP, 9, 13, 49999, 0, "99999"},
      {&caixa::cnab240::SegmentoP, 9, 13, 50000, 0, nullptr},
      {&caixa::cnab240::SegmentoQ, 9, 13, 49998, 0, "99998"},
      {&caixa::cnab240::SegmentoQ, 9, 13, 49999, 0, nullptr},
      {&caixa::cnab240::TrailerLote, 18, 23, 0, 999999, "999999"},
      {&caixa::cnab240::TrailerLote, 18, 23, 0, 1000000, nullptr},
      {&caixa::cnab240::TrailerArquivo, 24, 29, 0, 999998, "999999"},
      {&caixa::cnab240::TrailerArquivo, 24, 29, 0, 999999, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.registro->nome << " " << c.indice << " " << c.registros);
    // The last two members are the title's index and the count of records; each case sets only the
    // one its record writes.
    const Contexto contexto{cobranca, titulo, c.indice, c.registros};
    if (c.escrito) {
      // Only the count's positions are compared, not the rest of the line.
      EXPECT_EQ(teste::Em(c.registro->Escrever(contexto), c.inicio, c.fim), QString::fromLatin1(c.escrito));
      continue;
    }
    // A count that does not fit raises instead of writing cut-off digits.
    const QString mensagem = Mensagem([&] { c.registro->Escrever(contexto); });
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("A remessa tem registros demais para o seu leiaute")))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("posições %1 a %2").arg(c.inicio).arg(c.fim)))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QString::fromUtf8(c.registro->nome))) << mensagem.toStdString();
  }
}

TEST(Registro, DataForaDosQuatroDigitosERecusada) {
  TcbCobranca cobranca;
  TcbTitulo t;
  const Registro r{"data", 6, {D(1, 6, "DDMMAA", "ddmmyy", Titulo<&TcbTituloDados::DataVencimento>())}};
  // Year 10000 has five digits and is refused even though DDMMAA writes only two; year 9999 writes
  // its last two digits, 99.
  t.DataVencimento = QDate(10000, 1, 2);
  EXPECT_EQ(Mensagem([&] { r.Escrever({cobranca, t}); }), "O valor 02/01/10000 não cabe nas posições 1 a 6 do arquivo");
  t.DataVencimento = QDate(9999, 1, 2);
  EXPECT_EQ(r.Escrever({cobranca, t}), "020199");
}

// Line after line, the writer gives what a write of each line alone gives, whether a value repeats, is
// changed in place, is replaced by an equal one or comes back; a line refused is not appended and leaves
// the next one right.
TEST(Escritor, CadaLinhaEscritaComoSozinha) {
  // Mixes every kind of field, including a computed text and a count taken from the context's
  // index, so each can be watched as values repeat or change between lines.
  const Registro r{"escrita",
                   30,
                   {
                       A(1, 4, "X(04)", Titulo<&TcbTituloDados::SeuNumero>()),
                       N(5, 7, "9(03)", Texto([](const Contexto& c) { return c.titulo.NossoNumero.left(3); })),
                       V(8, 12, "9(03)V99", Titulo<&TcbTituloDados::ValorDocumento>()),
                       D(13, 18, "DDMMAA", "ddmmyy", Titulo<&TcbTituloDados::DataVencimento>()),
                       N(19, 24, "9(06)", Contagem([](const Contexto& c) { return qint64(c.indice); })),
                       Brancos(25, 30, "X(06)"),
                   }};
  ASSERT_EQ(r.Falhas(), "");
  TcbCobranca cobranca;
  TcbTitulo t;
  // One writer serves every step, so nothing carried from one line may leak into the next.
  Escritor escritor(r);
  LinhasDaRemessa linhas;
  struct Passo {
    const char* nome;
    std::function<void(TcbTitulo&)> mudar;
    bool recusada = false;
  };
  // "outra igual" assigns xb, equal to the value already held, from a new string. "de volta"
  // resets values to their empty start. The refused step's successor must be written whole.
  const Passo passos[] = {
      {"primeira",
       [](TcbTitulo& t) {
         t.SeuNumero = "ab";
         t.NossoNumero = "12345";
       }},
      {"repetida", [](TcbTitulo&) {}},
      {"mudada no lugar",
       [](TcbTitulo& t) {
         // Edits characters of the strings already held, so values change without new strings
         // being assigned.
         t.SeuNumero[0] = u'x';
         t.NossoNumero[1] = u'9';
       }},
      {"valor e data",
       [](TcbTitulo& t) {
         t.ValorDocumento = rtl::Currency::FromCents(501);
         t.DataVencimento = QDate(2026, 5, 20);
       }},
      {"outra igual", [](TcbTitulo& t) { t.SeuNumero = QString::fromLatin1("xb"); }},
      {"de volta",
       [](TcbTitulo& t) {
         t.ValorDocumento = {};
         t.DataVencimento = {};
         t.SeuNumero.clear();
       }},
      {"valor que não cabe",
       [](TcbTitulo& t) {
         t.SeuNumero = "cd";
         t.ValorDocumento = rtl::Currency::FromCents(100000);
       },
       true},
      {"depois da recusa", [](TcbTitulo& t) { t.ValorDocumento = rtl::Currency::FromCents(7); }},
      {"repetida outra vez", [](TcbTitulo&) {}},
  };
  int indice = 0;
  for (const Passo& passo : passos) {
    passo.mudar(t);
    // The index rises on every step, refused ones included, so the count field shows the step's
    // place.
    Contexto c{cobranca, t, indice++};
    const int antes = linhas.Count();
    if (passo.recusada) {
      EXPECT_FALSE(Mensagem([&] { escritor.Acrescentar(linhas, c); }).isEmpty()) << passo.nome;
      EXPECT_EQ(linhas.Count(), antes) << passo.nome;
      // Each line takes 32 characters of text, the 30 of the record and two after it, so the
      // length proves the refused line left nothing behind.
      EXPECT_EQ(linhas.Text().size(), antes * 32) << passo.nome;
      continue;
    }
    escritor.Acrescentar(linhas, c);
    ASSERT_EQ(linhas.Count(), antes + 1) << passo.nome;
    // The appended line must equal what Registro::Escrever alone gives for the same context.
    EXPECT_EQ(linhas.Strings(antes), r.Escrever(c)) << passo.nome;
  }
  // Third line, after the in-place edit: XB and two blanks, 193 from 19345, a zero amount and
  // date, index 2 as 000002, then six blanks.
  EXPECT_EQ(linhas.Strings(2), "XB  19300000000000000002      ");
  EXPECT_EQ(linhas.Text().size(), linhas.Count() * 32);
}

// Line after line, the reader gives what a read of each line alone gives: a value repeated, changed, or
// trimmed down to empty (an empty text, never a null one, also on the first line); an amount or a date
// repeated, changed, or refused on one line and read again on the next.
TEST(Leitor, CadaLinhaLidaComoSozinha) {
  const Registro r{"leitura",
                   18,
                   {
                       A(1, 3, "X(03)", Titulo<&TcbTituloDados::SeuNumero>()).Aparado(),
                       N(4, 6, "9(03)", Titulo<&TcbTituloDados::NossoNumero>()),
                       V(7, 12, "9(04)V99", Titulo<&TcbTituloDados::ValorDocumento>()),
                       D(13, 18, "DDMMAA", "ddmmyy", Titulo<&TcbTituloDados::DataCredito>()),
                   }};
  ASSERT_EQ(r.Falhas(), "");
  TcbCobranca cobranca;
  // One reader serves every line; each line is read into a fresh title and compared with a
  // standalone read.
  Leitor leitor(r);
  // Blanks trimmed to empty come first; an amount holding an x is refused twice in a row, and day
  // 32 is refused before a valid line.
  for (const char16_t* linha : {u"   012000000000000", u"AB 012000150200526", u"AB 012000150200526",
                                u"   012000000200526", u"CD 3450001x0210526", u"CD 3450001x0210526",
                                u"CD 345000150200526", u"AB 345000150320526", u"AB 345000150200526"}) {
    TcbTitulo lido, sozinho;
    Contexto cl{cobranca, lido}, cs{cobranca, sozinho};
    const QString onde = QString::fromUtf16(linha);
    // The standalone read fixes the expected outcome: both must raise the same message, or
    // neither.
    const QString erro = Mensagem([&] { r.Ler(linha, cs); });
    EXPECT_EQ(Mensagem([&] { leitor.Ler(linha, cl); }), erro) << onde.toStdString();
    if (!erro.isEmpty()) continue;
    EXPECT_EQ(lido.SeuNumero, sozinho.SeuNumero) << onde.toStdString();
    // Trimmed blanks must give an empty text that is not null, as the standalone read does.
    EXPECT_EQ(lido.SeuNumero.isNull(), sozinho.SeuNumero.isNull()) << onde.toStdString();
    EXPECT_EQ(lido.NossoNumero, sozinho.NossoNumero) << onde.toStdString();
    EXPECT_EQ(lido.ValorDocumento, sozinho.ValorDocumento) << onde.toStdString();
    EXPECT_EQ(lido.DataCredito, sozinho.DataCredito) << onde.toStdString();
  }
}

// Each line read into a copy of the title before gives the title a read of the line alone into a new
// one gives: fields repeated, changed, changed back, and a line refused halfway, whose successor is read
// whole.
TEST(Leitor, SobreOAnteriorComoCadaLinhaSozinha) {
  const Registro r{"sequência",
                   24,
                   {
                       A(1, 3, "X(03)", Titulo<&TcbTituloDados::SeuNumero>()).Aparado(),
                       A(4, 6, "X(03)", Cedente<&TcbPessoa::Nome>()),
                       V(7, 12, "9(04)V99", Titulo<&TcbTituloDados::ValorDocumento>()),
                       D(13, 18, "DDMMAA", "ddmmyy", Titulo<&TcbTituloDados::DataCredito>()),
                       A(19, 24, "X(06)", Sacado<&TcbPessoa::Nome>()),
                   }};
  ASSERT_EQ(r.Falhas(), "");
  TcbCobranca cobranca;
  const TcbTitulo modelo;
  Leitor leitor(r);
  // The title the previous line was read into; empty before the first line.
  std::unique_ptr<TcbTitulo> anterior;
  for (const char16_t* linha : {u"AB PAG000150200526ACOUGE", u"AB PAG000150200526ACOUGE", u"CD PAG000000200526ACOUGE",
                                u"AB OUT000150000000MERCAD", u"XY OUT0001x0000000MERCAD", u"AB OUT000150000000MERCAD",
                                u"   PAG000150200526ACOUGE"}) {
    // The first line starts from a new title built from modelo, later ones from a copy of the
    // previous result.
    auto lido = anterior ? CopiaDoTitulo(*anterior) : NovoTitulo(modelo, nullptr);
    auto sozinho = NovoTitulo(modelo, nullptr);
    Contexto cl{cobranca, *lido}, cs{cobranca, *sozinho};
    const std::string onde = QString::fromUtf16(linha).toStdString();
    const QString erro = Mensagem([&] { r.Ler(linha, cs); });
    // Must raise what the fresh read raises and, on success, leave each mapped field as the fresh
    // read does, including values equal to the previous line's or changed back.
    EXPECT_EQ(Mensagem([&] { leitor.LerSobreOAnterior(linha, cl); }), erro) << onde;
    if (erro.isEmpty()) {
      EXPECT_EQ(lido->SeuNumero, sozinho->SeuNumero) << onde;
      EXPECT_EQ(lido->Cedente->Nome, sozinho->Cedente->Nome) << onde;
      EXPECT_EQ(lido->ValorDocumento, sozinho->ValorDocumento) << onde;
      EXPECT_EQ(lido->DataCredito, sozinho->DataCredito) << onde;
      EXPECT_EQ(lido->Sacado.Nome, sozinho->Sacado.Nome) << onde;
    }
    anterior = std::move(lido);  // even one refused halfway: the line after it is read whole
  }
}

TEST(Conversoes, CentavosEDatasLidos) {
  EXPECT_EQ(Centavos(u"0000000000150"), rtl::Currency::FromCents(150));
  // Blanks around the digits are accepted; empty or blank text, letters and a minus sign are
  // refused.
  EXPECT_EQ(Centavos(u" 000000000015 "), rtl::Currency::FromCents(15));
  EXPECT_EQ(DataLida(u"05032024"), QDate(2024, 3, 5));
  // All zeros read as a null date, not an error.
  EXPECT_EQ(DataLida(u"00000000"), QDate());
  for (const char16_t* ruim : {u"", u"   ", u"00000000001X", u"-1"})
    EXPECT_THROW(Centavos(ruim), rtl::EConvertError) << QString::fromUtf16(ruim).toStdString();
  // Blank text, day 32, month 13, too few characters and an inner blank are all refused.
  for (const char16_t* ruim : {u"      ", u"320124", u"011324", u"0101", u"01 124"})
    EXPECT_THROW(DataLida(ruim), rtl::EConvertError) << QString::fromUtf16(ruim).toStdString();
  EXPECT_EQ(Inteiro(u"042"), 42);
  // Unlike Centavos, Inteiro refuses a leading blank.
  EXPECT_THROW(Inteiro(u" 42"), rtl::EConvertError);
}

}  // namespace
}  // namespace talvo::slip::cnab
