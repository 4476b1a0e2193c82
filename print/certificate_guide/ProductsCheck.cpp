#include "print/certificate_guide/ProductsCheck.h"

#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "print/common/OwnQuery.h"

namespace talvo::certificado {

const char* const ConsultaComestivel = "SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ";

namespace {

[[noreturn]] void RecusaSemProdutos() {
  ui::MessageDlg(QStringLiteral("Não há produtos para imprimir!"), ui::mtError, ui::mbOK);
  rtl::Abort();
}

}  // namespace

// The invoice is the one the host opened Q_Relatorio for, by its internal key: its number is unique
// per company only. Edible products come last, so that an invoice holding both kinds is never
// printed on the edible form.
bool ProdutosComestiveis(const QString& primeiraLinha, TFormulario& form) {
  db::TQuery& itens = *form.Q_Relatorio;
  if (itens.IsEmpty()) RecusaSemProdutos();
  auto consulta = ConsultaPropria(
      {primeiraLinha, "  FROM TALVO_MAT.NOTA_SAIDA NOTA ", "     , TALVO_MAT.ITEM_NOTA_SERVICO ITEM ",
       "     , TALVO_VEN.PRODUTO PROD", " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
       "   AND ITEM.CODIGO_PRODUTO        = PROD.CODIGO_PRODUTO ",
       "   AND NOTA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA", " ORDER BY COMESTIVEL"});
  consulta->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(itens.ParamByName("NOTA_SAIDA").AsFloat());
  consulta->Open();
  if (consulta->IsEmpty()) RecusaSemProdutos();
  return consulta->FieldByName("COMESTIVEL").AsFloat() == 1;
}

}  // namespace talvo::certificado
