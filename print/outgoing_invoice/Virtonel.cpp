// Editions virtonel and virtonel new: 68 lines of 137 columns at 8 lines per inch and 17 characters per
// inch, printed from the host's key list on RDprint1. The invoice is numbered and marked printed before
// its first line; its rows run on over further forms, twenty row units a form.
#include "print/plants/Virtonel.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartyDocument.h"
#include "print/common/StruckBoxes.h"
#include "print/outgoing_invoice/ListFrame.h"

namespace talvo::saida {

namespace {

using enum TAjuste;

// Header query for each listed invoice. Outer joins (+) keep the invoice when it has no order,
// carrier, payment condition, customer type, delivery place or rural property. The customer's
// address, district, city, phone, CNPJ, state registration, CEP and UF come from the rural
// property when it has them, else from the customer. A customer with UF 'EX' gets a blank
// document, registration, CEP and UF. With no carrier the name reads 'O PROPRIO'. TIPO_FRETE 'C'
// becomes '1' and any other value, null included, becomes '2'.
const QStringList CabecalhoSql = {
    "SELECT /*PRG#4492*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,",
    "       PEDIDO.CODIGO_EMPRESA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.DATA_SAIDA,",
    "       NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.FRETE, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL,",
    "       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.PESO_BRUTO,",
    "       NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.VALOR_ICMS_FRETE,",
    "       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,",
    "       NOTA_SAIDA.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,",
    "       NVL(PROPRIEDADE_RURAL.ENDERECO,CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO) ENDERECO_CLIENTE,",
    "       NVL(PROPRIEDADE_RURAL.BAIRRO, CLIENTE.BAIRRO) BAIRRO_CLIENTE,",
    "       NVL(PROPRIEDADE_RURAL.CIDADE, CLIENTE.CIDADE) CIDADE_CLIENTE,",
    "       DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.CNPJ,CLIENTE.CGC)) CGC_CLIENTE,",
    "       DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL,CLIENTE.INSCRICAO_ESTADUAL)) "
    "INSCRICAO_ESTADUAL_CLIENTE,",
    "       NVL(PROPRIEDADE_RURAL.TELEFONE, CLIENTE.FONE) FONE_CLIENTE,",
    "       DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.CEP,CLIENTE.CEP)) CEP_CLIENTE,",
    "       DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.UF,CLIENTE.UF)) UF_CLIENTE,",
    "       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE "
    "TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,",
    "       TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,",
    "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,",
    "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,",
    "       ROMANEIO.PLACA_VEICULO, ROMANEIO.TIPO_TRANSPORTE,",
    "       PEDIDO.NUMERO_PEDIDO, PEDIDO.PEDIDO_cliente, PEDIDO.OBSERVACAO_NOTA,",
    "       REPRESENTANTE.CODIGO_REPRESENTANTE || '-' ||REPRESENTANTE.NOME_FANTASIA REPRESENTANTE_FANTASIA,",
    "       TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,",
    "       TALVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,",
    "       TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,",
    "       TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,",
    "       TALVO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,",
    "       TALVO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,",
    "       PROPRIEDADE_RURAL.CNPJ CNPJ_PR",
    "  FROM TALVO_VEN.CATEGORIA_PEDIDO, TALVO_VEN.CONDICAO_PAGAMENTO, TALVO_FIN.TIPO_CLIENTE,",
    "       TALVO_FIN.ESPECIE_COBRANCA, TALVO.CONFIG_TALVO, TALVO_VEN.TRANSPORTADORA, TALVO_VEN.PEDIDO,",
    "       TALVO_FIN.REPRESENTANTE, TALVO_FIN.CLIENTE, TALVO_COOP.PROPRIEDADE_RURAL, TALVO_VEN.ENTIDADE,",
    "       TALVO_VEN.ROMANEIO, TALVO_MAT.NOTA_SAIDA, TALVO_FIN.LOCAL_ENTREGA",
    " WHERE PEDIDO.SEQUENCIAL_PEDIDO (+) = NOTA_SAIDA.SEQUENCIAL_PEDIDO",
    "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA",
    "   AND ROMANEIO.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO",
    "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE",
    "   AND REPRESENTANTE.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE",
    "   AND CONDICAO_PAGAMENTO.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO",
    "   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO",
    "   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE",
    "   AND LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA (+) = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA",
    "   AND ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA",
    "   AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE",
    "   AND PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL (+) = NOTA_SAIDA.ID_PROPRIEDADE_RURAL"};

// A field of the row as text, looked up by name.
QString Texto(const TLinhaFonte& l, const char* campo) { return l.Registro.FieldByName(campo).AsString(); }

// Person type 'J', or (virtonel new) a rural property with a CNPJ: the CNPJ's pieces; the CPF's otherwise.
TFonte DocumentoDoCliente(bool cnpjDaPropriedade) {
  // Runs its own query each time the cell is printed. A customer with no row in the customer table
  // counts as legal person only through the property's CNPJ, and that only in virtonel new.
  return [cnpjDaPropriedade](const TLinhaFonte& l) {
    auto tipo = ConsultaPropria({"select tipo_pessoa from talvo_fin.cliente where codigo_cliente = :codigo_cliente"});
    tipo->ParamByName("codigo_cliente").SetAsFloat(l.Registro.FieldByName("codigo_cliente").AsFloat());
    tipo->Open();
    const bool juridica = (!tipo->IsEmpty() && tipo->FieldByName("tipo_pessoa").AsString() == u"J") ||
                          (cnpjDaPropriedade && !Texto(l, "CNPJ_PR").isEmpty());
    // CGC_CLIENTE is blank for 'EX' customers, so the cut document is blank for them too.
    const QString documento = Texto(l, "CGC_CLIENTE");
    return juridica ? CortaCNPJ(documento) : CortaCPF(documento);
  };
}

// The title with the earliest due date, on one line.
TFonte PrimeiraParcela() {
  // Titles of the invoice's order are sorted by T.DATA_VENCIMENTO even when the printed date is
  // the original due date, which is used when the configuration's IMPRESSAO_VENCIMENTO_FAT is 'O'.
  return [](const TLinhaFonte& l) {
    auto q = ConsultaPropria(
        {" SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO, decode(C.IMPRESSAO_VENCIMENTO_FAT, 'O', "
         "T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO, ",
         "         T.VALOR,   R.SEQUENCIAL_NOTA_SAIDA",
         " FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER T, TALVO.CONFIG_TALVO C ",
         " WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER ",
         " AND   R.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO ", " ORDER BY T.DATA_VENCIMENTO  "});
    q->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(l.Registro.FieldByName("SEQUENCIAL_PEDIDO").AsFloat());
    q->Open();
    // After Open the query stands on its first row, and that is the title handed over. An order
    // with no titles prints an empty cell.
    return q->IsEmpty() ? QString() : virtonel::LinhaDoTitulo(l.Documento.Numero, *q);
  };
}

// Joins the field's lines so it prints on one line.
TFonte Juntas(const char* campo) {
  return [campo](const TLinhaFonte& l) { return JuntaLinhas(Texto(l, campo)); };
}

bool PedidoDoCliente(const TLinhaFonte& l) {
  // "S/N" and "-" count as no customer order, as does an empty field.
  const QString pedido = Texto(l, "PEDIDO_cliente");
  return !pedido.isEmpty() && pedido != u"S/N" && pedido != u"-";
}
// Own load is transport type "PR"; it replaces the freight type with the words CARGA PROPRIA.
bool CargaPropria(const TLinhaFonte& l) { return Texto(l, "tipo_transporte") == u"PR"; }
bool IcmsDoFrete(const TLinhaFonte& l) {
  // A null or zero ICMS on freight prints neither of its two lines.
  const db::TField& f = l.Registro.FieldByName("valor_icms_frete");
  return !f.IsNull() && f.AsFloat() != 0;
}

// The document through the customer's kind, the emission date with its time.
TTabela Cabecalho(bool novo) {
  // `novo` reaches DocumentoDoCliente, so only virtonel new looks at the property's CNPJ. The
  // emission date goes through DateTimeToStr and so prints with its time.
  return Alterada(
      virtonel::Cabeca(),
      {Troca("cliente.documento", {"cliente.documento", 11, 101, DocumentoDoCliente(novo)}),
       Troca("cliente.emissao", {"cliente.emissao", 11, 126, [](const TLinhaFonte& l) {
                                   return rtl::DateTimeToStr(l.Registro.FieldByName("DATA_EMISSAO").AsDateTime());
                                 }})});
}

const TTabelaTardia Parcela([] { return TTabela{{"fatura", 16, 45, PrimeiraParcela()}}; });

// Columns for virtonel; Tabelas moves several of them for virtonel new.
const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.grupo", 0, 20, Campo("CODIGO_GRUPO")},
      {"produto.codigo", 0, 24, Valor("CODIGO_PRODUTO", "######"), 7, AlinhaDireita},
      {"produto.nome", 0, 33, Campo("NOME_PRODUTO", 25)},
      {"produto.quantidade", 0, 60, Valor("QUANTIDADE", "###"), 3, AlinhaDireita},
      {"produto.pecas", 0, 65, Literal("PC")},
      {"produto.cst", 0, 89, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 93, Campo("CODIGO_UNIDADE_MEDIDA")},
      {"produto.peso", 0, 95, Valor("PESO_LIQUIDO", "##0.000#"), 10, AlinhaDireita},
      {"produto.unitario", 0, 107, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, AlinhaDireita},
      {"produto.total", 0, 122, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 11, AlinhaDireita},
      {"produto.aliquota", 0, 133, Percentual("ALIQUOTA_ICMS", "###%"), 5, AlinhaDireita},
  };
});

// Discount rows: the name in up to 35 characters, the value right-aligned in 11 columns at column
// 101.
const TTabelaTardia Desconto([] {
  return TTabela{
      {"desconto.nome", 0, 33, Campo("NOME_PRODUTO", 35)},
      {"desconto.valor", 0, 101, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 11, AlinhaDireita},
  };
});

// An item's observation with its lines joined, at column 24.
const TTabelaTardia Observacao([] { return TTabela{{"observacao", 0, 24, Juntas("OBSERVACAO")}}; });

// What every page's foot carries, the last one's and those that go on.
TTabela Pe() {
  // Built anew on each call; printed at every page turn and again after the last row.
  return {
      {"volumes.diversas", 50, 64, Literal("DIVERSAS")},
      {"volumes.pedido", 50, 83, Campo("Numero_Pedido")},
      {"pedido_cliente", 51, 55,
       Quando(PedidoDoCliente,
              [](const TLinhaFonte& l) { return QStringLiteral("Ref. Pedido Nº ") + Texto(l, "PEDIDO_cliente"); })},
      virtonel::PostoFiscal(53, 78),
      {"representante", 59, 78, Campo("Representante_Fantasia")},
      {"pe.numero", 64, 124, SeisUltimosDigitos()},
  };
}

TFonte Dinheiro(const char* campo) { return Valor(campo, MascaraDinheiro); }

// The freight type prints only when the load is not own load. The two ICMS-on-freight lines, 58
// and 59, print together or not at all.
const TTabelaTardia Totais([] {
  return Junta({
      {
          {"observacoes", 39, 45, Campo("OBSERVACOES")},
          {"transportadora.propria", 44, 65, Quando(CargaPropria, Literal("CARGA PROPRIA"))},
          {"transportadora.frete", 46, 91, Quando(std::not_fn(CargaPropria), Campo("tipo_frete"))},
          {"transportadora.placa", 46, 95, Campo("placa_veiculo")},
          {"endereco_transportadora.inscricao", 48, 114, Campo("inscricao_estadual_transp")},
          {"icms_frete.valor", 58, 24,
           Quando(IcmsDoFrete,
                  [](const TLinhaFonte& l) {
                    // With 12.50 of ICMS on freight the line reads "ICMS do Frete R$ " then 12.50
                    // under the money mask, then " , a ser recolhido em conta".
                    return "ICMS do Frete R$ " + Dinheiro("valor_icms_frete")(l) + " , a ser recolhido em conta";
                  })},
          {"icms_frete.grafica", 59, 24, Quando(IcmsDoFrete, Literal(" grafica."))},
      },
      virtonel::Totais(),
      virtonel::Transportadora(),
      virtonel::Volumes(),
  });
});

// The form's boxes struck out on a page that goes on, the vehicle's plate seven characters wide.
const TTabelaTardia Anulado([] {
  // The struck version of Totais is drawn with the vehicle plate taken as seven characters wide.
  return Junta({virtonel::Riscados(), RiscadosSobre(Totais, {{"transportadora.placa", 7}})});
});

// Twenty units a page from line 19, a product row one and any other row two.
const TQuebraAntes Quebra{.Capacidade = 20, .LinhaContinuacao = 19};
// Carried from form to form by the running pages, along with the product values each row passes
// on.
const TTransporte& Transporte = virtonel::Transporte();

// The two tables in which virtonel and virtonel new differ; every other table is shared.
struct TVirtonel {
  TTabela Cabecalho;
  TTabela Produto;
};

void ImprimeNota(TNotaDaLista& nota, const TVirtonel& v) {
  // The number is set and the invoice marked before anything prints, so an error later in the
  // print leaves it numbered.
  NumeraPeloAtualizaNota(nota, TSaltoNumero::SeisZeros);
  const TLinhaFonte cabecalho{nota.Cabecalho, nota};
  ImprimeTabela(v.Cabecalho, cabecalho);
  ImprimeTabela(Parcela, cabecalho);
  // On each page turn the form being left is struck out and given its foot, then a new page opens
  // with the head only.
  TPaginaCorrida paginas(&nota.RD, Transporte, 19, [&] {
    ImprimeTabela(Anulado, cabecalho);
    ImprimeTabela(Pe(), cabecalho);
    nota.RD.NovaPagina();
    ImprimeTabela(v.Cabecalho, cabecalho);
  });

  db::TQuery& itens = AbreDaNota(*nota.Form.Q_Item_Nota_Virtonel, "SEQ_NOTA", nota);
  for (; !itens.Eof(); itens.Next()) {
    // A product row has an ID_ITEM_SAIDA_PRODUTO above zero. A non-product row with an observation
    // is an observation row; any other row prints as a discount.
    const bool produto = itens.FieldByName("ID_ITEM_SAIDA_PRODUTO").AsFloat() > 0;
    const bool observacao = !produto && !itens.FieldByName("OBSERVACAO").IsNull();
    // With twenty units a form, twenty product rows fill it, or ten other rows, or any mix, such
    // as twelve products and four others.
    const int unidades = produto ? 1 : 2;
    // The line for the row is asked for before it prints, so a row that turns the page lands on
    // the new form.
    const int linha = paginas.Reserva(Quebra, unidades);
    ImprimeTabela(produto ? v.Produto : observacao ? Observacao : Desconto, {itens, nota}, linha);
    // An observation row takes two printed lines and a discount row one, both using two units.
    // Only product rows pass on their total; the others pass 0.
    paginas.Ocupa(observacao ? 2 : 1, unidades, produto ? itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat() : 0);
  }

  // The order's note prints on the line after the last row, at column 24, with its lines joined.
  if (!nota.Cabecalho.FieldByName("Observacao_Nota").IsNull())
    nota.RD.Imp(paginas.Linha, 24, JuntaLinhas(Texto(cabecalho, "Observacao_Nota")));
  // The last form gets the real totals and the foot, not the struck boxes.
  ImprimeTabela(Totais, cabecalho);
  ImprimeTabela(Pe(), cabecalho);
}

// Virtonel new: the item columns closer together, with the IPI rate and value, through the spooler.
TVirtonel Tabelas(bool novo) {
  // Virtonel keeps the old columns and the customer document without the property's CNPJ.
  if (!novo) return {Cabecalho(false), Produto};
  // Virtonel new pulls CST, unit, weight, unit price and total to the left and narrows the ICMS
  // rate to two digits at column 123, leaving room for the IPI rate and value.
  TTabela produto = Alterada(
      Produto,
      {Para("produto.cst", 0, 80), Para("produto.unidade", 0, 88), Para("produto.peso", 0, 89),
       Para("produto.unitario", 0, 96), Para("produto.total", 0, 111),
       Troca("produto.aliquota", {"produto.aliquota", 0, 123, Percentual("ALIQUOTA_ICMS", "##%"), 3, AlinhaDireita})});
  produto.push_back({"produto.ipi", 0, 127, Percentual("ALIQUOTA_IPI", "##%"), 3, AlinhaDireita});
  produto.push_back({"produto.valor_ipi", 0, 129, Valor("VALOR_IPI", "###,##0.00"), 9, AlinhaDireita});
  return {Cabecalho(true), produto};
}

TEdicaoLista Edicao(bool novo) {
  TEdicaoLista e;
  e.Geometria = TGeometria{.Linhas = 68, .Colunas = 137, .LPP = rdprint::Oito, .Fonte = rdprint::S17cpp};
  // Only virtonel new prints through the spooler.
  if (novo) e.Geometria->Gerenciador = true;
  e.Cabecalho = CabecalhoSql;
  // The key column and the order by invoice number and sequence are handed to the shared list
  // printer along with the header query.
  e.ColunaChave = "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA";
  e.Ordem = " ORDER BY NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA";
  // Every invoice of the list prints on the form's RDprint1.
  e.Componente = [](host::TF_Nota_Faturada& form) -> rdprint::TRDprint& { return *form.RDprint1; };
  // The tables are built once, when the edition is made, and captured by value for each invoice.
  e.Imprime = [v = Tabelas(novo)](TNotaDaLista& nota) { ImprimeNota(nota, v); };
  // The form's fields meet where their widths run into the next one's (blanks on the left of a
  // right-aligned value): the substitution ICMS and the products' total; in virtonel new a two-character
  // unit and the weight, the weight and the unit price, the IPI rate and its value.
  e.Sobreposicoes = {{"totais.icms_st", "totais.produtos"}};
  // In virtonel new the unit, weight, price and IPI columns sit close enough that their widths
  // meet as well.
  if (novo)
    e.Sobreposicoes.insert(e.Sobreposicoes.end(), {{"produto.unidade", "produto.peso"},
                                                   {"produto.peso", "produto.unitario"},
                                                   {"produto.ipi", "produto.valor_ipi"}});
  return e;
}

TLeiaute Leiaute(bool novo) {
  // Built from the same edition and tables as the print, so the layout matches what goes on paper.
  const TEdicaoLista e = Edicao(novo);
  const TVirtonel v = Tabelas(novo);
  // Observation and discount cells share one section because both kinds take the same non-product
  // place in the item rows.
  TTabela linhas = Observacao;
  for (const TCelula& c : Desconto) linhas.push_back(c);
  return {68,
          137,
          {{"cabecalho", v.Cabecalho},
           {"parcela", Parcela},
           {"itens", v.Produto, PorLinha(18, 20)},
           {"descontos", linhas, PorLinha(18, 20), true},
           {"totais", Totais},
           {"anulado", Anulado, {{0, 0}}, true},
           {"pe", Pe()}},
          e};
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaVirtonel(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  // Built on the first call and reused for every later print.
  static const saida::TEdicaoLista edicao = saida::Edicao(false);
  saida::ImprimeNotasSelecionadas(edicao, F_Nota_Faturada);
}

void ImprimeNotaSaidaVirtonelNovo(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoLista edicao = saida::Edicao(true);
  saida::ImprimeNotasSelecionadas(edicao, F_Nota_Faturada);
}

}  // namespace talvo

// Both editions register the same form and document kind, each with its own layout.
TALVO_EDICAO_1(34, ex_impressao_nota_saida_virtonel, talvo::ImprimeNotaSaidaVirtonel, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(false), .preview = talvo::Preview::MarksPrinted);
TALVO_EDICAO_1(33, ex_ImpressaoNotaSaidaVirtonelNovo, talvo::ImprimeNotaSaidaVirtonelNovo, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(true), .preview = talvo::Preview::MarksPrinted);
