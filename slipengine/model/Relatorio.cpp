// The text report of a collection: the file, then one block per title with what it carries.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "slipengine/model/Cobranca.h"
#include "slipengine/model/Formatar.h"

#include <utility>

namespace talvo::slip {
namespace {

// Report text for each occurrence, looked up by value, so the order here is only for reading. A
// value not listed gets the fallback text in TextoDaOcorrencia, so a new TTipoOcorrencia needs an
// entry here to be named in the report.
const std::pair<TTipoOcorrencia, const char*> kOcorrencias[] = {
    {toRemessaRegistrar, "Registrar o título no banco"},
    {toRemessaBaixar, "Baixar o título no banco"},
    {toRemessaDebitarEmConta, "Debitar em conta"},
    {toRemessaConcederAbatimento, "Conceder abatimento"},
    {toRemessaCancelarAbatimento, "Cancelar abatimento"},
    {toRemessaConcederDesconto, "Conceder desconto"},
    {toRemessaCancelarDesconto, "Cancelar desconto"},
    {toRemessaAlterarVencimento, "Alterar vencimento"},
    {toRemessaProtestar, "Protestar o título"},
    {toRemessaCancelarInstrucaoProtesto, "Cancelar instrução de protesto"},
    {toRemessaDispensarJuros, "Dispensar juros"},
    {toRemessaAlterarNomeEnderecoSacado, "Alterar nome e endereço do sacado"},
    {toRemessaOutrasOcorrencias, "Outras ocorrências de remessa"},
    {toRetornoRegistroConfirmado, "Registro do título foi confirmado"},
    {toRetornoRegistroRecusado, "Registro do título foi recusado"},
    {toRetornoComandoRecusado, "Comando recusado"},
    {toRetornoLiquidado, "O título foi liquidado"},
    {toRetornoBaixado, "O título foi baixado"},
    {toRetornoRecebimentoInstrucaoBaixar, "Recebimento de instrução para baixar título"},
    {toRetornoBaixaOuLiquidacaoEstornada, "Baixa / liquidação estornada"},
    {toRetornoTituloEmSer, "Título em ser"},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, "Recebimento de instrução para conceder abatimento"},
    {toRetornoAbatimentoConcedido, "Abatimento concedido"},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, "Recebimento de instrução para cancelar abatimento"},
    {toRetornoAbatimentoCancelado, "Abatimento cancelado"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, "Recebimento de instrução para conceder desconto"},
    {toRetornoDescontoConcedido, "Desconto concedido"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, "Recebimento de instrução para cancelar desconto"},
    {toRetornoDescontoCancelado, "Desconto cancelado"},
    {toRetornoRecebimentoInstrucaoAlterarDados, "Recebimento de instrução para alterar dados"},
    {toRetornoDadosAlterados, "Dados alterados"},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, "Recebimento de instrução para alterar vencimento"},
    {toRetornoVencimentoAlterado, "Vencimento alterado"},
    {toRetornoRecebimentoInstrucaoProtestar, "Recebimento de instrução para protestar título"},
    {toRetornoProtestado, "Título protestado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "Recebimento de instrução para sustar protesto"},
    {toRetornoProtestoSustado, "Protesto sustado"},
    {toRetornoDebitoEmConta, "Debitado em conta"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, "Recebimento de instrução para alterar nome do sacado"},
    {toRetornoNomeSacadoAlterado, "Nome do sacado alterado"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "Recebimento instrução para alterar endereço do sacado"},
    {toRetornoEnderecoSacadoAlterado, "Endereço do sacado alterado"},
    {toRetornoEncaminhadoACartorio, "Título encaminhado para cartório"},
    {toRetornoRetiradoDeCartorio, "Título retirado do cartório"},
    {toRetornoRecebimentoInstrucaoDispensarJuros, "Recebimento de instrucão para dispensar juros"},
    {toRetornoJurosDispensados, "Juros dispensados"},
    {toRetornoManutencaoTituloVencido, "Manutenção de título vencido"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, "Recebimento de instrução para alterar tipo de cobrança"},
    {toRetornoTipoCobrancaAlterado, "Tipo de cobrança alterado"},
    {toRetornoDespesasProtesto, "Despesas com protesto"},
    {toRetornoDespesasSustacaoProtesto, "Despesas com sustação de protesto"},
    {toRetornoProtestoOuSustacaoEstornado, "Protesto ou sustação estornado"},
    {toRetornoDebitoTarifas, "Débito de tarifas"},
    {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
};

// Linear scan of the table; the first pair whose value matches wins.
QString TextoDaOcorrencia(TTipoOcorrencia ocorrencia) {
  for (const auto& [valor, texto] : kOcorrencias)
    if (valor == ocorrencia) return QString::fromUtf8(texto);
  return QStringLiteral("Outra ocorrência não identificada");
}

// Helpers shared by every line: Data turns a calendar date into the platform's date text, Valor
// prints two decimals with thousands grouping, and Preenchido treats a text made only of blanks as
// empty.
QString Data(const QDate& d) { return rtl::DateToStr(rtl::FromQDate(d)); }
QString Valor(rtl::Currency v) { return rtl::FormatFloat(QStringLiteral("#,##0.00"), v.ToDouble()); }
bool Preenchido(const QString& s) { return !rtl::Trim(s).isEmpty(); }

// Appends report lines to a caller's list, which must outlive it; each line is a label padded to a
// common width followed by its value. The Se variants drop a line whose value is unset: blank
// text, an invalid date, or an amount not above zero.
class Escritor {
 public:
  explicit Escritor(rtl::TStringList& linhas) : linhas_(linhas) {}

  void Linha(const QString& s) { linhas_.Add(s); }
  void Linha(const char* rotulo, const QString& valor) { linhas_.Add(QString::fromUtf8(rotulo) + valor); }
  void SeTexto(const char* rotulo, const QString& valor) {
    if (Preenchido(valor)) Linha(rotulo, valor);
  }
  void SeData(const char* rotulo, const QDate& d) {
    if (d.isValid()) Linha(rotulo, Data(d));
  }
  void SeValor(const char* rotulo, rtl::Currency v) {
    // Zero and negative amounts are both left out; use Linha for an amount that must always show.
    if (v > rtl::Currency()) Linha(rotulo, Valor(v));
  }

  // Prints one person: the name with its registration number, masked by its kind and left raw for
  // tiOutro, then the address and bank lines, each only when it has content. cedente is non-null
  // only for the payee, and only then can the payee code line appear.
  void Pessoa(const TcbPessoa& p, const TcbCedente* cedente) {
    switch (p.TipoInscricao) {
      case tiPessoaFisica:
        Linha(" Nome / CPF      : ",
              p.Nome + QStringLiteral(" / ") +
                  FormatarMascara(QStringLiteral("!###\\.###\\.###\\.###\\-##;0; "), p.NumeroCPFCGC));
        break;
      case tiPessoaJuridica:
        Linha(" Nome / CNPJ     : ",
              p.Nome + QStringLiteral(" / ") +
                  FormatarMascara(QStringLiteral("!##\\.###\\.###\\/####\\-##;0; "), p.NumeroCPFCGC));
        break;
      case tiOutro: Linha(" Nome / Inscrição: ", p.Nome + QStringLiteral(" / ") + p.NumeroCPFCGC); break;
    }
    const TcbEndereco& e = *p.Endereco;
    // The fields are joined only to test whether any one is non-blank; the line then prints every
    // field with its separators, blank or not.
    if (Preenchido(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado + e.CEP))
      Linha(" Endereço        : ", e.Rua + u' ' + e.Numero + u' ' + e.Complemento + QStringLiteral(" - ") + e.Bairro +
                                       QStringLiteral(" - ") + e.Cidade + QStringLiteral(" - ") + e.Estado +
                                       QStringLiteral(" - ") +
                                       FormatarMascara(QStringLiteral("#####\\-##;0; "), e.CEP));
    const TcbContaBancaria& conta = *p.ContaBancaria;
    // Keyed on the bank code alone: once a code is set, agency, account and digit print trimmed
    // even when empty.
    if (Preenchido(conta.Banco.Codigo()))
      Linha(" Banco/Ag./Conta : ", conta.Banco.Codigo() + u'-' + conta.Banco.Digito() + QStringLiteral(" - ") +
                                       conta.Banco.Nome() + QStringLiteral(" / ") + rtl::Trim(conta.CodigoAgencia) +
                                       QStringLiteral(" / ") + rtl::Trim(conta.NumeroConta) + u'-' +
                                       rtl::Trim(conta.DigitoConta));
    // Code and digit are tested together, so either one alone is enough to print the line.
    if (cedente && Preenchido(cedente->CodigoCedente + cedente->DigitoCodigoCedente))
      Linha(" Código cedente  : ", rtl::Trim(cedente->CodigoCedente) + u'-' + rtl::Trim(cedente->DigitoCodigoCedente));
  }

  // Occurrence, document amount and the payee and payer headings always print; every other field
  // prints only when set. The block ends with a blank line and a ruler of 80 dashes that separates
  // titles.
  void Titulo(const TcbTitulo& t) {
    Linha(QString());
    Linha("Tipo ocorrência  : ", TextoDaOcorrencia(t.TipoOcorrencia));
    SeTexto("Motivo rejeição  : ", t.MotivoRejeicaoComando);
    SeTexto("Seu número       : ", t.SeuNumero);
    // With ImprimirDigitoBoleto equal to 1 the number prints as number-digit, asking the payee's
    // bank rules for the digit; a bank whose rules do not give it makes this throw, ending the
    // whole report.
    if (Preenchido(t.NossoNumero))
      Linha("Nosso número     : ", t.Cedente->ContaBancaria->ImprimirDigitoBoleto == 1
                                       ? t.NossoNumero + u'-' + t.CalcularDigitoNossoNumero()
                                       : t.NossoNumero);
    SeTexto("Carteira         : ", t.Carteira);
    SeTexto("Número documento : ", t.NumeroDocumento);
    SeData("Data documento   : ", t.DataDocumento);
    SeData("Data vencimento  : ", t.DataVencimento);
    SeData("Data ocorrência  : ", t.DataOcorrencia);
    SeData("Data crédito     : ", t.DataCredito);
    Linha("Valor documento  : ", Valor(t.ValorDocumento));
    SeValor("Despesa cobrança : ", t.ValorDespesaCobranca);
    SeData("Abatimento até   : ", t.DataAbatimento);
    SeValor("Valor abatimento : ", t.ValorAbatimento);
    // A discount with a date prints as a deadline plus the amount under a per-day label; without a
    // date it prints as a plain amount. Interest below follows the same pattern.
    if (t.ValorDesconto > rtl::Currency()) {
      if (t.DataDesconto.isValid()) {
        Linha("Desconto até     : ", Data(t.DataDesconto));
        Linha("Vr. desconto/dia : ", Valor(t.ValorDesconto));
      } else {
        Linha("Valor desconto   : ", Valor(t.ValorDesconto));
      }
    }
    if (t.ValorMoraJuros > rtl::Currency()) {
      if (t.DataMoraJuros.isValid()) {
        Linha("Juros a partir de: ", Data(t.DataMoraJuros));
        Linha("Valor juros/dia  : ", Valor(t.ValorMoraJuros));
      } else {
        Linha("Valor mora/juros : ", Valor(t.ValorMoraJuros));
      }
    }
    SeValor("Outros acréscimos: ", t.ValorOutrosCreditos);
    SeValor("Valor IOF        : ", t.ValorIOF);
    // Only titles with a credit date get the net amount: document minus collection expense,
    // rebate, discount and other expenses, plus interest and other credits; IOF is not part of it.
    // For example 100.00 - 2.50 - 0 - 5.00 + 1.20 + 0 - 0 gives 93.70.
    if (t.DataCredito.isValid())
      Linha("Valor do crédito : ",
            Valor(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto + t.ValorMoraJuros +
                  t.ValorOutrosCreditos - t.ValorOutrasDespesas));
    SeData("Protestar em     : ", t.DataProtesto);
    SeData("Baixar em        : ", t.DataBaixa);
    Linha(QStringLiteral("CEDENTE"));
    // The payee is passed twice, as a person and as the payee, so its code line can print; the
    // payer gets null and never has one.
    Pessoa(*t.Cedente, &*t.Cedente);
    Linha(QStringLiteral("SACADO"));
    Pessoa(t.Sacado, nullptr);
    // Instructions are joined with CRLF into a single list entry, so a multi-line block counts as
    // one line of the list.
    const QString instrucoes = t.Instrucoes.Lines().join(QStringLiteral("\r\n"));
    if (Preenchido(instrucoes)) {
      Linha(QStringLiteral("<INSTRUÇÕES>     :"));
      Linha(instrucoes);
    }
    Linha(QString());
    Linha(QString(80, u'-'));
  }

 private:
  rtl::TStringList& linhas_;
};

// Both mappers fall through to Outro for the Outro enumerator and for any value outside the enum.
const char* TextoDoLayout(TLayoutArquivo layout) {
  switch (layout) {
    case laCNAB240: return "CNAB240";
    case laCNAB400: return "CNAB400";
    case laOutro: break;
  }
  return "Outro";
}

const char* TextoDoMovimento(TTipoMovimento movimento) {
  switch (movimento) {
    case tmRemessa: return "Remessa";
    case tmRetorno: return "Retorno";
    case tmRemessaTeste: return "Remessa - Teste";
    case tmRetornoTeste: return "Retorno - Teste";
    case tmOutro: break;
  }
  return "Outro";
}

}  // namespace

// Builds the report top to bottom: a header framed by lines of 80 equals signs with file name,
// number, date, layout and movement, then one Titulo block per title in list order. The caller
// receives the list by value.
rtl::TStringList TcbCobranca::GerarRelatorio() const {
  rtl::TStringList linhas;
  Escritor r(linhas);
  r.Linha(QString(80, u'='));
  r.Linha(QString());
  r.Linha("Nome do arquivo  : ", NomeArquivo);
  r.Linha("Número do arquivo: ", QString::number(NumeroArquivo));
  // A file date not set shows nothing rather than the zero day.
  r.Linha("Data do arquivo  : ",
          DataArquivo.isValid() ? rtl::DateTimeToStr(rtl::FromQDateTime(DataArquivo)) : QString());
  r.Linha("Layout do arquivo: ", QString::fromUtf8(TextoDoLayout(LayoutArquivo)));
  r.Linha("Tipo de movimento: ", QString::fromUtf8(TextoDoMovimento(TipoMovimento)));
  r.Linha(QString());
  r.Linha(QString(80, u'='));
  for (int i = 0; i < titulos_.Count(); ++i) r.Titulo(titulos_[i]);
  return linhas;
}

}  // namespace talvo::slip
