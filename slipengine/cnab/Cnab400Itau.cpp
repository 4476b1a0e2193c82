// The CNAB400 layout that banks 341 and 653 share; only the bank code and name differ.

#include "slipengine/cnab/Cnab400.h"

namespace talvo::slip::cnab400::itau {
namespace {

using namespace cnab;

// Remittance command codes, used only for writing through CodigoDaOcorrencia. Unlike the two
// return-side tables, it is built without the two extra arguments. Kinds with no entry here, such
// as codes 3 and 7, have no listed code.
const Codigos kOcorrenciasRemessa{{
    {1, toRemessaRegistrar},
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtesto},
    {47, toRemessaDispensarJuros},
}};

// In the read direction, 06 and 08 both give toRetornoLiquidado, 16 and 17 give
// toRetornoComandoRecusado, and 34/45 and 35/46 pair up for protest expenses. A long run of fee
// codes all give toRetornoDebitoTarifas. OcorrenciaRetorno stores no raw text, so once a line is
// read, nothing records which of the shared codes it carried.
const Codigos kOcorrenciasRetorno{{
                                      {2, toRetornoRegistroConfirmado},
                                      {3, toRetornoRegistroRecusado},
                                      {6, toRetornoLiquidado},
                                      {8, toRetornoLiquidado},
                                      {9, toRetornoBaixado},
                                      {11, toRetornoTituloEmSer},
                                      {12, toRetornoAbatimentoConcedido},
                                      {13, toRetornoAbatimentoCancelado},
                                      {14, toRetornoVencimentoAlterado},
                                      {16, toRetornoComandoRecusado},
                                      {17, toRetornoComandoRecusado},
                                      {19, toRetornoRecebimentoInstrucaoProtestar},
                                      {20, toRetornoRecebimentoInstrucaoSustarProtesto},
                                      {23, toRetornoEncaminhadoACartorio},
                                      {32, toRetornoProtestado},
                                      {34, toRetornoDespesasProtesto},
                                      {45, toRetornoDespesasProtesto},
                                      {35, toRetornoDespesasSustacaoProtesto},
                                      {46, toRetornoDespesasSustacaoProtesto},
                                      {26, toRetornoDebitoTarifas},
                                      {27, toRetornoDebitoTarifas},
                                      {28, toRetornoDebitoTarifas},
                                      {29, toRetornoDebitoTarifas},
                                      {30, toRetornoDebitoTarifas},
                                      {33, toRetornoDebitoTarifas},
                                      {36, toRetornoDebitoTarifas},
                                      {37, toRetornoDebitoTarifas},
                                      {38, toRetornoDebitoTarifas},
                                      {39, toRetornoDebitoTarifas},
                                      {40, toRetornoDebitoTarifas},
                                      {41, toRetornoDebitoTarifas},
                                      {42, toRetornoDebitoTarifas},
                                      {43, toRetornoDebitoTarifas},
                                      {44, toRetornoDebitoTarifas},
                                      {48, toRetornoDebitoTarifas},
                                      {51, toRetornoDebitoTarifas},
                                      {52, toRetornoDebitoTarifas},
                                      {53, toRetornoDebitoTarifas},
                                      {54, toRetornoDebitoTarifas},
                                      {55, toRetornoDebitoTarifas},
                                      {56, toRetornoDebitoTarifas},
                                  },
                                  toRetornoOutrasOcorrencias,
                                  0};

// Written as the remittance codes them; read back, a code's first kind, every other one edOutros.
const Codigos kEspecies{{
                            {1, edDuplicataMercantil},
                            {1, edDuplicataMercantialIndicacao},
                            {2, edNotaPromissoria},
                            {2, edNotaPromissoriaRural},
                            {3, edNotaSeguro},
                            {4, edMensalidadeEscolar},
                            {5, edRecibo},
                            {6, edContrato},
                            {7, edCosseguros},
                            {8, edDuplicataServico},
                            {8, edDuplicataServicoIndicacao},
                            {9, edLetraCambio},
                            {13, edNotaDebito},
                        },
                        edOutros,
                        99};

// Every table code this layout writes, occurrence or species, is turned into text through Numero
// here.
QString Codigo(int codigo) { return Numero(codigo); }

// Writes the payee's inscription from Cedente. Reading hands InscricaoLida's result to Por, so
// only 01 and 02 come back as something other than tiOutro.
Ligacao InscricaoCedente() {
  return Texto([](const Contexto& c) { return Inscricao(c.titulo.Cedente->TipoInscricao); },
               [](Contexto& c, const QString& v) {
                 Por(
                     c, [](auto& t) -> auto& { return t.Cedente->TipoInscricao; }, InscricaoLida(v));
               });
}

// Has no read side. The return detail has no payer inscription field, which is why LerRetorno's
// modelo hook sets that inscription to tiOutro.
Ligacao InscricaoSacado() {
  return Texto([](const Contexto& c) { return Inscricao(c.titulo.Sacado.TipoInscricao); });
}

// Has no read side: remittance commands are only written, with the code taken from
// kOcorrenciasRemessa through CodigoDaOcorrencia.
Ligacao OcorrenciaRemessa() {
  return Texto([](const Contexto& c) { return CodigoDaOcorrencia(kOcorrenciasRemessa, c.titulo); });
}

Ligacao OcorrenciaRetorno() {
  return Texto([](const Contexto& c) { return Codigo(kOcorrenciasRetorno.CodigoDe(c.titulo.TipoOcorrencia)); },
               [](Contexto& c, const QString& v) {
                 // The two-digit text is parsed and then looked up, so 06 becomes 6 and then
                 // toRetornoLiquidado, and 17 becomes toRetornoComandoRecusado.
                 c.destino.TipoOcorrencia = TTipoOcorrencia(kOcorrenciasRetorno.ValorDe(Inteiro(v)));
               });
}

Ligacao Especie() {
  // The same field serves the remittance at 148-149 and the return at 174-175. Writing looks up
  // the title's kind in kEspecies.
  return Texto([](const Contexto& c) { return Codigo(kEspecies.CodigoDe(c.titulo.EspecieDocumento)); },
               [](Contexto& c, const QString& v) {
                 // A field of spaces trims to empty and becomes edOutros without parsing. Anything
                 // else is parsed with Inteiro and looked up, so 09 gives edLetraCambio.
                 const QStringView codigo = QStringView(v).trimmed();
                 c.destino.EspecieDocumento =
                     codigo.isEmpty() ? edOutros : TEspecieDocumento(kEspecies.ValorDe(Inteiro(codigo)));
               });
}

// The account number is also the payee code, its digit the code's digit.
Ligacao NumeroContaECedente() {
  // Used only by the return detail. The five digits at 24-28 are stored twice, so 12345 becomes
  // both NumeroConta and CodigoCedente. Writing sends only the account number.
  return Texto([](const Contexto& c) { return c.titulo.Cedente->ContaBancaria->NumeroConta; },
               [](Contexto& c, const QString& v) {
                 Por(
                     c, [](auto& t) -> auto& { return t.Cedente->ContaBancaria->NumeroConta; }, v);
                 Por(
                     c, [](auto& t) -> auto& { return t.Cedente->CodigoCedente; }, v);
               });
}

// The same pairing for the single character at 29: it becomes both DigitoConta and
// DigitoCodigoCedente.
Ligacao DigitoContaECedente() {
  return Texto([](const Contexto& c) { return c.titulo.Cedente->ContaBancaria->DigitoConta; },
               [](Contexto& c, const QString& v) {
                 Por(
                     c, [](auto& t) -> auto& { return t.Cedente->ContaBancaria->DigitoConta; }, v);
                 Por(
                     c, [](auto& t) -> auto& { return t.Cedente->DigitoCodigoCedente; }, v);
               });
}

// Has no read side. The 15-character name comes from the bank of the title's account, so one table
// can write either bank's name.
Ligacao NomeDoBanco() {
  return Texto([](const Contexto& c) { return c.titulo.Cedente->ContaBancaria->Banco.Nome(); });
}

}  // namespace

// The agency is at 27-30, followed by two fixed zeros, the five-digit account at 33-37 and its
// digit at 38. The payee name is written untrimmed, and blanks run from 101 to 394 before the
// sequence number.
const Registro HeaderRemessa{"header de remessa CNAB400 341/653",
                             400,
                             {
                                 Fixo(1, 11, "X(11)", "01REMESSA01"),
                                 Fixo(12, 26, "X(15)", "COBRANCA       "),
                                 N(27, 30, "9(04)", Conta<&TcbContaBancaria::CodigoAgencia>()),
                                 Fixo(31, 32, "9(02)", "00"),
                                 N(33, 37, "9(05)", Conta<&TcbContaBancaria::NumeroConta>()),
                                 A(38, 38, "X(01)", Conta<&TcbContaBancaria::DigitoConta>()),
                                 Brancos(39, 46, "X(08)"),
                                 A(47, 76, "X(30)", Cedente<&TcbPessoa::Nome>()),
                                 N(77, 79, "9(03)", CodigoDoBanco()),
                                 A(80, 94, "X(15)", NomeDoBanco()),
                                 D(95, 100, "DDMMAA", "ddmmyy", DataDoArquivo()),
                                 Brancos(101, 394, "X(294)"),
                                 N(395, 400, "9(06)", Sequencial()),
                             }};

// Juntar builds this from three parts: positions 1-274, the payer's address from 275 (77
// positions, up to 351), and blanks to 394 followed by the sequence number. The command at 109-110
// comes from kOcorrenciasRemessa and the species at 148-149 from kEspecies. Positions 71-83 and
// 143-147 are zero-filled, and the payer's name gets 30 characters at 235-264.
const Registro DetalheRemessa{"detalhe de remessa CNAB400 341/653", 400,
                              Juntar({{
                                          Fixo(1, 1, "9(01)", "1"),
                                          N(2, 3, "9(02)", InscricaoCedente()),
                                          N(4, 17, "9(14)", Cedente<&TcbPessoa::NumeroCPFCGC>()),
                                          N(18, 21, "9(04)", Conta<&TcbContaBancaria::CodigoAgencia>()),
                                          Fixo(22, 23, "9(02)", "00"),
                                          N(24, 28, "9(05)", Conta<&TcbContaBancaria::NumeroConta>()),
                                          A(29, 29, "X(01)", Conta<&TcbContaBancaria::DigitoConta>()),
                                          Brancos(30, 37, "X(08)"),
                                          A(38, 62, "X(25)", Titulo<&TcbTituloDados::SeuNumero>()),
                                          N(63, 70, "9(08)", Titulo<&TcbTituloDados::NossoNumero>()),
                                          Zeros(71, 83, "9(13)"),
                                          N(84, 86, "9(03)", Titulo<&TcbTituloDados::Carteira>()),
                                          Brancos(87, 107, "X(21)"),
                                          Fixo(108, 108, "X(01)", "I"),
                                          N(109, 110, "9(02)", OcorrenciaRemessa()),
                                          A(111, 120, "X(10)", Titulo<&TcbTituloDados::NumeroDocumento>()),
                                          D(121, 126, "DDMMAA", "ddmmyy", Titulo<&TcbTituloDados::DataVencimento>()),
                                          V(127, 139, "9(11)V99", Titulo<&TcbTituloDados::ValorDocumento>()),
                                          N(140, 142, "9(03)", CodigoDoBanco()),
                                          Zeros(143, 147, "9(05)"),
                                          N(148, 149, "9(02)", Especie()),
                                          A(150, 150, "X(01)", Texto([](const Contexto& c) {
                                              // Only adSim gives A; every other acceptance value
                                              // writes N.
                                              return c.titulo.AceiteDocumento == adSim ? QStringLiteral("A")
                                                                                       : QStringLiteral("N");
                                            })),
                                          D(151, 156, "DDMMAA", "ddmmyy", Titulo<&TcbTituloDados::DataDocumento>()),
                                          Brancos(157, 160, "X(04)"),
                                          V(161, 173, "9(11)V99", Titulo<&TcbTituloDados::ValorMoraJuros>()),
                                          D(174, 179, "DDMMAA", "ddmmyy", Titulo<&TcbTituloDados::DataDesconto>()),
                                          V(180, 192, "9(11)V99", Titulo<&TcbTituloDados::ValorDesconto>()),
                                          V(193, 205, "9(11)V99", Titulo<&TcbTituloDados::ValorIOF>()),
                                          V(206, 218, "9(11)V99", Titulo<&TcbTituloDados::ValorAbatimento>()),
                                          N(219, 220, "9(02)", InscricaoSacado()),
                                          N(221, 234, "9(14)", Sacado<&TcbPessoa::NumeroCPFCGC>()),
                                          A(235, 264, "X(30)", Sacado<&TcbPessoa::Nome>()),
                                          Brancos(265, 274, "X(10)"),
                                      },
                                      EnderecoDoSacado(275, 12, "X(12)"),
                                      {
                                          Brancos(352, 394, "X(43)"),
                                          N(395, 400, "9(06)", Sequencial()),
                                      }})};

// Before this table reads anything, Ler has already matched the first 19 positions against the
// same fixed text and 77-79 against the rules' bank code. The payee name is trimmed on reading.
// The file date at 95-100 and the file number at 109-113 reach the caller's collection only
// through Ler's copy of DataArquivo and NumeroArquivo.
const Registro HeaderRetorno{"header de retorno CNAB400 341/653",
                             400,
                             {
                                 Fixo(1, 19, "X(19)", "02RETORNO01COBRANCA"),
                                 Brancos(20, 46, "X(27)"),
                                 A(47, 76, "X(30)", Cedente<&TcbPessoa::Nome>()).Aparado(),
                                 N(77, 79, "9(03)", CodigoDoBanco()),
                                 A(80, 94, "X(15)", NomeDoBanco()),
                                 D(95, 100, "DDMMAA", "ddmmyy", DataDoArquivo()),
                                 Brancos(101, 108, "X(08)"),
                                 N(109, 113, "9(05)", NumeroDoArquivo()),
                                 Brancos(114, 394, "X(281)"),
                                 N(395, 400, "9(06)", Sequencial()),
                             }};

// The account and digit at 24-29 also fill the payee code, and the portfolio is read at 83-85. The
// occurrence at 109-110 and the species at 174-175 go through their tables. The shared amounts
// fill 176-292, and the credit date sits at 296-301. There is no payer inscription, so titles keep
// the tiOutro that the modelo hook sets.
const Registro DetalheRetorno{"detalhe de retorno CNAB400 341/653", 400,
                              Juntar({{
                                          Fixo(1, 1, "9(01)", "1"),
                                          N(2, 3, "9(02)", InscricaoCedente()),
                                          N(4, 17, "9(14)", Cedente<&TcbPessoa::NumeroCPFCGC>()),
                                          N(18, 21, "9(04)", Conta<&TcbContaBancaria::CodigoAgencia>()),
                                          Zeros(22, 23, "9(02)"),
                                          N(24, 28, "9(05)", NumeroContaECedente()),
                                          A(29, 29, "X(01)", DigitoContaECedente()),
                                          Brancos(30, 37, "X(08)"),
                                          A(38, 62, "X(25)", Titulo<&TcbTituloDados::SeuNumero>()),
                                          N(63, 70, "9(08)", Titulo<&TcbTituloDados::NossoNumero>()),
                                          Brancos(71, 82, "X(12)"),
                                          N(83, 85, "9(03)", Titulo<&TcbTituloDados::Carteira>()),
                                          Brancos(86, 108, "X(23)"),
                                          N(109, 110, "9(02)", OcorrenciaRetorno()),
                                          Brancos(111, 152, "X(42)"),
                                          V(153, 165, "9(11)V99", Titulo<&TcbTituloDados::ValorDocumento>()),
                                          Brancos(166, 173, "X(08)"),
                                          N(174, 175, "9(02)", Especie()),
                                      },
                                      ValoresDoRetorno(),
                                      {
                                          Brancos(293, 295, "X(03)"),
                                          D(296, 301, "DDMMAA", "ddmmyy", Titulo<&TcbTituloDados::DataCredito>()),
                                          Brancos(302, 324, "X(23)"),
                                          A(325, 354, "X(30)", Sacado<&TcbPessoa::Nome>()),
                                          Brancos(355, 394, "X(40)"),
                                          N(395, 400, "9(06)", Sequencial()),
                                      }})};

// One table serves both banks because the bank code and name are written through CodigoDoBanco and
// NomeDoBanco rather than as fixed text. The trailer is the shared one.
bool GerarRemessa(const TcbBancoRegras& banco, TcbCobranca& cobranca, LinhasDaRemessa& linhas) {
  return Gerar(banco, {HeaderRemessa, DetalheRemessa, Trailer}, cobranca, linhas);
}

bool LerRetorno(const TcbBancoRegras& banco, TcbCobranca& cobranca, LinhasDoRetorno linhas) {
  // The captureless lambda converts to the function pointer that modelo takes. confereLargura
  // keeps its default of false, so the header line's width is not checked and LayoutArquivo is
  // left unchanged. Ler still holds every later record to 400 characters.
  const Retorno400 layout{HeaderRetorno, DetalheRetorno, " não é um arquivo de retorno de cobrança",
                          [](TcbTitulo& t) { t.Sacado.TipoInscricao = tiOutro; }};
  return Ler(banco, layout, cobranca, std::move(linhas));
}

}  // namespace talvo::slip::cnab400::itau
