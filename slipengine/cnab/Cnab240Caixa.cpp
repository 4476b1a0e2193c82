// CNAB240 of bank 104: file header, batch header, P and Q per title, batch and file trailers.

#include "slipengine/cnab/Caixa.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"
#include "slipengine/model/Formatar.h"
#include "slipengine/model/Modulos.h"

namespace talvo::slip::caixa {
namespace {

using namespace cnab;

// Maps the title's remittance occurrence types to their numeric codes; Ocorrencia looks each title
// up here through CodigoDaOcorrencia for positions 16-17 of both P and Q.
const Codigos kOcorrenciasRemessa{{
    {1, toRemessaRegistrar},
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaDispensarJuros},
    {31, toRemessaAlterarNomeEnderecoSacado},
}};

// Return occurrence codes read at positions 16-17 of a T segment. Several codes share one type: 3
// and 30 both read as a refused registration, and 6 and 17 both read as settled.
const Codigos kOcorrenciasRetorno{{
                                      {2, toRetornoRegistroConfirmado},
                                      {3, toRetornoRegistroRecusado},
                                      {30, toRetornoRegistroRecusado},
                                      {6, toRetornoLiquidado},
                                      {17, toRetornoLiquidado},
                                      {9, toRetornoBaixado},
                                      {12, toRetornoRecebimentoInstrucaoConcederAbatimento},
                                      {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
                                      {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
                                      {19, toRetornoRecebimentoInstrucaoProtestar},
                                      {20, toRetornoRecebimentoInstrucaoSustarProtesto},
                                      {23, toRetornoEncaminhadoACartorio},
                                      {24, toRetornoRetiradoDeCartorio},
                                      {25, toRetornoProtestado},
                                      {26, toRetornoComandoRecusado},
                                      {27, toRetornoRecebimentoInstrucaoAlterarDados},
                                      {28, toRetornoDebitoTarifas},
                                      {36, toRetornoRecebimentoInstrucaoConcederDesconto},
                                      {37, toRetornoRecebimentoInstrucaoCancelarDesconto},
                                      {43, toRetornoProtestoOuSustacaoEstornado},
                                      {44, toRetornoBaixaOuLiquidacaoEstornada},
                                      {45, toRetornoDadosAlterados},
                                  },
                                  toRetornoOutrasOcorrencias,
                                  0};

// Document species written at positions 107-108 of the P segment.
const Codigos kEspecies{{
                            {1, edCheque},
                            {2, edDuplicataMercantil},
                            {3, edDuplicataMercantialIndicacao},
                            {4, edDuplicataServico},
                            {5, edDuplicataServicoIndicacao},
                            {6, edDuplicataRural},
                            {7, edLetraCambio},
                            {8, edNotaCreditoComercial},
                            {9, edNotaCreditoExportacao},
                            {10, edNotaCreditoIndustrial},
                            {11, edNotaCreditoRural},
                            {12, edNotaPromissoria},
                            {13, edNotaPromissoriaRural},
                            {14, edTriplicataMercantil},
                            {15, edTriplicataServico},
                            {16, edNotaSeguro},
                            {17, edRecibo},
                            {18, edFatura},
                            {19, edNotaDebito},
                            {20, edApoliceSeguro},
                            {21, edMensalidadeEscolar},
                            {22, edParcelaConsorcio},
                        },
                        edOutros,
                        99};

// Who issues the slip, written at positions 61-62 of P; an issue type outside these four makes
// Emissao throw.
const Codigos kEmissoes{{{11, ebBancoEmite}, {22, ebClienteEmite}, {41, ebBancoReemite}, {52, ebBancoNaoReemite}}};

// The bank's name in the messages of ConfereBanco and of the return's bank check.
const QString kNome = QStringLiteral("Caixa Econ. Federal");

QString Codigo(int codigo) { return Numero(codigo); }

// "1" CPF, "2" CNPJ; another person is "3" for the payee, "9" for the payer.
QString Inscricao(TTipoInscricao tipo, char16_t outro) {
  // Example: a payer that is neither a person nor a company is written as "9", and a payee of that
  // kind as "3".
  return QString(tipo == tiPessoaFisica ? u'1' : tipo == tiPessoaJuridica ? u'2' : outro);
}

// Any text other than "1" or "2", the "3" and "9" written for other persons included, reads back
// as tiOutro.
TTipoInscricao InscricaoLida(const QString& v) {
  return v == u"1" ? tiPessoaFisica : v == u"2" ? tiPessoaJuridica : tiOutro;
}

// Position 18 of both headers. The writer takes the payee's type of the context's title; the
// reader hands the type read to Por.
Ligacao InscricaoCedente() {
  return Texto([](const Contexto& c) { return Inscricao(c.titulo.Cedente->TipoInscricao, u'3'); },
               [](Contexto& c, const QString& v) {
                 Por(
                     c, [](auto& t) -> auto& { return t.Cedente->TipoInscricao; }, InscricaoLida(v));
               });
}

// Position 18 of Q and 133 of T; the reader stores the type on the payer of the destination title.
Ligacao InscricaoSacado() {
  return Texto([](const Contexto& c) { return Inscricao(c.titulo.Sacado.TipoInscricao, u'9'); },
               [](Contexto& c, const QString& v) { c.destino.Sacado.TipoInscricao = InscricaoLida(v); });
}

// Modulo 11 of agency (5) and account (12).
Ligacao DigitoAgenciaConta() {
  // Agency and account are formatted to 5 and 12, the widths of their fields in ContaDoCedente,
  // before the digit is taken over the 17 characters.
  return Texto([](const Contexto& c) {
    const TcbContaBancaria& conta = *c.titulo.Cedente->ContaBancaria;
    return Modulo11(Formatar(conta.CodigoAgencia, 5) + Formatar(conta.NumeroConta, 12), 9, false);
  });
}

Ligacao Ocorrencia() {
  // Both P and Q take this from the same title, so the two segments of a title carry the same
  // code.
  return Texto([](const Contexto& c) { return CodigoDaOcorrencia(kOcorrenciasRemessa, c.titulo); });
}

Ligacao Emissao() {
  return Texto([](const Contexto& c) {
    // A negative code means the title's issue type is none of kEmissoes's four. The remittance
    // then stops, naming the title's nosso número and seu número.
    const int codigo = kEmissoes.CodigoDe(c.titulo.EmissaoBoleto);
    if (codigo < 0)
      throw rtl::Exception(
          QStringLiteral("Identificação inválida de emissão de boleto em remessa - Nosso número: %1 / Seu número: %2")
              .arg(c.titulo.NossoNumero, c.titulo.SeuNumero));
    return Codigo(codigo);
  });
}

// Segment sequence in the batch: P is 2i + 1, Q 2i + 2.
Ligacao SequenciaP() {
  // Example: the third title (indice 2) gets P 5 and Q 6.
  return Contagem([](const Contexto& c) { return 2 * qint64(c.indice) + 1; });
}
Ligacao SequenciaQ() {
  return Contagem([](const Contexto& c) { return 2 * qint64(c.indice) + 2; });
}
// Records of the file before this one; with this one.
Ligacao Registros() {
  // Used at positions 18-23 of the batch trailer.
  return Contagem([](const Contexto& c) { return qint64(c.registros); });
}
Ligacao RegistrosComEste() {
  return Contagem([](const Contexto& c) { return qint64(c.registros) + 1; });
}

// Strictly positive. A zero interest writes code 4 at position 118, with an empty date and a zero
// value.
bool ComJuros(const Contexto& c) { return c.titulo.ValorMoraJuros > rtl::Currency(); }
bool ComDesconto(const Contexto& c) { return c.titulo.ValorDesconto > rtl::Currency(); }
// Whole days from the due date to a later date; 0 when it is not later.
int DiasApos(const QDate& vencimento, const QDate& data) {
  // Example: due 10 March and protest 25 March give 15. A protest on or before the due date, or
  // either date invalid, gives 0.
  return vencimento.isValid() && data.isValid() && data > vencimento ? int(vencimento.daysTo(data)) : 0;
}
int DiasProtesto(const Contexto& c) { return DiasApos(c.titulo.DataVencimento, c.titulo.DataProtesto); }
int DiasBaixa(const Contexto& c) { return DiasApos(c.titulo.DataVencimento, c.titulo.DataBaixa); }

// Bank and batch, the start of every record of the batch.
Campos BancoELote(const char* tipo) {
  // Positions 1-8: bank 104, batch 0001 and the record type. The type is "1" for the batch header,
  // "3" for a segment and "5" for the batch trailer.
  return {Fixo(1, 3, "9(03)", "104"), Fixo(4, 7, "9(04)", "0001"), Fixo(8, 8, "9(01)", tipo)};
}

// A detail segment: bank, batch, "3", its sequence, its letter and a blank.
Campos Segmento(Ligacao sequencia, const char* letra) {
  // Positions 1-15 of every P, Q, T and U. The letter sits at position 14, where the return reader
  // looks for T and U.
  return Juntar(
      {BancoELote("3"), {N(9, 13, "9(05)", sequencia), Fixo(14, 14, "X(01)", letra), Brancos(15, 15, "X(01)")}});
}

// Agency and its digit, account and its digit, and the digit of both, from `inicio`.
Campos ContaDoCedente(int inicio) {
  // Twenty positions from inicio: agency 5, its digit 1, account 12, its digit 1 and the digit of
  // both 1. They start at 53 in the file header, 54 in the batch header and 18 in P.
  return {
      N(inicio, inicio + 4, "9(05)", Conta<&TcbContaBancaria::CodigoAgencia>()),
      N(inicio + 5, inicio + 5, "9(01)", Conta<&TcbContaBancaria::DigitoAgencia>()),
      N(inicio + 6, inicio + 17, "9(12)", Conta<&TcbContaBancaria::NumeroConta>()),
      N(inicio + 18, inicio + 18, "9(01)", Conta<&TcbContaBancaria::DigitoConta>()),
      N(inicio + 19, inicio + 19, "9(01)", DigitoAgenciaConta()),
  };
}

}  // namespace

namespace cnab240 {

// The first record of a remittance and of a return. Position 143 is written as "1" here, while the
// return reader requires "2" there.
const Registro HeaderArquivo{
    "header de arquivo CNAB240 104", 240,
    Juntar(
        {{
             Fixo(1, 3, "9(03)", "104"),
             Fixo(4, 7, "9(04)", "0000"),
             Fixo(8, 8, "9(01)", "0"),
             Brancos(9, 17, "X(09)"),
             N(18, 18, "9(01)", InscricaoCedente()),
             N(19, 32, "9(14)", Cedente<&TcbPessoa::NumeroCPFCGC>()),
             N(33, 48, "9(16)", Cedente<&TcbCedente::CodigoCedente>()),
             Brancos(49, 52, "X(04)"),
         },
         ContaDoCedente(53),
         {
             A(73, 102, "X(30)", Cedente<&TcbPessoa::Nome>()).Aparado(),
             Fixo(103, 132, "X(30)", "CAIXA ECONOMICA FEDERAL       "),
             Brancos(133, 142, "X(10)"),
             Fixo(143, 143, "9(01)", "1"),
             D(144, 151, "DDMMAAAA", "ddmmyyyy", Dia([](const Contexto& c) { return c.cobranca.DataArquivo.date(); })),
             H(152, 157, "HHMMSS", Relogio([](const Contexto& c) { return c.cobranca.DataArquivo.time(); })),
             N(158, 163, "9(06)", Texto([](const Contexto& c) { return QString::number(c.cobranca.NumeroArquivo); })),
             Fixo(164, 166, "9(03)", "030"),
             Zeros(167, 171, "9(05)"),
             Brancos(172, 191, "X(20)"),
             A(192, 211, "X(20)", Texto([](const Contexto& c) {
                 // Only a test remittance names itself at positions 192-211; any other movement
                 // leaves an empty text.
                 return c.cobranca.TipoMovimento == tmRemessaTeste ? QStringLiteral("REMESSA-TESTE") : QString();
               })),
             Brancos(212, 240, "X(29)"),
         }})};

// The second record. Positions 9-11 are written as "R01" here, while a return's batch header must
// hold "T01" there.
const Registro HeaderLote{"header de lote CNAB240 104", 240,
                          Juntar({BancoELote("1"),
                                  {
                                      Fixo(9, 9, "X(01)", "R"),
                                      Fixo(10, 11, "9(02)", "01"),
                                      Fixo(12, 13, "9(02)", "00"),
                                      Fixo(14, 16, "9(03)", "020"),
                                      Brancos(17, 17, "X(01)"),
                                      N(18, 18, "9(01)", InscricaoCedente()),
                                      N(19, 33, "9(15)", Cedente<&TcbPessoa::NumeroCPFCGC>()),
                                      N(34, 49, "9(16)", Cedente<&TcbCedente::CodigoCedente>()),
                                      Brancos(50, 53, "X(04)"),
                                  },
                                  ContaDoCedente(54),
                                  {
                                      A(74, 103, "X(30)", Cedente<&TcbPessoa::Nome>()),
                                      Brancos(104, 183, "X(80)"),
                                      N(184, 191, "9(08)", NumeroDoArquivo()),
                                      D(192, 199, "DDMMAAAA", "ddmmyyyy", DataDoArquivo()),
                                      Brancos(200, 240, "X(41)"),
                                  }})};

// The first of each title's pair. Positions 221-227 come from day counts after the due date.
// Example: a protest 15 days after it writes "1" and 15; no later protest date writes "3" and 0; a
// write-off date not later than the due date writes "2" and 0.
const Registro SegmentoP{
    "segmento P CNAB240 104", 240,
    Juntar(
        {Segmento(SequenciaP(), "P"),
         {
             N(16, 17, "9(02)", Ocorrencia()),
         },
         ContaDoCedente(18),
         {
             Brancos(38, 46, "X(09)"),
             N(47, 57, "9(11)", Titulo<&TcbTituloDados::NossoNumero>()),
             Fixo(58, 60, "9(03)", "111"),
             N(61, 62, "9(02)", Emissao()),
             N(63, 73, "9(11)", Titulo<&TcbTituloDados::SeuNumero>()),
             Brancos(74, 77, "X(04)"),
             D(78, 85, "DDMMAAAA", "ddmmyyyy", Titulo<&TcbTituloDados::DataVencimento>()),
             V(86, 100, "9(13)V99", Titulo<&TcbTituloDados::ValorDocumento>()),
             Zeros(101, 105, "9(05)"),
             Brancos(106, 106, "X(01)"),
             N(107, 108, "9(02)",
               Texto([](const Contexto& c) { return Codigo(kEspecies.CodigoDe(c.titulo.EspecieDocumento)); })),
             A(109, 109, "X(01)",
               Texto([](const Contexto& c) { return QString(c.titulo.AceiteDocumento == adSim ? u'A' : u'N'); })),
             D(110, 117, "DDMMAAAA", "ddmmyyyy", Titulo<&TcbTituloDados::DataDocumento>()),
             N(118, 118, "9(01)", Texto([](const Contexto& c) { return QString(ComJuros(c) ? u'1' : u'4'); })),
             D(119, 126, "DDMMAAAA", "ddmmyyyy",
               Dia([](const Contexto& c) { return ComJuros(c) ? c.titulo.DataMoraJuros : QDate(); })),
             V(127, 141, "9(13)V99",
               Dinheiro([](const Contexto& c) { return ComJuros(c) ? c.titulo.ValorMoraJuros : rtl::Currency(); })),
             N(142, 142, "9(01)", Texto([](const Contexto& c) { return QString(ComDesconto(c) ? u'1' : u'0'); })),
             D(143, 150, "DDMMAAAA", "ddmmyyyy",
               Dia([](const Contexto& c) { return ComDesconto(c) ? c.titulo.DataDesconto : QDate(); })),
             V(151, 165, "9(13)V99",
               Dinheiro([](const Contexto& c) { return ComDesconto(c) ? c.titulo.ValorDesconto : rtl::Currency(); })),
             V(166, 180, "9(13)V99", Titulo<&TcbTituloDados::ValorIOF>()),
             V(181, 195, "9(13)V99", Titulo<&TcbTituloDados::ValorAbatimento>()),
             A(196, 220, "X(25)", Titulo<&TcbTituloDados::SeuNumero>()),
             N(221, 221, "9(01)", Texto([](const Contexto& c) { return QString(DiasProtesto(c) > 0 ? u'1' : u'3'); })),
             N(222, 223, "9(02)", Texto([](const Contexto& c) { return QString::number(DiasProtesto(c)); })),
             N(224, 224, "9(01)", Texto([](const Contexto& c) { return QString(DiasBaixa(c) > 0 ? u'1' : u'2'); })),
             N(225, 227, "9(03)", Texto([](const Contexto& c) { return QString::number(DiasBaixa(c)); })),
             Fixo(228, 229, "9(02)", "09"),
             Brancos(230, 240, "X(11)"),
         }})};

// The second segment of each title. It holds the same occurrence as P, the payer's type, document
// and name, and the payer's address from position 74.
const Registro SegmentoQ{"segmento Q CNAB240 104", 240,
                         Juntar({Segmento(SequenciaQ(), "Q"),
                                 {
                                     N(16, 17, "9(02)", Ocorrencia()),
                                     N(18, 18, "9(01)", InscricaoSacado()),
                                     N(19, 33, "9(15)", Sacado<&TcbPessoa::NumeroCPFCGC>()),
                                     A(34, 73, "X(40)", Sacado<&TcbPessoa::Nome>()),
                                 },
                                 EnderecoDoSacado(74, 15, "X(15)"),
                                 {
                                     Fixo(154, 154, "9(01)", "0"),
                                     Zeros(155, 169, "9(15)"),
                                     Brancos(170, 240, "X(71)"),
                                 }})};

// Written once after every segment, with the count of records that the context gives. Its quantity
// and value totals are written as zeros, which ConfereTrailerDeLote accepts without comparing
// them.
const Registro TrailerLote{"trailer de lote CNAB240 104", 240,
                           Juntar({BancoELote("5"),
                                   {
                                       Brancos(9, 17, "X(09)"),
                                       N(18, 23, "9(06)", Registros()),
                                       Zeros(24, 29, "9(06)"),
                                       Zeros(30, 46, "9(15)V99"),
                                       Brancos(47, 69, "X(23)"),
                                       Zeros(70, 75, "9(06)"),
                                       Zeros(76, 92, "9(15)V99"),
                                       Brancos(93, 123, "X(31)"),
                                       Brancos(124, 240, "X(117)"),
                                   }})};

// The batch count is fixed at 1, because GerarRemessaCNAB240 writes a single batch.
const Registro TrailerArquivo{"trailer de arquivo CNAB240 104",
                              240,
                              {
                                  Fixo(1, 3, "9(03)", "104"),
                                  Fixo(4, 7, "9(04)", "9999"),
                                  Fixo(8, 8, "9(01)", "9"),
                                  Brancos(9, 17, "X(09)"),
                                  Fixo(18, 23, "9(06)", "000001"),
                                  N(24, 29, "9(06)", RegistrosComEste()),
                                  Brancos(30, 35, "X(06)"),
                                  Brancos(36, 240, "X(205)"),
                              }};

// On reading, every T starts a title and fills its occurrence, nosso número at 47-56, seu número,
// due date, amount, payer and collection fee.
const Registro SegmentoT{
    "segmento T CNAB240 104", 240,
    Juntar({Segmento(SequenciaP(), "T"),
            {
                N(16, 17, "9(02)",
                  Texto([](const Contexto& c) { return Codigo(kOcorrenciasRetorno.CodigoDe(c.titulo.TipoOcorrencia)); },
                        [](Contexto& c, const QString& v) {
                          // The number read goes through kOcorrenciasRetorno, and its result is
                          // cast to TTipoOcorrencia.
                          c.destino.TipoOcorrencia = TTipoOcorrencia(kOcorrenciasRetorno.ValorDe(Inteiro(v)));
                        })),
                Brancos(18, 46, "X(29)"),
                N(47, 56, "9(10)", Titulo<&TcbTituloDados::NossoNumero>()),
                Brancos(57, 58, "X(02)"),
                A(59, 69, "X(11)", Titulo<&TcbTituloDados::SeuNumero>()),
                Brancos(70, 73, "X(04)"),
                D(74, 81, "DDMMAAAA", "ddmmyyyy", Titulo<&TcbTituloDados::DataVencimento>()),
                V(82, 96, "9(13)V99", Titulo<&TcbTituloDados::ValorDocumento>()),
                Brancos(97, 132, "X(36)"),
                N(133, 133, "9(01)", InscricaoSacado()),
                N(134, 148, "9(15)", Sacado<&TcbPessoa::NumeroCPFCGC>()),
                A(149, 188, "X(40)", Sacado<&TcbPessoa::Nome>()).Aparado(),
                Brancos(189, 198, "X(10)"),
                V(199, 213, "9(13)V99", Titulo<&TcbTituloDados::ValorDespesaCobranca>()),
                A(214, 223, "X(10)", Titulo<&TcbTituloDados::MotivoRejeicaoComando>()),
                Brancos(224, 240, "X(17)"),
            }})};

// Completes the title of the preceding T with interest, discount, rebate, IOF, other charges,
// other credits and the credit date.
const Registro SegmentoU{"segmento U CNAB240 104", 240,
                         Juntar({Segmento(SequenciaQ(), "U"),
                                 {
                                     Brancos(16, 17, "X(02)"),
                                     V(18, 32, "9(13)V99", Titulo<&TcbTituloDados::ValorMoraJuros>()),
                                     V(33, 47, "9(13)V99", Titulo<&TcbTituloDados::ValorDesconto>()),
                                     V(48, 62, "9(13)V99", Titulo<&TcbTituloDados::ValorAbatimento>()),
                                     V(63, 77, "9(13)V99", Titulo<&TcbTituloDados::ValorIOF>()),
                                     Brancos(78, 107, "X(30)"),
                                     V(108, 122, "9(13)V99", Titulo<&TcbTituloDados::ValorOutrasDespesas>()),
                                     V(123, 137, "9(13)V99", Titulo<&TcbTituloDados::ValorOutrosCreditos>()),
                                     Brancos(138, 145, "X(08)"),
                                     D(146, 153, "DDMMAAAA", "ddmmyyyy", Titulo<&TcbTituloDados::DataCredito>()),
                                     Brancos(154, 240, "X(87)"),
                                 }})};

}  // namespace cnab240

namespace {

// Compares the title's bank code, formatted to 3, with "104". A title of another bank stops the
// remittance before any of its segments is written.
void ConfereBanco(const TcbTitulo& t) {
  if (Formatar(t.Cedente->ContaBancaria->Banco.Codigo(), 3) != u"104")
    throw rtl::Exception(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                             .arg(t.NossoNumero, QStringLiteral("104"), kNome));
}

// The position is 1-based. Past the end it gives a null QChar, which equals none of the characters
// the header checks expect.
QChar Em(QStringView linha, int posicao) { return posicao <= linha.size() ? linha[posicao - 1] : QChar(); }

// What a return has given so far, for its trailers to be checked against.
struct Leitura {
  // Titles completed so far, in the order of their T segments. They reach the collection only
  // after the whole file passes.
  std::vector<std::unique_ptr<TcbTitulo>> titulos;
  std::unique_ptr<TcbTitulo> titulo;  // the title of the last T segment, until its U or the next T
  int registros = 2;                  // of the file: its header and the first batch header
  // Starts at 1 for the batch opened by the batch header read before the loop.
  int lotes = 1;
  // True from that batch header until its trailer; Registra refuses a batch header while it is
  // true and a file trailer while it is true.
  bool loteAberto = true;
  int registrosDoLote = 1;  // its header
  // T segments of the open batch, compared with the trailer's quantities.
  int titulosDoLote = 0;
  // The sum of ValorDocumento over the batch's T segments.
  qint64 valorDoLote = 0;  // in cents
  int fimDoArquivo = 0;    // the line of the file trailer, once read

  // Moves the pending title, if any, into titulos. With none pending it does nothing, so a second
  // call adds nothing.
  void Fecha() {
    if (titulo) titulos.push_back(std::move(titulo));
  }

  // Counts the record of the line and gives its type: "1" opens a batch, "3" is a segment, "5" and "9"
  // are the trailers; another digit is a record the layout passes over. A type that is not a digit, a
  // segment outside a batch or a batch opened inside another is refused.
  QChar Registra(QStringView linha, int numero) {
    // Position 8, the record type. The caller has already refused any line that is not 240 wide.
    const QChar tipo = linha[7];
    if (tipo < u'0' || tipo > u'9')
      RecusarLinha(numero, QStringLiteral("o tipo de registro \"%1\" não existe no layout CNAB240").arg(tipo));
    // Every record counts, whatever its type, since the file trailer's count covers all of them.
    ++registros;
    // A new batch resets the per-batch counters. registrosDoLote is raised to 1 a few steps below,
    // for this header itself.
    if (tipo == u'1') {
      if (loteAberto) RecusarLinha(numero, QStringLiteral("um lote começa antes do trailer do lote anterior"));
      Fecha();
      loteAberto = true;
      ++lotes;
      registrosDoLote = 0;
      titulosDoLote = 0;
      valorDoLote = 0;
    } else if (tipo == u'3' && !loteAberto) {
      RecusarLinha(numero, QStringLiteral("um segmento fora de um lote"));
    } else if (tipo == u'9' && loteAberto) {
      RecusarLinha(numero, QStringLiteral("o trailer de arquivo vem antes do trailer do lote"));
    }
    // Example: a batch header, two T/U pairs and the trailer make 6 when the trailer arrives,
    // because the trailer is counted before ConfereTrailerDeLote clears loteAberto.
    if (loteAberto) ++registrosDoLote;
    if (tipo != u'3') Fecha();  // a title never spans another record
    return tipo;
  }
};

// Example: 123456 cents become 1234.56, formatted with the pattern, for the refusal messages.
QString Reais(qint64 centavos) { return rtl::FormatFloat(QStringLiteral("#,##0.00"), double(centavos) / 100); }

qint64 Contado(QStringView linha, int inicio, int fim, int numero, const cnab::Registro& registro) {
  // The number at positions inicio to fim of the line, with the trailer's name passed for its
  // messages.
  return NumeroNaLinha(linha, inicio, fim, numero, registro.nome);
}

// Its records (header and trailer included); the titles and their amount when it gives them, in the
// wallets' quantity and value fields (24-29 and 30-46, 47-52 and 53-69 when not blank, 70-75 and 76-92).
void ConfereTrailerDeLote(QStringView linha, int numero, Leitura& leitura) {
  const cnab::Registro& r = cnab240::TrailerLote;
  const qint64 registros = Contado(linha, 18, 23, numero, r);
  // The record count must match exactly, header and trailer included.
  if (registros != leitura.registrosDoLote)
    RecusarLinha(numero, QStringLiteral("o trailer do lote conta %1 registros e o lote tem %2")
                             .arg(registros)
                             .arg(leitura.registrosDoLote));
  // The pairs at 24-29/30-46 and at 70-75/76-92 are always read. The pair at 47-69 is read only
  // when it is not all blank, so blank positions are never parsed as numbers.
  qint64 quantidade = Contado(linha, 24, 29, numero, r) + Contado(linha, 70, 75, numero, r);
  qint64 valor = Contado(linha, 30, 46, numero, r) + Contado(linha, 76, 92, numero, r);
  if (!EmBranco(linha.mid(46, 23))) {
    quantidade += Contado(linha, 47, 52, numero, r);
    valor += Contado(linha, 53, 69, numero, r);
  }
  // The totals are compared only when the trailer gives any. A trailer with zeros everywhere, as
  // TrailerLote writes, skips the comparison. Example: two titles of 100.00 and 50.50 need a
  // quantity of 2 and a value of 15050.
  if ((quantidade || valor) && (quantidade != leitura.titulosDoLote || valor != leitura.valorDoLote))
    RecusarLinha(numero, QStringLiteral("o trailer do lote soma %1 títulos de %2 e o lote tem %3 de %4")
                             .arg(quantidade)
                             .arg(Reais(valor))
                             .arg(leitura.titulosDoLote)
                             .arg(Reais(leitura.valorDoLote)));
  // Closing the batch lets a following batch header or the file trailer pass Registra.
  leitura.loteAberto = false;
}

// Its batches and its records, itself included.
void ConfereTrailerDeArquivo(QStringView linha, int numero, Leitura& leitura) {
  const cnab::Registro& r = cnab240::TrailerArquivo;
  // Batches are read at 18-23 and records at 24-29. leitura.registros already includes this
  // trailer, counted by Registra.
  const qint64 lotes = Contado(linha, 18, 23, numero, r);
  const qint64 registros = Contado(linha, 24, 29, numero, r);
  if (lotes != leitura.lotes || registros != leitura.registros)
    RecusarLinha(numero, QStringLiteral("o trailer de arquivo conta %1 lotes e %2 registros e o arquivo tem %3 e %4")
                             .arg(lotes)
                             .arg(registros)
                             .arg(leitura.lotes)
                             .arg(leitura.registros));
  // From here on the loop skips short lines and refuses full-width ones.
  leitura.fimDoArquivo = numero;
}

}  // namespace

// Writes a single batch. The headers and trailers take the payee's data from the first title, and
// each title adds a P and a Q in the collection's order.
bool GerarRemessaCNAB240(const TcbBancoRegras&, TcbCobranca& ACobranca, LinhasDaRemessa& Remessa) {
  using namespace cnab240;
  Remessa.Clear();
  TcbTituloList& titulos = ACobranca.Titulos();
  // An empty collection throws before any record is written.
  if (titulos.Count() == 0) throw rtl::Exception(QStringLiteral("Não há títulos para gerar remessa"));
  // This context, built on the first title, serves both headers and both trailers.
  Contexto c{ACobranca, titulos[0]};
  ConfereBanco(c.titulo);
  Acrescentar(Remessa, HeaderArquivo, c);
  Acrescentar(Remessa, HeaderLote, c);
  // The writers are built once for the whole loop. Each call gets the title's context with its
  // index i, which sets the P and Q sequence numbers.
  Escritor p(SegmentoP), q(SegmentoQ);
  for (int i = 0; i < titulos.Count(); ++i) {
    Contexto d{ACobranca, titulos[i], i};
    // Every title is checked, the first one again, so a title of another bank stops the file at
    // that title.
    ConfereBanco(d.titulo);
    p.Acrescentar(Remessa, d);
    q.Acrescentar(Remessa, d);
  }
  Acrescentar(Remessa, TrailerLote, c);
  Acrescentar(Remessa, TrailerArquivo, c);
  return true;
}

// Checks the file header and the batch header, then reads record after record through Leitura,
// which counts them against the trailers. Titles and the file's date and number reach the
// collection only when the whole file passes.
bool LerRetornoCNAB240(const TcbBancoRegras& banco, TcbCobranca& ACobranca, LinhasDoRetorno Retorno) {
  using namespace cnab240;
  TcbTituloList& titulos = ACobranca.Titulos();
  // The collection's titles are cleared before any check, so a refused file leaves it with none.
  titulos.Clear();
  QStringView primeira;
  if (!Retorno.Proxima(primeira)) RecusarVazio();
  const QString header = primeira.toString();
  // This is set before the width check, so a header of another width still leaves laOutro on the
  // collection.
  ACobranca.LayoutArquivo = header.size() == 240 ? laCNAB240 : laOutro;
  if (header.size() != 240) RecusarLargura(240, header);
  // Em is 1-based: position 143 must be "2", while the remittance header writes "1" there.
  if (Em(header, 143) != u'2')
    throw rtl::Exception(ACobranca.NomeArquivo +
                         QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
  // The first three characters must equal the bank's own code.
  if (header.left(3) != banco.Codigo())
    throw rtl::Exception(
        QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(banco.Codigo(), kNome));
  // Position 8, the record type, must be "0" for a file header.
  if (Em(header, 8) != u'0')
    throw rtl::Exception(
        QStringLiteral("Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
  QStringView segunda;
  // A missing second line gives an empty text, which fails the "T01" test at positions 9-11.
  const QString lote = Retorno.Proxima(segunda) ? segunda.toString() : QString();
  if (lote.mid(8, 3) != u"T01") throw rtl::Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));

  // Read into a collection of its own: a file refused on any line leaves nothing of it behind.
  TcbCobranca lida;
  // The bank code set here is seen by the header fields and passed along to every title that
  // NovoTitulo makes.
  TcbTitulo modelo;
  modelo.Cedente->ContaBancaria->Banco.SetCodigo(banco.Codigo());
  Contexto h{lida, modelo};
  // The two headers are numbered 1 and 2 here, while the loop takes its numbers from
  // Retorno.Numero().
  HeaderArquivo.Ler(header, h, 1);
  TcbTitulo rascunho;  // the batch header gives only the file's number and date
  Contexto l{lida, rascunho};
  HeaderLote.Ler(lote, l, 2);

  Leitura leitura;
  // Built once and reused for every T and U line.
  Leitor segmentoT(SegmentoT), segmentoU(SegmentoU);
  for (QStringView linha; Retorno.Proxima(linha);) {
    const int numero = Retorno.Numero();
    if (EmBranco(linha) || (leitura.fimDoArquivo && linha.size() < 240))
      continue;  // not a record: a blank line, or what some systems leave after the trailer
    // A full-width line after the file trailer is refused, naming the trailer's line.
    if (leitura.fimDoArquivo)
      RecusarLinha(numero,
                   QStringLiteral("há um registro depois do trailer de arquivo da linha %1").arg(leitura.fimDoArquivo));
    // Before the file trailer, every line that is not blank must be exactly 240 wide.
    if (linha.size() != 240) RecusarLargura(240, linha, numero);
    // Registra checks the order and counts the record before its type picks the handling. Types
    // other than 3, 5 and 9 are only counted.
    switch (leitura.Registra(linha, numero).unicode()) {
      case u'3': {
        // Position 14, the segment letter. A letter other than T or U leaves the pending title
        // open, so a later U still completes it.
        const QChar segmento = linha[13];
        if (segmento == u'T') {
          leitura.Fecha();
          // A T first closes any title still waiting for its U. It then starts a new one from
          // modelo and the last completed title, or from null before the first.
          leitura.titulo = NovoTitulo(modelo, leitura.titulos.empty() ? nullptr : leitura.titulos.back().get());
          Contexto t{lida, *leitura.titulo};
          segmentoT.Ler(linha, t, numero);
          ++leitura.titulosDoLote;
          // The amount just read from T is added in cents, for the batch trailer's value check.
          leitura.valorDoLote += leitura.titulo->ValorDocumento.Cents();
        } else if (segmento == u'U' && leitura.titulo) {
          Contexto u{lida, *leitura.titulo};
          segmentoU.Ler(linha, u, numero);
          leitura.Fecha();
        }
        break;
      }
      // Registra has already closed any pending title, since a trailer is not a segment.
      case u'5': ConfereTrailerDeLote(linha, numero, leitura); break;
      case u'9': ConfereTrailerDeArquivo(linha, numero, leitura); break;
      default: break;
    }
  }
  // A file without a file trailer is refused at the last line number that Retorno gives.
  if (!leitura.fimDoArquivo)
    RecusarLinha(Retorno.Numero(), QStringLiteral("o arquivo termina sem o trailer de arquivo"));

  // Only the file's date and number pass from lida to the collection, and only after every line
  // has passed.
  ACobranca.DataArquivo = lida.DataArquivo;
  ACobranca.NumeroArquivo = lida.NumeroArquivo;
  titulos.Acrescentar(std::move(leitura.titulos));
  return true;
}

}  // namespace talvo::slip::caixa
