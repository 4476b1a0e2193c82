// Editions caldrix and caldrixnorte: 66 lines at 12 characters per inch, 96 columns (caldrix, on the
// form's RDprint4, most texts at 10 or 12 characters per inch) or 166 (caldrixnorte, a line higher,
// everything at the default pitch); every invoice of the call on one report.
#include "print/outgoing_invoice/Caldrix.h"

#include "core/SharedDb.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/EditionSettings.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartyDocument.h"
#include "print/common/PartySources.h"
#include "print/plants/Caldrix.h"

namespace talvo::saida {

namespace {

using enum TAjuste;
// Pitches handed to cells as their style: Caldrix prints head and foot at Dez, item rows, stub and
// plant lines at Doze, fiscal observations at Dezessete; CaldrixNorte passes 0 to its tables.
constexpr int Dez = rdprint::Normal;  // 10 characters per inch
constexpr int Doze = rdprint::Comp12;
constexpr int Dezessete = rdprint::Comp17;

// An unchecked downcast: the sources below that reach the form's queries hold only when the line's
// document is a TNotaImpressa.
const TNotaImpressa& Nota(const TLinhaFonte& l) { return static_cast<const TNotaImpressa&>(l.Documento); }
// Read as a float, so integer fields such as the order category or sequence compare and bind as
// doubles.
double Numero(const TLinhaFonte& l, const char* campo) { return l.Registro.FieldByName(campo).AsFloat(); }

// Past six digits the number prints its last six at the default pitch, else six digits in the style.
TCelula NumeroCurto(const QString& nome, int linha, int coluna, int estilo) {
  return Bloco(nome, linha, coluna, [estilo](const TLinhaFonte& l, int linha, int coluna) {
    // Whole digits, unpadded, only to count them: 1234567 has seven, so the first branch prints
    // "234567" unstyled; 42 has two, so the other prints "000042" in the style.
    const QString inteiro = rtl::FormatFloat("0", l.Documento.Numero);
    if (inteiro.size() > 6)
      l.Documento.RD.Imp(linha, coluna, inteiro.right(6));
    else
      l.Documento.RD.ImpF(linha, coluna, rtl::FormatFloat("000000", l.Documento.Numero), estilo);
  });
}

// The nature of operation's code, "-" and the first 25 characters of its description.
TFonte CodigoComNaturezaCortada() {
  return [](const TLinhaFonte& l) {
    // With a four-character code the text is 4 + 1 + 25 = 30 characters from column 2, reaching
    // column 31, past column 30 where natureza.cfop starts; Caldrix declares that overlap and
    // CaldrixNorte replaces this cell.
    return l.Registro.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString() + "-" +
           rtl::Copy(l.Registro.FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString(), 1, 25);
  };
}

TFonte DocumentoPelaPessoa() {
  return [](const TLinhaFonte& l) {
    const QString documento = l.Registro.FieldByName("CGC_CLIENTE").AsString();
    // Only tipo_pessoa "J" formats the document as a CNPJ; any other value, empty included, takes
    // the CPF format.
    return l.Registro.FieldByName("tipo_pessoa").AsString() == u"J" ? CortaCNPJ(documento) : CortaCPF(documento);
  };
}

TFonte HoraDaSaida() {
  // The time is read when the cell prints, from DataServidor, not from the invoice; "14:05:33" is
  // cut to its first five characters, "14:05".
  return [](const TLinhaFonte&) { return rtl::Copy(rtl::FormatDateTime("hh:nn:ss", DataServidor()), 1, 5); };
}

// A carrier's 14 characters as a CNPJ; anything else as stored.
TFonte CnpjDeQuatorze(const QString& campo) {
  return [campo](const TLinhaFonte& l) {
    const QString documento = l.Registro.FieldByName(campo).AsString();
    // Only an exact length of 14 is formatted; a shorter document, or one already carrying
    // punctuation, prints unchanged.
    return documento.size() == 14 ? CortaCNPJ(documento) : documento;
  };
}

// Many pieces in the item rows: the species says so.
TFonte EspecieOuDiversos() {
  return [](const TLinhaFonte& l) {
    // Reads QUANTIDADE from the row Q_Item_Nota stands on when the foot prints, not a sum: above 1
    // gives DIVERSOS, 1 or less the invoice's especie_volumes.
    return Nota(l).Form.Q_Item_Nota->FieldByName("QUANTIDADE").AsFloat() > 1 ? QStringLiteral("DIVERSOS")
                                                                             : Campo("especie_volumes")(l);
  };
}

TFonte PesoLiquidoDaNota() {
  return [](const TLinhaFonte& l) {
    // Q_PesoNota must already be open for this invoice, which AbrePesoNota does at the end of
    // ObservacaoDoCorpo; the mask prints 12.5 as "12.500".
    return rtl::FormatFloat("###.000", Nota(l).Form.Q_PesoNota->FieldByName("peso_liquido").AsFloat());
  };
}

TTabela NumeroCaldrix() { return {{"marca", 3, 60, Literal("XX"), 0, Nenhum, Dez}, NumeroCurto("numero", 3, 86, Dez)}; }

TTabela CabecalhoCaldrix(int e) {
  return {
      {"natureza.descricao", 8, 2, CodigoComNaturezaCortada(), 0, Nenhum, e},
      {"natureza.cfop", 8, 30, Campo("CODIGO_NATUREZA_OPERACAO"), 0, Nenhum, e},
      {"cliente.nome", 11, 2, Campo("NOME_ENTIDADE_CLIENTE"), 0, Nenhum, e},
      {"cliente.documento", 11, 62, DocumentoPelaPessoa(), 0, Nenhum, e},
      {"cliente.emissao", 11, 85, Data("DATA_EMISSAO"), 0, Nenhum, e},
      {"endereco.rua", 13, 2, Campo("ENDERECO_CLIENTE"), 0, Nenhum, e},
      {"endereco.bairro", 13, 53, Campo("BAIRRO_CLIENTE"), 0, Nenhum, e},
      {"endereco.cep", 13, 73, Campo("CEP_CLIENTE"), 0, Nenhum, e},
      {"endereco.saida", 13, 85, Data("DATA_SAIDA"), 0, Nenhum, e},
      {"municipio.hora", 14, 86, HoraDaSaida()},
      {"municipio.cidade", 15, 2, Campo("CIDADE_CLIENTE"), 0, Nenhum, e},
      {"municipio.fone", 15, 38, Campo("FONE_CLIENTE"), 0, Nenhum, e},
      {"municipio.uf", 15, 57, Campo("UF_CLIENTE"), 0, Nenhum, e},
      {"municipio.inscricao", 15, 62, InscricaoFormatadaDoCliente(), 0, Nenhum, e},
      {"selo", 16, 10, SeloFiscal(), 0, Nenhum, e},
  };
}

TTabela ProdutoCaldrix(int e) {
  return {
      {"produto.codigo", 0, 1, Valor("CODIGO_PRODUTO", "####"), 5, CompletaEspacos, e},
      {"produto.descricao", 0, 7, Campo("DESCRICAO", 40), 0, Nenhum, e},
      {"produto.cst", 0, 51, Campo("CODIGO_SITUACAO_TRIBUTARIA"), 0, Nenhum, e},
      {"produto.unidade", 0, 55, Campo("CODIGO_UNIDADE_MEDIDA", 2), 0, Nenhum, e},
      {"produto.quantidade", 0, 57, Valor("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos, e},
      {"produto.peso", 0, 65, Valor("PESO_LIQUIDO", "#####.00"), 6, CompletaEspacos, e},
      {"produto.unitario", 0, 72, Valor("VALOR_UNITARIO", "###,##0.00"), 8, CompletaEspacos, e},
      {"produto.total", 0, 83, Valor("TOTAL_ITEM", MascaraDinheiro), 10, CompletaEspacos, e},
      {"produto.aliquota", 0, 94, Valor("ALIQUOTA_ICMS", "#0"), 0, Nenhum, e},
  };
}

TTabela RodapeCaldrix(int e) {
  // The observacoes cell passes no style, so it prints at the default pitch even when e is Dez;
  // the boxes come from caldrix::Caixas fed with this file's freight, carrier document, species
  // and net weight sources.
  return Junta({{{"observacoes", 39, 40, Campo("observacoes")}},
                caldrix::Caixas({.Frete = FreteDaNota(MascaraDinheiro),
                                 .Cnpj = CnpjDeQuatorze("cgc_transportadora"),
                                 .Especie = EspecieOuDiversos(),
                                 .Liquido = PesoLiquidoDaNota()},
                                e)});
}

// The fiscal observations wrapped from the block's line, each line printed while it is at most `ultima`:
// the foot and the stub come below.
TCelula ObservacoesFiscais(int linha, int coluna, int ultima) {
  return Bloco("fiscais", linha, coluna, [ultima](const TLinhaFonte& l, int linha, int coluna) {
    db::TQuery& observacao = *Nota(l).Form.Q_Observacao;
    // Q_Observacao is walked from its first record to Eof, and all its records share one line
    // counter.
    for (observacao.First(); !observacao.Eof(); observacao.Next())
      for (const QString& texto : QuebraEmLinhas(JuntaLinhas(observacao.FieldByName("observacao").AsString()), 61)) {
        // The counter still advances past ultima, so surplus lines are dropped rather than printed
        // over the foot: from 53 with ultima 56, at most four lines print.
        if (linha <= ultima) l.Documento.RD.ImpF(linha, coluna, texto, Dezessete);
        ++linha;
      }
  });
}

// The plant that slaughtered the cattle, for company 1 (orders of categories below 210) and company 2:
// its statement, then its city and CNPJ, texts of the edition's settings.
TCelula Abate(const QString& edicao, int linha, int coluna, int estilo) {
  return Bloco("abate", linha, coluna, [edicao, estilo](const TLinhaFonte& l, int linha, int coluna) {
    const int empresa = l.Registro.FieldByName("Codigo_Empresa").AsInteger();
    // Company 1 with category 150 prints, with 210 prints nothing; company 2 prints whatever its
    // category. Vencimentos repeats this test to choose its line.
    const bool abatido = (empresa == 1 && Numero(l, "Categoria_pedido_nota") < 210) || empresa == 2;
    if (!abatido) return;
    // Keys such as AbateEmpresa1 or CnpjEmpresa2 are looked up under the edition's name, so
    // caldrix and caldrixnorte keep separate texts.
    const QString chave = QString::number(empresa);
    const auto imprime = [&](int n, const QString& texto) {
      if (texto.isEmpty()) return;
      // Style 0, which CaldrixNorte passes, prints at the report's default pitch through Imp.
      if (estilo == 0)
        l.Documento.RD.Imp(n, coluna, texto);
      else
        l.Documento.RD.ImpF(n, coluna, texto, estilo);
    };
    imprime(linha, TextoDaEdicao(edicao, "AbateEmpresa" + chave));
    const QString municipio = TextoDaEdicao(edicao, "MunicipioEmpresa" + chave);
    // The second line prints only when a city is set; its CNPJ is appended even when that setting
    // is empty.
    if (!municipio.isEmpty())
      imprime(linha + 1, municipio + "/SP - CNPJ " + TextoDaEdicao(edicao, "CnpjEmpresa" + chave));
  });
}

TTabela CanhotoCaldrix(int e) {
  return {
      {"canhoto.rg", 62, 54, Literal("RG:"), 0, Nenhum, e},
      NumeroCurto("canhoto.numero", 62, 86, e),
      {"canhoto.cliente", 64, 20, Campo("NOME_CLIENTE"), 0, Nenhum, e},
      {"canhoto.valor", 64, 75, Prefixo("R$ ", Valor("valor_total", MascaraDinheiro)), 0, Nenhum, e},
  };
}

// Under the items: the body observation wrapped from the line the item count gives.
TBloco ObservacaoDoCorpo(TInicioObservacoes inicio) {
  return [inicio](TNotaImpressa& nota) {
    // Caldrix passes {35, 36, 37}: 8 item lines start the observation on 35, 12 on 36, 14 on 37.
    nota.Linha = InicioObservacoes(nota, inicio);
    AbreObservacoes(nota);
    // Held until the block ends, so it spans the wrapped lines printed next.
    const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("observacoes.corpo"));
    ImprimeObservacaoQuebrada(nota, nota.Cabecalho.FieldByName("OBSERVACOES_CORPO").AsString(), 11);
    // Opened here so the foot's net weight cell finds Q_PesoNota set to this invoice.
    AbrePesoNota(nota);
  };
}

// The billing species of the order is a portfolio ('CO').
bool CobrancaEmCarteira(const TLinhaFonte& l) {
  // One query for each invoice printed; an order whose billing species has another type, or none,
  // returns no row and gives false.
  auto q = ConsultaPropria({"Select 1 ", "  from talvo_ven.pedido p,", "       talvo_fin.especie_cobranca e",
                            " where p.sequencial_pedido = :sequencial_pedido ",
                            "   and p.id_especie_cobranca = e.id_especie_cobranca", "   and e.tipo = 'CO' "});
  q->ParamByName("sequencial_pedido").SetAsFloat(Numero(l, "sequencial_pedido"));
  q->Open();
  return !q->IsEmpty();
}

// "Venc. " and every installment's due date; above the foot when the invoice has one.
TCelula Vencimentos() {
  return Bloco("vencimentos", 55, 1, [](const TLinhaFonte& l, int linha, int coluna) {
    if (!CobrancaEmCarteira(l)) return;
    db::TQuery& fatura = *Nota(l).Form.Q_Fatura;
    QString texto = "Venc. ";
    // Each date from Q_Fatura's first row to Eof is followed by two spaces, all on one line.
    for (fatura.First(); !fatura.Eof(); fatura.Next()) texto += Data("data_vencimento")({fatura, l.Documento}) + "  ";
    const int empresa = l.Registro.FieldByName("Codigo_Empresa").AsInteger();
    const bool comAbate = (empresa == 1 && Numero(l, "Categoria_pedido_nota") < 210) || empresa == 2;
    l.Documento.RD.ImpF(comAbate ? linha : linha + 2, coluna, texto, Dezessete);
  });
}

TEdicaoNotaSaida Comum() {
  TEdicaoNotaSaida e;
  e.UmRelatorioPorChamada = true;
  // The user prints from the preview: it is a print, and its invoices are written back after it.
  e.PreviewSemImprimir = false;
  e.GravaAposPrevia = true;
  // Numbers are reserved already at preview, matching the write-back after it; Caldrix replaces
  // this rule to add its SeisZeros jump, CaldrixNorte keeps it.
  e.Numeracao = NumeraComRegra(TRegraNumeracao{.ReservaNaPrevia = true});
  e.ConsultaItens = ItensPeloMetodo("METODO_E");
  e.ImprimeItem = ProdutoNaLinha;
  e.LimiteItens = SemLimiteDeItens;
  e.GravaEstado = GravaPeloAtualizaNota;
  return e;
}

}  // namespace

int InicioObservacoes(const TNotaImpressa& nota, const TInicioObservacoes& inicio) {
  if (nota.LinhasItens <= 10) return inicio.AteDez;
  return nota.LinhasItens <= 12 ? inicio.OnzeOuDoze : inicio.Mais;
}

void ImprimeObservacaoQuebrada(TNotaImpressa& nota, const QString& texto, int coluna) {
  // The counter advances once for each wrapped line, leaving nota.Linha on the first free line for
  // whatever prints next.
  for (const QString& linha : QuebraEmLinhas(JuntaLinhas(texto), 61)) nota.RD.Imp(nota.Linha++, coluna, linha);
}

void AbrePesoNota(TNotaImpressa& nota) {
  db::TQuery& peso = *nota.Form.Q_PesoNota;
  // Closed first so the new parameter takes effect when the query is reopened for the next
  // invoice.
  peso.Close();
  peso.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(nota.Cabecalho.FieldByName("Sequencial_nota_saida").AsFloat());
  peso.Open();
}

TEdicaoNotaSaida Caldrix() {
  TEdicaoNotaSaida e = Comum();
  e.Geometria = TGeometria{.Linhas = 66, .Colunas = 96, .LPP = std::nullopt, .Fonte = rdprint::S12cpp};
  e.Dialogo = TDialogo::DoFormulario;
  // Prints through the form's RDprint4 component, not the report the frame would pick by default.
  e.Componente = [](host::TF_Nota_Faturada& form) -> rdprint::TRDprint& { return *form.RDprint4; };
  e.Numeracao = NumeraComRegra(TRegraNumeracao{.ReservaNaPrevia = true, .Salto = TSaltoNumero::SeisZeros});
  e.Numero = NumeroCaldrix();
  e.Cabecalho = CabecalhoCaldrix(Dez);
  e.BaseItens = 18;
  e.MaximoLinhasItens = 16;  // lines 19 to 34; more run into the observations
  e.Produto = ProdutoCaldrix(Doze);
  e.ImprimeObservacoes = ObservacaoDoCorpo({35, 36, 37});
  e.Rodape = RodapeCaldrix(Dez);
  e.Inferiores = CanhotoCaldrix(Doze);
  e.Inferiores.push_back(ObservacoesFiscais(53, 2, 56));
  e.Inferiores.push_back(Abate("caldrix", 57, 1, Doze));
  // The nature's code and description run into the box of the code when the description is long.
  e.Sobreposicoes = {{"natureza.descricao", "natureza.cfop"}};
  return e;
}

TEdicaoNotaSaida CaldrixNorte() {
  TEdicaoNotaSaida e = Comum();
  e.Geometria = TGeometria{.Linhas = 66, .Colunas = 166, .LPP = std::nullopt, .Fonte = rdprint::S12cpp};
  e.Numero = {{"marca", 2, 60, Literal("XX")}, {"numero", 2, 86, NumeroDocumento()}};
  // Built from the Caldrix header at style 0; the description alone, cut at 28 characters from
  // column 2, ends at column 29, short of column 30 where the base table puts natureza.cfop, so no
  // overlap is declared.
  e.Cabecalho =
      Alterada(CabecalhoCaldrix(0),
               {
                   Troca("natureza.descricao", {"natureza.descricao", 7, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 28)}),
                   Para("natureza.cfop", 7),
                   Para("cliente.emissao", 10, 86),
                   Desloca("cliente", -1),
                   Para("endereco.bairro", 12, 52),
                   Para("endereco.saida", 12, 86),
                   Desloca("endereco", -1),
                   Para("municipio.fone", 14, 37),
                   Para("municipio.uf", 14, 56),
                   Para("municipio.hora", 14),  // the time keeps its line as the rest of the town line moves up
                   Desloca("municipio", -1),
                   Desloca("selo", -1),
               });
  e.BaseItens = 22;
  e.MaximoLinhasItens = 11;  // lines 23 to 33
  e.Produto = Alterada(
      ProdutoCaldrix(0),
      {
          Troca("produto.codigo", {"produto.codigo", 0, 1, Valor("CODIGO_PRODUTO", "#####"), 5, CompletaEspacos}),
          Troca("produto.unidade", {"produto.unidade", 0, 54, Campo("CODIGO_UNIDADE_MEDIDA", 3)}),
          Desloca("produto.cst", 0, -1),
          Desloca("produto.quantidade", 0, -1),
          Desloca("produto.peso", 0, -1),
      });
  // For the same item count the observation starts one line higher than in Caldrix.
  e.ImprimeObservacoes = ObservacaoDoCorpo({34, 35, 36});
  // The carrier's document prints as stored through Campo, without the 14-character CNPJ
  // formatting Caldrix applies.
  e.Rodape =
      Alterada(RodapeCaldrix(0),
               {
                   Para("transportadora.frete", 45, 55),
                   Troca("transportadora.documento", {"transportadora.documento", 45, 75, Campo("cgc_transportadora")}),
                   Troca("endereco_transportadora.cidade",
                         {"endereco_transportadora.cidade", 47, 48, Campo("cidade_transportadora")}),
                   Para("endereco_transportadora.uf", 47, 70),
                   Desloca("observacoes", -1),
                   Desloca("totais", -1),
                   Desloca("transportadora", -1),
                   Desloca("endereco_transportadora", -1),
                   Desloca("volumes", -1),
               });
  e.Inferiores = Alterada(CanhotoCaldrix(0), {Troca("canhoto.numero", {"canhoto.numero", 61, 86, NumeroDocumento()}),
                                              Desloca("canhoto", -1)});
  // Fiscal observations from 52 through 55 at most.
  e.Inferiores.push_back(ObservacoesFiscais(52, 2, 55));
  // Only this edition prints the due dates.
  e.Inferiores.push_back(Vencimentos());
  e.Inferiores.push_back(Abate("caldrixnorte", 56, 1, 0));
  return e;
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaCaldrix(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  // Built once, at the first call, and reused for every later print.
  static const saida::TEdicaoNotaSaida edicao = saida::Caldrix();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

void ImprimeNotaSaidaCaldrixNorte(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::CaldrixNorte();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

// Registers the entry point with a layout built from its own call of Caldrix(), apart from the
// static one, and the preview mode.
TALVO_EDICAO_1(36, ex_impressao_nota_saida_caldrix, talvo::ImprimeNotaSaidaCaldrix, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Caldrix()),
               .preview = talvo::Preview::MarksPrinted);
TALVO_EDICAO_1(35, ex_impressao_nota_saida_caldrixnorte, talvo::ImprimeNotaSaidaCaldrixNorte, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::CaldrixNorte()),
               .preview = talvo::Preview::MarksPrinted);
