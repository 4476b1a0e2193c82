// Edition derwalt: 66 lines of 140 columns at 17 cpi and 6 lpi, with its own simpler statements (the
// customer straight from its row, every selected invoice whether standalone or not, the ICMS
// observations after the items), no printer dialog, the titles two to a line, fourteen rows of items and
// observations that run on over further pages, and a plain write-back of the printed state.
#include "print/plants/Derwalt.h"
#include "core/SharedDb.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/OwnQuery.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/CaldrixNorte.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/FormSources.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

// The columns come straight from the invoice and customer rows, with the carrier's and the ICMS
// nature's columns from the shared builders appended after them in that order. The invoices
// themselves are the numbers stored under key 0 in CLAUSULA_IN.
TTextoSql CabecalhoDerwalt() {
  TTextoSql sql;
  auto& c = sql.Colunas;
  for (const char* nome :
       {"SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA", "DATA_SAIDA", "DATA_EMISSAO", "TOTAL_PRODUTOS", "VALOR_TOTAL",
        "OBSERVACOES", "DESCONTO", "FRETE", "DESPESAS_ACESSORIAS", "OBSERVACOES_CORPO", "OBSERVACOES_ADICIONAIS",
        "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA", "SITUACAO"})
    c.push_back({nome, QString("NOTA_SAIDA.") + nome});
  // 'C' gives '1'; any other freight type, null included, gives '2'.
  c.push_back({"TIPO_FRETE", "DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2')"});
  for (const char* nome : {"PESO_BRUTO", "PESO_LIQUIDO", "VALOR_IPI", "CODIGO_EMPRESA"})
    c.push_back({nome, QString("NOTA_SAIDA.") + nome});
  c.push_back({"RAZAO_SOCIAL_CLIENTE", "CLIENTE.RAZAO_SOCIAL "});
  c.push_back({"ENDERECO_CLIENTE", "CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO"});
  c.push_back({"BAIRRO_CLIENTE", "CLIENTE.BAIRRO"});
  // A customer whose UF is 'EX' gets its document, registration, phone, postcode and UF empty,
  // while its name, address, district and city still print.
  c.push_back({"CGC_CLIENTE", "DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC)"});
  c.push_back({"INSCRICAO_ESTADUAL_CLIENTE", "DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL)"});
  c.push_back({"FONE_CLIENTE", "DECODE(CLIENTE.UF,'EX','',CLIENTE.FONE)"});
  c.push_back({"CEP_CLIENTE", "DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP)"});
  c.push_back({"CIDADE_CLIENTE", "CLIENTE.CIDADE"});
  c.push_back({"TIPO_PESSOA", "CLIENTE.TIPO_PESSOA"});
  c.push_back({"UF_CLIENTE", "DECODE(CLIENTE.UF,'EX','',CLIENTE.UF)"});
  c.push_back({"SUFRAMA", "CLIENTE.SUFRAMA"});
  const std::vector<TColunaSql> transportadora = ColunasTransportadora(QString());
  c.insert(c.end(), transportadora.begin(), transportadora.end());
  c.push_back({"PLACA_VEICULO", "NOTA_SAIDA.PLACA_VEICULO"});
  const std::vector<TColunaSql> natureza = ColunasNaturezaIcms();
  c.insert(c.end(), natureza.begin(), natureza.end());
  c.push_back({"VALOR_TOTAL_IPI", "TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)"});
  c.push_back({"DESCRICAO_CATEGORIA", "CATEGORIA_PEDIDO.DESCRICAO"});
  // The carrier and the customer type are outer-joined, so an invoice without them still appears;
  // the customer and the order category are inner-joined, so an invoice lacking either returns no
  // header.
  sql.Tabelas = {"TALVO_MAT.NOTA_SAIDA", "TALVO_FIN.CLIENTE", "TALVO_VEN.TRANSPORTADORA", "TALVO_VEN.CATEGORIA_PEDIDO",
                 "TALVO_FIN.TIPO_CLIENTE"};
  sql.Condicoes = {"TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA",
                   "CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE",
                   "NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO",
                   "CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)",
                   "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)"};
  return sql;
}

// The items of every kind by product code (the lines of one product in the invoice's order), then the
// observations of the invoice's ICMS groups.
QStringList ItensDerwalt() {
  QStringList observacoes = ObservacaoICMS();
  // The canonical observation statement's tables and conditions, under the item columns.
  observacoes.removeFirst();
  observacoes.removeFirst();
  observacoes.removeLast();
  // Item rows carry a null observation and their own id; observation rows carry id 0, which Corpo
  // uses to tell them apart, and a null product code, which sorts after every product in ascending
  // order.
  return QStringList{
             " SELECT V.* FROM ( ",
             " SELECT NULL OBSERVACAO, ",
             "        I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO, ",
             "        I.CODIGO_SITUACAO_TRIBUTARIA, ",
             "        I.CODIGO_UNIDADE_MEDIDA, ",
             "        I.QUANTIDADE, ",
             "        I.VALOR_UNITARIO, ",
             "        I.DESCRICAO NOME_PRODUTO, ",
             "        I.ICMS ALIQUOTA_ICMS, ",
             "        I.IPI  ALIQUOTA_IPI,  ",
             "        I.IPI_VALOR  VALOR_IPI,  ",
             "        I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, ",
             "        C.CODIGO_CLASSIFICACAO, ",
             "        I.CODIGO_PRODUTO ",
             "   FROM TALVO_MAT.ITEM_NOTA_SERVICO I, TALVO_VEN.PRODUTO P, TALVO_FIS.CLASSIFICACAO_FISCAL C ",
             "  WHERE I.SEQUENCIAL_NOTA_SAIDA  = :sequencial_nota ",
             "    AND I.CODIGO_PRODUTO = P.CODIGO_PRODUTO (+) ",
             "    AND P.ID_CLASSIFICACAO_FISCAL = C.ID_CLASSIFICACAO_FISCAL (+) ",
             " UNION ALL ",
             " SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO, ",
             "        0 ID_ITEM_SAIDA_PRODUTO,",
             "        NULL CODIGO_SITUACAO_TRIBUTARIA, NULL CODIGO_UNIDADE_MEDIDA, 0 QUANTIDADE, 0 VALOR_UNITARIO,",
             "        NULL NOME_PRODUTO, 0 ALIQUOTA_ICMS, 0 ALIQUOTA_IPI, 0 VALOR_IPI, 0 VALOR_TOTAL_PRODUTO,",
             "        NULL CODIGO_CLASSIFICACAO,",
             "        NULL CODIGO_PRODUTO"} +
         observacoes + QStringList{"   ) V ", " ORDER BY V.CODIGO_PRODUTO, V.ID_ITEM_SAIDA_PRODUTO "};
}

// The titles by due date; the date printed as the database writes it.
QStringList FaturasDerwalt() {
  // TOTAL_TITULOS counts every title of the invoice on each row. When the configuration's
  // impressao_vencimento_fat is 'O', both the printed date and the order use the original due
  // date, otherwise the current one.
  return {"SELECT V.* FROM (",
          " SELECT COUNT(N.SEQUENCIAL_NOTA_SAIDA) OVER() TOTAL_TITULOS,",
          " T.NUMERO_TITULO,",
          " T.VALOR VALOR_PARCELA,",
          " decode(C.impressao_vencimento_fat, 'O', TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL), TO_CHAR(T.DATA_VENCIMENTO)) "
          "VENCIMENTO,",
          " decode(C.impressao_vencimento_fat, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO",
          " FROM TALVO_MAT.NOTA_SAIDA N, ",
          " TALVO_FIN.TITULO_RECEBER T, ",
          " TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, ",
          " TALVO.CONFIG_TALVO C",
          " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
          " AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA",
          " AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
          " ) V",
          "ORDER BY V.DATA_VENCIMENTO"};
}

// The number as plain text, its last six digits.
TFonte NumeroTexto() {
  // Formatted without decimals, then cut to the right. For example, 1234567 becomes "1234567" and
  // prints "234567".
  return [](const TLinhaFonte& l) { return rtl::FormatFloat("0", l.Documento.Numero).right(6); };
}

// The field is formatted with the mask, then right-aligned to the width; the titles use 21.
TFonte Direita(const QString& campo, const QString& mascara, int largura) {
  return [=](const TLinhaFonte& l) { return AlinhaDireita(Valor(campo, mascara)(l), largura); };
}

TTabela Cabecalho(int natureza) {
  return Junta({
      {
          {"marca", 2, 90, Literal("X")},
          {"numero", 3, 124, NumeroTexto()},
      },
      derwalt::Cabeca(ComDocumento(Fontes(), DocumentoCortado()), natureza),
  });
}

const TTabelaTardia Item([] {
  return TTabela{
      {"produto.codigo", 0, 1, Campo("CODIGO_PRODUTO"), 8, TAjuste::AlinhaDireita},
      {"produto.classificacao", 0, 62, Campo("CODIGO_CLASSIFICACAO")},
      {"produto.cst", 0, 67, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 74, Campo("CODIGO_UNIDADE_MEDIDA")},
      {"produto.quantidade", 0, 84, Valor("QUANTIDADE", ",0.00"), 6, TAjuste::AlinhaDireita},
      {"produto.unitario", 0, 95, Valor("VALOR_UNITARIO", "#,##0.00####"), 12, TAjuste::AlinhaDireita},
      {"produto.total", 0, 115, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 14, TAjuste::AlinhaDireita},
      // A rate of 0 prints "0%", none prints the sign alone.
      {"produto.aliquota", 0, 132,
       [](const TLinhaFonte& l) {
         const db::TField& taxa = l.Registro.FieldByName("ALIQUOTA_ICMS");
         return rtl::FormatFloat(taxa.IsNull() ? "##%" : "0%", taxa.AsFloat());
       },
       5, TAjuste::AlinhaDireita},
  };
});

TTabela Riscos() { return Junta({derwalt::Riscados(), {{"riscos.numero", 63, 124, NumeroTexto()}}}); }

// The capacity of 14 and the restart line of 20 are the same values the edition gives its area as
// Limite and LinhaAntes.
const TRegraContinuacao Regra{.Capacidade = 14,
                              .LinhaReinicio = 20,
                              .Transporte = {.ColunaSaida = 28,
                                             .ColunaEntrada = 10,
                                             .TextoEntrada = QStringLiteral("DE TRANSPORTE .....  "),
                                             .Saida = TTransportaQuando::Sempre},
                              .AvancaLinha = false};

// Two titles to a line from line 17, as many as there are.
void ImprimeTitulos(TNotaAvulsa& nota) {
  auto titulos = AbrePorNota(FaturasDerwalt(), "SEQUENCIAL_NOTA_SAIDA", nota.Cabecalho);
  int linha = 17;
  int slot = 0;
  for (; !titulos->Eof(); titulos->Next()) {
    if (++slot > 2) {
      slot = 1;
      ++linha;
    }
    // Slot 1 prints number, date and value at columns 2, 24 and 44; slot 2 prints them at 70, 89
    // and 108.
    const int coluna = slot == 1 ? 2 : 70;
    const int data = slot == 1 ? 24 : 89;
    const int valor = slot == 1 ? 44 : 108;
    ImprimeTabela({{"fatura.numero", 0, coluna, Campo("NUMERO_TITULO")},
                   {"fatura.vencimento", 0, data, Campo("VENCIMENTO")},
                   {"fatura.valor", 0, valor, Direita("VALOR_PARCELA", MascaraDinheiro, 21)}},
                  {*titulos, nota}, linha);
  }
}

// The item area: each item's row and its description in up to four rows of 50, each observation after
// a blank line in a row of 55 and one of 100. Every row, the blank lines too, takes a row of the area;
// the rows counted beforehand leave the blank lines out, so the area is left whenever it is full and a
// row remains.
void Corpo(TNotaAvulsa& nota) {
  // The titles print before the area, on the first page only.
  ImprimeTitulos(nota);
  rdprint::TRDprint& rd = nota.RD;
  db::TQuery& itens = nota.Itens;
  // An item row, or an observation of up to 55 characters, counts 1; a longer observation counts
  // 2. A record with an 80-character observation therefore adds 2, and description rows past the
  // first add nothing here.
  int contagem = 0;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const db::TField& observacao = itens.FieldByName("OBSERVACAO");
    contagem += observacao.IsNull() || observacao.AsString().length() <= 55 ? 1 : 2;
  }
  // Both static tables are built on the first call and reused for every invoice after it.
  static const TTabela continuacao = Cabecalho(30);
  TContinuacao c(Regra, rd, 21, contagem, [&] {
    static const TTabela riscos = Riscos();
    ImprimeTabela(riscos, {nota.Cabecalho, nota});
    rd.NovaPagina();
    ImprimeTabela(continuacao, {nota.Cabecalho, nota});
  });
  for (itens.First(); !itens.Eof();) {
    ++c.LinhasPagina;  // the item's row, or the blank line before an observation
    // Rows with id 0 are the ICMS observations. They print no item cells and add nothing to the
    // carried total.
    if (itens.FieldByName("ID_ITEM_SAIDA_PRODUTO").AsFloat() != 0) {
      ImprimeTabela(Item, {itens, nota}, c.Linha);
      c.Total += itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
      const QString descricao = JuntaLinhas(RemoveAcentosSimbolos(itens.FieldByName("NOME_PRODUTO").AsString()));
      ImprimeTexto(rd, QStringLiteral("produto.descricao"), c.Linha, 10, rtl::Copy(descricao, 1, 50));
      // At most four rows of 50 characters are printed, so only the first 200 characters appear. A
      // 120-character description prints three rows: k=1 because 120>50, k=2 because 120>100, and
      // k=3 stops because 120 is not over 150.
      for (int k = 1; k < 4 && descricao.length() > k * 50; ++k) {
        // The line is moved and counted before the check, so a row that overflows is placed by
        // Verifica.
        ++c.Linha;
        ++c.LinhasPagina;
        ++c.LinhasItens;
        c.Verifica(true);
        ImprimeTexto(rd, QStringLiteral("produto.continuacao"), c.Linha, 10, rtl::Copy(descricao, k * 50 + 1, 50));
      }
    }
    const db::TField& observacao = itens.FieldByName("OBSERVACAO");
    // Every record moves on one line after its rows. For an observation record this is the blank
    // line counted at the top of the loop.
    ++c.Linha;
    if (!observacao.IsNull()) {
      const QString texto = observacao.AsString();
      // The observation is split into characters 1 to 55 and 56 to 155. An 80-character text
      // prints 55 and then 25; a text of 55 or fewer leaves the second piece empty, and that piece
      // is skipped.
      for (const QString& pedaco : {rtl::Copy(texto, 1, 55), rtl::Copy(texto, 56, 100)}) {
        if (pedaco.isEmpty()) continue;
        ++c.LinhasPagina;
        c.Verifica(true);
        ImprimeTexto(rd, QStringLiteral("produto.observacao"), c.Linha, 7, pedaco, rdprint::Comp17);
        ++c.Linha;
      }
    }
    // The next record is fetched before the check, so the check knows whether another row follows.
    itens.Next();
    c.Verifica(!itens.Eof());
  }
  // The invoice's line is left after the last row for the steps that print after the body.
  nota.Linha = c.Linha;
}

// Marked printed, and with the office controlling the forms also of series 'U'; committed with it.
void Atualiza(double chave, double) {
  // A controla_formulario that is unset or non-zero also sets series 'U'; only an explicit 0
  // leaves the series alone. The block commits its own update.
  const rtl::Variant controla = LeConfiguracao("controla_formulario");
  const bool livre = !controla.IsNull() && controla.AsDouble() == 0;
  QStringList sql{" BEGIN", "UPDATE TALVO_MAT.NOTA_SAIDA "};
  sql += livre ? QStringList{"   SET SITUACAO = 'I' "} : QStringList{"   SET SITUACAO = 'I' ,", "       SERIE = 'U' "};
  sql += QStringList{" WHERE SEQUENCIAL_NOTA_SAIDA = :chave; ", " COMMIT; ", " END; "};
  auto q = ConsultaPropria(sql);
  q->ParamByName("chave").SetAsFloat(chave);
  q->ExecSQL();
}

TEdicaoNotaAvulsa Derwalt() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = TGeometria{.Linhas = 66, .Colunas = 140, .LPP = rdprint::Seis, .Fonte = rdprint::S17cpp};
  e.Dialogo = TDialogo::Nenhum;
  e.Cabecalho = CabecalhoDerwalt();
  e.ItensProprios = ItensDerwalt();
  e.ParametroItens = "sequencial_nota";
  e.Topo = Cabecalho(25);
  e.Corpo = Corpo;
  e.Area.LinhaAntes = 20;
  e.Area.Limite = 14;
  e.Area.Celulas = Item;
  e.Rodape = derwalt::Caixas({.CampoIpi = "VALOR_IPI"});
  e.Inferiores = {ObservacoesCorpo(36, 7, 90, 4), {"pe.numero", 63, 124, NumeroTexto()}};
  e.Atualiza = Atualiza;
  e.GravaImpressas = true;
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

// The edition is built on the first call and kept for every later print.
void ImprimeNotaAvulsaDerwalt(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Derwalt();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

// The registration builds its layout from its own Derwalt edition, separate from the static one
// used for printing.
TALVO_EDICAO_2(63, ex_impressao_nota_avulsa_derwalt, talvo::ImprimeNotaAvulsaDerwalt, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Derwalt()));
