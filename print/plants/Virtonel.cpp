/*
 * Builds the virtonel form's head, continued-page head, foot (totals, carrier, volumes), fiscal
 * post cell and continued-page strike-outs. It also builds two sources: a slice of a date's text,
 * and the line describing a receivable. The cells read record fields directly rather than family
 * sources. The carry-over setting is a static built on first use.
 */
#include "print/plants/Virtonel.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionSettings.h"
#include "print/common/Masks.h"
#include "print/common/NumberCells.h"
#include "print/common/StruckBoxes.h"
#include "print/plants/ContinuedForm.h"

namespace talvo {

// The returned source keeps copies of the field name and the range. A null field gives an empty
// string. Otherwise the date-time's text is cut with `rtl::Copy` from position `de` for `quantos`
// characters: the head takes 1 and 10 for the exit date, and 11 and 20 for the hour.
TFonte virtonel::DataEmTexto(const QString& nome, int de, int quantos) {
  return [nome, de, quantos](const TLinhaFonte& l) {
    const db::TField& campo = l.Registro.FieldByName(nome);
    return campo.IsNull() ? QString() : rtl::Copy(rtl::DateTimeToStr(campo.AsDateTime()), de, quantos);
  };
}

// Only the part after the first '-' of NUMERO_TITULO is kept; a number without a dash is kept
// whole. `numero` is printed with no decimals, so 123 with "45-2" gives "Titulo : 123-2". Then
// come the due date and the value.
QString virtonel::LinhaDoTitulo(double numero, db::TQuery& titulo) {
  const QString numeroTitulo = titulo.FieldByName("NUMERO_TITULO").AsString();
  const qsizetype traco = numeroTitulo.indexOf(u'-');
  return "Titulo : " + rtl::FormatFloat("0", numero) + "-" + (traco < 0 ? numeroTitulo : numeroTitulo.mid(traco + 1)) +
         "  VENC : " + rtl::DateTimeToStr(titulo.FieldByName("DATA_VENCIMENTO").AsDateTime()) +
         " Valor : " + rtl::FloatToStr(titulo.FieldByName("VALOR").AsFloat());
}

// The number shows only its last six digits. The customer's line joins the customer code, "- " and
// the company name.
TTabela virtonel::Cabeca() {
  return {
      {"numero", 3, 130, SeisUltimosDigitos()},
      {"marca", 3, 104, Literal("X")},
      {"natureza.descricao", 8, 24, Campo("DESCRICAO_NATUREZA_OPERACAO", 25)},
      {"natureza.cfop", 8, 50, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.nome", 11, 24,
       [](const TLinhaFonte& l) { return Campo("CODIGO_CLIENTE")(l) + "- " + Campo("RAZAO_SOCIAL_CLIENTE")(l); }},
      {"cliente.documento", 11, 101, Campo("CGC_CLIENTE")},
      {"cliente.emissao", 11, 126, Data("DATA_EMISSAO")},
      {"endereco.rua", 13, 24, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 13, 81, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 13, 109, Campo("CEP_CLIENTE")},
      {"endereco.saida", 13, 126, virtonel::DataEmTexto("DATA_SAIDA", 1, 10)},
      {"municipio.cidade", 15, 24, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 15, 75, Campo("FONE_CLIENTE")},
      {"municipio.uf", 15, 92, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 15, 102, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
      {"municipio.hora", 15, 126, virtonel::DataEmTexto("DATA_SAIDA", 11, 20)},
  };
}

// Only the postcode cell is swapped, at the same place. It splits the field after five characters:
// "12345678" prints as "12345-678".
TTabela virtonel::CabecaContinuacao(const TTabela& cabeca) {
  return Alterada(cabeca, {Troca("endereco.cep", {"endereco.cep", 13, 109, [](const TLinhaFonte& l) {
                                                    const QString cep = Campo("CEP_CLIENTE")(l);
                                                    return rtl::Copy(cep, 1, 5) + "-" + rtl::Copy(cep, 6, 3);
                                                  }})});
}

// The post's code is read from the edition settings under "virtonel" and "PostoFiscal" each time
// the cell is filled, prefixed by a fixed label.
TCelula virtonel::PostoFiscal(int linha, int coluna) {
  return {"posto_fiscal", linha, coluna,
          [](const TLinhaFonte&) { return "CODIGO DO POSTO FISCAL: " + TextoDaEdicao("virtonel", "PostoFiscal"); }};
}

TTabela virtonel::Pe() { return {virtonel::PostoFiscal(53, 78), {"pe.numero", 64, 124, SeisUltimosDigitos()}}; }

// Money is right-aligned in 15 columns, except products and the invoice total, which get 21.
// Insurance and IPI are always the literal "0,00", and no expenses cell is printed.
TTabela virtonel::Totais() {
  const auto dinheiro = [](const char* campo) { return Valor(campo, MascaraDinheiro); };
  return {
      {"totais.base_icms", 41, 24, dinheiro("BASE_ICMS"), 15, TAjuste::AlinhaDireita},
      {"totais.icms", 41, 41, dinheiro("IMPOSTO_ICMS"), 15, TAjuste::AlinhaDireita},
      {"totais.base_st", 41, 72, dinheiro("BASE_ICMS_SUBSTITUICAO"), 15, TAjuste::AlinhaDireita},
      {"totais.icms_st", 41, 94, dinheiro("IMPOSTO_ICMS_SUBSTITUICAO"), 15, TAjuste::AlinhaDireita},
      {"totais.produtos", 41, 105, dinheiro("TOTAL_PRODUTOS"), 21, TAjuste::AlinhaDireita},
      {"totais.frete", 43, 24, dinheiro("FRETE"), 15, TAjuste::AlinhaDireita},
      {"totais.seguro", 43, 52, Literal("0,00")},
      {"totais.ipi", 43, 94, Literal("0,00")},
      {"totais.nota", 43, 105, dinheiro("VALOR_TOTAL"), 21, TAjuste::AlinhaDireita},
  };
}

TTabela virtonel::Transportadora() {
  return {
      {"transportadora.nome", 46, 24, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.uf", 46, 109, Campo("UF_TRANSPORTADORA")},
      {"transportadora.documento", 46, 114, Campo("CGC_TRANSPORTADORA")},
      {"endereco_transportadora.rua", 48, 24, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", 48, 81, Campo("CIDADE_TRANSPORTADORA")},
  };
}

TTabela virtonel::Volumes() {
  return {
      {"volumes.quantidade", 50, 30, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 50, 46, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 50, 102, Valor("PESO_BRUTO", "#,##0.000"), 9, TAjuste::AlinhaDireita},
      {"volumes.liquido", 50, 119, Valor("PESO_LIQUIDO", "#,##0.000"), 9, TAjuste::AlinhaDireita},
  };
}

// The first list strikes the totals and the carrier's registration at explicit positions, given as
// line, column and width. The second lays strike-outs over the carrier and volumes cells
// themselves, so those follow any change to `Transportadora` or `Volumes`.
TTabela virtonel::Riscados() {
  return Junta(
      {talvo::Riscados({{"base_icms", 41, 24, 6},
                        {"icms", 41, 52, 6},
                        {"base_st", 41, 72, 6},
                        {"icms_st", 41, 94, 6},
                        {"produtos", 41, 115, 6},
                        {"frete", 43, 24, 6},
                        {"seguro", 43, 52, 6},
                        {"ipi", 43, 94, 6},
                        {"nota", 43, 115, 6},
                        {"endereco_transportadora.inscricao", 48, 114, 9}}),
       RiscadosSobre(Junta({virtonel::Transportadora(), virtonel::Volumes()}), {{"transportadora.nome", 16},
                                                                                {"transportadora.documento", 8},
                                                                                {"endereco_transportadora.rua", 16},
                                                                                {"endereco_transportadora.cidade", 7},
                                                                                {"volumes.quantidade", 3},
                                                                                {"volumes.especie", 5},
                                                                                {"volumes.bruto", 7},
                                                                                {"volumes.liquido", 7}})});
}

// Only the two columns, the incoming text and the outgoing rule are set. The designated
// initializer leaves every other member at its default. The total is carried at column 32.
const TTransporte& virtonel::Transporte() {
  static const TTransporte transporte{.ColunaSaida = 32,
                                      .ColunaEntrada = 32,
                                      .TextoEntrada = QStringLiteral("DE TRANSPORTE .....  "),
                                      .Saida = TTransportaQuando::Sempre};
  return transporte;
}

}  // namespace talvo
