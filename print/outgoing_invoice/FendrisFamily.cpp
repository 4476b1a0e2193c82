#include "print/outgoing_invoice/FendrisFamily.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/TaxBlocks.h"
#include "print/outgoing_invoice/NcmCodes.h"

#include <map>
#include <optional>

namespace talvo::saida {

namespace {

// A row without product: a description, or a body observation when it has one.
const TTabelaTardia LinhaDescricao([] {
  return TTabela{
      {"descricao.texto", 0, 20,
       Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("DESCRICAO").AsString() != "."; },
              Campo("DESCRICAO", 40))},
      {"descricao.total", 0, 145,
       Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("TOTAL_ITEM").AsFloat() > 0; },
              Valor("TOTAL_ITEM", MascaraDinheiro)),
       10, TAjuste::CompletaEspacos},
  };
});

const TNotaImpressa& Nota(const TLinhaFonte& l) { return static_cast<const TNotaImpressa&>(l.Documento); }
double Sequencial(const TLinhaFonte& l) { return l.Documento.Cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(); }

double TabelaPauta() {
  auto config = ConsultaPropria({"SELECT /*PRG#7869*/ C.tabela_pauta  ", "  FROM TALVO.config_TALVO C"});
  config->Open();
  return config->FieldByName("tabela_pauta").AsFloat();
}

}  // namespace

// Asked for at every item row: the fields are looked up once per layout of the header's columns.
bool SuframaValido(db::TQuery& cabecalho) {
  thread_local const TCampoDaLinha validade(QStringLiteral("DATA_VALIDADE_SUFRAMA")),
      valida(QStringLiteral("VALIDA_SUFRAMA")), suframa(QStringLiteral("SUFRAMA")),
      emissao(QStringLiteral("DATA_EMISSAO"));
  const db::TField& ate = validade.Em(cabecalho);
  return valida.Em(cabecalho).AsFloat() != 0 && !suframa.Em(cabecalho).AsString().isEmpty() && !ate.IsNull() &&
         emissao.Em(cabecalho).AsDateTime() <= ate.AsDateTime();
}

bool SemSuframaValido(const TLinhaFonte& l) { return !SuframaValido(l.Documento.Cabecalho); }

bool SemSuframaComEstado(const TLinhaFonte& l) {
  thread_local const TCampoDaLinha uf(QStringLiteral("UF_CLIENTE"));
  return !SuframaValido(l.Documento.Cabecalho) && !uf.Em(l.Documento.Cabecalho).AsString().isEmpty();
}

std::vector<TEntradaPauta> EntradasPauta(const TNotaImpressa& nota) {
  const double tabela = TabelaPauta();
  db::TQuery& itens = *nota.Form.Q_Item_Nota;
  db::TQuery& pauta = *nota.Form.Q_VerificaPauta;
  std::vector<TEntradaPauta> entradas;
  // An invoice lists a product on many rows, and the list's price of a product does not change while
  // the invoice is laid out: it is read once per product.
  std::map<double, std::optional<double>> precos;
  thread_local const TCampoDaLinha sequencial(QStringLiteral("SEQUENCIAL_PRODUTO")),
      unitario(QStringLiteral("VALOR_UNITARIO")), codigo(QStringLiteral("CODIGO_PRODUTO"));
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const double produto = sequencial.Em(itens).AsFloat();
    const auto [lido, novo] = precos.try_emplace(produto);
    if (novo) {
      pauta.Close();
      pauta.ParamByName("Sequencial_Produto").SetAsFloat(produto);
      pauta.ParamByName("Sequencial_Tabela_Preco").SetAsFloat(tabela);
      pauta.Open();
      if (!pauta.IsEmpty()) lido->second = pauta.FieldByName("PRECO").AsFloat();
    }
    if (!lido->second) continue;
    const double preco = *lido->second;
    if (preco > unitario.Em(itens).AsFloat()) entradas.push_back({codigo.Em(itens).AsString(), preco});
  }
  return entradas;
}

void ImprimeItemComTextos(TNotaImpressa& nota, const TLinhasDeTexto& textos) {
  db::TQuery& item = *nota.Form.Q_Item_Nota;
  // Asked for at every item row: the fields are looked up once per layout of the items' columns.
  thread_local const TCampoDaLinha codigo(QStringLiteral("codigo_produto")), corpo(QStringLiteral("observacao_corpo"));
  if (!codigo.Em(item).IsNull()) {
    ImprimeTabela(nota.Edicao.Produto, {item, nota}, nota.Linha);
    return;
  }
  if (corpo.Em(item).IsNull()) {
    ImprimeTabela(textos.Descricao, {item, nota}, nota.Linha);
    return;
  }
  {
    const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("produto.observacao"));
    ImprimeTextoMultilinha(item.FieldByName("observacao_corpo").AsString(), nota, textos.Corpo);
  }
  const double desconto = item.FieldByName("DESCONTO_SUFRAMA").AsFloat();
  if (desconto != 0 && textos.ColunaDesconto > 0)
    ImprimeTexto(nota.RD, QStringLiteral("observacao.desconto"), nota.Linha, textos.ColunaDesconto,
                 CompletaEspacos(rtl::FormatFloat(MascaraDinheiro, desconto), 10));
}

void ImprimeItemFendris(TNotaImpressa& nota) {
  static const TLinhasDeTexto textos{
      .Descricao = LinhaDescricao, .Corpo = {.Coluna = 20, .Conta = true}, .ColunaDesconto = 145};
  ImprimeItemComTextos(nota, textos);
}

TCelula LinhaSuframa(int linha, int coluna) {
  return {"suframa", linha, coluna,
          Quando([](const TLinhaFonte& l) { return SuframaValido(l.Documento.Cabecalho); },
                 [](const TLinhaFonte& l) {
                   return "CADASTRO SUFRAMA Nº " + l.Documento.Cabecalho.FieldByName("SUFRAMA").AsString();
                 })};
}

TCelula ResumoIcmsDaNota(int linha, int coluna, TResumoICMS forma) {
  return Bloco("resumo", linha, coluna, [forma](const TLinhaFonte& l, int linha, int coluna) {
    const TNotaImpressa& nota = Nota(l);
    if (!SemSuframaComEstado(l) || nota.Form.Q_Parametros->FieldByName("PERCENTUAL_BASE").AsFloat() != 0) return;
    db::TQuery& resumo = *nota.Form.Q_Resumo;
    resumo.Close();
    resumo.ParamByName("Sequencial_nota_saida").SetAsFloat(Sequencial(l));
    resumo.Open();
    ImprimeResumoICMS(resumo, forma, l, linha, coluna);
  });
}

TCelula ResumoIcmsFendris(int linha, int coluna) {
  return ResumoIcmsDaNota(linha, coluna,
                          {.Titulo = true, .PrimeiraLinha = 1, .Linha = CelulasResumo(1, 7, 20, 38, 55)});
}

TCelula PautaFiscalFendris(int linha, int coluna) {
  return Bloco("pauta", linha, coluna, [](const TLinhaFonte& l, int linha, int coluna) {
    if (!SemSuframaComEstado(l)) return;
    ImprimePautaFiscal(EntradasPauta(Nota(l)), TPautaFiscal{}, l.Documento.RD, linha, coluna);
  });
}

TCelula LegendaNcmFendris(int linha, int coluna, int maximo, int porLinha) {
  return Bloco("ncm", linha, coluna, [maximo, porLinha](const TLinhaFonte& l, int linha, int coluna) {
    auto ncm = AbreNcm("7869", Sequencial(l));
    ImprimeLegendaNcm(*ncm, l.Documento.RD, linha, coluna, 16, maximo, porLinha);
  });
}

}  // namespace talvo::saida
