// Edition sorvane tossin: 96 lines of 150 columns at 8 lines per inch and 20 characters per inch; the
// invoice down to line 63, the receipt stub on line 66 and the items again from line 72.
#include "print/outgoing_invoice/SorvaneTossin.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/EditionSettings.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartySources.h"
#include "print/common/PrefixedText.h"
#include "print/outgoing_invoice/CifFreightNote.h"
#include "print/outgoing_invoice/FendrisFamily.h"

#include <algorithm>

namespace talvo::saida {

namespace {

using enum TAjuste;

// Precondition: the document behind a source line is the printed invoice, which is how cells reach
// the host form's queries.
const TNotaImpressa& Nota(const TLinhaFonte& l) { return static_cast<const TNotaImpressa&>(l.Documento); }
bool Nulo(const TLinhaFonte& l, const char* campo) { return l.Registro.FieldByName(campo).IsNull(); }

const TTabelaTardia Numero([] {
  return TTabela{
      {"marca", 3, 87, Literal("XX")},
      {"numero", 3, 120, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
  };
});

const TTabelaTardia Cabecalho([] { return tossin::Cabeca(Fontes()); });

// Title n: number, due date, value.
TTabela Fatura(int linha, int numero, int vencimento, int valor) {
  // The line is fixed in the cells themselves, so the printer is called without a line for these
  // tables; the value is right-aligned to 10 places.
  return {{"fatura.numero", linha, numero, TituloDaNota()},
          {"fatura.vencimento", linha, vencimento, Data("data_vencimento")},
          {"fatura.valor", linha, valor, Valor("valor", MascaraDinheiro), 10, AlinhaDireita}};
}

const TTabelaTardia Produto([] { return tossin::Produto(FontesProdutoSorvane()); });

// The item's total prints only when TOTAL_ITEM is above zero; a zero or negative total leaves its
// column empty.
const TLinhasDeTexto Textos{
    .Descricao = {{"descricao.texto", 0, 16, Campo("DESCRICAO", 50)},
                  {"descricao.total", 0, 122,
                   Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("TOTAL_ITEM").AsFloat() > 0; },
                          Valor("TOTAL_ITEM", MascaraDinheiro)),
                   10, AlinhaDireita}},
    .Corpo = {.Coluna = 16, .Conta = true},
    .ColunaDesconto = 122,
};

// The plate in the default pitch; the substitution boxes print as 0.
const TTabelaTardia Rodape([] {
  // The substitution sources are removed before the boxes are built, so those boxes get nothing
  // from the invoice.
  return Junta({
      tossin::Caixas(SemSubstituicao(Fontes()), 0),
      {
          {"volumes.marca", 52, 52, Campo("marca")},
          {"pedido", 54, 30,
           [](const TLinhaFonte& l) { return "Pedido No. - " + l.Registro.FieldByName("Numero_Pedido").AsString(); }},
      },
  });
});

// The items again, one line per item row; a row without product leaves its line empty. Columns count
// from the block's first.
const TTabelaTardia ListaProduto([] {
  return TTabela{
      {"lista.codigo", 0, 8, Valor("CODIGO_PRODUTO", "#######"), 7, AlinhaDireita},
      {"lista.descricao", 0, 16, Campo("DESCRICAO", 70)},
      {"lista.peso", 0, 100, Valor("PESO_LIQUIDO", "#####.00"), 7, AlinhaDireita},
      {"lista.unitario", 0, 107, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, AlinhaDireita},
      {"lista.total", 0, 121, Valor("TOTAL_ITEM", MascaraDinheiro), 10, AlinhaDireita},
  };
});
TCelula ListaDeProdutos(int linha) {
  return Bloco("lista", linha, 1, [](const TLinhaFonte& l, int linha, int coluna) {
    db::TQuery& itens = *Nota(l).Form.Q_Item_Nota;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      ++linha;
      if (!itens.FieldByName("codigo_produto").IsNull())
        ImprimeTabela(ListaProduto, {itens, l.Documento}, linha, coluna);
    }
  });
}

// Pads the document number to six digits: 1234 prints as "001234".
TFonte NumeroEscrito() {
  return [](const TLinhaFonte& l) { return rtl::FormatFloat("000000", l.Documento.Numero); };
}

const TTabelaTardia Inferiores([] {
  return TTabela{
      LinhaProdutor(55, 5, 48, 3),
      LinhaSuframa(55, 5),
      ResumoIcmsDaNota(55, 54,
                       {.Titulo = false,
                        .PrimeiraLinha = 0,
                        .Linha = Alterada(CelulasResumo(0, 9, 22, 41, 57),
                                          {Troca("resumo.observacao", {"resumo.observacao", 0, 22, Campo("OBSERVACAO"),
                                                                       18, AlinhaEsquerda})})}),
      PautaEmBlocos(56, 5, 27),
      LegendaNcmFendris(62, 54),
      Motorista(63, 5, 100),
      {"canhoto.emissao", 66, 20, Data("DATA_EMISSAO")},
      {"canhoto.cliente", 66, 36, Prefixado("Cliente: ", Campo("NOME_CLIENTE"), 52)},
      {"canhoto.valor", 66, 90, Prefixado("Valor Total: ", Valor("valor_total", MascaraDinheiro), 200)},
      {"canhoto.numero", 66, 118, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
      {"recibo.cliente", 70, 11, Campo("NOME_CLIENTE", 52)},
      {"recibo.carga", 70, 75,
       [](const TLinhaFonte& l) {
         // The load sequence, a slash and the six-digit number, cut to 52 characters: 5501 and
         // 1234 give "5501/001234".
         return rtl::Copy(l.Registro.FieldByName("SEQUENCIAL_ROMANEIO").AsString() + "/" + NumeroEscrito()(l), 1, 52);
       }},
      {"recibo.emissao", 70, 114, Data("DATA_EMISSAO")},
      ListaDeProdutos(71),
  };
});

}  // namespace

// Billed by another unit: the quantity in the weight's box.
TFonte PesoOuQuantidade() {
  // No alignment here: FontesProdutoSorvane sets the cell's alignment to right, while the
  // continuous edition pads its own.
  return [](const TLinhaFonte& l) {
    return Nulo(l, "CODIGO_UNIDADE_MEDIDA_FATURAM") ? Valor("PESO_LIQUIDO", "#####.00")(l)
                                                    : Valor("QUANTIDADE", MascaraQuantidade)(l);
  };
}

// Starts from the shared product sources and replaces only the weight and its alignment; the
// sorvane and sorvane continuous forms take these too.
TFontesProduto FontesProdutoSorvane() {
  TFontesProduto fontes = FontesProduto();
  fontes.Peso = PesoOuQuantidade();
  fontes.Ajuste = TAjuste::AlinhaDireita;
  return fontes;
}

// Prints nothing when the invoice has no SIF. A company listed in daEdicao takes its producer name
// from the edition setting ProdutorEmpresa followed by its code; any other uses its legal name.
TCelula LinhaProdutor(int linha, int coluna, int largura, int fatias, std::vector<int> daEdicao) {
  return Bloco("produtor", linha, coluna, [largura, fatias, daEdicao](const TLinhaFonte& l, int linha, int coluna) {
    db::TQuery& lista = *static_cast<const TNotaImpressa&>(l.Documento).Form.Q_Nota_Fiscal;
    if (lista.FieldByName("SIF").IsNull()) return;
    const int empresa = lista.FieldByName("CODIGO_EMPRESA").AsInteger();
    const QString produtor = std::find(daEdicao.begin(), daEdicao.end(), empresa) != daEdicao.end()
                                 ? TextoDaEdicao("sorvane_tossin", QStringLiteral("ProdutorEmpresa%1").arg(empresa))
                                 : lista.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString();
    const QString texto =
        JuntaLinhas("MERCADORIA PRODUZIDA POR " + produtor + " SIF " + lista.FieldByName("SIF").AsString());
    // A zero width prints the whole text on one line, however long.
    if (largura == 0) {
      l.Documento.RD.Imp(linha, coluna, texto);
      return;
    }
    // Slices of largura characters, one a line. Width 48 and three slices on a 100-character text
    // print 48, 48 and 4 characters; text past 144 characters is dropped, and empty slices print
    // nothing.
    for (int fatia = 0; fatia < fatias; ++fatia) {
      const QString pedaco = rtl::Copy(texto, fatia * largura + 1, largura);
      if (!pedaco.isEmpty()) l.Documento.RD.Imp(linha + fatia, coluna, pedaco);
    }
  });
}

TCelula PautaEmBlocos(int linha, int coluna, int passo) {
  return Bloco("pauta", linha, coluna, [passo](const TLinhaFonte& l, int linha, int coluna) {
    // Prints only when SemSuframaComEstado holds for the row.
    if (!SemSuframaComEstado(l)) return;
    const std::vector<TEntradaPauta> entradas = EntradasPauta(static_cast<const TNotaImpressa&>(l.Documento));
    rdprint::TRDprint& rd = l.Documento.RD;
    for (int n = 0; n < int(entradas.size()) && n < 12; ++n) {
      const int c = coluna + passo * (n / 4);
      // The title prints once, the column header once per block, one line below it.
      if (n == 0) rd.Imp(linha, coluna, "Pauta Fiscal:");
      if (n % 4 == 0) rd.Imp(linha + 1, c, "Produto   Valor Pauta");
      rd.Imp(linha + 2 + n % 4, c, talvo::AlinhaDireita(entradas[n].Produto, 7));
      rd.Imp(linha + 2 + n % 4, c + 9, talvo::AlinhaDireita(rtl::FormatFloat(MascaraResumo, entradas[n].Preco), 12));
    }
  });
}

TCelula Motorista(int linha, int coluna, int largura) {
  return Bloco("motorista", linha, coluna, [largura](const TLinhaFonte& l, int linha, int coluna) {
    // A query of its own per print, keyed by the header's load sequence; a load with no driver row
    // prints nothing.
    auto motorista =
        ConsultaPropria({" SELECT /*PRG#7889*/ R.SEQUENCIAL_ROMANEIO, ",
                         "        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA ", "   FROM TALVO_VEN.ROMANEIO R, ",
                         "        TALVO_RH.FUNCIONARIO F", "  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO ",
                         "    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO "});
    motorista->ParamByName("SEQUENCIAL_ROMANEIO")
        .SetAsFloat(l.Documento.Cabecalho.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat());
    motorista->Open();
    if (motorista->IsEmpty()) return;
    // The width counts the prefix too, so the name is cut to width minus 11.
    l.Documento.RD.Imp(linha, coluna,
                       rtl::Copy("Motorista: " + motorista->FieldByName("NOME_MOTORISTA").AsString(), 1, largura));
  });
}

// Two titles to a line, the right half a column nearer the number than the left; the fifth takes the
// right half of line 19.
TBloco ParcelasSorvane(int quantas) {
  std::vector<TTabela> faturas = {Fatura(17, 12, 38, 57), Fatura(17, 79, 104, 123), Fatura(18, 12, 38, 57),
                                  Fatura(18, 79, 104, 123), Fatura(19, 79, 104, 123)};
  faturas.resize(quantas);
  // Reads the installment query from wherever its cursor stands, without rewinding, and stops at
  // its end even when places remain.
  return [faturas](TNotaImpressa& nota) {
    db::TQuery& fatura = *nota.Form.Q_Fatura;
    for (const TTabela& celulas : faturas) {
      if (fatura.Eof()) break;
      ImprimeTabela(celulas, {fatura, nota});
      fatura.Next();
    }
  };
}

// The base that edition sorvane ruvet copies and alters cell by cell.
TEdicaoNotaSaida SorvaneTossin() {
  TEdicaoNotaSaida e;
  e.Geometria =
      TGeometria{.Linhas = 96, .Colunas = 150, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp, .Gerenciador = true};
  e.Numero = Numero;
  e.Cabecalho = Cabecalho;
  e.ImprimeParcelas = ParcelasSorvane(5);
  e.BaseItens = 21;
  e.MaximoLinhasItens = 20;
  e.Produto = Produto;
  e.ImprimeItem = [](TNotaImpressa& nota) { ImprimeItemComTextos(nota, Textos); };
  e.Observacao = FatiasIguais(122, 16);
  e.LimiteItens = NotaCifELimite(19, 16);
  e.Rodape = Rodape;
  e.Inferiores = Inferiores;
  // The producer line and the SUFRAMA line share their place: a plant with an inspection number and a
  // customer with the benefit print one over the other, as the form always did.
  e.Sobreposicoes = {{"produtor", "suframa"}};
  return e;
}

}  // namespace talvo::saida

namespace talvo {

// Built on the first call and reused by every later one.
void ImprimeNotaSaidaSorvaneTossin(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::SorvaneTossin();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

// The registered layout comes from a separate SorvaneTossin() call, so it matches what prints only
// while that function builds the same edition each time.
TALVO_EDICAO_1(29, ex_impressao_nota_saida_sorvane_tossin, talvo::ImprimeNotaSaidaSorvaneTossin,
               TALVO_FORMA_NOTA_FATURADA, TALVO_DOCUMENTO_NOTA_SAIDA,
               talvo::saida::Leiaute(talvo::saida::SorvaneTossin()));
