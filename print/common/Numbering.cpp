#include "print/common/Numbering.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "print/common/OwnQuery.h"


namespace talvo {

namespace {

const QString BaseDados = QStringLiteral("Data_Base");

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

TNumeroImpressao NumeroNaImpressao(const TDocumentoNumerado& documento, double chave, int empresa,
                                   bool reserva) {
  db::TDatabase* encontrada = db::FindDatabase(BaseDados);
  if (!encontrada) throw rtl::Exception(QStringLiteral("Banco de dados \"%1\" não encontrado.").arg(BaseDados));
  db::TDatabase& base = *encontrada;
  base.StartTransaction();
  TNumeroImpressao numero;
  bool semSequencia = false;
  try {
    ConsultaPropria({"Begin ", "lock table talvo_mat.nota_saida_sequencia in exclusive mode; ", "End; "})->ExecSQL();

    // Another workstation may have printed the document since its header was read.
    auto estado = ConsultaPropria({QStringLiteral("select %1 situacao, %2 numero").arg(documento.Situacao, documento.Numero),
                            QStringLiteral("  from %1").arg(documento.Tabela),
                            QStringLiteral(" where %1 = :chave").arg(documento.Chave)});
    estado->ParamByName("chave").SetAsFloat(chave);
    estado->Open();
    if (!estado->IsEmpty() && estado->FieldByName("situacao").AsString() == QLatin1String("I")) {
      numero = {estado->FieldByName("numero").AsFloat(), true};
    } else {
      auto proxima = ConsultaPropria({"Select Max(sequencia_nota) + 1 proxima_nota ",
                               "  from talvo_mat.nota_saida_sequencia ", " where codigo_empresa = :empresa "});
      proxima->ParamByName("empresa").SetAsFloat(empresa);
      proxima->Open();
      semSequencia = proxima->FieldByName("proxima_nota").IsNull();
      if (!semSequencia) numero.Numero = proxima->FieldByName("proxima_nota").AsFloat();
    }

    // Without a sequence, or with a number that must not be written, nothing is reserved.
    if (reserva && !numero.Proprio && numero.Numero >= 1) {
      auto reservaNumero = ConsultaPropria({"update talvo_mat.nota_saida_sequencia ",
                                     "   set sequencia_nota = greatest(sequencia_nota, :nota) ",
                                     " where codigo_empresa = :empresa "});
      reservaNumero->ParamByName("nota").SetAsFloat(numero.Numero);
      reservaNumero->ParamByName("empresa").SetAsFloat(empresa);
      reservaNumero->ExecSQL();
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
  if (!numero.Proprio) ExigeNumeroValido(numero.Numero);
  return numero;
}

}  // namespace talvo
