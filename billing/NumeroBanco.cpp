/*
 * Numbers a run of titles with the bank's slip numbers inside one transaction.
 * VinculaNumerosDoBanco takes the billing-type lock and reads the first title's billing type, bank
 * and last number. For each title it checks that no other title of that bank and type holds the
 * candidate number, then writes it. The last number is then raised and everything committed, or on
 * a clash everything is rolled back, and the message waits until the lock is gone.
 */
#include "billing/NumeroBanco.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "print/common/OwnQuery.h"

#include <algorithm>

namespace talvo::boleto {

namespace {

// A whole number as text, e.g. 1234 gives "1234".
QString Texto(double numero) { return QString::number(numero, 'f', 0); }

// The titles' billing type and bank, of the run's first title.
struct TCarteira {
  double Especie = 0;
  double Banco = 0;
  double Ultimo = 0;  // the billing type's last slip number
};

TCarteira CarteiraDoTitulo(double titulo) {
  // A null bank reads as -1, the same nvl Detentor compares with, so titles without a bank match
  // each other. A title not found gives zeros, so the run starts at the host's first number.
  auto q = ConsultaPropria({"select t.id_especie_cobranca, nvl(t.codigo_banco, -1) codigo_banco,",
                            "       nvl(e.numero_ultimo_boleto, 0) numero_ultimo_boleto",
                            "  from talvo_fin.titulo_receber t, talvo_fin.especie_cobranca e",
                            " where e.id_especie_cobranca(+) = t.id_especie_cobranca",
                            "   and t.sequencial_titulo_receber = :titulo"});
  q->ParamByName("titulo").SetAsFloat(titulo);
  q->Open();
  if (q->IsEmpty()) return {};
  return {.Especie = q->FieldByName("id_especie_cobranca").AsFloat(),
          .Banco = q->FieldByName("codigo_banco").AsFloat(),
          .Ultimo = q->FieldByName("numero_ultimo_boleto").AsFloat()};
}

// Another title of the same bank and billing type that holds the number; empty when none does.
QString Detentor(const TCarteira& carteira, double numero, double titulo) {
  // Leaves out the title itself, so a title that already holds the number is not refused.
  auto q = ConsultaPropria({"select sequencial_titulo_receber from talvo_fin.titulo_receber",
                            " where numero_titulo_banco = :numero", "   and id_especie_cobranca = :especie",
                            "   and nvl(codigo_banco, -1) = :banco", "   and sequencial_titulo_receber <> :titulo"});
  q->ParamByName("numero").SetAsFloat(numero);
  q->ParamByName("especie").SetAsFloat(carteira.Especie);
  q->ParamByName("banco").SetAsFloat(carteira.Banco);
  q->ParamByName("titulo").SetAsFloat(titulo);
  q->Open();
  return q->IsEmpty() ? QString() : Texto(q->FieldByName("sequencial_titulo_receber").AsFloat());
}

void EscreveNumero(double titulo, double numero) {
  auto q = ConsultaPropria({"update talvo_fin.titulo_receber set numero_titulo_banco = :numero",
                            " where sequencial_titulo_receber = :titulo"});
  q->ParamByName("numero").SetAsFloat(numero);
  q->ParamByName("titulo").SetAsFloat(titulo);
  q->ExecSQL();
}

void ElevaUltimo(const TCarteira& carteira, double numero) {
  auto q = ConsultaPropria({"update talvo_fin.especie_cobranca",
                            "   set numero_ultimo_boleto = greatest(nvl(numero_ultimo_boleto, 0), :numero)",
                            " where id_especie_cobranca = :especie"});
  q->ParamByName("numero").SetAsFloat(numero);
  q->ParamByName("especie").SetAsFloat(carteira.Especie);
  q->ExecSQL();
}

}  // namespace

void TravaEspeciesCobranca() {
  ConsultaPropria({"Begin ", "lock table talvo_fin.especie_cobranca in exclusive mode; ", "End; "})->ExecSQL();
}

// An empty run returns the first number unchanged, without opening a transaction.
double VinculaNumerosDoBanco(const std::vector<double>& titulos, double primeiro) {
  if (titulos.empty()) return primeiro;
  db::TDatabase& base = BaseCompartilhada();
  base.StartTransaction();
  QString recusa;
  try {
    TravaEspeciesCobranca();
    const TCarteira carteira = CarteiraDoTitulo(titulos.front());
    // E.g. a first number of 100 from the host and a last number of 149: the run starts at 150,
    // three titles get 150, 151 and 152, and the last number becomes 152.
    primeiro = std::max(primeiro, carteira.Ultimo + 1);
    // Stops at the first clash; the numbers already written are undone by the rollback below.
    for (std::size_t i = 0; i < titulos.size() && recusa.isEmpty(); ++i) {
      const double numero = primeiro + double(i);
      const QString detentor = Detentor(carteira, numero, titulos[i]);
      if (!detentor.isEmpty())
        recusa = QStringLiteral("O número %1 do banco já pertence ao título %2: nenhum boleto foi numerado.")
                     .arg(Texto(numero), detentor);
      else
        EscreveNumero(titulos[i], numero);
    }
    if (recusa.isEmpty()) {
      ElevaUltimo(carteira, primeiro + double(titulos.size() - 1));
      base.Commit();
    } else {
      base.Rollback();
    }
  } catch (...) {
    // Any error rolls back what was written and passes the error on.
    if (base.InTransaction()) base.Rollback();
    throw;
  }
  // The lock is released before the message waits for the user.
  if (!recusa.isEmpty()) {
    ui::MessageDlg(recusa, ui::mtError, ui::mbOK);
    // Stops the caller's printing after the message.
    rtl::Abort();
  }
  return primeiro;
}

}  // namespace talvo::boleto
