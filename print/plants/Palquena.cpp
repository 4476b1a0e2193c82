#include "print/plants/Palquena.h"

#include "print/common/EditionSettings.h"
#include "print/common/StruckBoxes.h"

namespace talvo {

QString DeclaracaoPalquena() {
  return QStringLiteral(
             "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
             "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
             "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:") +
         TextoDaEdicao("palquena", "LocalDevolucao");
}

QString RegistroMinisterioPalquena() { return TextoDaEdicao("palquena", "RegistroMinisterio"); }

TTabela RiscadosPalquena(int larguraFrete, const QString& bloco) {
  // The boxes' places; what each family prints in them, and where its texts start, is its own.
  const TTabela caixas = {
      {"totais.base_icms", 42, 8, {}},
      {"totais.icms", 42, 24, {}},
      {"totais.base_icms_st", 42, 50, {}},
      {"totais.icms_st", 42, 70, {}},
      {"totais.produtos", 42, 82, {}},
      {"totais.frete", 44, 8, {}},
      {"totais.seguro", 44, 24, {}},
      {"totais.despesas", 44, 50, {}},
      {"totais.ipi", 44, 70, {}},
      {"totais.nota", 44, 82, {}},
      {"transportadora.nome", 47, 4, {}},
      {"transportadora.frete", 47, 58, {}},
      {"transportadora.placa", 47, 60, {}},
      {"transportadora.documento", 47, 75, {}},
      {"endereco_transportadora.rua", 49, 4, {}},
      {"endereco_transportadora.cidade", 49, 48, {}},
      {"endereco_transportadora.uf", 49, 71, {}},
      {"endereco_transportadora.inscricao", 49, 75, {}},
      {"volumes.quantidade", 51, 10, {}},
      {"volumes.especie", 51, 20, {}},
      {"pesos.bruto", 51, 72, {}},
      {"pesos.liquido", 51, 85, {}},
  };
  return RiscadosSobre(caixas,
                       {{"totais", 6},
                        {"transportadora.frete", larguraFrete},
                        {"transportadora.placa", 8},
                        {"transportadora.documento", 3},
                        {"transportadora", 16},
                        {"endereco_transportadora.uf", 3},
                        {"endereco_transportadora.inscricao", 9},
                        {"endereco_transportadora", 16},
                        {"volumes.quantidade", 3},
                        {"volumes.especie", 5},
                        {"pesos", 7}},
                       bloco);
}

}  // namespace talvo
