// Edition caldrix: 66 lines of 96 columns at 12 characters per inch, the host form's print dialog and
// no set-up; each invoice takes its number as it prints (never one whose six printed digits are all
// zero), and its items run on over as many pages as they need, fourteen rows on the first page and
// thirteen after the brought-forward total on the others.
#include "print/plants/Caldrix.h"
#include "core/SharedDb.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/plants/ContinuedForm.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"

namespace talvo::avulsa {

namespace {

const int Normal = rdprint::Normal;
const int Comp12 = rdprint::Comp12;
const int LinhasPrimeiraPagina = 14;
const int LarguraDescricao = 40;

// The number in its six printed digits: padded with zeros in the form's pitch, or, when longer, its
// last six in the page's.
TCelula NumeroCaldrix(const QString& nome, int linha, int coluna) {
  return Bloco(nome, linha, coluna, [](const TLinhaFonte& l, int linha, int coluna) {
    const QString texto = rtl::FormatFloat("0", l.Documento.Numero);
    if (texto.length() <= 6)
      l.Documento.RD.ImpF(linha, coluna, rtl::FormatFloat("000000", l.Documento.Numero), Normal);
    else
      l.Documento.RD.Imp(linha, coluna, texto.right(6));
  });
}

TFonte HoraMinutoDoServidor() {
  return [](const TLinhaFonte&) { return rtl::FormatDateTime("hh:nn", DataServidor()); };
}

TFonte InscricaoDoBanco() {
  return [](const TLinhaFonte& l) { return static_cast<const TNotaAvulsa&>(l.Documento).InscricaoCliente; };
}

TCelula N(const QString& nome, int linha, int coluna, TFonte fonte) {
  return {nome, linha, coluna, std::move(fonte), 0, TAjuste::Nenhum, Normal};
}

// Head and customer, on every page.
const TTabelaTardia Topo([] {
  return TTabela{
      N("marca", 3, 60, Literal("XX")),
      NumeroCaldrix("numero", 3, 86),
      N("natureza.descricao", 8, 2, NaturezaComCodigoCortada()),
      N("natureza.cfop", 8, 30, Campo("CODIGO_NATUREZA_OPERACAO")),
      N("cliente.nome", 11, 2, Campo("NOME_CLIENTE")),
      N("cliente.documento", 11, 62, PedacosDoCliente("CGC_CLIENTE", "TIPO_PESSOA")),
      N("cliente.emissao", 11, 85, Data("DATA_EMISSAO")),
      N("endereco.rua", 13, 2, Campo("ENDERECO_CLIENTE")),
      N("endereco.bairro", 13, 53, Campo("BAIRRO_CLIENTE")),
      N("endereco.cep", 13, 73, Campo("CEP_CLIENTE")),
      N("endereco.saida", 13, 85, Data("DATA_SAIDA")),
      {"municipio.hora", 14, 86, HoraMinutoDoServidor()},
      N("municipio.cidade", 15, 2, Campo("CIDADE_CLIENTE")),
      N("municipio.fone", 15, 38, Campo("FONE_CLIENTE")),
      N("municipio.uf", 15, 57, Campo("UF_CLIENTE")),
      N("municipio.inscricao", 15, 62, InscricaoDoBanco()),
  };
});

TCelula C12(const QString& nome, int coluna, const QString& campo, const QString& mascara, int largura) {
  return {nome, 0, coluna, Valor(campo, mascara), largura, TAjuste::CompletaEspacos, Comp12};
}

QString Descricao(db::TQuery& itens) {
  return JuntaLinhas(RemoveAcentosSimbolos(itens.FieldByName("DESCRICAO").AsString()));
}

// One item row; the description's first piece on it.
const TTabelaTardia Item([] {
  return TTabela{
      {"produto.codigo", 0, 1,
       Quando([](const TLinhaFonte& l) { return !l.Registro.FieldByName("CODIGO_PRODUTO").IsNull(); },
              Valor("CODIGO_PRODUTO", "#####")),
       5, TAjuste::CompletaEspacos, Comp12},
      {"produto.descricao", 0, 7,
       [](const TLinhaFonte& l) { return rtl::Copy(Descricao(l.Registro), 1, LarguraDescricao); }, LarguraDescricao,
       TAjuste::Nenhum, Comp12},
      {"produto.cst", 0, 51, Campo("CODIGO_SITUACAO_TRIBUTARIA"), 3, TAjuste::Nenhum, Comp12},
      {"produto.unidade", 0, 55, Campo("CODIGO_UNIDADE_MEDIDA", 3), 0, TAjuste::Nenhum, Comp12},
      C12("produto.quantidade", 57, "QUANTIDADE", "00#.###", 7),
      C12("produto.peso", 65, "PESO", "#####.00", 6),
      C12("produto.unitario", 72, "VALOR_UNITARIO", "###,##0.00", 8),
      C12("produto.total", 83, "VALOR_TOTAL", MascaraDinheiro, 10),
      {"produto.aliquota", 0, 94, Valor("ICMS", "#0"), 0, TAjuste::Nenhum, Comp12},
  };
});

// On every page, last or not.
const TTabelaTardia NumeroAoPe([] { return TTabela{NumeroCaldrix("pe.numero", 61, 86)}; });

// The boxes of the totals, the carrier and the volumes.
const TTabelaTardia Caixas([] { return caldrix::Caixas({}, Normal); });

// The boxes of a page that a page break closes, struck out where their values stand.
const TTabelaTardia Riscos([] { return RiscadosSobre(Caixas, LargurasTotaisETransportadora()); });

// The items from line 19, the page state afresh for each invoice; the state is stepped after each row,
// so a page filled by the invoice's last row still breaks, and the totals go on a page of the
// brought-forward line alone.
const TRegraContinuacao Continuacao{LinhasPrimeiraPagina, 18, TransporteCorrido};

void Corpo(TNotaAvulsa& nota) {
  const auto quebra = [&nota] {
    ImprimeTabela(Riscos, {nota.Cabecalho, nota});
    ImprimeTabela(NumeroAoPe, {nota.Cabecalho, nota});
    nota.RD.NovaPagina();
    ImprimeTabela(nota.Edicao.Topo, {nota.Cabecalho, nota});
  };
  TContinuacao p(Continuacao, nota.RD, 19, 0, quebra);
  db::TQuery& itens = nota.Itens;
  for (itens.First(); !itens.Eof(); itens.Next()) ++p.LinhasItens;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    ++p.LinhasPagina;
    ImprimeTabela(Item, {itens, nota}, p.Linha);
    p.Total += itens.FieldByName("VALOR_TOTAL").AsFloat();
    const QString descricao = Descricao(itens);
    for (int k = 1; k < 5 && descricao.length() > k * LarguraDescricao; ++k) {
      ++p.LinhasItens;
      p.Verifica(false);
      ++p.LinhasPagina;
      nota.RD.ImpF(p.Linha, 7, rtl::Copy(descricao, k * LarguraDescricao + 1, LarguraDescricao), Comp12);
    }
    p.Verifica(false);
  }
}

// The body observation: one line when it fits in 90 characters, otherwise up to four of 90.
TCelula ObservacaoCorpo() {
  return Bloco("observacoes.corpo", 34, 7, [](const TLinhaFonte& l, int linha, int coluna) {
    ImprimePedacos(l.Documento.RD, JuntaLinhas(l.Registro.FieldByName("OBSERVACOES_CORPO").AsString()), linha, coluna,
                   90, 4);
  });
}

TEdicaoNotaAvulsa Caldrix() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = TGeometria{.Linhas = 66, .Colunas = 96, .LPP = std::nullopt, .Fonte = rdprint::S12cpp};
  e.Dialogo = TDialogo::DoFormulario;
  e.NumeraNaImpressao = true;
  e.Salto = TSaltoNumero::SeisZeros;
  e.InscricaoFormatada = true;
  e.Cabecalho = ComColuna(e.Cabecalho, {"NOME_CLIENTE", "ENTIDADE.NOME"});
  e.Cabecalho = ComColuna(e.Cabecalho, {"ENDERECO_CLIENTE",
                                        " DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,ENTIDADE.ENDERECO ||' '|| "
                                        "ENTIDADE.NUMERO , PROPRIEDADE_RURAL.ENDERECO  ||' '|| "
                                        "PROPRIEDADE_RURAL.NUMERO)"});
  // The item's own columns, its own unit.
  TTextoSql& i = e.Itens;
  i.Colunas = {{"CODIGO_PRODUTO", {}},
               {"DESCRICAO", {}},
               {"QUANTIDADE", "DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE)"},
               {"PESO", {}},
               {"VALOR_UNITARIO", "(CASE WHEN (CODIGO_UNIDADE_MEDIDA <> '0') THEN VALOR_UNITARIO ELSE 0 END)"},
               {"VALOR_TOTAL", {}},
               {"INSS", {}},
               {"IRRF", {}},
               {"IPI", {}},
               {"ICMS", {}},
               {"CODIGO_SITUACAO_TRIBUTARIA", {}},
               {"CODIGO_UNIDADE_MEDIDA", {}}};
  i.Tabelas = {"TALVO_MAT.ITEM_NOTA_SERVICO"};
  i.Condicoes = {"SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"};
  e.Topo = Topo;
  e.Area.LinhaAntes = 18;
  e.Area.Celulas = Item;
  e.Area.Limite = LinhasPrimeiraPagina;
  e.Corpo = Corpo;
  e.Rodape = Junta({{ObservacaoCorpo()}, Caixas});
  e.Inferiores = {ObservacoesAdicionais(53, 1, 42, 4, Comp12), NumeroAoPe[0]};
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaCaldrix(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Caldrix();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(82, ex_impressao_nota_avulsa_caldrix, talvo::ImprimeNotaAvulsaCaldrix, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Caldrix()));
