// Trade bill of the oskaviel edition, as plain text: the titles of the selected invoices, and for an
// invoice without titles one bill per installment of its payment terms. No title is marked printed.
#include "billing/DuplicataComum.h"
#include "billing/DuplicataTexto.h"
#include "billing/Duplicatas.h"
#include "core/TextRoutines.h"
#include "host/form_classes/TF_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"

namespace talvo {

namespace {

// Texto followed by blanks up to Largura, cut to exactly Largura.
QString AjustaLargura(const QString& Texto, int Largura) {
  // Pads with blanks, then cuts to Largura: "RUA A" at width 8 becomes "RUA A   ".
  return rtl::Copy(Texto + Espacos(Largura - int(Texto.size())), 1, Largura);
}

using namespace duplicata;

// Joins two kinds of rows. The first branch takes titles of charge type 'CA' related to each
// invoice, using the original due date when the configuration's impressao_vencimento_fat is 'O'.
// The second branch serves invoices with no title related to their order, giving one row per
// installment of the payment terms. Those rows have sequencial_titulo_receber 0, the invoice
// number as the title number, the invoice total as value, and emission date plus the installment's
// days as due date. The outer query keeps CLAUSULA_IN key 0 invoices, ordered by invoice number.
const QStringList Titulos = {
    "select * ",
    "  from(  ",
    "select tit.sequencial_titulo_receber,",
    "       tit.data_emissao,",
    "       tit.numero_titulo,",
    "       decode(c.impressao_vencimento_fat, 'O', tit.data_vencimento_original, tit.data_vencimento) "
    "data_vencimento,",
    "       tit.desconto,",
    "       tit.valor,",
    "       to_char(tit.data_desconto) data_desconto,",
    "       nf.sequencial_nota_saida,",
    "       nf.nota_saida,",
    "       cli.razao_social,",
    "       cli.endereco ||' '|| CLI.NUMERO ENDERECO,",
    "       cli.cep,",
    "       cli.cgc,",
    "       cli.inscricao_estadual,",
    "       cid.descricao,",
    "       cli.bairro,",
    "       cid.uf,",
    "       'titulo' tipo",
    "  from talvo_fin.relacionamento_titulo_receber r,",
    "       talvo_fin.titulo_receber tit,",
    "       talvo_mat.nota_saida nf,",
    "       talvo_fin.cliente cli,",
    "       talvo_fin.cidade cid,",
    "       talvo_fin.especie_cobranca e,",
    "       talvo.config_talvo c",
    " where tit.sequencial_titulo_receber                          = r.sequencial_titulo_receber",
    "   and nvl(r.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida",
    "   and nvl(r.sequencial_pedido,0)                             = nvl(nf.sequencial_pedido,0)",
    "   and tit.id_especie_cobranca                                = e.id_especie_cobranca",
    "   and cli.codigo_cliente                                     = nf.codigo_cliente",
    "   and cid.codigo                                             = cli.codigo_cidade",
    "   and e.tipo                                                 = 'CA'",
    "UNION ALL",
    "select 0 sequencial_titulo_receber,",
    "       nf.data_emissao,",
    "       to_char(nf.nota_saida) numero_titulo,",
    "       nf.data_emissao + pc.quantidade_dias data_vencimento,",
    "       nf.desconto,",
    "       nf.valor_total valor,",
    "       '' data_desconto,",
    "       nf.sequencial_nota_saida,",
    "       nf.nota_saida,",
    "       cli.razao_social,",
    "       cli.endereco ||' '|| CLI.NUMERO ENDERECO,",
    "       cli.cep,",
    "       cli.cgc,",
    "       cli.inscricao_estadual,",
    "       cli.cidade descricao,",
    "       cli.bairro,",
    "       cli.uf,",
    "       'nota_fiscal' tipo",
    "  from talvo_mat.nota_saida nf,",
    "       talvo_fin.cliente cli,",
    "       talvo_fin.cidade cid,",
    "       talvo_ven.pedido p,",
    "       talvo_ven.condicao_pagamento c,",
    "       talvo_ven.parcela_condicao pc",
    " where cli.codigo_cliente                   = nf.codigo_cliente",
    "   and cid.codigo(+)                        = cli.codigo_cidade",
    "   and nf.sequencial_pedido                 = p.sequencial_pedido",
    "   and p.sequencial_condicao_pagamento      = c.sequencial_condicao_pagamento",
    "   and c.sequencial_condicao_pagamento      = pc.sequencial_condicao_pagamento",
    "   AND NOT Exists(SELECT 1",
    "                    FROM talvo_fin.relacionamento_titulo_receber re",
    "                   WHERE nvl(re.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida ",
    "                     AND re.sequencial_pedido                                    = p.sequencial_pedido)",
    ")",
    "where sequencial_nota_saida in ( SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0) ",
    "order by nota_saida"};

// Spaces are removed, then the text is set to a fixed width, so the next piece on the line starts
// at the same place for every bill.
TFonte Ajustada(const QString& campo, int largura) {
  return [campo, largura](const TLinhaFonte& l) {
    return AjustaLargura(RemoveEspacos(l.Registro.FieldByName(campo).AsString()), largura);
  };
}

TLayoutTexto Oskaviel(const host::TF_Nota_Faturada& f) {
  return TLayoutTexto{
             {7, {{98, Data("data_emissao")}}},
             {11, Valores(35, 13)},
             {16, {{39, Campo("razao_social")}}},
             {17, {{39, Ajustada("endereco", 66)}, {10, Campo("BAIRRO")}}},
             {18, {{39, Ajustada("descricao", 62)}, {3, Campo("uf")}, {8, Campo("cep")}}},
             {19, {{39, Campo("descricao")}, {0, Literal(" - ")}, {0, Campo("uf")}}},
             {20, {{39, Campo("cgc")}, {44, Campo("inscricao_estadual")}}},
         } +
         LinhasExtenso(f, 22, 39);
}

}  // namespace

void ImprimeDuplicataOskaviel(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  host::TF_Nota_Faturada& f = *F_Nota_Faturada;
  db::TQuery& titulos = *f.Q_Impressao_Duplicata;
  // Overwrites the statement of the host form's Q_Impressao_Duplicata, and has no merchant
  // fallback.
  EscreveSQL(titulos, Titulos);
  titulos.Open();
  // false: no title is marked printed, which also keeps installment rows with sequential 0 out of
  // the update.
  ImprimeDuplicatasTexto(f, titulos, Oskaviel(f), false);
}

}  // namespace talvo

// Ordinal 99, with no preview.
TALVO_EXPORT_1(ex_impressao_duplicata_oskaviel, talvo::ImprimeDuplicataOskaviel,
               {.ordinal = 99,
                .family = &TALVO_FORMA_NOTA_FATURADA,
                .document = &TALVO_DOCUMENTO_NOTA_SAIDA,
                .preview = talvo::Preview::None});
