/*
 * Builds one engine title from a receivable title found by its key. A single query joins the title
 * to its customer, its outgoing invoice, that invoice's company, the billing type's note and the
 * company's collection account at the title's bank. ReadSlipTitle checks the row, fills the
 * title's own fields and hands the same positioned query to the payer and payee readers. The small
 * readers trim texts, keep only the digits of document numbers and postal codes, and convert dates
 * and money to the engine's types.
 */
#include "host/SlipTitles.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

namespace host {

namespace {

using namespace talvo::slip;

// The inner joins leave out a title with no relation to an outgoing invoice, so such a title reads
// as absent. The outer join keeps the row when the company has no account at the title's bank and
// leaves BANCO_CONTA null. A title related to several invoices gives several rows, of which only
// the first is read.
const char* const kTitleSql =
    R"(SELECT t.NUMERO_TITULO, t.NUMERO_TITULO_BANCO, t.DATA_EMISSAO, t.DATA_VENCIMENTO, t.VALOR,
       t.DESCONTO, t.DATA_DESCONTO, t.ABATIMENTO, t.MORA_DIARIA, t.CODIGO_BANCO, t.SEQUENCIAL_TITULO_RECEBER,
       c.RAZAO_SOCIAL SACADO, c.TIPO_PESSOA, c.CGC, c.ENDERECO, c.NUMERO, c.BAIRRO, c.CIDADE, c.CEP, c.UF,
       e.CODIGO_EMPRESA, e.RAZAO_SOCIAL CEDENTE, e.CNPJ, e.ENDERECO ENDERECO_EMPRESA, e.CIDADE CIDADE_EMPRESA,
       e.UF UF_EMPRESA, ec.OBSERVACAO,
       cc.CODIGO_BANCO BANCO_CONTA, cc.AGENCIA, cc.DIGITO_AGENCIA, cc.CONTA, cc.DIGITO_CONTA, cc.CARTEIRA,
       cc.CODIGO_CEDENTE, cc.DIGITO_CEDENTE, cc.CONVENIO, cc.COBRANCA_REGISTRADA, cc.IMPRIME_DIGITO,
       cc.IMPRIME_COMPROVANTE_ENTREGA, cc.IMPRIME_FICHA_REGISTRO
  FROM TALVO_FIN.TITULO_RECEBER t
  JOIN TALVO_FIN.CLIENTE c ON c.CODIGO_CLIENTE = t.CODIGO_CLIENTE
  JOIN TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER r ON r.SEQUENCIAL_TITULO_RECEBER = t.SEQUENCIAL_TITULO_RECEBER
  JOIN TALVO_MAT.NOTA_SAIDA n ON n.SEQUENCIAL_NOTA_SAIDA = r.SEQUENCIAL_NOTA_SAIDA
  JOIN TALVO_FIS.EMPRESA e ON e.CODIGO_EMPRESA = n.CODIGO_EMPRESA
  LEFT JOIN TALVO_FIN.ESPECIE_COBRANCA ec ON ec.ID_ESPECIE_COBRANCA = t.ID_ESPECIE_COBRANCA
  LEFT JOIN TALVO_FIN.CONTA_COBRANCA cc ON cc.CODIGO_EMPRESA = n.CODIGO_EMPRESA AND cc.CODIGO_BANCO = t.CODIGO_BANCO
 WHERE t.SEQUENCIAL_TITULO_RECEBER = :TITULO)";

QString Text(db::TQuery& q, const char* field) { return q.FieldByName(QString::fromUtf8(field)).AsString().trimmed(); }

// A null field gives a default QDate, which is invalid; otherwise the stored date is split and
// rebuilt, dropping any time of day.
QDate Date(db::TQuery& q, const char* field) {
  db::TField& f = q.FieldByName(QString::fromUtf8(field));
  if (f.IsNull()) return {};
  int y = 0, m = 0, d = 0;
  rtl::DecodeDate(f.AsDateTime(), y, m, d);
  return QDate(y, m, d);
}

rtl::Currency Money(db::TQuery& q, const char* field) {
  return rtl::Currency::FromDouble(q.FieldByName(QString::fromUtf8(field)).AsFloat());
}

// Keeps only digit characters, so "12.345-6" becomes "123456" and a text without digits becomes
// empty.
QString Digits(const QString& text) {
  QString digits;
  for (QChar c : text)
    if (c.isDigit()) digits += c;
  return digits;
}

// An integer stored as a number, without the decimals a float would print.
QString Whole(db::TQuery& q, const char* field) {
  db::TField& f = q.FieldByName(QString::fromUtf8(field));
  // The float is cut to an integer before printing: a stored 237 reads as "237", not "237.0", and
  // 12.9 would read as "12". A null field gives empty text.
  return f.IsNull() ? QString() : QString::number(qint64(f.AsFloat()));
}

void ReadPayer(db::TQuery& q, TcbPessoa& sacado) {
  sacado.Nome = Text(q, "SACADO");
  const QString kind = Text(q, "TIPO_PESSOA");
  // Only "J" and "F" are recognised; any other value, an empty one included, gives tiOutro.
  sacado.TipoInscricao = kind == u"J" ? tiPessoaJuridica : kind == u"F" ? tiPessoaFisica : tiOutro;
  // For tiOutro the number is kept as stored (trimmed), since no digit format is known for it; the
  // two known kinds keep digits only.
  sacado.NumeroCPFCGC = sacado.TipoInscricao == tiOutro ? Text(q, "CGC") : Digits(Text(q, "CGC"));
  TcbEndereco& e = *sacado.Endereco;
  e.Rua = Text(q, "ENDERECO");
  e.Numero = Text(q, "NUMERO");
  e.Bairro = Text(q, "BAIRRO");
  e.Cidade = Text(q, "CIDADE");
  e.Estado = Text(q, "UF");
  e.CEP = Digits(Text(q, "CEP"));
}

void ReadPayee(db::TQuery& q, TcbCedente& cedente) {
  cedente.Nome = cedente.RazaoSocial = Text(q, "CEDENTE");
  cedente.TipoInscricao = tiPessoaJuridica;
  cedente.NumeroCPFCGC = Digits(Text(q, "CNPJ"));
  cedente.Endereco->Rua = Text(q, "ENDERECO_EMPRESA");
  cedente.Endereco->Cidade = Text(q, "CIDADE_EMPRESA");
  cedente.Endereco->Estado = Text(q, "UF_EMPRESA");
  cedente.CodigoCedente = Text(q, "CODIGO_CEDENTE");
  cedente.DigitoCodigoCedente = Text(q, "DIGITO_CEDENTE");
  cedente.CodigoConvenio = Text(q, "CONVENIO");
  TcbContaBancaria& conta = *cedente.ContaBancaria;
  // The account's bank comes from the collection account row as whole-number text, so a stored 1
  // gives "1" and not "1.0".
  conta.Banco.SetCodigo(Whole(q, "BANCO_CONTA"));
  conta.CodigoAgencia = Text(q, "AGENCIA");
  conta.DigitoAgencia = Text(q, "DIGITO_AGENCIA");
  conta.NumeroConta = Text(q, "CONTA");
  conta.DigitoConta = Text(q, "DIGITO_CONTA");
  conta.ImprimirDigitoBoleto = q.FieldByName(QStringLiteral("IMPRIME_DIGITO")).AsInteger();
}

}  // namespace

std::unique_ptr<TcbTitulo> ReadSlipTitle(HostDatabase& database, qint64 key) {
  db::TQuery q;
  q.SetDatabaseName(database.Name());
  q.SQL().SetText(QString::fromUtf8(kTitleSql));
  q.ParamByName(QStringLiteral("TITULO")).SetAsFloat(double(key));
  q.Open();
  if (q.Eof())
    throw rtl::Exception(QStringLiteral("slip: there is no receivable title %1 of an outgoing invoice").arg(key));
  // A null BANCO_CONTA means the outer join found no collection account; the message shows the
  // title's bank, or "(none)" when the title names no bank, and the company's code.
  if (q.FieldByName(QStringLiteral("BANCO_CONTA")).IsNull())
    throw rtl::Exception(
        QStringLiteral("slip: title %1 is for bank %2, where company %3 has no collection account")
            .arg(key)
            .arg(Whole(q, "CODIGO_BANCO").isEmpty() ? QStringLiteral("(none)") : Whole(q, "CODIGO_BANCO"),
                 Whole(q, "CODIGO_EMPRESA")));

  auto t = std::make_unique<TcbTitulo>();
  t->NumeroDocumento = Text(q, "NUMERO_TITULO");
  t->NossoNumero = Whole(q, "NUMERO_TITULO_BANCO");
  t->Carteira = Text(q, "CARTEIRA");
  // The instalment is the text after the last "-" of the document number: "1234-2" gives "2", and
  // a number without "-" gives itself whole.
  t->Parcela = t->NumeroDocumento.section(u'-', -1);
  t->EspecieDocumento = edDuplicataMercantil;
  t->DataDocumento = Date(q, "DATA_EMISSAO");
  t->DataVencimento = Date(q, "DATA_VENCIMENTO");
  // The processing date is the day of the read, so the same title read on another day differs
  // here. An invalid due date leaves the Julian date unset; day 32 of a year ending in 4 gives
  // "0324".
  t->DataProcessamento = QDate::currentDate();
  // The Julian date of the due date (day of the year, last digit of the year), as bank 399 reads it.
  if (t->DataVencimento.isValid())
    t->DataJuliana = QStringLiteral("%1%2")
                         .arg(t->DataVencimento.dayOfYear(), 3, 10, QChar(u'0'))
                         .arg(t->DataVencimento.year() % 10);
  t->ValorDocumento = Money(q, "VALOR");
  t->ValorDesconto = Money(q, "DESCONTO");
  t->DataDesconto = Date(q, "DATA_DESCONTO");
  t->ValorAbatimento = Money(q, "ABATIMENTO");
  t->ValorMoraJuros = Money(q, "MORA_DIARIA");
  t->GeraObsevacaoPadraoVariaveis = 1;
  const QString note = Text(q, "OBSERVACAO");
  // A blank note adds no instruction.
  if (!note.isEmpty()) t->Instrucoes.Add(note);
  t->CobrancaRegistrada = q.FieldByName(QStringLiteral("COBRANCA_REGISTRADA")).AsInteger();
  // Only a stored 1 prints the delivery receipt; any other value prints none, and the same holds
  // for the registration form below.
  t->ImprimeComprovanteEntrega =
      q.FieldByName(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA")).AsInteger() == 1 ? aSim : aNao;
  t->ImprimeFichaRegistro = q.FieldByName(QStringLiteral("IMPRIME_FICHA_REGISTRO")).AsInteger() == 1 ? tSim : tNao;
  ReadPayer(q, t->Sacado);
  ReadPayee(q, *t->Cedente);
  return t;
}

}  // namespace host
