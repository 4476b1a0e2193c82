// CNAB400 of bank 104: it registers titles only, with fixed command, kind and zeros for the rest.

#include "slipengine/cnab/Caixa.h"
#include "slipengine/cnab/Cnab400.h"

namespace talvo::slip::caixa {
namespace {

using namespace cnab;
using slip::cnab400::Inscricao;
using slip::cnab400::InscricaoLida;
using slip::cnab400::Sequencial;

// Maps each return occurrence code to a kind, and several codes share one kind. For example, 2, 23
// and 24 all read as toRetornoBaixado, and 21 and 22 both read as toRetornoLiquidado. The kind
// alone therefore does not tell which code arrived, which is why Ocorrencia also keeps the raw
// text.
const Codigos kOcorrenciasRetorno{{
                                      {1, toRetornoRegistroConfirmado},
                                      {2, toRetornoBaixado},
                                      {23, toRetornoBaixado},
                                      {24, toRetornoBaixado},
                                      {3, toRetornoAbatimentoConcedido},
                                      {4, toRetornoAbatimentoCancelado},
                                      {5, toRetornoVencimentoAlterado},
                                      {6, toRetornoDadosAlterados},
                                      {7, toRetornoDadosAlterados},
                                      {8, toRetornoDadosAlterados},
                                      {9, toRetornoDadosAlterados},
                                      {10, toRetornoDadosAlterados},
                                      {11, toRetornoDadosAlterados},
                                      {12, toRetornoDadosAlterados},
                                      {30, toRetornoDadosAlterados},
                                      {20, toRetornoTituloEmSer},
                                      {21, toRetornoLiquidado},
                                      {22, toRetornoLiquidado},
                                      {25, toRetornoProtestado},
                                      {26, toRetornoEncaminhadoACartorio},
                                      {27, toRetornoProtestoSustado},
                                      {28, toRetornoProtestoOuSustacaoEstornado},
                                      {29, toRetornoProtestoOuSustacaoEstornado},
                                      {31, toRetornoDebitoTarifas},
                                      {32, toRetornoDebitoTarifas},
                                      {33, toRetornoBaixaOuLiquidacaoEstornada},
                                      {99, toRetornoRegistroRecusado},
                                  },
                                  toRetornoOutrasOcorrencias,
                                  0};

// Writes the payee's inscription code from the title's Cedente. Reading hands InscricaoLida's
// result to Por for the destination's Cedente, so any code other than 01 or 02 comes back as
// tiOutro.
Ligacao InscricaoCedente() {
  return Texto([](const Contexto& c) { return Inscricao(c.titulo.Cedente->TipoInscricao); },
               [](Contexto& c, const QString& v) {
                 Por(
                     c, [](auto& t) -> auto& { return t.Cedente->TipoInscricao; }, InscricaoLida(v));
               });
}

// The occurrence as a code, and the same three characters as the rejection reason.
Ligacao Ocorrencia() {
  // Writing turns the code the table gives for the title's kind into a decimal string; the
  // three-position numeric field takes it from there.
  return Texto([](const Contexto& c) { return QString::number(kOcorrenciasRetorno.CodigoDe(c.titulo.TipoOcorrencia)); },
               [](Contexto& c, const QString& v) {
                 // Inteiro parses the text before the lookup, so 021 gives 21 and then
                 // toRetornoLiquidado.
                 c.destino.TipoOcorrencia = TTipoOcorrencia(kOcorrenciasRetorno.ValorDe(Inteiro(v)));
                 // The unconverted text is kept, so 23 and 24 stay distinguishable here even
                 // though both become toRetornoBaixado.
                 c.destino.MotivoRejeicaoComando = v;
               });
}

// Record type, payee and account: the same in remittance and return details.
Campos CedenteEConta() {
  // Fills positions 1 to 33, so each detail table continues at 34. The fixed 1 in position 1 is
  // the type Ler uses to send a line to the detail reader.
  return {
      Fixo(1, 1, "9(01)", "1"),
      N(2, 3, "9(02)", InscricaoCedente()),
      N(4, 17, "9(14)", Cedente<&TcbPessoa::NumeroCPFCGC>()),
      N(18, 21, "9(04)", Conta<&TcbContaBancaria::CodigoAgencia>()),
      N(22, 32, "9(11)", Conta<&TcbContaBancaria::NumeroConta>()),
      A(33, 33, "X(01)", Conta<&TcbContaBancaria::DigitoConta>()),
  };
}

}  // namespace

namespace cnab400 {

// Written as the remittance header; the return header has its fields at the same places.
const Registro Header{"header CNAB400 104",
                      400,
                      {
                          Fixo(1, 11, "X(11)", "01REMESSA01"),
                          Fixo(12, 26, "X(15)", "COBRANCA       "),
                          N(27, 30, "9(04)", Conta<&TcbContaBancaria::CodigoAgencia>()),
                          N(31, 41, "9(11)", Conta<&TcbContaBancaria::NumeroConta>()),
                          A(42, 42, "X(01)", Conta<&TcbContaBancaria::DigitoConta>()),
                          Brancos(43, 46, "X(04)"),
                          A(47, 76, "X(30)", Cedente<&TcbPessoa::Nome>()).Aparado(),
                          N(77, 79, "9(03)", CodigoDoBanco()),
                          Fixo(80, 94, "X(15)", "C ECON FEDERAL "),
                          D(95, 100, "DDMMAA", "ddmmyy", DataDoArquivo()),
                          Brancos(101, 389, "X(289)"),
                          N(390, 394, "9(05)", NumeroDoArquivo()),
                          N(395, 400, "9(06)", Sequencial()),
                      }};

// Juntar builds this from four parts: CedenteEConta (1-33), the title fields 34-274, the payer's
// address from 275, and the tail 352-400. The address block therefore spans 77 positions.
// SeuNumero is written twice, the 25-character field at 38-62 and the 10-character one at 111-120.
// The single digit at 73 comes from the title's own CalcularDigitoNossoNumero.
const Registro DetalheRemessa{
    "detalhe de remessa CNAB400 104", 400,
    Juntar({CedenteEConta(),
            {
                Brancos(34, 35, "X(02)"),
                Fixo(36, 37, "9(02)", "00"),
                A(38, 62, "X(25)", Titulo<&TcbTituloDados::SeuNumero>()),
                N(63, 72, "9(10)", Titulo<&TcbTituloDados::NossoNumero>()),
                N(73, 73, "9(01)", Texto([](const Contexto& c) { return c.titulo.CalcularDigitoNossoNumero(); })),
                Brancos(74, 76, "X(03)"),
                // Formatar turns each character of a line break into a blank: two between lines.
                A(77, 106, "X(30)",
                  Texto([](const Contexto& c) { return c.titulo.Instrucoes.Lines().join(QStringLiteral("\r\n")); })),
                N(107, 108, "9(02)", Titulo<&TcbTituloDados::Carteira>()),
                Fixo(109, 110, "9(02)", "01"),
                A(111, 120, "X(10)", Titulo<&TcbTituloDados::SeuNumero>()),
                D(121, 126, "DDMMAA", "ddmmyy", Titulo<&TcbTituloDados::DataVencimento>()),
                V(127, 139, "9(11)V99", Titulo<&TcbTituloDados::ValorDocumento>()),
                N(140, 142, "9(03)", CodigoDoBanco()),
                Zeros(143, 147, "9(05)"),
                Fixo(148, 149, "9(02)", "09"),
                Fixo(150, 150, "X(01)", "N"),
                D(151, 156, "DDMMAA", "ddmmyy", Titulo<&TcbTituloDados::DataDocumento>()),
                Brancos(157, 160, "X(04)"),
                Zeros(161, 218, "9(58)"),
                N(219, 220, "9(02)", Texto([](const Contexto& c) { return Inscricao(c.titulo.Sacado.TipoInscricao); })),
                N(221, 234, "9(14)", Sacado<&TcbPessoa::NumeroCPFCGC>()),
                A(235, 274, "X(40)", Sacado<&TcbPessoa::Nome>()),
            },
            EnderecoDoSacado(275, 12, "X(12)"),
            {
                Zeros(352, 367, "9(16)"),
                Brancos(368, 389, "X(22)"),
                Fixo(390, 393, "9(04)", "0000"),
                Fixo(394, 394, "9(01)", "1"),
                N(395, 400, "9(06)", Sequencial()),
            }})};

// Reads the occurrence at 80-82, the portfolio at 107-108, the document value at 153-165, the
// shared amounts 176-292, the credit date at 294-299 and the payer's name at 325-354. The
// remaining positions are blanks. Any field this table does not read keeps what Ler copied from
// the previous title.
const Registro DetalheRetorno{"detalhe de retorno CNAB400 104", 400,
                              Juntar({CedenteEConta(),
                                      {
                                          Brancos(34, 37, "X(04)"),
                                          A(38, 62, "X(25)", Titulo<&TcbTituloDados::SeuNumero>()),
                                          N(63, 72, "9(10)", Titulo<&TcbTituloDados::NossoNumero>()),
                                          Brancos(73, 79, "X(07)"),
                                          N(80, 82, "9(03)", Ocorrencia()),
                                          Brancos(83, 106, "X(24)"),
                                          N(107, 108, "9(02)", Titulo<&TcbTituloDados::Carteira>()),
                                          Brancos(109, 152, "X(44)"),
                                          V(153, 165, "9(11)V99", Titulo<&TcbTituloDados::ValorDocumento>()),
                                          Brancos(166, 175, "X(10)"),
                                      },
                                      slip::cnab400::ValoresDoRetorno(),
                                      {
                                          Brancos(293, 293, "X(01)"),
                                          D(294, 299, "DDMMAA", "ddmmyy", Titulo<&TcbTituloDados::DataCredito>()),
                                          Brancos(300, 324, "X(25)"),
                                          A(325, 354, "X(30)", Sacado<&TcbPessoa::Nome>()),
                                          Brancos(355, 394, "X(40)"),
                                          N(395, 400, "9(06)", Sequencial()),
                                      }})};

}  // namespace cnab400

// Pairs this bank's header and remittance detail with the shared trailer. Remessa400 holds
// references, which stay valid because all three are namespace-level objects.
bool GerarRemessaCNAB400(const TcbBancoRegras& banco, TcbCobranca& ACobranca, LinhasDaRemessa& Remessa) {
  return slip::cnab400::Gerar(banco, {cnab400::Header, cnab400::DetalheRemessa, slip::cnab400::Trailer}, ACobranca,
                              Remessa);
}

bool LerRetornoCNAB400(const TcbBancoRegras& banco, TcbCobranca& ACobranca, LinhasDoRetorno Retorno) {
  // There is no modelo hook, so the first title starts from a default TcbTitulo that only the
  // header read fills. Width checking is on, so the first line must be 400 characters, and
  // LayoutArquivo is set from it. The message text is appended to the file name when the first
  // line is not a return header.
  const slip::cnab400::Retorno400 layout{cnab400::Header, cnab400::DetalheRetorno,
                                         " não é um arquivo de retorno de cobrança com layout CNAB400", nullptr, true};
  return slip::cnab400::Ler(banco, layout, ACobranca, std::move(Retorno));
}

}  // namespace talvo::slip::caixa
