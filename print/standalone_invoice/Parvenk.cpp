// Company 7's form of the palquena edition: palquena's page and numbering (every unprinted invoice takes
// a number, although the form prints none), items of quantity, price, value and a wide description with
// the product's observation below them, nineteen rows a page with the whole head repeated on each, the
// invoice's ISS and no titles.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "print/plants/ContinuedForm.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/Palquena.h"

namespace talvo::avulsa {

// Wraps a source so its text comes out with accents and symbols removed; the source is moved into
// the lambda, so the returned source owns it.
TFonte SemAcentos(TFonte fonte) {
  return [fonte = std::move(fonte)](const TLinhaFonte& l) { return RemoveAcentosSimbolos(fonte(l)); };
}

// A block cell: the field is read per invoice, a null field prints nothing, and its lines are
// joined before accents are removed and the text is split into `pedacos` rows of `largura`.
TCelula TextoSemAcentos(const QString& nome, int linha, int coluna, const QString& campo, int largura, int pedacos,
                        int curta) {
  return Bloco(nome, linha, coluna, [=](const TLinhaFonte& l, int linha, int coluna) {
    const db::TField& f = l.Registro.FieldByName(campo);
    if (f.IsNull()) return;
    const QString texto = RemoveAcentosSimbolos(JuntaLinhas(f.AsString()));
    // A `curta` of 0 never condenses. Otherwise the length decides: with `curta` 41, a
    // 42-character text prints in Comp12 and a 41-character one in the plain style.
    const int estilo = curta && texto.length() > curta ? rdprint::Comp12 : 0;
    ImprimePedacos(l.Documento.RD, texto, linha, coluna, largura, pedacos, estilo);
  });
}

namespace {

// On every page of the invoice.
const TTabelaTardia Topo([] {
  // The same cells as palquena's head at this form's own lines and columns, every free text made
  // accent-free, and the station's hour added. There is no mark and no number.
  return TTabela{
      {"natureza.descricao", 8, 2, SemAcentos(Campo("DESCRICAO_NATUREZA_OPERACAO", 25))},
      {"natureza.cfop", 8, 30, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.nome", 11, 2, SemAcentos(Campo("NOME_CLIENTE"))},
      {"cliente.documento", 11, 62, PedacosDoCliente("CGC_CLIENTE", "TIPO_PESSOA")},
      {"cliente.emissao", 11, 85, Data("DATA_EMISSAO")},
      {"endereco.rua", 13, 2, SemAcentos(Campo("ENDERECO_CLIENTE"))},
      {"endereco.bairro", 13, 53, SemAcentos(Campo("BAIRRO_CLIENTE"))},
      {"endereco.cep", 13, 71, Campo("CEP_CLIENTE")},
      {"endereco.saida", 13, 85, Data("DATA_SAIDA")},
      {"municipio.cidade", 15, 2, SemAcentos(Campo("CIDADE_CLIENTE"))},
      {"municipio.fone", 15, 39, Campo("FONE_CLIENTE")},
      {"municipio.uf", 15, 58, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 15, 63, InscricaoLida()},
      {"municipio.hora", 15, 86, HoraDaEstacao()},
  };
});

// Only the three figures; the description comes from the transported area's product observation
// below each row.
const TTabelaTardia Item([] {
  return TTabela{
      Numero("produto.quantidade", 0, 57, "QUANTIDADE", MascaraQuantidade, 7),
      Numero("produto.unitario", 0, 69, "VALOR_UNITARIO", "###,##0.0000", 8),
      Numero("produto.total", 0, 81, "VALOR_TOTAL", MascaraDinheiro, 10),
  };
});

// The foot boxes that are struck out, each given as name, line, column and a width. Their lines
// match the foot cells below.
const TTabelaTardia Riscos([] {
  return talvo::Riscados({
      {"iss.base", 43, 2, 10},
      {"iss.valor", 43, 19, 10},
      {"totais.nota", 43, 72, 19},
      {"transportadora.nome", 46, 2, 40},
      {"transportadora.frete", 46, 56, 1},
      {"transportadora.placa", 46, 59, 10},
      {"transportadora.documento", 46, 76, 12},
      {"endereco_transportadora.rua", 48, 2, 40},
      {"endereco_transportadora.cidade", 48, 50, 21},
      {"endereco_transportadora.uf", 48, 73, 2},
      {"endereco_transportadora.inscricao", 48, 76, 13},
      {"volumes.quantidade", 50, 2, 7},
      {"volumes.especie", 50, 12, 7},
      {"volumes.bruto", 50, 70, 10},
      {"volumes.liquido", 50, 85, 10},
  });
});

// The invoice's rows of tax type 11, bound to its key.
const QStringList ValorISS = {
    "SELECT ts.base_calculo,", "      ts.imposto_debitado", " FROM talvo_fis.tributacao_saida ts",
    "WHERE ts.sequencial_nota_saida = :sequencial_nota_saida", "  AND ts.codigo_tipo_imposto = 11"};

// The base and value of the invoice's first ISS row; "0,00" without one.
TCelula CaixaIss() {
  // Each invoice opens its own query from the header. The base goes at the cell's column, but the
  // value always goes at column 21, whatever column the cell is given.
  return Bloco("iss", 43, 6, [](const TLinhaFonte& l, int linha, int coluna) {
    auto q = AbrePorNota(ValorISS, "sequencial_nota_saida", l.Documento.Cabecalho);
    const bool tem = !q->Eof();
    // A source line over the query's current record, so `Valor` reads the ISS fields rather than
    // the header's.
    const TLinhaFonte iss{*q, l.Documento};
    l.Documento.RD.Imp(linha, coluna, tem ? Valor("base_calculo", MascaraDinheiro)(iss) : QStringLiteral("0,00"));
    l.Documento.RD.Imp(linha, 21, tem ? Valor("imposto_debitado", MascaraDinheiro)(iss) : QStringLiteral("0,00"));
  });
}

// The foot: body observations, the ISS box, the total, the carrier, the volumes and the additional
// observations. Text cells go through the accent-free forms.
const TTabelaTardia Rodape([] {
  return TTabela{
      TextoSemAcentos("observacoes.corpo", 38, 5, "OBSERVACOES_CORPO", 90, 4),
      CaixaIss(),
      {"totais.nota", 43, 75, Valor("VALOR_TOTAL", MascaraDinheiro)},
      {"transportadora.nome", 46, 2, SemAcentos(Campo("RAZAO_SOCIAL_TRANSPORTADORA"))},
      {"transportadora.frete", 46, 56, Campo("TIPO_FRETE")},
      {"transportadora.placa", 46, 59, Campo("PLACA_VEICULO")},
      {"transportadora.documento", 46, 77, Campo("CGC_TRANSPORTADORA")},
      {"endereco_transportadora.rua", 48, 2, SemAcentos(Campo("ENDERECO_TRANSPORTADORA"))},
      {"endereco_transportadora.cidade", 48, 50, SemAcentos(Campo("CIDADE_TRANSPORTADORA"))},
      {"endereco_transportadora.uf", 48, 73, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 48, 77, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {"volumes.quantidade", 50, 6, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 50, 15, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 50, 71, Valor("PESO_BRUTO", "###.000")},
      {"volumes.liquido", 50, 86, Valor("PESO_LIQUIDO", "###.000")},
      // Printed for lot-controlled goods too: this form has no packaging declaration to put in their place.
      TextoSemAcentos("observacoes.adicionais", 52, 2, "OBSERVACOES_ADICIONAIS", 42, 4, 41),
  };
});

}  // namespace

// Company 7's form, built on the canonical profile; it sets no titles, so it relies on whatever
// the profile carries.
TEdicaoNotaAvulsa Parvenk() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  // An empty mark leaves palquena's item, header and update statements without a program comment.
  // The page, the numbering at printing and the six-zero skip stay as palquena's.
  NumeracaoPalquena(e, {});
  e.PerguntaControle = false;
  // For a rural property's invoice, the customer's address is only the property's address, without
  // its name.
  e.Cabecalho = CabecalhoPalquena({}, "PROPRIEDADE_RURAL.ENDERECO");
  e.Topo = Topo;
  // No continuation head is given, so a further page opens with this form's `Topo` as it is.
  e.Transporte = TAreaTransportada{{19, 17, TTransporte{28, 28}},
                                   18,
                                   Item,
                                   14,
                                   40,
                                   5,
                                   Riscos,
                                   std::nullopt,
                                   TAreaTransportada::TObservacaoProduto{5, rdprint::Comp17, true}};
  e.Rodape = Rodape;
  return e;
}

}  // namespace talvo::avulsa

namespace talvo {

// The edition is built once, on the first call, as a function-local static; every later print
// reuses it.
void ImprimeNotaAvulsaParvenk(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Parvenk();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo
