// Edition zendolo: the fendris form with its blocks lower on the page and an "XX" beside the number.
#include "print/outgoing_invoice/Fendris.h"

#include "core/ExportTable.h"

namespace talvo::saida {

namespace {

TEdicaoNotaSaida Zendolo() {
  TEdicaoNotaSaida edicao = TabelasFendris();
  edicao.Numero = {
      {6, 108, Literal("XX")},
      {4, 106, NumeroDocumento(), 0, TAjuste::Nenhum, 8},
  };
  edicao.Cabecalho = Movida(edicao.Cabecalho, {
                                                  {18, 149, 20, 0},  // exit date
                                                  {11, 0, 14, 0},
                                                  {15, 0, 18, 0},
                                                  {18, 0, 21, 0},
                                                  {20, 0, 23, 0},
                                              });
  edicao.Parcelas.Celulas = Movida(edicao.Parcelas.Celulas, {{23, 0, 26, 0}, {24, 0, 28, 0}, {26, 0, 29, 0}});
  edicao.BaseItens = 34;
  edicao.Rodape = Movida(edicao.Rodape, {
                                            {58, 0, 61, 0},     // totals
                                            {61, 0, 64, 0},
                                            {65, 102, 68, 99},  // carrier: freight type, plate
                                            {65, 107, 68, 104},
                                            {65, 0, 68, 0},
                                            {67, 0, 71, 0},
                                            {70, 0, 73, 0},     // volumes
                                            {71, 43, 75, 23},   // order number
                                        });
  TBlocosFendris blocos = BlocosFendris();
  blocos.LinhaSuframa = 79;
  blocos.LinhaResumo = 78;
  blocos.LinhaPauta = 78;
  blocos.LinhaNcm = 85;
  return ComBlocosFendris(edicao, blocos);
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaZendolo(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::Zendolo();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EXPORT_1(23, ex_impressao_nota_saida_zendolo, talvo::ImprimeNotaSaidaZendolo);
