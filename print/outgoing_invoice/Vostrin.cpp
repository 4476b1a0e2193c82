// Edition vostrin: the fendris form with its own positions, the substitution ICMS in the totals, the
// load's driver instead of the carrier, and neither ICMS summary nor NCM list.
#include "print/outgoing_invoice/Fendris.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartyDocument.h"

namespace talvo::saida {

namespace {

// The driver of the invoice's load: the name at the block's place, the document 121 columns further.
TCelula Motorista(int linha, int coluna) {
  return Bloco("motorista", linha, coluna, [](const TLinhaFonte& l, int linha, int coluna) {
    auto motorista = ConsultaPropria(
        {" SELECT /*PRG#8163*/ R.SEQUENCIAL_ROMANEIO, ",
         "        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA, E.CPF_CNPJ, E.TIPO_ENTIDADE ",
         "   FROM TALVO_VEN.ROMANEIO R, ", "        TALVO_RH.FUNCIONARIO F,", "        TALVO_VEN.ENTIDADE E",
         "  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO ",
         "    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO ", "    AND F.ID_ENTIDADE  = E.ID_ENTIDADE "});
    motorista->ParamByName("SEQUENCIAL_ROMANEIO")
        .SetAsFloat(l.Documento.Cabecalho.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat());
    motorista->Open();
    if (motorista->IsEmpty()) return;
    const QString documento = motorista->FieldByName("CPF_CNPJ").AsString();
    l.Documento.RD.Imp(linha, coluna, motorista->FieldByName("NOME_MOTORISTA").AsString());
    l.Documento.RD.Imp(
        linha, coluna + 121,
        motorista->FieldByName("tipo_entidade").AsString() == "J" ? CortaCNPJ(documento) : CortaCPF(documento));
  });
}

TEdicaoNotaSaida Vostrin() {
  TEdicaoNotaSaida e = Fendris();
  e.Numero = Alterada(e.Numero, {Para("numero", 7, 106)});
  e.Cabecalho = Alterada(
      e.Cabecalho, {Desloca("natureza", 2), Desloca("cliente", 2), Desloca("endereco", 1), Desloca("municipio", 2)});
  e.Parcelas.Celulas = Alterada(e.Parcelas.Celulas, {Desloca("fatura.vencimento", 3), Desloca("fatura", 2)});
  e.BaseItens = 33;
  e.Produto = Alterada(e.Produto,
                       {Para("produto.codigo", 0, 10), Para("produto.unidade", 0, 98), Para("produto.unitario", 0, 115),
                        Para("produto.total", 0, 143), Para("produto.aliquota", 0, 156)});
  // The driver line takes the carrier's place; only freight type and plate stay from the header.
  e.Rodape = Alterada(
      e.Rodape,
      {
          Troca("totais.base_st", {"totais.base_st", 60, 83, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)}),
          Troca("totais.icms_st", {"totais.icms_st", 60, 111, Valor("IMPOSTO_ICMS_SUBSTITUICAO", MascaraDinheiro)}),
          Desloca("totais", 2),
          Sem("transportadora.nome"),
          Sem("transportadora.documento"),
          Para("transportadora.frete", 67, 99),
          Para("transportadora.placa", 67, 104),
          Sem("endereco_transportadora"),
          Sem("volumes.marca"),
          Para("volumes.especie", 72, 45),
          Para("volumes.bruto", 72, 125),
          Para("volumes.liquido", 72, 145),
          Desloca("volumes", 2),
          Para("pedido", 76, 10),
      });
  e.Inferiores = Alterada(e.Inferiores, {Sem("resumo"), Para("pauta", 78), Sem("ncm")});
  e.Inferiores.insert(e.Inferiores.begin(), Motorista(67, 12));
  // On this form the weight's box ends on the column where the unit price's begins.
  e.Sobreposicoes = {{"produto.peso", "produto.unitario"}};
  return e;
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaVostrin(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::Vostrin();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(16, ex_impressao_nota_saida_vostrin, talvo::ImprimeNotaSaidaVostrin, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Vostrin()));
