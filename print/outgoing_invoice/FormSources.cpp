#include "print/outgoing_invoice/FormSources.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/outgoing_invoice/FendrisFamily.h"
#include "print/outgoing_invoice/Frame.h"

namespace talvo::saida {

const TFontesFamilia& Fontes() {
  static const TFontesFamilia fontes{
      .Cfop = CfopComPonto(),
      .Cliente = Campo("NOME_CLIENTE"),
      .Documento = DocumentoDoCliente("CGC_CLIENTE", "tipo_pessoa"),
      .Emissao = Data("DATA_EMISSAO"),
      .Saida = Data("DATA_SAIDA"),
      .Hora = Campo("HORA_SAIDA"),
      .Inscricao = InscricaoDoCliente("tipo_pessoa", Campo("INSCRICAO_ESTADUAL_CLIENTE")),
      .BaseIcmsSubstituicao = Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro),
      .IcmsSubstituicao = Valor("IMPOSTO_ICMS_SUBSTITUICAO", MascaraDinheiro),
      .Frete = FreteDaNota(MascaraDinheiro),
      .Volumes =
          Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("quantidade_volumes").AsFloat() != 0; },
                 Campo("quantidade_volumes")),
      .MascaraPeso = "###.00",
      .EstiloNatureza = rdprint::Comp17,
  };
  return fontes;
}

TFontesFamilia FontesComDocumentoEmPedacos() {
  TFontesFamilia fontes = Fontes();
  fontes.Documento = PedacosOuEstrangeiro("CGC_CLIENTE", "TIPO_PESSOA");
  return fontes;
}

const TFontesProduto& FontesProduto() {
  static const TFontesProduto fontes{
      .Descricao = Campo("DESCRICAO", 40),
      .Quantidade = ValorSemZero("QUANTIDADE", MascaraQuantidade),
      .Classificacao = Campo("CODIGO_CLASSIFICACAO", 5),
      .Peso = Valor("PESO_LIQUIDO", "#####.00"),
      .Total = Valor("TOTAL_ITEM", MascaraDinheiro),
      .Aliquota = Quando(SemSuframaValido, Valor("ALIQUOTA_ICMS", "#0.0")),
  };
  return fontes;
}

}  // namespace talvo::saida
