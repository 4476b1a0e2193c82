/*
 * Builds the palquena form's fixed texts, head, foot boxes and strike-outs. The declaration and
 * the ministry registration join fixed wording with edition settings read under "palquena". Caixas
 * joins totals, carrier and volumes. Riscados strikes boxes over the cells of an empty-sourced
 * Caixas, so strikes and printed values share their positions.
 */
#include "print/plants/Palquena.h"

#include "print/common/CarrierBlock.h"
#include "print/common/EditionSettings.h"
#include "print/common/Masks.h"
#include "print/common/StruckBoxes.h"

namespace talvo::palquena {

using enum TAjuste;

// The fixed sentences are joined with no separator, and the edition's return point is appended
// after the final colon.
QString Declaracao() {
  return QStringLiteral(
             "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
             "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
             "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:") +
         TextoDaEdicao("palquena", "LocalDevolucao");
}

QString RegistroMinisterio() { return TextoDaEdicao("palquena", "RegistroMinisterio"); }

// Only document, emission and exit or entry date come from the family. Name, nature code and
// registration read fixed fields. A `larguraNatureza` of 0 passes 0 to Campo.
TTabela Cabeca(const TFontesFamilia& f, int larguraNatureza) {
  return {
      {"natureza.descricao", 7, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", larguraNatureza)},
      {"natureza.cfop", 7, 34, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.nome", 10, 2, Campo("RAZAO_SOCIAL_CLIENTE")},
      {"cliente.documento", 10, 64, f.Documento},
      {"cliente.emissao", 10, 87, f.Emissao},
      {"endereco.rua", 12, 2, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 12, 48, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 12, 73, Campo("CEP_CLIENTE")},
      {"endereco.saida", 12, 87, f.Saida},
      {"municipio.cidade", 14, 2, Campo("CIDADE_CLIENTE")},
      {"municipio.uf", 14, 60, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 14, 64, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
  };
}

// Freight reads the FRETE field directly. Substitution, insurance and expenses print "0,00", and
// the IPI total is the family's. Both weights use "#,##0.000", right-aligned in 9.
TTabela Caixas(const TFontesCaixas& f) {
  const auto dinheiro = [](const char* campo) { return Valor(campo, MascaraDinheiro); };
  return Junta({
      {
          {"totais.base_icms", 42, 8, dinheiro("BASE_ICMS")},
          {"totais.icms", 42, 24, dinheiro("IMPOSTO_ICMS")},
          {"totais.base_st", 42, 50, Literal("0,00")},
          {"totais.icms_st", 42, 70, Literal("0,00")},
          {"totais.produtos", 42, 82, dinheiro("TOTAL_PRODUTOS")},
          {"totais.frete", 44, 8, dinheiro("FRETE")},
          {"totais.seguro", 44, 24, Literal("0,00")},
          {"totais.despesas", 44, 50, Literal("0,00")},
          {"totais.ipi", 44, 70, f.Ipi},
          {"totais.nota", 44, 82, dinheiro("VALOR_TOTAL")},
      },
      Transportadora({.Linha = 47,
                      .Nome = 4,
                      .Frete = 58,
                      .Placa = 60,
                      .Documento = 75,
                      .Rua = 4,
                      .Cidade = 48,
                      .Uf = 71,
                      .Inscricao = 75},
                     f.DocumentoTransportadora),
      {
          {"volumes.quantidade", 51, 10, f.Volumes},
          {"volumes.especie", 51, 20, Campo("ESPECIE_VOLUMES")},
          {"volumes.bruto", 51, 72, Valor("PESO_BRUTO", "#,##0.000"), 9, AlinhaDireita},
          {"volumes.liquido", 51, 85, Valor("PESO_LIQUIDO", "#,##0.000"), 9, AlinhaDireita},
      },
  });
}

// Width entries name either a whole block, such as "totais", or a single cell, such as
// "transportadora.frete". Only the freight type's width varies by caller.
TTabela Riscados(int larguraFrete, const QString& bloco) {
  // The boxes stand where the form prints them whatever a family reads into them.
  static const TTabela caixas = Caixas({});
  // `bloco` goes to RiscadosSobre as the name for the strikes. The default is an empty string.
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
                        {"volumes", 7}},
                       bloco);
}

}  // namespace talvo::palquena
