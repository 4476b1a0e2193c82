// Edition vostrin: the fendris form with its own positions, the substitution ICMS in the totals, the
// load's driver instead of the carrier, and neither ICMS summary nor NCM list.
#include "print/outgoing_invoice/Fendris.h"

#include "core/ExportTable.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartyDocument.h"

#include <initializer_list>
#include <utility>

namespace talvo::saida {

namespace {

void ImprimeMotorista(TNotaImpressa& nota) {
  auto motorista = ConsultaPropria({" SELECT /*PRG#8163*/ R.SEQUENCIAL_ROMANEIO, ",
                                    "        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA, E.CPF_CNPJ, E.TIPO_ENTIDADE ",
                                    "   FROM TALVO_VEN.ROMANEIO R, ",
                                    "        TALVO_RH.FUNCIONARIO F,",
                                    "        TALVO_VEN.ENTIDADE E",
                                    "  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO ",
                                    "    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO ",
                                    "    AND F.ID_ENTIDADE  = E.ID_ENTIDADE "});
  motorista->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(nota.Cabecalho.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat());
  motorista->Open();
  if (motorista->IsEmpty()) return;
  const QString documento = motorista->FieldByName("CPF_CNPJ").AsString();
  nota.RD.Imp(67, 12, motorista->FieldByName("NOME_MOTORISTA").AsString());
  nota.RD.Imp(67, 133, motorista->FieldByName("tipo_entidade").AsString() == "J" ? CortaCNPJ(documento)
                                                                                 : CortaCPF(documento));
}

TEdicaoNotaSaida Vostrin() {
  TEdicaoNotaSaida edicao = TabelasFendris();
  edicao.Numero = Movida(edicao.Numero, {{1, 127, 7, 106}});
  edicao.Cabecalho = Movida(edicao.Cabecalho, {{11, 0, 13, 0}, {15, 0, 17, 0}, {18, 0, 19, 0}, {20, 0, 22, 0}});
  edicao.Parcelas.Celulas = Movida(edicao.Parcelas.Celulas, {{23, 0, 25, 0}, {24, 0, 27, 0}, {26, 0, 28, 0}});
  edicao.BaseItens = 33;

  TTabela rodape = edicao.Rodape;
  rodape = Trocada(rodape, 58, 83, TCelula{58, 83, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)});
  rodape = Trocada(rodape, 58, 111, TCelula{58, 111, Valor("IMPOSTO_ICMS_SUBSTITUICAO", MascaraDinheiro)});
  // The driver line takes the carrier's place; only freight type and plate stay from the header.
  for (auto [linha, coluna] : std::initializer_list<std::pair<int, int>>{
           {65, 12}, {65, 133}, {67, 12}, {67, 87}, {67, 127}, {67, 133}, {70, 59}})
    rodape = Trocada(rodape, linha, coluna, std::nullopt);
  edicao.Rodape = Movida(rodape, {
                                     {58, 0, 60, 0},     // totals
                                     {61, 0, 63, 0},
                                     {65, 102, 67, 99},  // freight type, plate
                                     {65, 107, 67, 104},
                                     {70, 28, 72, 45},   // volumes
                                     {70, 120, 72, 125},
                                     {70, 141, 72, 145},
                                     {70, 0, 72, 0},
                                     {71, 43, 76, 10},   // order number
                                 });

  TBlocosFendris blocos = BlocosFendris();
  blocos.Produto = Movida(blocos.Produto, {
                                              {0, 11, 0, 10},
                                              {0, 99, 0, 98},
                                              {0, 124, 0, 115},
                                              {0, 145, 0, 143},
                                              {0, 157, 0, 156},
                                          });
  blocos.LinhaSuframa = 76;
  blocos.LinhaResumo = 0;
  blocos.LinhaPauta = 78;
  blocos.LinhaNcm = 0;
  edicao = ComBlocosFendris(edicao, blocos);
  edicao.BlocosInferiores = [familia = edicao.BlocosInferiores](TNotaImpressa& nota) {
    ImprimeMotorista(nota);
    familia(nota);
  };
  return edicao;
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaVostrin(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::Vostrin();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EXPORT_1(16, ex_impressao_nota_saida_vostrin, talvo::ImprimeNotaSaidaVostrin);
