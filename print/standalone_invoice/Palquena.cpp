// Edition palquena: 66 lines of 166 columns at 12 characters per inch, the component's set-up. A
// selection whose highest company is 3 or 7 goes to that company's form. Each invoice not yet printed
// is numbered (never with six trailing zeros) and marked printed, with the customer's state, in a
// transaction committed before its first cell; its items, each with the product's observation below
// it, run on over as many pages as they need, and lot-controlled goods take the packaging declaration.
#include "print/plants/Palquena.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/EditionSettings.h"
#include "print/common/OwnQuery.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/Palquena.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

const QString Programa = QStringLiteral("/*PRG #6418*/");

const TTabelaTardia Topo([] {
  return TTabela{
      {"marca", 2, 63, Literal("XX")},
      {"natureza.descricao", 7, 1, Campo("DESCRICAO_NATUREZA_OPERACAO", 25)},
      {"natureza.cfop", 7, 33, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.nome", 10, 2, Campo("NOME_CLIENTE")},
      {"cliente.documento", 10, 63, PedacosDoCliente("CGC_CLIENTE", "TIPO_PESSOA")},
      {"cliente.emissao", 10, 86, Data("DATA_EMISSAO")},
      {"endereco.rua", 12, 2, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 12, 48, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 12, 73, Campo("CEP_CLIENTE")},
      {"endereco.saida", 12, 86, Data("DATA_SAIDA")},
      {"municipio.cidade", 14, 2, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 14, 45, Campo("FONE_CLIENTE")},
      {"municipio.uf", 14, 59, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 14, 63, InscricaoLida()},
  };
});

// The head of a further page: the number beside the mark, the nature with its code, no registration.
const TTabelaTardia TopoContinuacao([] {
  return TTabela([] {
    TTabela t = Alterada(Topo, {Troca("natureza.descricao", {"natureza.descricao", 7, 1, NaturezaComCodigoCortada()}),
                                Sem("municipio.inscricao")});
    t.push_back({"numero", 2, 86, NumeroDocumento()});
    return t;
  }());
});

TTabela Fatura(int linha, int numero, int vencimento, int valor) {
  return {{"fatura.numero", linha, numero, Campo("numero_titulo")},
          {"fatura.vencimento", linha, vencimento, Data("Data_Vencimento")},
          {"fatura.valor", linha, valor, Valor("Valor", MascaraDinheiro), 15, TAjuste::CompletaEspacos}};
}

const TTabelaTardia Item([] {
  return TTabela{
      {"produto.codigo", 0, 1,
       Quando([](const TLinhaFonte& l) { return !l.Registro.FieldByName("CODIGO_PRODUTO").IsNull(); },
              Valor("CODIGO_PRODUTO", "#####")),
       5, TAjuste::CompletaEspacos},
      {"produto.cst", 0, 48, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 52, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      Numero("produto.quantidade", 0, 53, "QUANTIDADE", MascaraQuantidade, 7),
      Numero("produto.unitario", 0, 65, "VALOR_UNITARIO", "###,##0.0000", 8),
      Numero("produto.total", 0, 79, "VALOR_TOTAL", MascaraDinheiro, 10),
      {"produto.aliquota", 0, 94, Valor("ICMS", "#0")},
  };
});

// The invoice number in its digits; past six, its last six.
TFonte NumeroAoPe() {
  return [](const TLinhaFonte& l) { return rtl::FormatFloat("0", l.Documento.Numero).right(6); };
}

const TTabelaTardia Riscos([] {
  TTabela t = palquena::Riscados(3);
  t.push_back({"pe.numero", 63, 5, NumeroAoPe()});
  return t;
});

TCelula M(const QString& nome, int linha, int coluna, const QString& campo) {
  return {nome, linha, coluna, Valor(campo, MascaraDinheiro)};
}

// The plant's foot boxes, the accessory expenses read and the weights left-aligned.
const TTabelaTardia Rodape([] {
  const TTabela caixas = palquena::Caixas({
      .Ipi = Valor("VALOR_TOTAL_IPI", MascaraDinheiro),
      .DocumentoTransportadora = Campo("CGC_TRANSPORTADORA"),
      .Volumes = Campo("QUANTIDADE_VOLUMES"),
  });
  return Junta(
      {{ObservacoesCorpo(36, 7, 90, 4)},
       Alterada(caixas, {Troca("totais.despesas", M("totais.despesas", 44, 50, "DESPESAS_ACESSORIAS")),
                         Troca("volumes.bruto", {"volumes.bruto", 51, 72, Valor("PESO_BRUTO", "###.000")}),
                         Troca("volumes.liquido", {"volumes.liquido", 51, 85, Valor("PESO_LIQUIDO", "###.000")})})});
});

bool TemLote(db::TQuery& itens) {
  for (itens.First(); !itens.Eof(); itens.Next())
    if (itens.FieldByName("UTILIZA_LOTE_VALIDADE").AsString() == "S") return true;
  return false;
}

// The packaging declaration of lot-controlled goods, ending with the edition's return point for empty
// packaging; in rows of 60 characters, seven at most.
QString DeclaracaoEmbalagem() {
  return QStringLiteral(
             "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) "
             "para suportar os riscos de carregamento, transporte, descarga e transbordo conf. "
             "Legislação em vigor.Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO "
             "DE EMBALAGEM VAZIA:") +
         TextoDaEdicao("palquena", "DevolucaoEmbalagem");
}

// From line 54: the packaging declaration, or else the additional observations, on one line when they
// fit in 42 characters, otherwise condensed in up to four rows of 42.
TCelula Inferior() {
  return Bloco("inferior", 54, 1, [](const TLinhaFonte& l, int linha, int coluna) {
    const auto& nota = static_cast<const TNotaAvulsa&>(l.Documento);
    if (TemLote(nota.Itens)) {
      ImprimePedacos(nota.RD, DeclaracaoEmbalagem(), linha, coluna + 1, 60, 7, rdprint::Comp17);
      return;
    }
    const db::TField& campo = l.Registro.FieldByName("OBSERVACOES_ADICIONAIS");
    if (campo.IsNull()) return;
    const QString texto = JuntaLinhas(campo.AsString());
    ImprimePedacos(nota.RD, texto, linha, coluna, 42, 4, texto.length() > 42 ? rdprint::Comp12 : 0);
  });
}

}  // namespace

TTextoSql CabecalhoPalquena(const QString& marca, const QString& enderecoPropriedade) {
  TTextoSql c = marca.isEmpty() ? avulsa::Cabecalho() : ComComentario(avulsa::Cabecalho(), marca);
  const QString semPropriedade = QStringLiteral("DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,");
  c = ComColuna(c, {"NOME_CLIENTE", "ENTIDADE.NOME"});
  c = ComColuna(c, {"ENDERECO_CLIENTE",
                    semPropriedade + "ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO, " + enderecoPropriedade + ")"});
  c = ComColuna(c, {"INSCRICAO_ESTADUAL_CLIENTE", semPropriedade + "DECODE(ENTIDADE.UF,'EX','',ENTIDADE.RG_INSCRICAO), "
                                                                   "PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL)"});
  c = ComTabela(SemTabela(c, "TALVO_PEC.PROPRIEDADE_RURAL"), "TALVO_AGR.PROPRIEDADE_RURAL");
  // The entity is the optional side: a customer without one still prints.
  c = ComCondicao(SemCondicao(c, "CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE"),
                  "CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE (+)", "PROPRIEDADE_RURAL.CEP = CEP.CEP(+)");
  return c;
}

QStringList ItensPalquena(const QString& marca) {
  return {" SELECT " + marca + " NS.CODIGO_PRODUTO, NS.DESCRICAO, ",
          "    DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO, ",
          "    (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO, ",
          "    NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, "
          "NS.CODIGO_UNIDADE_MEDIDA, ",
          "    P.OBSERVACAO, ",
          "    M.UTILIZA_LOTE_VALIDADE, ",
          "    L.DESCRICAO NOME_LINHA ",
          " FROM TALVO_MAT.ITEM_NOTA_SERVICO NS,",
          "      TALVO_VEN.PRODUTO P,",
          "      TALVO_MAT.V_MATERIAL M,",
          "      TALVO_VEN.LINHA L",
          "WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA",
          "  AND P.Codigo_Produto(+)      = NS.Codigo_Produto",
          "  AND P.Codigo_Material     = M.Codigo_Material (+)",
          "  AND P.SEQUENCIAL_LINHA    = L.SEQUENCIAL_LINHA (+)",
          "ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO"};
}

namespace {

const QStringList FaturasPalquena = {
    " SELECT /*PRG #6418*/ T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR",
    " FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER T ",
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER ",
    "   AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA ", " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO  "};

// Inside the numbering transaction: the invoice printed, under the customer's state unless the header
// has none to give (empty or "."), and its titles renumbered.
void MarcaNumerada(const QString& marca, db::TQuery& cabecalho, double numero) {
  const double chave = cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
  const QString uf = cabecalho.FieldByName("UF_CLIENTE").AsString().trimmed();
  const bool comUf = !uf.isEmpty() && uf != ".";
  QStringList sql{" UPDATE " + marca + " TALVO_MAT.NOTA_SAIDA  "};
  sql << (comUf ? "        SET SITUACAO = 'I', UF = :UF " : "        SET SITUACAO = 'I' ");
  sql << "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida ";
  auto q = ConsultaPropria(sql);
  if (comUf) q->ParamByName("UF").SetAsString(uf);
  q->ParamByName("sequencial_nota_saida").SetAsFloat(chave);
  q->ExecSQL();
  auto titulos = ConsultaPropria(RenumeraTitulosNota());
  titulos->ParamByName("sequencial_nota_saida").SetAsFloat(chave);
  titulos->ParamByName("nota").SetAsFloat(numero);
  titulos->ExecSQL();
}

// After the layout: marked printed once more, committed.
void MarcaImpressa(const QString& marca, double chave) {
  auto q = ConsultaPropria({" BEGIN  ", " UPDATE " + marca + " TALVO_MAT.NOTA_SAIDA  ", "        SET SITUACAO = 'I' ",
                            "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; ", " COMMIT;       ",
                            " END;          "});
  q->ParamByName("sequencial_nota_saida").SetAsFloat(chave);
  q->ExecSQL();
}

}  // namespace

TTabela TopoPalquena() { return Topo; }
TTabela TopoContinuacaoPalquena() { return TopoContinuacao; }
TTabela ItemPalquena() { return Item; }
TTabela FaturaPalquena(int linha, int numero, int vencimento, int valor) {
  return Fatura(linha, numero, vencimento, valor);
}
TTabela RiscosPalquena(int linhas, int linhaPe) {
  TTabela riscos = Riscos;
  for (TCelula& c : riscos) c.Linha = c.Nome == "pe.numero" ? linhaPe : c.Linha + linhas;
  return riscos;
}
QStringList FaturasSemMarca() {
  QStringList sql = FaturasPalquena;
  sql[0].replace(Programa + " ", "");
  return sql;
}

void NumeracaoPalquena(TEdicaoNotaAvulsa& e, const QString& marca) {
  e.Geometria = TGeometria{.Linhas = 66, .Colunas = 166, .LPP = std::nullopt, .Fonte = rdprint::S12cpp};
  e.NumeraNaImpressao = true;
  e.Salto = TSaltoNumero::SeisZeros;
  e.NumeraAntes = [marca](db::TQuery& cabecalho, double numero) { MarcaNumerada(marca, cabecalho, numero); };
  e.Atualiza = [marca](double chave, double) { MarcaImpressa(marca, chave); };
  e.InscricaoFormatada = true;
  e.ItensProprios = ItensPalquena(marca);
}

namespace {

TEdicaoNotaAvulsa Palquena() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Despacho.Plantas = {{3, ImprimeNotaAvulsaIltrova}, {7, ImprimeNotaAvulsaParvenk}};
  NumeracaoPalquena(e, Programa);
  e.Cabecalho = CabecalhoPalquena(Programa, "PROPRIEDADE_RURAL.NOME||'-'||PROPRIEDADE_RURAL.ENDERECO");
  e.FaturasProprias = FaturasPalquena;
  e.Topo = Topo;
  e.Faturas = {Fatura(17, 2, 17, 31), Fatura(18, 2, 17, 31), Fatura(17, 50, 65, 78), Fatura(18, 50, 65, 78)};
  e.Transporte = TAreaTransportada{{13, 21, TTransporte{28, 1}},
                                   22,
                                   Item,
                                   7,
                                   36,
                                   5,
                                   Riscos,
                                   TopoContinuacao,
                                   TAreaTransportada::TObservacaoProduto{7, rdprint::Comp17}};
  e.Rodape = Rodape;
  e.Inferiores = {Inferior()};
  // The quantity is printed over the unit's last two characters, as the form has them.
  e.Sobreposicoes = {{"produto.unidade", "produto.quantidade"}};
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaPalquena(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Palquena();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(61, ex_impressao_nota_avulsa_palquena, talvo::ImprimeNotaAvulsaPalquena, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Palquena()));
