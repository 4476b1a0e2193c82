// Edition brantelcp: the brantel layout on a form whose customer lines lie five lines lower and whose
// boxes lie three lines lower, no weights on the volumes line, and the entry invoice's number taken at
// print from the company's run of series '6' when the configuration asks for it.
#include "print/return_invoice/Brantel.h"

#include "platform/db/Query.h"
#include "print/common/EditionRegistry.h"
#include "print/plants/Brantel.h"
#include "print/return_invoice/BrantelFamily.h"
#include "print/return_invoice/ReturnNumber.h"

namespace talvo::devolucao {

namespace {

// The run of series '6': the company's entry and outgoing invoices of series '6' and kind 'NF', and the
// company's returns, which this edition numbers from that run whatever their entry invoice's series. The
// number drawn and the check that no other document holds it count the same documents; a company
// without any series-6 document has no run to draw from.
const TNumeracaoDevolucao Numeracao{
    .Proxima =
        {
            "SELECT CASE WHEN MAX(serie_6) IS NULL THEN NULL ELSE MAX(nota_entrada) + 1 END proxima_nota ",
            "  FROM ( ",
            "SELECT MAX(nota_entrada) nota_entrada, MAX(nota_entrada) serie_6 ",
            "  FROM talvo_mat.nota_entrada ",
            " WHERE codigo_empresa = :empresa ",
            "   AND serie = '6' ",
            "   AND especie = 'NF' ",
            "UNION ALL ",
            "SELECT MAX(nota_saida) nota_entrada, MAX(nota_saida) serie_6 ",
            "  FROM talvo_mat.nota_saida ",
            " WHERE codigo_empresa = :empresa ",
            "   AND serie = '6' ",
            "   AND especie = 'NF' ",
            "UNION ALL ",
            "SELECT MAX(dc.numero_nota_entrada) nota_entrada, NULL serie_6 ",
            "  FROM talvo_ven.devolucao_cliente dc, talvo_mat.nota_entrada ne ",
            " WHERE ne.sequencial_nota_entrada = dc.sequencial_nota_entrada ",
            "   AND ne.codigo_empresa = :empresa ) ",
        },
    // An entry invoice whose return prints under its number is that return's document.
    .Detentores =
        {
            "SELECT 'TALVO_MAT.NOTA_ENTRADA' documento, ne.sequencial_nota_entrada chave ",
            "  FROM talvo_mat.nota_entrada ne ",
            " WHERE ne.codigo_empresa = :empresa AND ne.nota_entrada = :nota ",
            "   AND ne.serie = '6' AND ne.especie = 'NF' ",
            "   AND NOT EXISTS (SELECT 1 FROM talvo_ven.devolucao_cliente d ",
            "                    WHERE d.sequencial_nota_entrada = ne.sequencial_nota_entrada ",
            "                      AND d.numero_nota_entrada = :nota) ",
            "UNION ALL ",
            "SELECT 'TALVO_MAT.NOTA_SAIDA' documento, sequencial_nota_saida chave ",
            "  FROM talvo_mat.nota_saida ",
            " WHERE codigo_empresa = :empresa AND nota_saida = :nota ",
            "   AND serie = '6' AND especie = 'NF' ",
            "UNION ALL ",
            "SELECT 'TALVO_VEN.DEVOLUCAO_CLIENTE' documento, dc.id_devolucao_cliente chave ",
            "  FROM talvo_ven.devolucao_cliente dc, talvo_mat.nota_entrada ne ",
            " WHERE ne.sequencial_nota_entrada = dc.sequencial_nota_entrada ",
            "   AND ne.codigo_empresa = :empresa AND dc.numero_nota_entrada = :nota ",
        },
    .SemSequencia = "A empresa %1 não possui nota fiscal da série 6: nenhum número foi emitido.",
};

TLeiauteBrantel BrantelCP() {
  TLeiauteBrantel l = LeiauteBrantel();
  l.Cabecalho = Alterada(l.Cabecalho, brantel::CabecaCP());
  l.Produto = brantel::ItensCP(FontesDosItens());
  std::vector<TAlteracao> rodape = {Sem("volumes.bruto"), Sem("volumes.liquido")};
  for (const TAlteracao& caixa : brantel::CaixasCP()) rodape.push_back(caixa);
  l.Rodape = Alterada(l.Rodape, rodape);
  l.Paginas =
      PaginasBrantel(24, 21, ContinuacaoBrantel(39, brantel::CaixasCP()),
                     Alterada(l.Paginas.Pe, {Para("canhoto.numero", 63)}), TRotuloFolha{.Linha = 52, .Coluna = 2});
  return l;
}

TEdicaoNotaDevolucao EdicaoBrantelCP() {
  TEdicaoNotaDevolucao edicao = EdicaoBrantel(BrantelCP());
  edicao.NumeroDaDevolucao = [](db::TQuery& cabecalho) {
    return NumeroNaImpressaoDaDevolucao(cabecalho, Numeracao, EntradaNaoImpressa);
  };
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoBrantelCP(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::EdicaoBrantelCP();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(46, ex_impressao_nota_devolucao_brantelcp, talvo::ImprimeNotaDevolucaoBrantelCP, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::EdicaoBrantelCP()));
