/*
 * Builds the certificate form's members as the host's form has them: three named queries with
 * fixed statements, one print component with its page settings, and the edits with their starting
 * texts. Every member is created through Member or Query, so the form owns and frees it and
 * FindComponent finds it by the member's name. Nothing is opened here; the queries only hold their
 * text.
 */
#include "host/form_classes/TF_Certificado.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"

namespace host {

namespace {

// One row per product of the printed invoice (and per description of the items without a product), in
// the order of the printed descriptions; the invoice numbers, weight and row count over all rows.
const QStringList Relatorio = {
    "SELECT R.*,",
    "       DECODE(R.NOTA_INI, R.NOTA_FIM, TO_CHAR(R.NOTA_INI), R.NOTA_INI || ' a ' || R.NOTA_FIM) NOTAS,",
    "       DECODE(R.CONSIGNATARIO_INI, R.CONSIGNATARIO_FIM, R.CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,",
    "       DECODE(R.DESTINO_INI, R.DESTINO_FIM, R.DESTINO_INI, 'DIVERSOS') DESTINO,",
    "       DECODE(R.ENDERECO_DESTINO_INI, R.ENDERECO_DESTINO_FIM, R.ENDERECO_DESTINO_INI, 'DIVERSOS') "
    "ENDERECO_DESTINO,",
    "       DECODE(R.PRODUTO, NULL, R.VOLUME1, R.VOLUME2) NATUREZA_VOLUME",
    "  FROM (SELECT NVL(PROD.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO,",
    "               ITEM.CODIGO_UNIDADE_MEDIDA VOLUME1,",
    "               EMP.CIDADE || ' - ' || EMP.UF PONTO_EMBARQUE,",
    "               EMP.CIDADE,",
    "               EMP.ENDERECO ENDERECO_ORIGEM,",
    "               EMP.RAZAO_SOCIAL REMETENTE,",
    "               NVL(MAX(NOTA.MARCA), ' ') MARCA,",
    "               MIN(CLI.RAZAO_SOCIAL) CONSIGNATARIO_INI,",
    "               MAX(CLI.RAZAO_SOCIAL) CONSIGNATARIO_FIM,",
    "               EMP.ESTABELECIMENTO_ORIGEM,",
    "               EMP.RAZAO_SOCIAL EMBARCADOR,",
    "               MIN(CLI.CIDADE || ' - ' || CLI.UF) DESTINO_INI,",
    "               MAX(CLI.CIDADE || ' - ' || CLI.UF) DESTINO_FIM,",
    "               MIN(CLI.ENDERECO || ' ' || CLI.NUMERO) ENDERECO_DESTINO_INI,",
    "               MAX(CLI.ENDERECO || ' ' || CLI.NUMERO) ENDERECO_DESTINO_FIM,",
    "               MIN(MIN(NOTA.NOTA_SAIDA)) OVER () NOTA_INI,",
    "               MAX(MAX(NOTA.NOTA_SAIDA)) OVER () NOTA_FIM,",
    "               SUM(ITEM.QUANTIDADE) QUANTIDADE,",
    "               SUM(ITEM.PESO) PESO,",
    "               NOTA.DATA_EMISSAO,",
    "               COUNT(*) OVER () QUANTIDADE_TOTAL,",
    "               SUM(SUM(ITEM.PESO)) OVER () PESO_TOTAL,",
    "               PROD.ESPECIE_VOLUME VOLUME2,",
    "               EMP.SIF,",
    "               ITEM.CODIGO_PRODUTO PRODUTO,",
    "               NOTA.NOTA_SAIDA",
    "          FROM TALVO_MAT.NOTA_SAIDA NOTA, TALVO_FIN.CLIENTE CLI, TALVO_FIS.EMPRESA EMP,",
    "               TALVO_MAT.ITEM_NOTA_SERVICO ITEM, TALVO_VEN.PRODUTO PROD",
    "         WHERE CLI.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE",
    "           AND EMP.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA",
    "           AND ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA",
    "           AND PROD.CODIGO_PRODUTO(+) = ITEM.CODIGO_PRODUTO",
    "           AND NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA",
    "           AND NOTA.SITUACAO = 'I'",
    "         GROUP BY ITEM.DESCRICAO, PROD.DESCRICAO_CERTIFICADO, ITEM.CODIGO_UNIDADE_MEDIDA, EMP.CIDADE, EMP.UF,",
    "                  EMP.ENDERECO, EMP.RAZAO_SOCIAL, EMP.ESTABELECIMENTO_ORIGEM, PROD.ESPECIE_VOLUME,",
    "                  ITEM.CODIGO_PRODUTO, NOTA.NOTA_SAIDA, EMP.SIF, NOTA.DATA_EMISSAO) R",
    " ORDER BY R.DESCRICAO"};

// The variant item query, which only the host uses: the item rows with the product's code and the S.I.F.
// number of its company as CODIGO_PRODUTO_SIF; the host runs its statement in Q_Relatorio for the
// editions that print that code.
QStringList RelatorioFaltero() {
  // Copies the statement and inserts the extra column at index 1, right after "SELECT R.*,", so it
  // reads the inner row R like the other outer columns and the rest of the text is unchanged. For
  // example, product 15 of a company with S.I.F. 123 gives "15/123".
  QStringList sql = Relatorio;
  sql.insert(1, "       R.PRODUTO || '/' || R.SIF CODIGO_PRODUTO_SIF,");
  return sql;
}

// Gives one row when the company has a parameters row and none otherwise.
const QStringList VerificaImprimeDados = {"SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA",
                                          "  FROM TALVO_VEN.PARAMETROS", " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"};

}  // namespace

TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(rtl::TComponent* owner)
    : THostForm(owner) {
  SetName(QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao"));
  // NOTAS, CONSIGNATARIO and DESTINO show one value when the lowest and highest agree, and
  // otherwise a range or "DIVERSOS": lowest invoice 100 and highest 100 give "100", while 100 and
  // 102 give "100 a 102". NATUREZA_VOLUME takes the item's unit when the item has no product, and
  // the product's volume kind otherwise.
  Q_Relatorio = Query("Q_Relatorio", Relatorio);
  // The variant is held by no member; it is reached only by FindComponent under
  // "Q_RelatorioFaltero".
  Query("Q_RelatorioFaltero", RelatorioFaltero());
  Q_Verifica_Imprime_Dados = Query("Q_Verifica_Imprime_Dados", VerificaImprimeDados);
  RDprint1 = Member<rdprint::TRDprint>("RDprint1");
  RDprint1->TamanhoQteLinhas = 44;
  RDprint1->TamanhoQteColunas = 142;
  RDprint1->TamanhoQteLPP = rdprint::Seis;
  RDprint1->FonteTamanhoPadrao = rdprint::S17cpp;
  RDprint1->UsaGerenciadorImpr = true;

  // Creates an owned edit named after its member, with its starting text; an empty starting text
  // stays an empty string.
  const auto edit = [this](const char* name, const char* text) {
    auto* e = Member<TEdit>(name);
    e->Text = QString::fromUtf8(text);
    return e;
  };
  edSerie = edit("edSerie", "1");
  edGrau1 = edit("edGrau1", "0");
  edGrau2 = edit("edGrau2", "GRAUS");
  edVias = edit("edVias", "3");
  // The memo starts with empty text.
  Memo1 = Member<TMemo>("Memo1");
  edMeioTransporte = edit("edMeioTransporte", "");
  edPlaca = edit("edPlaca", "");
  edNumeroLacre = edit("edNumeroLacre", "");
  AdrockDateTimeEdit3 = Member<TcxTimeEdit>("AdrockDateTimeEdit3");
  EdtSif = edit("EdtSif", "EdtSif");
  edtEstabelecimentoOrigem = edit("edtEstabelecimentoOrigem", "");
}

}  // namespace host
