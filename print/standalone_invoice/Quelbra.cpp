// Edition quelbra: caldrix-north's print on the host's wide form (72 lines of 170 columns as the form's
// component is designed), always in the preview: the company's switches for the invoice-type mark and
// the IPI columns of the item rows, the substituted ICMS, the transport service or the ICMS summary, the
// ICMS base for company 6, the order for company 60, and the receipt-stub request closing every invoice.
#include "print/plants/Quelbra.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "print/common/EditionRegistry.h"
#include "print/common/EditionSettings.h"
#include "print/common/IcmsNotes.h"
#include "print/common/OwnQuery.h"
#include "print/standalone_invoice/CaldrixNorte.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/FormSources.h"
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

TFonte IcmsOuZero(const QString& campo) {
  return [campo](const TLinhaFonte& l) {
    return quelbra::IcmsSubstituido(l) ? QStringLiteral("0,00") : Valor(campo, MascaraDinheiro)(l);
  };
}

// The item columns in the IPI layout or the plain one, each only in its own.
TTabela ItemQuelbra() {
  return Junta(
      {{{"produto.codigo", 0, 5, Campo("CODIGO_PRODUTO"), 7, TAjuste::CompletaEspacos}},
       quelbra::ColunasItem(
           {.Peso = "PESO", .Total = "VALOR_TOTAL", .Icms = "ICMS", .AliquotaIpi = "IPI", .ValorIpi = "IPI_VALOR"},
           ComIpi)});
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
    auto frete =
        ConsultaPropria({" select " + Programa + " percentual_base, imprime_frete_nota from TALVO_ven.parametros ",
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
                      {.Titulo = true,
                       .PrimeiraLinha = 1,
                       .Linha = CelulasResumo(0, 9, 22, 47, 64),
                       .TextoTitulo = "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota",
                       .TituloSemLinhas = true},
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
  e.Topo = Junta({{quelbra::Numero("numero", 7, 148)},
                  quelbra::Cabeca(ComDocumento(Fontes(), DocumentoCortado(),
                                               [pessoaSemPropriedade](const TLinhaFonte& l) {
                                                 return pessoaSemPropriedade(l) ? QStringLiteral("ISENTO")
                                                                                : InscricaoLida()(l);
                                               }),
                                  [](const TLinhaFonte& l) {
                                    const int tipo = Chave(l, "IMPRIME_TIPO_NOTA");
                                    return tipo == 1 || tipo == 3;
                                  })});
  const TTabela totais = quelbra::TotaisPelaChave({.BaseIcms = IcmsOuZero("BASE_ICMS"),
                                                   .Icms = IcmsOuZero("IMPOSTO_ICMS"),
                                                   .Frete = Valor("FRETE", MascaraDinheiro)},
                                                  ComIpi);
  const TTabela caixas =
      quelbra::Caixas({.Especie = Campo("ESPECIE_VOLUMES"), .Liquido = Valor("PESO_LIQUIDO", "###.000")});
  e.Rodape = Junta({totais, caixas});
  TAreaTransportada& area = *e.Transporte;
  area.Regra = RegraDaFamilia(14, 26);
  area.PrimeiraLinha = 28;
  area.Celulas = ItemQuelbra();
  area.ColunaDescricao = 15;
  area.LarguraDescricao = 53;
  area.Fatias = 4;
  area.Riscos = Junta({quelbra::Riscados(caixas), {quelbra::Numero("riscos.numero", 68, 107)}});
  e.Inferiores = {
      CorpoQuelbra(),
      ServicoOuResumo(),
      Fecho(),
      quelbra::Numero("pe.numero", 68, 107),
      {"pe.pedido", 69, 115,
       Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("CODIGO_EMPRESA").AsInteger() == 60; },
              [](const TLinhaFonte& l) {
                return "Pedido No. - " + l.Registro.FieldByName("SEQUENCIAL_PEDIDO").AsString();
              })},
  };
  // The two layouts of the item rows and of the IPI boxes take the same places, one at a time.
  e.Sobreposicoes = {{"ipi", "simples"}};
  return e;
}

// The layout as the host form's component is designed: 72 lines of 170 columns at 20 cpi.
TLeiaute LeiauteQuelbra() {
  TEdicaoNotaAvulsa e = Quelbra();
  e.Geometria = TGeometria{.Linhas = 72, .Colunas = 170, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp};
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

TALVO_EDICAO_2(59, ex_impressao_nota_avulsa_quelbra, talvo::ImprimeNotaAvulsaQuelbra, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::LeiauteQuelbra());
