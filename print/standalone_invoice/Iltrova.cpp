// Company 3's form of the palquena edition: palquena's form one line up, the products on the item lines
// and the services in a block of their own from line 33, the ISS and services-total boxes, the time of
// printing in the head and the summary of the taxes withheld at the foot. Every unprinted invoice is
// numbered before it prints.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/plants/ContinuedForm.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/Palquena.h"

namespace talvo::avulsa {

namespace {

const int Capacidade = 8;
const int PrimeiraLinha = 21;
const int PrimeiroServico = 33;
const int UltimoServico = 37;
const TTransporte Transporte{28, 1};

const QString Produto = QStringLiteral("P");
const QString Servico = QStringLiteral("S");

// Palquena's head one line up, the customer's texts without accents and symbols, the dates at column 85.
std::vector<TAlteracao> UmaLinhaAcima() {
  return {Troca("cliente.nome", {"cliente.nome", 9, 2, SemAcentos(Campo("NOME_CLIENTE"))}),
          Para("cliente.emissao", 9, 85),
          Troca("endereco.rua", {"endereco.rua", 11, 2, SemAcentos(Campo("ENDERECO_CLIENTE"))}),
          Troca("endereco.bairro", {"endereco.bairro", 11, 48, SemAcentos(Campo("BAIRRO_CLIENTE"))}),
          Para("endereco.saida", 11, 85),
          Troca("municipio.cidade", {"municipio.cidade", 13, 2, SemAcentos(Campo("CIDADE_CLIENTE"))}),
          Desloca("marca", -1),
          Desloca("natureza", -1),
          Desloca("cliente", -1),
          Desloca("endereco", -1),
          Desloca("municipio", -1)};
}

// The first page's head also has the nature without accents and the time of printing.
TTabela Topo() {
  std::vector<TAlteracao> alteracoes = UmaLinhaAcima();
  alteracoes.insert(
      alteracoes.begin(),
      Troca("natureza.descricao", {"natureza.descricao", 6, 1, SemAcentos(Campo("DESCRICAO_NATUREZA_OPERACAO", 25))}));
  TTabela t = Alterada(TopoPalquena(), alteracoes);
  t.push_back({"municipio.hora", 13, 85, HoraDaEstacao()});
  return t;
}

// ... and a further page's, with the number beside the mark.
TTabela TopoContinuacao() {
  std::vector<TAlteracao> alteracoes = UmaLinhaAcima();
  alteracoes.push_back(Desloca("numero", -1));
  return Alterada(TopoContinuacaoPalquena(), alteracoes);
}

// The ISS and services-total boxes are struck out too, where the last page prints them.
TTabela Riscos() {
  return Junta({RiscosPalquena(-1, 62), talvo::Riscados({{"iss.valor", 36, 82, 5}, {"iss.servicos", 38, 82, 5}})});
}

// The rows of one invoice: products on the item lines, services on the service lines, each observation on
// the next item line; the carry-over rule of the item lines, and a page change once the service lines are
// spent and a row remains.
struct TItens {
  TNotaAvulsa& Nota;
  TTabela Riscos;
  TTabela Cabeca;
  int Linha = PrimeiraLinha;
  int LinhaServico = PrimeiroServico;
  int LinhasPagina = 0;
  int LinhasItens = 0;
  int Marca = 0;
  double Total = 0;

  void Verifica(bool resta) {
    const bool cheia = LinhasPagina >= Capacidade - Marca && (LinhasItens > Capacidade || resta);
    if (!cheia && !(LinhaServico > UltimoServico && resta)) return;
    ImprimeATransportar(Nota.RD, Linha, Transporte, Total);
    ImprimeTabela(Riscos, {Nota.Cabecalho, Nota});
    Nota.RD.NovaPagina();
    LinhaServico = PrimeiroServico + 1;
    ImprimeTabela(Cabeca, {Nota.Cabecalho, Nota});
    Linha = PrimeiraLinha;
    LinhasPagina = 0;
    if (ImprimeDeTransporte(Nota.RD, Linha, Transporte, Total)) {
      Marca = 1;
      ++Linha;
      ++LinhaServico;
    }
  }
};

QStringList Observacao(db::TQuery& itens) {
  const db::TField& campo = itens.FieldByName("OBSERVACAO");
  if (campo.IsNull()) return {};
  const QString texto = RemoveAcentosSimbolos(campo.AsString());
  if (texto.length() <= 55) return {texto};
  return {rtl::Copy(texto, 1, 55), rtl::Copy(texto, 56, 100)};
}

void Corpo(TNotaAvulsa& nota) {
  db::TQuery& itens = nota.Itens;
  TItens t{nota, Riscos(), TopoContinuacao()};
  for (itens.First(); !itens.Eof(); itens.Next()) t.LinhasItens += Observacao(itens).size() > 1 ? 2 : 1;
  rdprint::TRDprint& rd = nota.RD;
  static const TTabela item = ItemPalquena();
  for (itens.First(); !itens.Eof();) {
    const QString tipo = itens.FieldByName("TIPO").AsString();
    t.Total += itens.FieldByName("VALOR_TOTAL").AsFloat();
    if (tipo == Produto) {
      ++t.LinhasPagina;
      ImprimeTabela(item, {itens, nota}, t.Linha);
      const QString d = JuntaLinhas(RemoveAcentosSimbolos(itens.FieldByName("DESCRICAO").AsString()));
      ImprimeTexto(rd, QStringLiteral("produto.descricao"), t.Linha, 7, rtl::Copy(d, 1, 36));
      for (int k = 1; k < 5 && d.length() > 36 * k; ++k) {
        ++t.Linha;
        ++t.LinhasItens;
        t.Verifica(true);
        ++t.LinhasPagina;
        ImprimeTexto(rd, QStringLiteral("produto.continuacao"), t.Linha, 7, rtl::Copy(d, 36 * k + 1, 36));
      }
      ++t.Linha;
    } else {
      if (tipo == Servico) {
        const QString s = JuntaLinhas(itens.FieldByName("DESCRICAO").AsString());
        const rdprint::TRDprint::TNomeDaCelula nome(rd, QStringLiteral("servico"));
        if (s.length() <= 68) {
          rd.Imp(t.LinhaServico, 2, s);
        } else {
          // Three rows, the last one also when the description does not reach it.
          rd.Imp(t.LinhaServico++, 2, RemoveAcentosSimbolos(rtl::Copy(s, 1, 68)));
          rd.Imp(t.LinhaServico++, 2, RemoveAcentosSimbolos(rtl::Copy(s, 69, 68)));
          const QString terceira = RemoveAcentosSimbolos(rtl::Copy(s, 137, 200));
          if (!terceira.isEmpty()) rd.Imp(t.LinhaServico, 2, terceira);
        }
      }
      ++t.LinhaServico;
    }
    for (const QString& linha : Observacao(itens)) {
      t.Verifica(true);
      ++t.LinhasPagina;
      ImprimeTexto(rd, QStringLiteral("produto.observacao"), t.Linha++, 7, linha, rdprint::Comp17);
    }
    itens.Next();
    t.Verifica(!itens.Eof());
  }
  nota.Linha = t.Linha;
}

// The sum of the invoice's rows of a kind.
TFonte TotalDe(const QString& tipo) {
  return [tipo](const TLinhaFonte& l) {
    db::TQuery& itens = static_cast<const TNotaAvulsa&>(l.Documento).Itens;
    double total = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
      if (itens.FieldByName("TIPO").AsString() == tipo) total += itens.FieldByName("VALOR_TOTAL").AsFloat();
    return rtl::FormatFloat(MascaraDinheiro, total);
  };
}

const QStringList Retencao = {"SELECT I.DESCRICAO, T.ALIQUOTA,                        ",
                              "       SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO        ",
                              "  FROM TALVO_FIS.TRIBUTACAO_SAIDA T,                   ",
                              "       TALVO_FIS.TIPO_IMPOSTO I                        ",
                              " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA      ",
                              "   AND T.CODIGO_TIPO_IMPOSTO   = I.CODIGO_TIPO_IMPOSTO ",
                              "   AND I.CODIGO_TIPO_IMPOSTO NOT IN (1,2,11)           ",
                              "GROUP BY I.DESCRICAO, T.ALIQUOTA                       "};

// The taxes withheld: a heading when there are any, then one line each, as many as there are.
TCelula ResumoRetencao() {
  return Bloco("retencao", 53, 2, [](const TLinhaFonte& l, int linha, int coluna) {
    auto q = AbrePorNota(Retencao, "SEQUENCIAL_NOTA", l.Documento.Cabecalho);
    if (q->Eof()) return;
    rdprint::TRDprint& rd = l.Documento.RD;
    rd.Imp(linha++, coluna, "RETENCAO CONFORME LEI 10833/2003");
    for (; !q->Eof(); q->Next(), ++linha) {
      rd.Imp(linha, coluna, q->FieldByName("DESCRICAO").AsString());
      rd.Imp(linha, 14, rtl::FormatFloat("##0.00", q->FieldByName("ALIQUOTA").AsFloat()) + "%");
      rd.Imp(linha, 22,
             CompletaEspacos(rtl::FormatFloat(MascaraDinheiro, q->FieldByName("IMPOSTO_DEBITADO").AsFloat()), 10));
    }
  });
}

TCelula M(const QString& nome, int linha, int coluna, const QString& campo) {
  return {nome, linha, coluna, Valor(campo, MascaraDinheiro)};
}

const TTabelaTardia Rodape([] {
  return TTabela{
      TextoSemAcentos("observacoes.corpo", 29, 7, "OBSERVACOES_CORPO", 90, 4),
      M("iss.valor", 36, 82, "VALOR_ISS"),
      {"iss.servicos", 38, 82, TotalDe(Servico)},
      M("totais.base_icms", 41, 8, "BASE_ICMS"),
      M("totais.icms", 41, 24, "IMPOSTO_ICMS"),
      {"totais.base_st", 41, 50, Literal("0,00")},
      {"totais.icms_st", 41, 70, Literal("0,00")},
      {"totais.produtos", 41, 82, TotalDe(Produto)},
      M("totais.frete", 43, 8, "FRETE"),
      {"totais.seguro", 43, 24, Literal("0,00")},
      M("totais.despesas", 43, 50, "DESPESAS_ACESSORIAS"),
      M("totais.ipi", 43, 70, "VALOR_TOTAL_IPI"),
      M("totais.nota", 43, 82, "TOTAL_PRODUTOS"),
      {"transportadora.nome", 46, 4, SemAcentos(Campo("RAZAO_SOCIAL_TRANSPORTADORA"))},
      {"transportadora.frete", 46, 58, Campo("TIPO_FRETE")},
      {"transportadora.placa", 46, 60, Campo("PLACA_VEICULO")},
      {"transportadora.documento", 46, 75, Campo("CGC_TRANSPORTADORA")},
      {"endereco_transportadora.rua", 48, 4, SemAcentos(Campo("ENDERECO_TRANSPORTADORA"))},
      {"endereco_transportadora.cidade", 48, 48, SemAcentos(Campo("CIDADE_TRANSPORTADORA"))},
      {"endereco_transportadora.uf", 48, 71, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 48, 75, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {"volumes.quantidade", 50, 10, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 50, 20, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 50, 72, Valor("PESO_BRUTO", "###.000")},
      {"volumes.liquido", 50, 85, Valor("PESO_LIQUIDO", "###.000")},
      ResumoRetencao(),
  };
});

}  // namespace

TEdicaoNotaAvulsa Iltrova() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  NumeracaoPalquena(e, {});
  e.PerguntaControle = false;
  e.Cabecalho = ComColuna(CabecalhoPalquena({}, "PROPRIEDADE_RURAL.ENDERECO"),
                          {"VALOR_ISS",
                           " (SELECT SUM(VALOR_TOTAL * (ISS/100)) FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE "
                           "SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)"},
                          "IMPOSTO_ICMS");
  QStringList& itens = e.ItensProprios;
  itens.insert(itens.indexOf("    L.DESCRICAO NOME_LINHA "), " NS.TIPO, ");
  itens.last() = "ORDER BY TIPO, SEQUENCIAL_ITEM_NOTA_SERVICO";
  e.FaturasProprias = FaturasSemMarca();
  e.Topo = Topo();
  e.Faturas = {FaturaPalquena(16, 2, 17, 31), FaturaPalquena(17, 2, 17, 31), FaturaPalquena(16, 50, 65, 78),
               FaturaPalquena(17, 50, 65, 78)};
  e.Area.LinhaAntes = PrimeiraLinha - 1;
  e.Area.Celulas = ItemPalquena();
  e.Area.Limite = Capacidade;
  e.Corpo = Corpo;
  e.Rodape = Rodape;
  e.Sobreposicoes = {{"produto.unidade", "produto.quantidade"}};
  return e;
}

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaIltrova(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Iltrova();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo
