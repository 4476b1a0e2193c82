/*
 * Builds the fixed customer-block cell tables of three form layouts. Each cell has a name, a line,
 * a column and a source. The caller supplies the sources that differ between families, such as the
 * document and, for two of the layouts, the registration.
 */
#include "print/common/CustomerBlocks.h"

#include "platform/rtl/DateTime.h"
#include "print/common/PartySources.h"

namespace talvo {

// Reads RAZAO_SOCIAL_CLIENTE for the name, where the other two layouts read NOME_CLIENTE. The
// registration comes straight from the row's field. The hour cell ignores its row and formats
// rtl::Now each time it is evaluated.
TTabela ClienteDerwalt(TFonte documento) {
  return {
      {"cliente.nome", 10, 2, Campo("RAZAO_SOCIAL_CLIENTE")},
      {"cliente.documento", 10, 90, std::move(documento)},
      {"cliente.emissao", 10, 125, Data("DATA_EMISSAO")},
      {"endereco.rua", 12, 2, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 12, 65, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 12, 104, Campo("CEP_CLIENTE")},
      {"endereco.saida", 12, 125, Data("DATA_SAIDA")},
      {"municipio.cidade", 14, 2, Campo("CIDADE_CLIENTE")},
      {"municipio.uf", 14, 84, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 14, 90, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
      {"municipio.hora", 14, 126, [](const TLinhaFonte&) { return rtl::FormatDateTime("hh:nn:ss", rtl::Now()); }},
  };
}

TTabela ClienteOmbrela(TFonte documento, TFonte inscricao) {
  return {
      {"cliente.nome", 11, 1, Campo("NOME_CLIENTE")},
      {"cliente.documento", 11, 104, std::move(documento)},
      {"cliente.emissao", 11, 146, Data("DATA_EMISSAO")},
      {"endereco.rua", 13, 1, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 13, 80, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 13, 124, Campo("CEP_CLIENTE")},
      {"endereco.saida", 13, 146, Data("DATA_SAIDA")},
      {"municipio.cidade", 15, 1, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 15, 66, Campo("FONE_CLIENTE")},
      {"municipio.uf", 15, 97, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 15, 106, std::move(inscricao)},
  };
}

// Unlike the other two layouts, it also lays out the head of the form: a literal "XX" mark, the
// document number, the nature-of-operation description read with Campo and 40, and the code from
// CfopComPonto().
TTabela CabecaTrumbelo(TFonte documento, TFonte inscricao) {
  return {
      {"marca", 4, 110, Literal("XX")},
      {"numero", 4, 155, NumeroDocumento()},
      {"natureza.descricao", 11, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {"natureza.codigo", 11, 62, CfopComPonto()},
      {"cliente.nome", 15, 2, Campo("NOME_CLIENTE")},
      {"cliente.documento", 15, 110, std::move(documento)},
      {"cliente.emissao", 15, 151, Data("DATA_EMISSAO")},
      {"endereco.rua", 17, 2, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 17, 90, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 17, 130, Campo("CEP_CLIENTE")},
      {"endereco.saida", 17, 151, Data("DATA_SAIDA")},
      {"municipio.cidade", 20, 2, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 20, 75, Campo("FONE_CLIENTE")},
      {"municipio.uf", 20, 103, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 20, 115, std::move(inscricao)},
  };
}

}  // namespace talvo
