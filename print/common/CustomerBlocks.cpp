#include "print/common/CustomerBlocks.h"

#include "platform/rtl/DateTime.h"

namespace talvo {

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

}  // namespace talvo
