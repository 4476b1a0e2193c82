// The company dispatch of the sorvane return exports.
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "print/common/CompanyDispatch.h"
#include "print/common/OwnQuery.h"
#include "print/return_invoice/Queries.h"
#include "print/return_invoice/Sorvane.h"
#include "print/return_invoice/SorvaneTossin.h"

namespace talvo::devolucao {

namespace {

// A return linked to several outgoing invoices gives one row per invoice, and there is no ORDER
// BY.
QStringList ConsultaEmpresa() {
  return {" SELECT codigo_empresa", "  FROM TALVO_MAT.NOTA_SAIDA NS,", "       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN",
          " WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA",
          "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE "};
}

}  // namespace

double EmpresaDaDevolucaoCorrente(host::TF_Devolucao_Nota_Saida& form, const QString& programa) {
  // The key comes from the row the host's return list stands on.
  auto empresa = ConsultaPropria(Comentada(ConsultaEmpresa(), programa));
  empresa->ParamByName("ID_DEVOLUCAO_CLIENTE")
      .SetAsFloat(form.Q_Devolucao->FieldByName("ID_DEVOLUCAO_CLIENTE").AsFloat());
  empresa->Open();
  // Reading 0 when nothing is found sends the return, through DespachaSorvane, to the edition's
  // own form.
  return empresa->Eof() ? 0 : empresa->FieldByName("codigo_empresa").AsFloat();
}

double EmpresaDaDevolucaoOuAviso(host::TF_Devolucao_Nota_Saida& form, const QString& programa) {
  try {
    return EmpresaDaDevolucaoCorrente(form, programa);
  } catch (const std::exception&) {
    ui::MessageBox(QString::fromUtf8("Nota Fiscal não encontrada para impressão."),
                   QString::fromUtf8(".:: Advertência ::."), ui::mtWarning, ui::mbOK);
    return 0;
  }
}

void DespachaSorvane(double empresa, host::TF_Devolucao_Nota_Saida& form, rdprint::TRDprint& rd) {
  // The selector ignores its arguments and returns the company already read, so the lookup is not
  // run again.
  const TDespachoEmpresa<host::TF_Devolucao_Nota_Saida*, rdprint::TRDprint*> despacho{
      [empresa](host::TF_Devolucao_Nota_Saida*, rdprint::TRDprint*) { return empresa; },
      {{4, ImprimeNotaDevolucaoSorvaneTossin}, {5, ImprimeNotaDevolucaoSorvaneRuvet}}};
  DespachaPorEmpresa(despacho, &form, &rd);
}

}  // namespace talvo::devolucao
