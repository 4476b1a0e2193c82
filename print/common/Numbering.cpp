/*
 * Assigns and checks the fiscal numbers of documents under an exclusive lock on the company
 * sequence table. The lock is taken inside a transaction, so concurrent workstations see one
 * another's bindings. A number is valid when it is whole and lies between 1 and MaiorNumeroFiscal.
 * A number that another document of the company holds, according to the holder query, is refused.
 * Refusals show a message and then abort silently. NumeroNaImpressao and GravaConferida show
 * theirs only after their transaction has ended.
 */
#include "print/common/Numbering.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "print/common/OwnQuery.h"

#include <cmath>

namespace talvo {

namespace {

// 12.0 passes; 0, 12.5 and anything above MaiorNumeroFiscal fail.
bool NumeroValido(double numero) { return numero >= 1 && numero <= MaiorNumeroFiscal && std::floor(numero) == numero; }

[[noreturn]] void Recusa(const QString& mensagem) { RecusaNumeracao(mensagem); }

// The outgoing and standalone invoices and the returns, which are numbered from one sequence.
const QStringList& DetentoresDaSequencia() {
  // Both branches return the table name and the key, so a caller can tell the document's own row
  // from another's. A return's company is taken from its inbound invoice.
  static const QStringList sql{
      QStringLiteral("SELECT 'TALVO_MAT.NOTA_SAIDA' documento, sequencial_nota_saida chave "),
      QStringLiteral("  FROM talvo_mat.nota_saida "),
      QStringLiteral(" WHERE codigo_empresa = :empresa AND nota_saida = :nota "),
      QStringLiteral("UNION ALL "),
      QStringLiteral("SELECT 'TALVO_VEN.DEVOLUCAO_CLIENTE' documento, dc.id_devolucao_cliente chave "),
      QStringLiteral("  FROM talvo_ven.devolucao_cliente dc, talvo_mat.nota_entrada ne "),
      QStringLiteral(" WHERE ne.sequencial_nota_entrada = dc.sequencial_nota_entrada "),
      QStringLiteral("   AND ne.codigo_empresa = :empresa AND dc.numero_nota_entrada = :nota "),
  };
  return sql;
}

QString Texto(double numero) { return QString::number(numero, 'f', 0); }

// The key of another document of the company that holds the number; empty when none does.
QString Detentor(const TDocumentoNumerado& documento, double chave, int empresa, double numero) {
  // A document may bring its own holder query. That query must bind :empresa and :nota and return
  // the columns documento and chave.
  auto q = ConsultaPropria(documento.Detentores.isEmpty() ? DetentoresDaSequencia() : documento.Detentores);
  q->ParamByName(QStringLiteral("empresa")).SetAsFloat(empresa);
  q->ParamByName(QStringLiteral("nota")).SetAsFloat(numero);
  q->Open();
  // The document's own row (same table name ignoring case, and same key) is skipped. The first
  // other row is the holder.
  for (; !q->Eof(); q->Next()) {
    const bool proprio =
        q->FieldByName(QStringLiteral("documento")).AsString().compare(documento.Tabela, Qt::CaseInsensitive) == 0 &&
        q->FieldByName(QStringLiteral("chave")).AsFloat() == chave;
    // The key is formatted without decimals, so 4512.0 becomes "4512".
    if (!proprio) return Texto(q->FieldByName(QStringLiteral("chave")).AsFloat());
  }
  return {};
}

QString TextoDetida(double numero, const QString& detentor, int empresa) {
  return QStringLiteral("O número %1 já pertence à nota %2 da empresa %3: nenhum número foi emitido.")
      .arg(Texto(numero), detentor)
      .arg(empresa);
}

[[noreturn]] void RecusaDetida(double numero, const QString& detentor, int empresa) {
  Recusa(TextoDetida(numero, detentor, empresa));
}

QString TextoInvalido(double numero) { return QStringLiteral("Número de nota fiscal inválido: %1").arg(numero); }

}  // namespace

const TDocumentoNumerado& NotaSaidaNumerada() {
  static const TDocumentoNumerado nota{"TALVO_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA", "SITUACAO"};
  return nota;
}

// Message first, then rtl::Abort to unwind the operation silently.
void RecusaNumeracao(const QString& mensagem) {
  ui::MessageDlg(mensagem, ui::mtError, ui::mbOK);
  rtl::Abort();
}

void ExigeNumeroValido(double numero) {
  if (!NumeroValido(numero)) Recusa(TextoInvalido(numero));
}

// The lock lasts until the enclosing transaction ends. This serialises every path here that takes
// it.
void TravaSequencia() {
  ConsultaPropria({QStringLiteral("Begin "),
                   QStringLiteral("lock table talvo_mat.nota_saida_sequencia in exclusive mode; "),
                   QStringLiteral("End; ")})
      ->ExecSQL();
}

// Runs under the sequence lock and returns the refusal text, or empty to let the write go on. A
// row that no longer exists passes, and so does a document given no number, after the validity
// check; nothing is written for either. A given number is validated, checked against holders and
// written onto the row here.
QString RecusaAntesDeMarcar(const TDocumentoMarcado& marcado) {
  const TDocumentoNumerado& documento = marcado.Documento;
  TravaSequencia();
  auto q = ConsultaPropria({QStringLiteral("select %1 empresa, %2 numero").arg(documento.Empresa, documento.Numero),
                            QStringLiteral("  from %1").arg(documento.Tabela),
                            QStringLiteral(" where %1 = :chave").arg(documento.Chave)});
  q->ParamByName(QStringLiteral("chave")).SetAsFloat(marcado.Chave);
  q->Open();
  if (q->IsEmpty()) return {};  // gone: the write marks nothing
  if (marcado.Informado && !NumeroValido(marcado.Numero)) return TextoInvalido(marcado.Numero);
  const double seu = marcado.Informado ? marcado.Numero : q->FieldByName(QStringLiteral("numero")).AsFloat();
  if (!NumeroValido(marcado.Numero) || !NumeroValido(seu))
    return QStringLiteral("A nota %1 não possui número válido: nenhum documento foi marcado como impresso.")
        .arg(Texto(marcado.Chave));
  if (!marcado.Informado) return {};
  const int empresa = q->FieldByName(QStringLiteral("empresa")).AsInteger();
  // The check runs under the lock, so no other workstation can bind this number between the check
  // and the update below.
  const QString detentor = Detentor(documento, marcado.Chave, empresa, marcado.Numero);
  if (!detentor.isEmpty()) return TextoDetida(marcado.Numero, detentor, empresa);
  auto escreve = ConsultaPropria({QStringLiteral("update %1").arg(documento.Tabela),
                                  QStringLiteral("   set %1 = :nota").arg(documento.Numero),
                                  QStringLiteral(" where %1 = :chave").arg(documento.Chave)});
  escreve->ParamByName(QStringLiteral("nota")).SetAsFloat(marcado.Numero);
  escreve->ParamByName(QStringLiteral("chave")).SetAsFloat(marcado.Chave);
  escreve->ExecSQL();
  return {};
}

double AposSalto(double numero, TSaltoNumero salto) {
  // Applies only with SeisZeros. 1000000 becomes 1000001 and 3000000 becomes 3000001; 1500000 and
  // any number up to 999999 stay as they are.
  if (salto == TSaltoNumero::SeisZeros && numero > 999999 && std::fmod(numero, 1000000) == 0) return numero + 1;
  return numero;
}

void GravaConferida(const TDocumentoMarcado& marcado, const std::function<void()>& grava) {
  // If the caller already had a transaction open, the caller receives the refusal through the
  // rethrow. Otherwise this routine shows the message once EmUmaTransacao has unwound.
  const bool dentro = BaseCompartilhada().InTransaction();
  try {
    EmUmaTransacao([&] {
      const QString recusa = RecusaAntesDeMarcar(marcado);
      // Throwing out of the block, rather than returning, keeps grava from running after a
      // refusal.
      if (!recusa.isEmpty()) throw TRecusaAoMarcar{recusa};
      if (grava) grava();
    });
  } catch (const TRecusaAoMarcar& recusa) {
    if (dentro) throw;
    // The lock is released before the message waits for the user.
    RecusaNumeracao(recusa.Mensagem);
  }
}

// Rereads the row under the sequence lock and writes only if the row still exists and vale accepts
// it. A row that is gone or changed writes nothing and raises nothing. The estado query must bind
// :chave.
void EscreveSeAindaVale(const QStringList& estado, double chave, const std::function<bool(db::TQuery&)>& vale,
                        const std::function<void()>& escreve) {
  EmUmaTransacao([&] {
    TravaSequencia();
    auto linha = ConsultaPropria(estado);
    linha->ParamByName(QStringLiteral("chave")).SetAsFloat(chave);
    linha->Open();
    if (!linha->IsEmpty() && vale(*linha)) escreve();
  });
}

// The write runs only while the row's situation column reads anything but "I".
void EscreveSeNaoImpressa(const TDocumentoNumerado& documento, double chave, const std::function<void()>& escreve) {
  EscreveSeAindaVale(
      {QStringLiteral("select %1 situacao from %2").arg(documento.Situacao, documento.Tabela),
       QStringLiteral(" where %1 = :chave").arg(documento.Chave)},
      chave,
      [](db::TQuery& linha) { return linha.FieldByName(QStringLiteral("situacao")).AsString() != QLatin1String("I"); },
      escreve);
}

// Picks the document's number under the lock. It keeps the number of a document whose situation is
// "I". It also keeps a number bound earlier below the sequence and held by no other document.
// Otherwise it takes the next number of the sequence, after the six-zero skip. With reserva, a
// newly chosen number is bound to the row, the company sequence is raised to it and vinculo runs,
// all in one commit. In every other case the transaction rolls back.
TNumeroImpressao NumeroNaImpressao(const TDocumentoNumerado& documento, double chave, int empresa, bool reserva,
                                   const TVinculo& vinculo, TSaltoNumero salto) {
  db::TDatabase& base = BaseCompartilhada();
  base.StartTransaction();
  TNumeroImpressao numero;
  bool semSequencia = false;
  bool proprio = false;
  QString detentor;
  try {
    TravaSequencia();

    // Another workstation may have printed or numbered the document since its header was read.
    auto estado = ConsultaPropria(
        {QStringLiteral("select %1 situacao, %2 numero").arg(documento.Situacao, documento.Numero),
         QStringLiteral("  from %1").arg(documento.Tabela), QStringLiteral(" where %1 = :chave").arg(documento.Chave)});
    estado->ParamByName(QStringLiteral("chave")).SetAsFloat(chave);
    estado->Open();
    // A missing row reads as number 0. That is never valid, so the next number of the sequence is
    // used instead.
    const double seu = estado->IsEmpty() ? 0 : estado->FieldByName(QStringLiteral("numero")).AsFloat();
    auto proxima = ConsultaPropria(!documento.Proxima.isEmpty()
                                       ? documento.Proxima
                                       : QStringList{QStringLiteral("Select Max(sequencia_nota) + 1 proxima_nota "),
                                                     QStringLiteral("  from talvo_mat.nota_saida_sequencia "),
                                                     QStringLiteral(" where codigo_empresa = :empresa ")});
    proxima->ParamByName(QStringLiteral("empresa")).SetAsFloat(empresa);
    proxima->Open();
    // Max over no rows is NULL: the company has no sequence. This is remembered, and the refusal
    // comes once the lock is released.
    semSequencia = proxima->FieldByName(QStringLiteral("proxima_nota")).IsNull();
    const double seguinte = semSequencia ? 0 : proxima->FieldByName(QStringLiteral("proxima_nota")).AsFloat();
    if (!estado->IsEmpty() && estado->FieldByName(QStringLiteral("situacao")).AsString() == QLatin1String("I")) {
      // A document in situation "I" keeps its stored number, and a missing sequence is no reason
      // to refuse it.
      numero = {seu, true};
      proprio = true;
      semSequencia = false;
    } else if (NumeroValido(seu) && seu < seguinte && Detentor(documento, chave, empresa, seu).isEmpty()) {
      // Bound by an earlier print that did not come out (a bound number never stands above the
      // company's sequence): the document keeps it. A number above it is provisional, and one that
      // another document holds was never this one's.
      numero.Numero = seu;
      proprio = true;
    } else {
      numero.Numero = AposSalto(seguinte, salto);
    }

    // Only a newly chosen number is checked against holders here. A kept number was either checked
    // in the branch above or belongs to a document in situation "I".
    if (reserva && !proprio && NumeroValido(numero.Numero))
      detentor = Detentor(documento, chave, empresa, numero.Numero);

    // Without a sequence, with a number held elsewhere or one that must not be written, nothing is bound.
    if (reserva && !proprio && NumeroValido(numero.Numero) && detentor.isEmpty()) {
      auto escreve = ConsultaPropria({QStringLiteral("update %1").arg(documento.Tabela),
                                      QStringLiteral("   set %1 = :nota").arg(documento.Numero),
                                      QStringLiteral(" where %1 = :chave").arg(documento.Chave)});
      escreve->ParamByName(QStringLiteral("nota")).SetAsFloat(numero.Numero);
      escreve->ParamByName(QStringLiteral("chave")).SetAsFloat(chave);
      escreve->ExecSQL();
      // greatest keeps the sequence from going down when a higher number is already recorded.
      auto sequencia = ConsultaPropria({QStringLiteral("update talvo_mat.nota_saida_sequencia "),
                                        QStringLiteral("   set sequencia_nota = greatest(sequencia_nota, :nota) "),
                                        QStringLiteral(" where codigo_empresa = :empresa ")});
      sequencia->ParamByName(QStringLiteral("nota")).SetAsFloat(numero.Numero);
      sequencia->ParamByName(QStringLiteral("empresa")).SetAsFloat(empresa);
      sequencia->ExecSQL();
      // Last: a block of the host's that commits ends the transaction with everything above in it.
      if (vinculo) vinculo(numero.Numero);
      base.Commit();
    } else {
      // Nothing to bind: rolling back ends the transaction and releases the lock.
      base.Rollback();
    }
  } catch (...) {
    // Rolls back only while the transaction is still open. A vinculo that already committed leaves
    // nothing to undo here.
    if (base.InTransaction()) base.Rollback();
    throw;
  }
  // The lock is released before the message waits for the user.
  if (semSequencia) Recusa(documento.SemSequencia.arg(empresa));
  if (!detentor.isEmpty()) RecusaDetida(numero.Numero, detentor, empresa);
  if (!numero.Proprio) ExigeNumeroValido(numero.Numero);
  return numero;
}

// Checks a number given for the document without taking the lock. A document row that no longer
// exists is not checked against holders.
void ExigeNumeroInformado(const TDocumentoNumerado& documento, double chave, double numero) {
  ExigeNumeroValido(numero);
  auto q = ConsultaPropria({QStringLiteral("select %1 empresa from %2").arg(documento.Empresa, documento.Tabela),
                            QStringLiteral(" where %1 = :chave").arg(documento.Chave)});
  q->ParamByName(QStringLiteral("chave")).SetAsFloat(chave);
  q->Open();
  if (q->IsEmpty()) return;
  const int empresa = q->FieldByName(QStringLiteral("empresa")).AsInteger();
  const QString detentor = Detentor(documento, chave, empresa, numero);
  if (!detentor.isEmpty()) RecusaDetida(numero, detentor, empresa);
}

}  // namespace talvo
