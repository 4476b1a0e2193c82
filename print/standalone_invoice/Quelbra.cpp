// Edition quelbra: caldrix-north's print on the host's wide form (72 lines of 170 columns as the form's
// component is designed), always in the preview: the company's switches for the invoice-type mark and
// the IPI columns of the item rows, the substituted ICMS, the transport service or the ICMS summary, the
// ICMS base for company 6, the order for company 60, and the receipt-stub request closing every invoice.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "print/common/EditionRegistry.h"
#include "print/common/ColumnSwitch.h"
#include "print/common/EditionSettings.h"
#include "print/common/IcmsNotes.h"
#include "print/common/OwnQuery.h"
#include "print/standalone_invoice/CaldrixNorte.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/StandardQueries.h"

#include <algorithm>
#include <functional>

namespace talvo::avulsa {

namespace {

const QString Programa = QStringLiteral("/*PRG# 4453*/");

const TNotaAvulsa& Nota(const TLinhaFonte& l) { return static_cast<const TNotaAvulsa&>(l.Documento); }

// A switch of the company's parameters; 0 for a company without them.
int Chave(const TLinhaFonte& l, const QString& campo) {
  db::TQuery* parametros = Nota(l).Parametros;
  return parametros->IsEmpty() ? 0 : parametros->FieldByName(campo).AsInteger();
}
bool ComIpi(const TLinhaFonte& l) { return Chave(l, "IMPRIME_IPI_NOTA") == 1; }

TTextoSql CabecalhoQuelbra() {
  TTextoSql c = ComComentario(Cabecalho(), Programa);
  c = ComColuna(c, {"aliquota_frete", "NOTA_SAIDA.aliquota_frete"}, "FRETE");
  c = ComColuna(c, {"ID_PROPRIEDADE_RURAL", "NOTA_SAIDA.ID_PROPRIEDADE_RURAL"}, "SITUACAO");
  for (TColunaSql& coluna : c.Colunas)
    if (coluna.Nome == "INSCRICAO_ESTADUAL_CLIENTE") coluna.Nome = "INSCRICAO_CLIENTE";
  c = ComColuna(c, {"BASE_ICMS_SUBSTITUICAO", "TALVO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)"},
                "VALOR_TOTAL_IPI");
  c = ComColuna(c, {"IMPOSTO_ICMS_SUBSTITUICAO", "TALVO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)"},
                "BASE_ICMS_SUBSTITUICAO");
  // The customer's entity is the optional side.
  c = ComCondicao(c, "CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE(+)", "CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE");
  return SemCondicao(c, "CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE");
}

TTextoSql ItensQuelbra() {
  TTextoSql sql = ComComentario(ItensReduzidos(), Programa);
  sql = ComColuna(sql, {"CODIGO_PRODUTO", "TO_CHAR(CODIGO_PRODUTO, '9999999')"});
  return ComColuna(sql, {"IPI_VALOR", {}});
}

// Substituted ICMS outside the company's own line of business takes the place of the ICMS: its base and
// value print as zero.
bool IcmsSubstituido(const TLinhaFonte& l) {
  return IcmsSubstituidoForaDoRamo(l.Registro.FieldByName("BASE_ICMS_SUBSTITUICAO").AsFloat(),
                                   l.Registro.FieldByName("CODIGO_EMPRESA").AsFloat());
}
TFonte IcmsOuZero(const QString& campo) {
  return [campo](const TLinhaFonte& l) {
    return IcmsSubstituido(l) ? QStringLiteral("0,00") : Valor(campo, MascaraDinheiro)(l);
  };
}

// The item columns in the IPI layout or the plain one, each only in its own.
TTabela ItemQuelbra() {
  TTabela t{{"item.codigo", 0, 5, Campo("CODIGO_PRODUTO"), 7, TAjuste::CompletaEspacos}};
  const TTabela colunas = ColunasPelaChave(
      {
          {"peso", 70, 77, Valor("PESO", "#,###,###.000"), 12, TAjuste::CompletaEspacos},
          {"cst", 86, 92, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
          {"unidade", 92, 97, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
          {"quantidade", 95, 105, Valor("QUANTIDADE", MascaraQuantidade), 7, TAjuste::CompletaEspacos},
          {"unitario", 103, 121, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, TAjuste::CompletaEspacos},
          {"total", 127, 147, Valor("VALOR_TOTAL", MascaraDinheiro), 10, TAjuste::CompletaEspacos},
          {"icms", 142, 159, Valor("ICMS", "##0.00")},
          {"aliquota", 148, 0, Valor("IPI", "##0.00")},
          {"valor", 154, 0, Valor("IPI_VALOR", "##0.00"), 8, TAjuste::AlinhaDireita},
      },
      ComIpi, "ipi", "simples");
  t.insert(t.end(), colunas.begin(), colunas.end());
  return t;
}

TTabela Riscos() {
  TTabela t;
  for (int linha : {45, 47})
    for (int coluna : {26, 60, 90, 120, 148}) t.push_back({linha, coluna, Literal("******")});
  const std::vector<std::tuple<int, int, int>> caixas = {{50, 9, 16},  {50, 94, 2},   {50, 103, 8}, {50, 138, 8},
                                                         {52, 9, 16},  {52, 79, 16},  {52, 122, 3}, {52, 138, 9},
                                                         {54, 20, 3},  {54, 34, 5},   {54, 130, 7}, {54, 152, 7}};
  for (const auto& [linha, coluna, largura] : caixas) t.push_back(Riscado(linha, coluna, largura));
  t.push_back({"riscos.numero", 68, 107, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Expandido});
  return t;
}

// The body observation: up to 120 characters whole on the first line; a longer one in a piece of 150 and
// one of 300 on the next line. Below the item area's last row when the rows reached the first line.
TCelula CorpoQuelbra() {
  return Bloco("corpo", 41, 9, [](const TLinhaFonte& l, int linha, int coluna) {
    const QString texto = JuntaLinhas(l.Registro.FieldByName("OBSERVACOES_CORPO").AsString());
    rdprint::TRDprint& rd = l.Documento.RD;
    linha = std::max(linha, l.Documento.Linha);
    if (texto.length() <= 120) {
      if (!texto.isEmpty()) rd.Imp(linha, coluna, texto);
      return;
    }
    rd.Imp(linha, coluna, texto.left(150));
    if (texto.length() > 150) rd.Imp(linha + 1, coluna, texto.mid(150, 300));
  });
}

// The transport service the company retains ICMS on, or the invoice's ICMS summary.
TCelula ServicoOuResumo() {
  return Bloco("servico", 57, 10, [](const TLinhaFonte& l, int linha, int coluna) {
    auto frete = ConsultaPropria({" select " + Programa + " percentual_base, imprime_frete_nota from TALVO_ven.parametros ",
                                  "  where codigo_empresa = :codigo_empresa "});
    frete->ParamByName("codigo_empresa").SetAsFloat(l.Registro.FieldByName("CODIGO_EMPRESA").AsFloat());
    frete->Open();
    const double percentual = frete->IsEmpty() ? 0 : frete->FieldByName("percentual_base").AsFloat();
    const int imprime = frete->IsEmpty() ? 0 : frete->FieldByName("imprime_frete_nota").AsInteger();
    frete.reset();
    rdprint::TRDprint& rd = l.Documento.RD;
    if (percentual > 0 && imprime == 1) {
      const double valor = l.Registro.FieldByName("FRETE").AsFloat();
      const double base = valor * percentual / 100;
      const double retido = l.Registro.FieldByName("aliquota_frete").AsFloat() * base / 100;
      rd.Imp(linha, coluna, TituloServicoTransporte);
      rd.Imp(linha + 1, coluna, ValorDaPrestacao(valor));
      rd.Imp(linha + 2, coluna, BaseDoServico(base));
      rd.Imp(linha + 3, coluna, IcmsASerRetido(retido));
      rd.Imp(linha + 4, coluna, ResponsavelPeloIcms + TextoDaEdicao("quelbra", "ResponsavelIcmsTransporte"));
      return;
    }
    QStringList resumo = ResumoICMS();
    resumo[0] = "SELECT " + Programa + " DISTINCT TRUNC(CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO, ";
    auto linhas = AbrePorNota(resumo, "SEQUENCIAL_NOTA_SAIDA", l.Registro);
    ImprimeResumoICMS(*linhas,
                      {true, 1, CelulasResumo(0, 9, 22, 47, 64),
                       "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota", true},
                      l, linha, coluna);
  });
}

// The additional observations, the ICMS base of a company-6 invoice with ICMS, and the receipt-stub
// request, each on the line after the one before.
TCelula Fecho() {
  return Bloco("fecho", 61, 1, [](const TLinhaFonte& l, int inicio, int coluna) {
    const int apos = ImprimeObservacoesAdicionais(Nota(l), inicio, coluna, 80, 4);
    int linha = std::max(inicio, apos - 1);
    rdprint::TRDprint& rd = l.Documento.RD;
    if (const auto base = LinhaBaseIcmsEmpresaSeis(l.Registro.FieldByName("sequencial_nota_saida").AsFloat()))
      rd.Imp(++linha, 10, *base);
    rd.Imp(++linha, 10, PedidoDoCanhoto);
  });
}

TEdicaoNotaAvulsa Quelbra() {
  TEdicaoNotaAvulsa e = CaldrixNorte();
  e.Geometria.reset();
  e.PreviewForcado = true;
  e.InscricaoFormatada = false;
  e.CampoInscricao = "INSCRICAO_CLIENTE";
  e.Cabecalho = CabecalhoQuelbra();
  e.Itens = ItensQuelbra();
  e.ParametrosNota = {" SELECT " + Programa + " IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA  FROM TALVO_VEN.PARAMETROS ",
                      "  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "};
  const TCondicao pessoaSemPropriedade = [](const TLinhaFonte& l) {
    return l.Registro.FieldByName("TIPO_PESSOA").AsString() == "F" &&
           l.Registro.FieldByName("ID_PROPRIEDADE_RURAL").IsNull();
  };
  e.Topo = {
      {"numero", 7, 148, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Expandido},
      {"marca", 8, 105, Quando([](const TLinhaFonte& l) {
                                 const int tipo = Chave(l, "IMPRIME_TIPO_NOTA");
                                 return tipo == 1 || tipo == 3;
                               },
                               Literal("XX"))},
      {"natureza.descricao", 14, 5, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, TAjuste::Nenhum, rdprint::Comp17},
      {"natureza.codigo", 14, 48, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.nome", 17, 5, Campo("NOME_CLIENTE")},
      {"cliente.documento", 17, 115, DocumentoCortado()},
      {"cliente.emissao", 17, 150, Data("DATA_EMISSAO")},
      {"endereco.rua", 19, 5, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 19, 85, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 19, 128, Campo("CEP_CLIENTE")},
      {"endereco.saida", 19, 150, Data("DATA_SAIDA")},
      {"municipio.cidade", 21, 5, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 21, 70, Campo("FONE_CLIENTE")},
      {"municipio.uf", 21, 98, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 21, 120,
       [pessoaSemPropriedade](const TLinhaFonte& l) {
         return pessoaSemPropriedade(l) ? QStringLiteral("ISENTO") : InscricaoLida()(l);
       }},
  };
  TAreaTransportada& area = *e.Transporte;
  area.Regra = RegraDaFamilia(14, 26);
  area.PrimeiraLinha = 28;
  area.Celulas = ItemQuelbra();
  area.ColunaDescricao = 15;
  area.LarguraDescricao = 53;
  area.Fatias = 4;
  area.Riscos = Riscos();
  const auto ipi = [](const QString& campo) { return Quando(ComIpi, Valor(campo, MascaraDinheiro)); };
  const auto simples = [](const QString& campo) { return Quando(std::not_fn(ComIpi), Valor(campo, MascaraDinheiro)); };
  e.Rodape = {
      {"totais.base_icms", 45, 26, IcmsOuZero("BASE_ICMS")},
      {"totais.icms", 45, 60, IcmsOuZero("IMPOSTO_ICMS")},
      {"totais.base_st", 45, 85, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)},
      {"ipi.icms_st", 45, 116, ipi("IMPOSTO_ICMS_SUBSTITUICAO")},
      {"simples.icms_st", 45, 120, simples("IMPOSTO_ICMS_SUBSTITUICAO")},
      {"totais.produtos", 45, 148, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {"totais.frete", 47, 26, Valor("FRETE", MascaraDinheiro)},
      {"totais.seguro", 47, 60, Literal("0,00")},
      {"totais.despesas", 47, 85, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {"ipi.total_ipi", 47, 116, ipi("VALOR_TOTAL_IPI")},
      {"simples.total_ipi", 47, 120, simples("VALOR_TOTAL_IPI")},
      {"totais.total", 47, 148, Valor("VALOR_TOTAL", MascaraDinheiro)},
      {"transportadora.nome", 50, 9, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", 50, 94, Campo("TIPO_FRETE")},
      {"transportadora.placa", 50, 103, Campo("PLACA_VEICULO"), 0, TAjuste::Nenhum, rdprint::Comp12},
      {"transportadora.cnpj", 50, 138, Campo("CGC_TRANSPORTADORA")},
      {"transportadora.endereco", 52, 9, Campo("ENDERECO_TRANSPORTADORA")},
      {"transportadora.cidade", 52, 79, Campo("CIDADE_TRANSPORTADORA")},
      {"transportadora.uf", 52, 122, Campo("UF_TRANSPORTADORA")},
      {"transportadora.inscricao", 52, 138, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {"volumes.quantidade", 54, 20, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 54, 34, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 54, 130, Valor("PESO_BRUTO", "###.000")},
      {"volumes.liquido", 54, 152, Valor("PESO_LIQUIDO", "###.000")},
  };
  e.Inferiores = {
      CorpoQuelbra(),
      ServicoOuResumo(),
      Fecho(),
      {"pe.numero", 68, 107, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Expandido},
      {"pe.pedido", 69, 115,
       Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("CODIGO_EMPRESA").AsInteger() == 60; },
              [](const TLinhaFonte& l) { return "Pedido No. - " + l.Registro.FieldByName("SEQUENCIAL_PEDIDO").AsString(); })},
  };
  // The two layouts of the item rows and of the IPI boxes take the same places, one at a time.
  e.Sobreposicoes = {{"ipi", "simples"}};
  return e;
}

// The layout as the host form's component is designed: 72 lines of 170 columns at 20 cpi.
TLeiaute LeiauteQuelbra() {
  TEdicaoNotaAvulsa e = Quelbra();
  e.Geometria = TGeometria{72, 170, rdprint::Seis, rdprint::S20cpp};
  return Leiaute(e);
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaQuelbra(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Quelbra();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(59, ex_impressao_nota_avulsa_quelbra, talvo::ImprimeNotaAvulsaQuelbra,
               TALVO_FORMA_NOTA_AVULSA, TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::LeiauteQuelbra());
