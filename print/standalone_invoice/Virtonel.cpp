// Editions virtonel and virtonel new: 68 lines at 8 lines per inch and 17 characters per inch, no printer
// dialog. The rural property chosen on the host's form stands in the customer's address; each invoice
// not yet printed takes the company's next number (never one whose last six digits are zero) and is
// written back before it is laid out. Item and observation rows come from one statement and run on over
// further forms: fourteen body lines on the first, thirteen after the brought-forward total on the
// others. The new form differs only in the item line.
#include "print/plants/Virtonel.h"
#include "core/TextRoutines.h"
#include "host/form_classes/TF_Nota_Avulsa.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/NumberCells.h"
#include "print/common/OwnQuery.h"
#include "print/common/StruckBoxes.h"
#include "print/plants/ContinuedForm.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

using enum TAjuste;

const int LarguraDescricao = 40;

std::unique_ptr<db::TQuery> DadosPropriedade(rtl::TComponent* owner) {
  auto q =
      ConsultaPropria({"select p.endereco, nvl(p.bairro,'.') bairro, NVL(p.inscricao_estadual,p.inscricao_produtor) "
                       "inscricao_produtor, ",
                       "       nvl(p.cidade,'.') cidade, p.cep, nvl(p.uf,'.') uf, p.cnpj ",
                       "  from talvo_coop.propriedade_rural p", " where p.id_propriedade_rural  = :propriedade"});
  const auto* form = dynamic_cast<host::TF_Nota_Avulsa*>(owner);
  q->ParamByName("propriedade").SetAsFloat(form ? form->IdPropriedadeRural : 0);
  q->Open();
  return q;
}

// The header reads the customer's own address, or the rural property's values bound as constants of every
// row; any selected invoice prints, whatever its origin.
TTextoSql Cabecalho(bool novo, bool propriedade, bool cnpjDaPropriedade) {
  TTextoSql c = avulsa::Cabecalho();
  c = SemColunas(c, {"NOME_CLIENTE", "OBSERVACAO_NOTA", "ALIQUOTA_ICMS"});
  const auto coluna = [&](const QString& nome, const QString& doCliente, const QString& daPropriedade) {
    c = ComColuna(c, {nome, propriedade ? daPropriedade : doCliente});
  };
  coluna("ENDERECO_CLIENTE", "CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO", ":endereco");
  coluna("BAIRRO_CLIENTE", "CLIENTE.BAIRRO", ":bairro");
  coluna("INSCRICAO_ESTADUAL_CLIENTE", "DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL)", ":inscricao_produtor");
  coluna("CIDADE_CLIENTE", "CLIENTE.CIDADE", ":cidade");
  coluna("CEP_CLIENTE", "DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP)", ":cep");
  coluna("UF_CLIENTE", "DECODE(CLIENTE.UF,'EX','',CLIENTE.UF)", ":uf");
  c = ComColuna(c, {"CGC_CLIENTE",
                    cnpjDaPropriedade ? "DECODE(CLIENTE.UF,'EX','',:cnpj)" : "DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC)"});
  c = ComColuna(c, {"FONE_CLIENTE", "DECODE(CLIENTE.UF,'EX','',CLIENTE.FONE)"});
  c = ComColuna(c, {"RAZAO_SOCIAL_TRANSPORTADORA", "TRANSPORTADORA.RAZAO_SOCIAL"});
  c = ComColuna(c, {"VALOR_IPI", "NOTA_SAIDA.VALOR_IPI"}, "SEQUENCIAL_ROMANEIO");
  const QString nota = QStringLiteral("(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)");
  c = ComColuna(c, {"VALOR_TOTAL_IPI", "TALVO_FIS.VALOR_IPI" + nota});
  c = ComColuna(c, {"BASE_ICMS_SUBSTITUICAO", "TALVO_FIS.BASE_ICMS_SUBSTITUICAO" + nota},
                novo ? "VALOR_TOTAL_IPI" : "IMPOSTO_ICMS");
  c = ComColuna(c, {"IMPOSTO_ICMS_SUBSTITUICAO", "TALVO_FIS.VALOR_ICMS_SUBSTITUICAO" + nota}, "BASE_ICMS_SUBSTITUICAO");
  for (const char* tabela : {"TALVO.CONFIG_TALVO", "TALVO_VEN.ENTIDADE", "TALVO_PEC.PROPRIEDADE_RURAL",
                             "TALVO_FIN.CEP CEP", "TALVO_FIN.CIDADE C"})
    c = SemTabela(c, tabela);
  for (const char* condicao : {"NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)",
                               "CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE", "PROPRIEDADE_RURAL.CEP = CEP.CEP(+)",
                               "CEP.CODIGO_CIDADE = C.ID_CIDADE(+)", "NOTA_SAIDA.ORIGEM = 'M'"})
    c = SemCondicao(c, condicao);
  return c;
}

std::unique_ptr<db::TQuery> AbreCabecalho(bool novo, rtl::TComponent* owner) {
  const auto propriedade = DadosPropriedade(owner);
  const bool tem = !propriedade->IsEmpty();
  const bool cnpj = tem && !propriedade->FieldByName("cnpj").AsString().isEmpty();
  auto q = ConsultaPropria(Cabecalho(novo, tem, cnpj).Linhas());
  if (tem)
    for (const char* campo : {"endereco", "bairro", "inscricao_produtor", "cidade", "cep", "uf"})
      q->ParamByName(campo).SetAsString(propriedade->FieldByName(campo).AsString());
  if (cnpj) q->ParamByName("cnpj").SetAsString(propriedade->FieldByName("cnpj").AsString());
  q->SetUniDirectional(true);  // read once, from the first to the last
  q->Open();
  q->First();
  return q;
}

// The items, then the observations of the ICMS groups that apply (ID_ITEM_SAIDA_PRODUTO 0).
QStringList ItensEObservacoes(bool novo) {
  const QString ipiItem = novo ? QStringLiteral(", I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI") : QString();
  const QString ipiObservacao = novo ? QStringLiteral(", 0 ALIQUOTA_IPI, 0 VALOR_IPI") : QString();
  QStringList sql = {
      " SELECT NULL OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO, I.CODIGO_SITUACAO_TRIBUTARIA,",
      "        I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, I.DESCRICAO NOME_PRODUTO, I.ICMS "
      "ALIQUOTA_ICMS,",
      "        I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, I.CODIGO_PRODUTO" + ipiItem,
      "   FROM TALVO_MAT.ITEM_NOTA_SERVICO I",
      "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota",
      " UNION ALL ",
      " SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO, 0 ID_ITEM_SAIDA_PRODUTO, NULL "
      "CODIGO_SITUACAO_TRIBUTARIA,",
      "        NULL CODIGO_UNIDADE_MEDIDA, 0 QUANTIDADE, 0 VALOR_UNITARIO, NULL NOME_PRODUTO, 0 ALIQUOTA_ICMS,",
      "        0 VALOR_TOTAL_PRODUTO, NULL CODIGO_PRODUTO" + ipiObservacao};
  // The observations' selection is the standard one but for the region, compared as text.
  QStringList observacoes = ObservacaoICMS();
  observacoes = observacoes.mid(2, observacoes.size() - 3);
  for (QString& linha : observacoes)
    if (linha.contains("ITEM_GRUPO_ICMS.DESTINO"))
      linha = "   AND ITEM_GRUPO_ICMS.DESTINO || NULL             = ESTADO.CODIGO_REGIAO_UF";
  return sql + observacoes;
}

// The first title (by due date), with the invoice's number in front of its tail.
TCelula Titulo() {
  return Bloco("fatura", 16, 45, [](const TLinhaFonte& l, int linha, int coluna) {
    auto q = ConsultaPropria(
        {" SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR,   "
         "R.SEQUENCIAL_NOTA_SAIDA",
         " FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER T ",
         " WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER ",
         " AND   R.SEQUENCIAL_NOTA_SAIDA      = :SEQUENCIAL_NOTA_SAIDA ", " ORDER BY T.DATA_VENCIMENTO  "});
    q->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(l.Registro.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    q->Open();
    if (!q->IsEmpty()) l.Documento.RD.Imp(linha, coluna, virtonel::LinhaDoTitulo(l.Documento.Numero, *q));
  });
}

const TTabelaTardia Topo([] { return TTabela(virtonel::Cabeca()); });

// On a further page the postal code prints with its hyphen.
const TTabelaTardia TopoContinuacao([] { return TTabela(virtonel::CabecaContinuacao(Topo)); });

QString Descricao(db::TQuery& itens) {
  return JuntaLinhas(RemoveAcentosSimbolos(itens.FieldByName("NOME_PRODUTO").AsString()));
}

const TTabelaTardia Item([] {
  return TTabela{
      {"produto.codigo", 0, 24, Campo("CODIGO_PRODUTO"), 7, AlinhaDireita},
      {"produto.descricao", 0, 33,
       [](const TLinhaFonte& l) { return rtl::Copy(Descricao(l.Registro), 1, LarguraDescricao); }},
      {"produto.cst", 0, 89, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 93, Campo("CODIGO_UNIDADE_MEDIDA")},
      {"produto.quantidade", 0, 95, Valor("QUANTIDADE", ",0.00"), 10, AlinhaDireita},
      {"produto.unitario", 0, 105, Valor("VALOR_UNITARIO", "#,##0.00####"), 12, AlinhaDireita},
      {"produto.total", 0, 120, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 11, AlinhaDireita},
      {"produto.aliquota", 0, 133, Percentual("ALIQUOTA_ICMS", "###%"), 5, AlinhaDireita},
  };
});

const TTabelaTardia ItemNovo([] {
  return TTabela([] {
    TTabela t =
        Alterada(Item, {Para("produto.cst", 0, 80), Para("produto.unidade", 0, 88), Para("produto.quantidade", 0, 88),
                        Para("produto.unitario", 0, 96), Para("produto.total", 0, 111),
                        Troca("produto.aliquota",
                              {"produto.aliquota", 0, 123, Percentual("ALIQUOTA_ICMS", "##%"), 3, AlinhaDireita})});
    t.push_back({"produto.ipi", 0, 127, Percentual("ALIQUOTA_IPI", "##%"), 3, AlinhaDireita});
    t.push_back({"produto.valor_ipi", 0, 129, Valor("VALOR_IPI", "###,##0.00"), 9, AlinhaDireita});
    return t;
  }());
});

// What every page carries at its foot.
const TTabelaTardia Pe([] { return TTabela(virtonel::Pe()); });

TCelula Dinheiro(const QString& nome, int linha, int coluna, const QString& campo, int largura) {
  return {nome, linha, coluna, Valor(campo, MascaraDinheiro), largura, AlinhaDireita};
}

const TTabelaTardia Rodape([] {
  return TTabela([] {
    TTabela t = {
        ObservacoesCorpo(35, 33, 80, 4),
        {"transportadora.frete", 46, 91, Campo("TIPO_FRETE")},
        {"transportadora.placa", 46, 95, Campo("PLACA_VEICULO")},
        {"endereco_transportadora.inscricao", 48, 114, Campo("INSCRICAO_ESTADUAL_TRANSP")},
        {"volumes.marca", 50, 64, Literal("DIVERSAS")},
    };
    // The invoice's IPI in its box.
    const TTabela totais =
        Alterada(virtonel::Totais(), {Troca("totais.ipi", Dinheiro("totais.ipi", 43, 94, "VALOR_IPI", 12))});
    for (const TTabela& bloco : {totais, virtonel::Transportadora(), virtonel::Volumes(), TTabela(Pe)})
      t.insert(t.end(), bloco.begin(), bloco.end());
    return t;
  }());
});

// The boxes of a page that goes on: the plate's three characters wide, and the numbering's box.
const TTabelaTardia Riscos([] {
  return Junta({virtonel::Riscados(),
                RiscadosSobre(Rodape, {{"transportadora.placa", 3}}),
                Riscados({{"volumes.numeracao", 50, 83, 7}}),
                {{"volumes.marca", 50, 64, Literal("DIVERSAS")}}});
});

// Fourteen body lines on a page, thirteen after a brought-forward total; the state of the check is moved
// on by the rows themselves.
const TRegraContinuacao Continuacao{14, 18, virtonel::Transporte(), false};

// The rows of the statement, item or observation. The lines are estimated first (an observation of more
// than 55 characters two); the page changes whenever its area is full and a further line is to come.
void Corpo(TNotaAvulsa& nota, const TTabela& item) {
  rdprint::TRDprint& rd = nota.RD;
  db::TQuery& linhas = nota.Itens;
  int estimadas = 0;
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    const db::TField& observacao = linhas.FieldByName("OBSERVACAO");
    estimadas += observacao.IsNull() || observacao.AsString().length() <= 55 ? 1 : 2;
  }
  TContinuacao c(Continuacao, rd, 19, estimadas, [&] {
    ImprimeTabela(Riscos, {nota.Cabecalho, nota});
    ImprimeTabela(Pe, {nota.Cabecalho, nota});
    rd.NovaPagina();
    ImprimeTabela(TopoContinuacao, {nota.Cabecalho, nota});
  });
  // A further line of the current row: counted on the page, checked, then printed.
  const auto proxima = [&c] {
    ++c.LinhasPagina;
    c.Verifica(true);
    return c.Linha;
  };
  for (linhas.First(); !linhas.Eof();) {
    ++c.LinhasPagina;
    if (linhas.FieldByName("ID_ITEM_SAIDA_PRODUTO").AsFloat() != 0) {
      ImprimeTabela(item, {linhas, nota}, c.Linha);
      c.Total += linhas.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat();
      const QString descricao = Descricao(linhas);
      for (int k = 1; k < 5 && descricao.length() > k * LarguraDescricao; ++k) {
        ++c.Linha;
        ++c.LinhasItens;
        ImprimeTexto(rd, QStringLiteral("produto.continuacao"), proxima(), 33,
                     rtl::Copy(descricao, k * LarguraDescricao + 1, LarguraDescricao));
      }
    }
    const db::TField& observacao = linhas.FieldByName("OBSERVACAO");
    ++c.Linha;  // an observation row stands below an empty line
    if (!observacao.IsNull()) {
      const QString texto = observacao.AsString();
      ImprimeTexto(rd, QStringLiteral("produto.observacao"), proxima(), 24, rtl::Copy(texto, 1, 55), rdprint::Comp17);
      ++c.Linha;
      if (texto.length() > 55) {
        ImprimeTexto(rd, QStringLiteral("produto.observacao"), proxima(), 24, rtl::Copy(texto, 56, 100),
                     rdprint::Comp17);
        ++c.Linha;
      }
    }
    linhas.Next();
    c.Verifica(!linhas.Eof());
  }
}

// The printed state, inside the transaction that binds the number: the mark, the state the invoice was
// printed for (a foreign customer's or a property's empty or "." state keeps the one stored) and the
// titles under the number.
void Grava(db::TQuery& cabecalho, double numero) {
  const QString uf = cabecalho.FieldByName("UF_CLIENTE").AsString();
  const bool comUf = !uf.trimmed().isEmpty() && uf != ".";
  auto q = ConsultaPropria(QStringList{" BEGIN  ", " UPDATE TALVO_MAT.NOTA_SAIDA  ",
                                       comUf ? "        SET SITUACAO = 'I', UF = :UF " : "        SET SITUACAO = 'I' ",
                                       "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; ", " END;          "});
  const double chave = cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
  q->ParamByName("sequencial_nota_saida").SetAsFloat(chave);
  if (comUf) q->ParamByName("UF").SetAsString(uf);
  q->ExecSQL();
  auto titulos = ConsultaPropria(RenumeraTitulosNota());
  titulos->ParamByName("sequencial_nota_saida").SetAsFloat(chave);
  titulos->ParamByName("nota").SetAsFloat(numero);
  titulos->ExecSQL();
}

TEdicaoNotaAvulsa Virtonel(bool novo) {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = TGeometria{.Linhas = 68, .Colunas = 137, .LPP = rdprint::Oito, .Fonte = rdprint::S17cpp};
  e.Dialogo = TDialogo::Nenhum;
  e.AbreCabecalho = [novo](rtl::TComponent* owner) { return AbreCabecalho(novo, owner); };
  e.Cabecalho = Cabecalho(novo, false, false);
  e.ItensProprios = ItensEObservacoes(novo);
  e.ParametroItens = "sequencial_nota";
  e.NumeraNaImpressao = true;
  e.Salto = TSaltoNumero::SeisZeros;
  e.NumeraAntes = Grava;
  e.Topo = Topo;
  e.Topo.push_back(Titulo());
  const TTabela& item = novo ? ItemNovo : Item;
  e.Area.LinhaAntes = 18;
  e.Area.Limite = Continuacao.Capacidade;
  e.Area.Celulas = item;
  e.Corpo = [&item](TNotaAvulsa& nota) { Corpo(nota, item); };
  e.Rodape = Rodape;
  // The form's boxes meet where a right-aligned value's blanks run into the next one: the withheld ICMS
  // and the products' total, the invoice's IPI and its total; on the new form the unit and the quantity,
  // the quantity and the unit price, the IPI rate and its value.
  e.Sobreposicoes = {{"totais.icms_st", "totais.produtos"}, {"totais.ipi", "totais.nota"}};
  if (novo)
    e.Sobreposicoes.insert(e.Sobreposicoes.end(), {{"produto.unidade", "produto.quantidade"},
                                                   {"produto.quantidade", "produto.unitario"},
                                                   {"produto.ipi", "produto.valor_ipi"}});
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaVirtonel(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Virtonel(false);
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

void ImprimeNotaAvulsaVirtonelNovo(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Virtonel(true);
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(78, ex_impressao_nota_avulsa_virtonel, talvo::ImprimeNotaAvulsaVirtonel, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Virtonel(false)));
TALVO_EDICAO_2(77, ex_ImpressaoNotaAvulsaVirtonelNovo, talvo::ImprimeNotaAvulsaVirtonelNovo, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Virtonel(true)));
