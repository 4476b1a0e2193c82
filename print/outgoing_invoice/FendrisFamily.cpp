#include "print/outgoing_invoice/FendrisFamily.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "print/common/OwnQuery.h"

namespace talvo::saida {

namespace {

const TMultilinha ObservacaoCorpo{20, true};

// A row without product: a description, or a body observation when it has one.
const TTabela LinhaDescricao = {
    {0, 20, Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("DESCRICAO").AsString() != "."; },
                   Campo("DESCRICAO", 40))},
    {0, 145, Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("TOTAL_ITEM").AsFloat() > 0; },
                    Valor("TOTAL_ITEM", MascaraDinheiro)),
     10, TAjuste::CompletaEspacos},
};

void ImprimeItem(const TBlocosFendris& blocos, TNotaImpressa& nota) {
  db::TQuery& item = *nota.Form.Q_Item_Nota;
  if (!item.FieldByName("codigo_produto").IsNull()) {
    ImprimeTabela(blocos.Produto, {item, nota}, nota.Linha);
    return;
  }
  if (item.FieldByName("observacao_corpo").IsNull()) {
    ImprimeTabela(LinhaDescricao, {item, nota}, nota.Linha);
    return;
  }
  ImprimeTextoMultilinha(item.FieldByName("observacao_corpo").AsString(), nota, ObservacaoCorpo);
  const double desconto = item.FieldByName("DESCONTO_SUFRAMA").AsFloat();
  if (desconto != 0)
    nota.RD.Imp(nota.Linha, 145, CompletaEspacos(rtl::FormatFloat(MascaraDinheiro, desconto), 10));
}

const TTabela LinhaResumo = {
    {0, 98, Campo("CODIGO_NATUREZA_OPERACAO"), 7, TAjuste::AlinhaDireita},
    {0, 104, Valor("BASE_CALCULO", "#,###,##0.00"), 12, TAjuste::AlinhaDireita},
    {0, 117, Campo("OBSERVACAO"), 22, TAjuste::AlinhaEsquerda},
    {0, 135, Valor("IMPOSTO_DEBITADO", "#,###,##0.00"), 12, TAjuste::AlinhaDireita},
    {0, 152, Valor("Aliquota", "##0.00")},
};

void ImprimeResumoIcms(int linhaTitulo, TNotaImpressa& nota) {
  db::TQuery& resumo = *nota.Form.Q_Resumo;
  resumo.Close();
  resumo.ParamByName("Sequencial_nota_saida").SetAsFloat(nota.Cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
  resumo.Open();
  int linha = linhaTitulo;
  for (resumo.First(); !resumo.Eof(); resumo.Next()) {
    ++linha;
    nota.RD.Imp(linhaTitulo, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    ImprimeTabela(LinhaResumo, {resumo, nota}, linha);
  }
}

double TabelaPauta() {
  auto config = ConsultaPropria({"SELECT /*PRG#7869*/ C.tabela_pauta  ", "  FROM TALVO.config_TALVO C"});
  config->Open();
  return config->FieldByName("tabela_pauta").AsFloat();
}

// The items whose tax price list price is above their unit value, at most 12.
void ImprimePautaFiscal(int linha, TNotaImpressa& nota) {
  const double tabela = TabelaPauta();
  db::TQuery& itens = *nota.Form.Q_Item_Nota;
  db::TQuery& pauta = *nota.Form.Q_VerificaPauta;
  int entradas = 0;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    pauta.Close();
    pauta.ParamByName("Sequencial_Produto").SetAsFloat(itens.FieldByName("SEQUENCIAL_PRODUTO").AsFloat());
    pauta.ParamByName("Sequencial_Tabela_Preco").SetAsFloat(tabela);
    pauta.Open();
    if (pauta.IsEmpty()) continue;
    const double preco = pauta.FieldByName("PRECO").AsFloat();
    if (preco <= itens.FieldByName("VALOR_UNITARIO").AsFloat()) continue;
    if (++entradas > 12) continue;
    if (entradas == 1) {
      nota.RD.Imp(linha, 12, "Pauta Fiscal:");
      nota.RD.Imp(linha + 1, 12, "Produto   Valor Pauta");
    }
    const int linhaEntrada = entradas == 1 ? linha + 2 : linha + 3;
    const int deslocamento = 24 * (entradas - 1);
    nota.RD.Imp(linhaEntrada, 12 + deslocamento, AlinhaDireita(itens.FieldByName("CODIGO_PRODUTO").AsString(), 7));
    nota.RD.Imp(linhaEntrada, 21 + deslocamento, AlinhaDireita(rtl::FormatFloat("#,###,##0.00", preco), 12));
  }
}

void ImprimeNcm(int linha, TNotaImpressa& nota) {
  auto ncm = ConsultaPropria({" SELECT /*PRG#7869*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, ",
                              "        CF.CODIGO_NCM Classificacao_Fiscal ",
                              "   FROM TALVO_Fis.Classificacao_Fiscal CF, ",
                              "        TALVO_VEN.PRODUTO P, ",
                              "        TALVO_VEN.ITEM_SAIDA_PRODUTO NS ",
                              "  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal ",
                              "    AND P.Sequencial_Produto                = NS.Sequencial_Produto ",
                              "    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA "});
  ncm->ParamByName("SEQ_NOTA").SetAsFloat(nota.Cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
  ncm->Open();
  static const int colunas[4] = {97, 113, 129, 145};
  int n = 0;
  for (ncm->First(); !ncm->Eof() && n < 8; ncm->Next(), ++n)
    nota.RD.Imp(linha + n / 4, colunas[n % 4],
                ncm->FieldByName("Codigo_Classificacao").AsString() + "-" +
                    ncm->FieldByName("Classificacao_Fiscal").AsString());
}

void ImprimeBlocosInferiores(const TBlocosFendris& blocos, TNotaImpressa& nota) {
  db::TQuery& cabecalho = nota.Cabecalho;
  if (SuframaValido(cabecalho)) {
    nota.RD.Imp(blocos.LinhaSuframa, 12, "CADASTRO SUFRAMA Nº " + cabecalho.FieldByName("SUFRAMA").AsString());
  } else if (!cabecalho.FieldByName("UF_CLIENTE").AsString().isEmpty()) {
    if (blocos.LinhaResumo != 0 && nota.Form.Q_Parametros->FieldByName("PERCENTUAL_BASE").AsFloat() == 0)
      ImprimeResumoIcms(blocos.LinhaResumo, nota);
    ImprimePautaFiscal(blocos.LinhaPauta, nota);
  }
  if (blocos.LinhaNcm != 0) ImprimeNcm(blocos.LinhaNcm, nota);
}

}  // namespace

bool SuframaValido(db::TQuery& cabecalho) {
  const db::TField& validade = cabecalho.FieldByName("DATA_VALIDADE_SUFRAMA");
  return cabecalho.FieldByName("VALIDA_SUFRAMA").AsFloat() != 0 &&
         !cabecalho.FieldByName("SUFRAMA").AsString().isEmpty() && !validade.IsNull() &&
         cabecalho.FieldByName("DATA_EMISSAO").AsDateTime() <= validade.AsDateTime();
}

TEdicaoNotaSaida ComBlocosFendris(TEdicaoNotaSaida edicao, const TBlocosFendris& blocos) {
  edicao.ImprimeItem = [blocos](TNotaImpressa& nota) { ImprimeItem(blocos, nota); };
  edicao.BlocosInferiores = [blocos](TNotaImpressa& nota) { ImprimeBlocosInferiores(blocos, nota); };
  return edicao;
}

}  // namespace talvo::saida
