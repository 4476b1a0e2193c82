/*
 * Builds the carrier block's eight cells from a form's columns. Four cells read carrier fields on
 * Linha and four read them two lines below; the document source and plate style come from the
 * caller.
 */
#include "print/common/CarrierBlock.h"

namespace talvo {

TTabela Transportadora(const TLugaresTransportadora& l, TFonte documento, int estiloPlaca) {
  const int endereco = l.Linha + 2;
  return {
      {"transportadora.nome", l.Linha, l.Nome, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", l.Linha, l.Frete, Campo("TIPO_FRETE")},
      {"transportadora.placa", l.Linha, l.Placa, Campo("PLACA_VEICULO"), 0, TAjuste::Nenhum, estiloPlaca},
      {"transportadora.documento", l.Linha, l.Documento, std::move(documento)},
      {"endereco_transportadora.rua", endereco, l.Rua, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", endereco, l.Cidade, Campo("CIDADE_TRANSPORTADORA")},
      {"endereco_transportadora.uf", endereco, l.Uf, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", endereco, l.Inscricao, Campo("INSCRICAO_ESTADUAL_TRANSP")},
  };
}

}  // namespace talvo
