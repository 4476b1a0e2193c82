/*
 * Builds each field map once, as a function-local static, from a table of string literals.
 * PorColuna makes the item text the dataset column and puts column, field and kind in the entry.
 * PorCampo makes the item text the JSON field and leaves the entry's column and field empty.
 * IndexOf finds an item by its text.
 */
#include "slipengine/model/MapasJSON.h"

#include <initializer_list>
#include <utility>

namespace talvo::slip {
namespace {

// One row of a column-keyed table, all as UTF-8 literals converted when the item is built.
struct Linha {
  const char* coluna;
  const char* api;
  TJSONTipoCampo tipo;
};

// The item text is the column.
TMapaJSON PorColuna(std::initializer_list<Linha> linhas) {
  std::vector<TMapaJSON::Item> itens;
  // The column is both the item text and the entry's column, so an empty column gives an empty
  // item text.
  for (const Linha& l : linhas)
    itens.push_back({QString::fromUtf8(l.coluna), TDeDadosParaJSON(l.coluna, l.api, l.tipo)});
  return TMapaJSON(std::move(itens));
}

// The item text is the JSON field; the entry names neither column nor field.
TMapaJSON PorCampo(std::initializer_list<std::pair<const char*, TJSONTipoCampo>> campos) {
  std::vector<TMapaJSON::Item> itens;
  // Only the kind reaches the entry; the field name lives in the item text alone.
  for (const auto& [campo, tipo] : campos)
    itens.push_back({QString::fromUtf8(campo), TDeDadosParaJSON(QString(), QString(), tipo)});
  return TMapaJSON(std::move(itens));
}

}  // namespace

int TMapaJSON::IndexOf(const QString& texto) const {
  // A linear scan where the first match wins. In the title map, IndexOf of an empty text gives 25,
  // the first field no column feeds (TituloCodDesconto), never the later ones.
  for (int i = 0; i < Count(); ++i)
    if (itens_[size_t(i)].texto == texto) return i;
  return -1;
}

const TMapaJSON& MapaTituloJSON() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. Where the dataset has no column of its own, the row repeats the field name as its
  // column (SacadoEnderecoPais, TituloCodigoMulta and others). Only VALOR is tpMoney; dates and
  // rates are tpString like the rest.
  static const TMapaJSON mapa = PorColuna({
      {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
      {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
      {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
      {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
      {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
      {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
      {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
      {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
      {"BAIRRO", "SacadoEnderecoBairro", tpString},
      {"CEP", "SacadoEnderecoCep", tpString},
      {"CIDADE", "SacadoEnderecoCidade", tpString},
      {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
      {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
      {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
      {"UF", "SacadoEnderecoUf", tpString},
      {"NOME_CLIENTE", "SacadoNome", tpString},
      {"SacadoTelefone", "SacadoTelefone", tpString},
      {"SacadoCelular", "SacadoCelular", tpString},
      {"DATA_EMISSAO", "TituloDataEmissao", tpString},
      {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
      {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
      {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
      {"VALOR", "TituloValor", tpMoney},
      {"ACEITE_COBRANCA", "TituloAceite", tpString},
      {"TituloDocEspecie", "TituloDocEspecie", tpString},
      {"", "TituloCodDesconto", tpString},
      {"DATA_DESCONTO", "TituloDataDesconto", tpString},
      {"DESCONTO", "TituloValorDescontoTaxa", tpString},
      {"", "TituloCodDesconto2", tpString},
      {"", "TituloDataDesconto2", tpString},
      {"", "TituloValorDescontoTaxa2", tpString},
      {"", "TituloCodigoJuros", tpString},
      {"", "TituloDataJuros", tpString},
      {"", "TituloValorJuros", tpString},
      {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
      {"TituloDataMulta", "TituloDataMulta", tpString},
      {"MULTA", "TituloValorMultaTaxa", tpString},
      {"TituloCodProtesto", "TituloCodProtesto", tpString},
      {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
      {"", "TituloCodBaixaDevolucao", tpString},
      {"", "TituloPrazoBaixa", tpString},
      {"", "TituloSacadorAvalista", tpString},
      {"", "TituloSacadorAvalistaEndereco", tpString},
      {"", "TituloSacadorAvalistaCidade", tpString},
      {"", "TituloSacadorAvalistaCEP", tpString},
      {"", "TituloSacadorAvalistaUF", tpString},
      {"", "TituloInscricaoSacadorAvalista", tpString},
      {"", "TituloEmissaoBoleto", tpString},
      {"", "TituloCategoria", tpString},
      {"", "TituloPostagemBoleto", tpString},
      {"", "TituloCodEmissaoBloqueto", tpString},
      {"", "TituloOutrosAcrescimos", tpString},
      {"", "TituloInformacoesAdicionais", tpString},
      {"", "TituloInstrucoes", tpString},
      {"", "TituloParcela", tpString},
      {"", "TituloVariacaoCarteira", tpString},
      {"", "TituloCodigoReferencia", tpString},
      {"", "TituloTipoCobranca", tpString},
  });
  return mapa;
}

const TMapaJSON& MapaImpressaoJSON() {
  // A single item: the print type, sent as an integer.
  static const TMapaJSON mapa = PorColuna({{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}});
  return mapa;
}

const TMapaJSON& MapaCedenteJSON() {
  // Keyed by field: IndexOf takes the JSON field name here. Each entry's NomeColunaAPI is empty,
  // so the field is read from Strings.
  static const TMapaJSON mapa = PorCampo({
      {"CedenteRazaoSocial", tpString},
      {"CedenteNomeFantasia", tpString},
      {"CedenteCPFCNPJ", tpString},
      {"CedenteEnderecoLogradouro", tpString},
      {"CedenteEnderecoNumero", tpString},
      {"CedenteEnderecoComplemento", tpString},
      {"CedenteEnderecoBairro", tpString},
      {"CedenteEnderecoCEP", tpString},
      {"CedenteEnderecoCidadeIBGE", tpString},
      {"CedenteTelefone", tpString},
      {"CedenteEmail", tpString},
  });
  return mapa;
}

const TMapaJSON& MapaContaJSON() {
  // The two Conta flags are tpBoolean; every other field here is a string.
  static const TMapaJSON mapa = PorCampo({
      {"ContaCodigoBanco", tpString},
      {"ContaAgencia", tpString},
      {"ContaAgenciaDV", tpString},
      {"ContaNumero", tpString},
      {"ContaNumeroDV", tpString},
      {"ContaTipo", tpString},
      {"ContaCodigoBeneficiario", tpString},
      {"ContaCodigoEmpresa", tpString},
      {"ContaValidacaoAtiva", tpBoolean},
      {"ContaImpressaoAtualizada", tpBoolean},
  });
  return mapa;
}

const TMapaJSON& MapaConvenioJSON() {
  // Kinds are mixed: the flags are tpBoolean, Conta and ConvenioDensidaDeRemessa are tpInteger,
  // and the rest, the API credentials included, are strings. Conta is the one field without the
  // Convenio prefix.
  static const TMapaJSON mapa = PorCampo({
      {"ConvenioNumero", tpString},
      {"ConvenioDescricao", tpString},
      {"ConvenioCarteira", tpString},
      {"ConvenioEspecie", tpString},
      {"ConvenioPadraoCNAB", tpString},
      {"ConvenioReiniciarDiariamente", tpBoolean},
      {"ConvenioNumeroRemessa", tpString},
      {"ConvenioUtilizaVan", tpBoolean},
      {"Conta", tpInteger},
      {"ConvenioDensidaDeRemessa", tpInteger},
      {"ConvenioApiId", tpString},
      {"ConvenioApiKey", tpString},
      {"ConvenioApiSecret", tpString},
      {"ConvenioEstacao", tpString},
      {"ConvenioNossoNumeroBanco", tpBoolean},
  });
  return mapa;
}

}  // namespace talvo::slip
