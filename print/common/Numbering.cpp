#include "print/common/Numbering.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "print/common/OwnQuery.h"

#include <cmath>


namespace talvo {

namespace {

[[noreturn]] void Recusa(const QString& mensagem) {
  ui::MessageDlg(mensagem, ui::mtError, ui::mbOK);
  rtl::Abort();
}

}  // namespace

const TDocumentoNumerado& NotaSaidaNumerada() {
  static const TDocumentoNumerado nota{"TALVO_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA",
                                       "SITUACAO"};
  return nota;
}

void ExigeNumeroValido(double numero) {
  if (!(numero >= 1))
    Recusa(QStringLiteral("Número de nota fiscal inválido: %1").arg(numero));
}

double AposSalto(double numero, TSaltoNumero salto) {
  if (salto == TSaltoNumero::SeisZeros && numero > 999999 && std::fmod(numero, 1000000) == 0) return numero + 1;
  return numero;
}

TNumeroImpressao NumeroNaImpressao(const TDocumentoNumerado& documento, double chave, int empresa,
                                   bool reserva, const TVinculo& vinculo, TSaltoNumero salto) {
  db::TDatabase& base = BaseCompartilhada();
  base.StartTransaction();
  TNumeroImpressao numero;
  bool semSequencia = false;
  bool proprio = false;
  QString detentor;
  try {
    ConsultaPropria({QStringLiteral("Begin "),
                     QStringLiteral("lock table talvo_mat.nota_saida_sequencia in exclusive mode; "),
                     QStringLiteral("End; ")})
        ->ExecSQL();

    // Another workstation may have printed or numbered the document since its header was read.
    auto estado = ConsultaPropria({QStringLiteral("select %1 situacao, %2 numero").arg(documento.Situacao, documento.Numero),
                            QStringLiteral("  from %1").arg(documento.Tabela),
                            QStringLiteral(" where %1 = :chave").arg(documento.Chave)});
    estado->ParamByName(QStringLiteral("chave")).SetAsFloat(chave);
    estado->Open();
    const double seu = estado->IsEmpty() ? 0 : estado->FieldByName(QStringLiteral("numero")).AsFloat();
    auto proxima = ConsultaPropria(!documento.Proxima.isEmpty()
                                       ? documento.Proxima
                                       : QStringList{QStringLiteral("Select Max(sequencia_nota) + 1 proxima_nota "),
                                                     QStringLiteral("  from talvo_mat.nota_saida_sequencia "),
                                                     QStringLiteral(" where codigo_empresa = :empresa ")});
    proxima->ParamByName(QStringLiteral("empresa")).SetAsFloat(empresa);
    proxima->Open();
    semSequencia = proxima->FieldByName(QStringLiteral("proxima_nota")).IsNull();
    const double seguinte = semSequencia ? 0 : proxima->FieldByName(QStringLiteral("proxima_nota")).AsFloat();
    if (!estado->IsEmpty() && estado->FieldByName(QStringLiteral("situacao")).AsString() == QLatin1String("I")) {
      numero = {seu, true};
      proprio = true;
      semSequencia = false;
    } else if (seu >= 1 && seu < seguinte) {
      // Bound by an earlier print that did not come out (a bound number never stands above the
      // company's sequence): the document keeps it. A number above it is provisional.
      numero.Numero = seu;
      proprio = true;
    } else {
      numero.Numero = AposSalto(seguinte, salto);
    }

    if (reserva && !proprio && numero.Numero >= 1) {
      auto outro = ConsultaPropria({QStringLiteral("select %1 chave from %2").arg(documento.Chave, documento.Tabela),
                                    QStringLiteral(" where %1 = :empresa and %2 = :nota and %3 <> :chave")
                                        .arg(documento.Empresa, documento.Numero, documento.Chave)});
      outro->ParamByName(QStringLiteral("empresa")).SetAsFloat(empresa);
      outro->ParamByName(QStringLiteral("nota")).SetAsFloat(numero.Numero);
      outro->ParamByName(QStringLiteral("chave")).SetAsFloat(chave);
      outro->Open();
      if (!outro->IsEmpty()) detentor = outro->FieldByName(QStringLiteral("chave")).AsString();
    }

    // Without a sequence, with a number held elsewhere or one that must not be written, nothing is bound.
    if (reserva && !proprio && numero.Numero >= 1 && detentor.isEmpty()) {
      auto escreve = ConsultaPropria({QStringLiteral("update %1").arg(documento.Tabela),
                                      QStringLiteral("   set %1 = :nota").arg(documento.Numero),
                                      QStringLiteral(" where %1 = :chave").arg(documento.Chave)});
      escreve->ParamByName(QStringLiteral("nota")).SetAsFloat(numero.Numero);
      escreve->ParamByName(QStringLiteral("chave")).SetAsFloat(chave);
      escreve->ExecSQL();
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
      base.Rollback();
    }
  } catch (...) {
    if (base.InTransaction()) base.Rollback();
    throw;
  }
  // The lock is released before the message waits for the user.
  if (semSequencia)
    Recusa(QStringLiteral("A empresa %1 não possui sequência de notas fiscais cadastrada!").arg(empresa));
  if (!detentor.isEmpty())
    Recusa(QStringLiteral("O número %1 já pertence à nota %2 da empresa %3: nenhum número foi emitido.")
               .arg(numero.Numero, 0, 'f', 0)
               .arg(detentor)
               .arg(empresa));
  if (!numero.Proprio) ExigeNumeroValido(numero.Numero);
  return numero;
}

}  // namespace talvo
