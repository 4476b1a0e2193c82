#include "print/common/IcmsNotes.h"

#include "core/SharedDb.h"
#include "core/TextRoutines.h"
#include "platform/rtl/FormatFloat.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"

namespace talvo {

namespace {

QString Montante(const QString& rotulo, double valor) {
  return rotulo + AlinhaDireita(rtl::FormatFloat(MascaraResumo, valor), 12);
}

}  // namespace

bool RamoComImpostoRetido(double empresa) { return RamoAtividadeEmpresa(empresa) == u"SOAP"; }

bool IcmsSubstituidoForaDoRamo(double baseSubstituicao, double empresa) {
  return baseSubstituicao > 0 && !RamoComImpostoRetido(empresa);
}

std::optional<QString> LinhaBaseIcmsEmpresaSeis(double sequencialNotaSaida) {
  auto base = ConsultaPropria({"SELECT *",
                               "  FROM(SELECT SUM(base_calculo) base_calculo,",
                               "              SUM(t.imposto_debitado) imposto_debitado",
                               "         FROM talvo_mat.nota_saida n,", "              talvo_fis.tributacao_saida t",
                               "        WHERE n.sequencial_nota_saida = t.sequencial_nota_saida",
                               "          AND t.codigo_tipo_imposto   = 1", "          AND n.codigo_empresa        = 6",
                               "          AND n.sequencial_nota_saida = :sequencial_nota_saida",
                               ")WHERE imposto_debitado > 0"});
  base->ParamByName("sequencial_nota_saida").SetAsFloat(sequencialNotaSaida);
  base->Open();
  if (base->IsEmpty()) return std::nullopt;
  return "BASE ICMS(R$ " + rtl::FormatFloat("##,###,##0.00", base->FieldByName("base_calculo").AsFloat()) + ")";
}

QString ValorDaPrestacao(double valor) { return Montante("VALOR DA PRESTACAO R$        ", valor); }
QString BaseDoServico(double valor) { return Montante("BASE DE CALCULO    R$        ", valor); }
QString IcmsASerRetido(double valor) { return Montante("ICMS A SER RETIDO  R$        ", valor); }

}  // namespace talvo
