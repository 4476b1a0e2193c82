#include "print/standalone_invoice/SorvaneForm.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionSettings.h"

namespace talvo::avulsa {

namespace {

TFonte Prefixado(const QString& prefixo, TFonte fonte, int primeiros) {
  return [=](const TLinhaFonte& l) { return rtl::Copy(prefixo + fonte(l), 1, primeiros); };
}

// The producer of the goods: two plants print their own legal names, the others the company's.
QString Produtor(db::TQuery& cabecalho) {
  const int empresa = cabecalho.FieldByName("CODIGO_EMPRESA").AsInteger();
  if (empresa == 2 || empresa == 6)
    return TextoDaEdicao("sorvane_tossin", QStringLiteral("ProdutorEmpresa%1").arg(empresa));
  return cabecalho.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString();
}

void ProdutorEObservacoes(const TLinhaFonte& l, int linha, int coluna) {
  const TNotaAvulsa& nota = static_cast<const TNotaAvulsa&>(l.Documento);
  db::TQuery& cabecalho = nota.Cabecalho;
  const db::TField& sif = cabecalho.FieldByName("SIF");
  if (sif.IsNull()) {
    linha = nota.Linha;
  } else {
    // A plant whose name the edition settings lack prints no producer line.
    const QString produtor = Produtor(cabecalho);
    if (!produtor.isEmpty())
      linha = ImprimePedacos(nota.RD, JuntaLinhas("MERCADORIA PRODUZIDA POR " + produtor + " SIF " + sif.AsString()),
                             linha, coluna, 48, 3);
  }
  ImprimeObservacoesAdicionais(nota, linha, coluna, 48);
}

}  // namespace

TTabela FaturaSorvane(int linha, int numero, int vencimento, int valor) {
  return {{linha, numero, Campo("numero_titulo")},
          {linha, vencimento, Data("data_vencimento")},
          {linha, valor, Valor("VALOR", MascaraDinheiro), 10, TAjuste::AlinhaDireita}};
}

TCelula ProducaoSorvane(int linha, int coluna) { return Bloco("producao", linha, coluna, ProdutorEObservacoes); }

TTabela CanhotoSorvane(int linha) {
  return {
      {"canhoto.emissao", linha, 20, Data("DATA_EMISSAO")},
      {"canhoto.cliente", linha, 36, Prefixado("Cliente: ", Campo("NOME_CLIENTE"), 52)},
      {"canhoto.valor", linha, 90, Prefixado("Valor Total: ", Valor("VALOR_TOTAL", MascaraDinheiro), 200)},
      {"canhoto.numero", linha, 118, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Comp12},
  };
}

}  // namespace talvo::avulsa
