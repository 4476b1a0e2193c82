// Edition sorvane tossin, the first form: 96 lines of 150 columns; the number and the bills at the top,
// twenty item rows from line 22, the totals and carrier below them, the producer line and the tax
// summary side by side, the receipt stub and a second list of the items at the foot.
#include "core/ExportTable.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionSettings.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"

namespace talvo::avulsa {

namespace {

const int Estilo12cpi = 32;

// Bill n: number, due date, value.
TTabela Fatura(int linha, int numero, int vencimento, int valor) {
  return {{linha, numero, Campo("numero_titulo")},
          {linha, vencimento, Data("data_vencimento")},
          {linha, valor, Valor("VALOR", Dinheiro), 10, TAjuste::AlinhaDireita}};
}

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

const TTabela SegundaLista = {
    {0, 9, Campo("CODIGO_PRODUTO"), 7, TAjuste::CompletaEspacos},
    {0, 17, [](const TLinhaFonte& l) {
       return rtl::Copy(JuntaLinhas(RemoveAcentosSimbolos(l.Registro.FieldByName("DESCRICAO").AsString())), 1, 50);
     }},
    Numero(0, 101, "PESO", "#####.00", 6),
    Numero(0, 108, "VALOR_UNITARIO", "###,###,##0.0000", 12),
    Numero(0, 122, "VALOR_TOTAL", Dinheiro, 10),
};

void Inferiores(TNotaAvulsa& nota) {
  db::TQuery& cabecalho = nota.Cabecalho;
  int linha = nota.Linha;
  const db::TField& sif = cabecalho.FieldByName("SIF");
  if (!sif.IsNull()) {
    linha = 55;
    // A plant whose name the edition settings lack prints no producer line.
    const QString produtor = Produtor(cabecalho);
    if (!produtor.isEmpty())
      linha = ImprimePedacos(nota.RD, JuntaLinhas("MERCADORIA PRODUZIDA POR " + produtor + " SIF " + sif.AsString()),
                             linha, 5, 48, 3);
  }
  ImprimeObservacoesAdicionais(nota, linha, 5, 48);
  ImprimeResumoICMS(nota, {0, 0, 55, CelulasResumo(54, 63, 76, 95, 111)});
  ImprimeLegenda(nota, 62, {54, 70, 86, 102});
  ImprimeTabela({
                    {66, 20, Data("DATA_EMISSAO")},
                    {66, 36, Prefixado("Cliente: ", Campo("NOME_CLIENTE"), 52)},
                    {66, 90, Prefixado("Valor Total: ", Valor("VALOR_TOTAL", Dinheiro), 200)},
                    {66, 118, NumeroDocumento(), 0, TAjuste::Nenhum, Estilo12cpi},
                    {70, 11, Campo("NOME_CLIENTE", 52)},
                    {70, 75, NumeroDocumento()},
                    {70, 114, Data("DATA_EMISSAO")},
                },
                {cabecalho, nota});
  int j = 72;
  for (nota.Itens.First(); !nota.Itens.Eof(); nota.Itens.Next()) ImprimeTabela(SegundaLista, {nota.Itens, nota}, j++);
}

TEdicaoNotaAvulsa SorvaneTossin() {
  TEdicaoNotaAvulsa e = PerfilPrimeiroFormulario();
  e.Geometria = {96, 150, rdprint::Oito, rdprint::S20cpp};
  e.Topo = {
      {3, 87, Literal("XX")},
      {3, 120, NumeroDocumento(), 0, TAjuste::Nenhum, Estilo12cpi},
      {8, 5, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {8, 48, NaturezaOperacao()},
      {11, 5, Campo("NOME_CLIENTE")},
      {11, 92, DocumentoCliente()},
      {11, 123, Data("DATA_EMISSAO")},
      {13, 5, Campo("ENDERECO_CLIENTE")},
      {13, 81, Campo("BAIRRO_CLIENTE")},
      {13, 104, Campo("CEP_CLIENTE")},
      {13, 123, Data("DATA_SAIDA")},
      {15, 5, Campo("CIDADE_CLIENTE")},
      {15, 61, Campo("FONE_CLIENTE")},
      {15, 83, Campo("UF_CLIENTE")},
      {15, 92, InscricaoCliente()},
      {15, 123, Campo("HORA_SAIDA")},
  };
  // The fifth bill takes the right-hand columns of line 19.
  e.Faturas = {Fatura(17, 12, 38, 57), Fatura(17, 79, 104, 123), Fatura(18, 12, 38, 57), Fatura(18, 79, 104, 123),
               Fatura(19, 79, 104, 123)};
  e.Area.LinhaAntes = 21;
  e.Area.Celulas = {
      {0, 6, Campo("CODIGO_PRODUTO"), 7, TAjuste::CompletaEspacos},
      Numero(0, 68, "QUANTIDADE", "00#.###", 7),
      {0, 78, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {0, 82, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      Numero(0, 91, "PESO", "#####.00", 6),
      Numero(0, 104, "VALOR_UNITARIO", "###,###,##0.0000", 12),
      Numero(0, 122, "VALOR_TOTAL", Dinheiro, 10),
      {0, 134, Valor("ICMS", "#0.0")},
  };
  e.Area.ColunaDescricao = 16;
  e.Area.ColunaObservacao = 16;
  e.Area.ColunaContinuacao = 11;
  e.Rodape = {
      {43, 21, Valor("BASE_ICMS", Dinheiro)},
      {43, 46, Valor("IMPOSTO_ICMS", Dinheiro)},
      {43, 75, Valor("BASE_ICMS_SUBSTITUICAO", Dinheiro)},
      {43, 101, Valor("IMPOSTO_ICMS_SUBSTITUICAO", Dinheiro)},
      {43, 126, Valor("TOTAL_PRODUTOS", Dinheiro)},
      {45, 21, FretePorContaDoComprador()},
      {45, 46, Literal("0,00")},
      {45, 75, Valor("DESPESAS_ACESSORIAS", Dinheiro)},
      {45, 101, Valor("VALOR_TOTAL_IPI", Dinheiro)},
      {45, 126, Valor("VALOR_TOTAL", Dinheiro)},
      {48, 5, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {48, 89, Campo("TIPO_FRETE")},
      {48, 92, Campo("PLACA_VEICULO"), 0, TAjuste::Nenhum, Estilo12cpi},
      {48, 120, Campo("CGC_TRANSPORTADORA")},
      {50, 5, Campo("ENDERECO_TRANSPORTADORA")},
      {50, 74, Campo("CIDADE_TRANSPORTADORA")},
      {50, 102, Campo("UF_TRANSPORTADORA")},
      {50, 120, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {52, 11, Campo("QUANTIDADE_VOLUMES")},
      {52, 32, Campo("ESPECIE_VOLUMES")},
      {52, 100, Valor("PESO_BRUTO", "###.00")},
      {52, 120, Valor("PESO_LIQUIDO", "###.00")},
  };
  e.Inferiores = Inferiores;
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaSorvaneTossin(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::SorvaneTossin();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EXPORT_2(73, ex_impressao_nota_avulsa_sorvane_tossin, talvo::ImprimeNotaAvulsaSorvaneTossin);
