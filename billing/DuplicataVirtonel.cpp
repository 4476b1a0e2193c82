// Trade bill of the virtonel edition on the print component: the titles listed under CHAVE 2, the
// rural property a title was sold on, its observation rows and the special conditions asked once.
#include "billing/DuplicataComum.h"
#include "billing/Duplicatas.h"
#include "core/TextRoutines.h"
#include "host/form_classes/TF_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Dialogs.h"
#include "print/common/CellTable.h"
#include "print/common/EditionRegistry.h"
#include "print/common/OwnQuery.h"

namespace talvo {

namespace {

using namespace duplicata;
using enum TAjuste;
using rdprint::Comp12, rdprint::Comp17;

// The open titles (no settlement date) whose keys are listed in talvo.clausula_in under chave 2,
// one row each in key order. The representative, bank, invoice relation and outgoing invoice are
// outer joins, so a title without them still prints with empty columns. data_vencimento is the
// original due date only when impressao_vencimento_fat is 'O'. praca_pagamento leaves out each
// null part of the billing address.
const QStringList Titulos = {
    "select titulo.sequencial_titulo_receber, titulo.numero_titulo,",
    "       titulo.data_emissao,",
    "       decode(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, titulo.data_vencimento) "
    "data_vencimento,",
    "       titulo.valor, titulo.desconto, titulo.data_desconto, ec.descricao descricao_especie_cobranca,",
    "       cli.razao_social, cli.endereco ||' '|| CLI.NUMERO ENDERECO, cli.cep, cli.cgc, cli.tipo_pessoa, "
    "cli.inscricao_estadual,",
    "       cli.endereco_cobranca ||' '|| CLI.NUMERO_COBRANCA ||DECODE(cli.cep_cobranca, null, '', ' - "
    "CEP.'||cli.cep_cobranca)",
    "       ||DECODE(cli.cidade_cobranca, null, '', ' - '|| cli.cidade_cobranca)||DECODE(cli.uf_cobranca, null, '', "
    "'-'||cli.uf_cobranca) praca_pagamento,",
    "       decode(cli.bairro_cobranca, NULL, DECODE(cli.bairro, NULL, ' - ', cli.bairro), cli.bairro_cobranca) "
    "bairro_cobranca,",
    "       cli.cidade descricao, cli.uf,",
    "       decode(rep.codigo_representante, null, '', rep.codigo_representante||' - '||rep.razao_social) "
    "representante,",
    "       decode(banco.codigo_banco, null, '', banco.codigo_banco||' - '||banco.nome) banco ,",
    "       titulo.abatimento,",
    "       to_char(ns.data_saida, 'DD') nota_dia_saida",
    "  from talvo_fin.titulo_receber titulo,",
    "       talvo_fin.cliente cli,",
    "       talvo_fin.representante rep,",
    "       talvo_fin.banco,",
    "       talvo_fin.especie_cobranca ec,",
    "       talvo.config_talvo c,",
    "       talvo_mat.nota_saida ns,",
    "       talvo_fin.relacionamento_titulo_receber rt",
    " where cli.codigo_cliente               = titulo.codigo_cliente",
    "   and titulo.codigo_representante      = rep.codigo_representante(+)",
    "   and titulo.codigo_banco              = banco.codigo_banco(+)",
    "   and titulo.id_especie_cobranca       = ec.id_especie_cobranca",
    "   and titulo.sequencial_titulo_receber = rt.sequencial_titulo_receber(+)",
    "   and rt.sequencial_nota_saida         = ns.sequencial_nota_saida(+)",
    "   and titulo.data_baixa is null",
    "   and titulo.sequencial_titulo_receber in ( select numero from talvo.clausula_in where chave = 2 )",
    " order by titulo.sequencial_titulo_receber"};

// The observation rows of one title, bound to sequencial_titulo_receber; the text is set once and
// the query is reopened for each title.
const QStringList Observacao = {"select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,",
                                "t.observacao2, t.observacao3, t.observacao4",
                                " From Talvo_fin.titulo_receber_observacao t",
                                " Where t.sequencial_titulo_receber =:sequencial_titulo_receber"};

// The rural property of a title sold through a point-of-sale sale; no row comes back for any other
// title, and the sacado cells then fall back to the title's columns.
const QStringList Propriedade = {"SELECT p.inscricao_produtor,",
                                 "       p.endereco,p.cidade, p.cep, p.uf,",
                                 "       tr.sequencial_titulo_receber",
                                 "  FROM  talvo_fin.titulo_receber tr",
                                 "       ,talvo_fin.relacionamento_titulo_receber r",
                                 "       ,talvo_fin.venda_pdv v",
                                 "       ,talvo_coop.propriedade_rural p",
                                 " WHERE tr.sequencial_titulo_receber = r.sequencial_titulo_receber",
                                 "   AND r.Id_Venda_Pdv               = v.Id_Venda_Pdv",
                                 "   AND v.Id_Propriedade_Rural       = p.Id_Propriedade_Rural",
                                 "   AND tr.sequencial_titulo_receber = :p_sequencial_titulo_receber"};

// "REF. ACORDO COMERCIAL" when a collection instruction of the title records a commercial agreement
// and an item of its order carries a contractual discount.
QString NotaAcordo(double sequencialTitulo) {
  // Only whether a row exists matters: the query selects a constant, so several matching
  // instructions still give the one note.
  auto q = ConsultaPropria(
      {" SELECT 1 ", "   FROM talvo_fin.instrucao_titulo i ", "       ,talvo_fin.instrucao_cobranca ic ",
       "  WHERE i.codigo_instrucao_cobranca = ic.codigo_instrucao_cobranca ", "    AND ic.campo_modificacao = 'A' ",
       "    AND EXISTS (SELECT 1 ", "                  FROM talvo_fin.relacionamento_titulo_receber r ",
       "                      ,talvo_ven.pedido p ", "                      ,talvo_ven.item_pedido ip ",
       "                 WHERE p.sequencial_pedido = r.sequencial_pedido ",
       "                   AND p.sequencial_pedido = ip.sequencial_pedido ",
       "                   AND ip.desconto_contratual > 0 ",
       "                   AND r.sequencial_titulo_receber = i.sequencial_titulo_receber) ",
       "    AND i.sequencial_titulo_receber = :sequencial_titulo_receber "});
  q->ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(sequencialTitulo);
  q->Open();
  // An empty text when nothing matches, so the abatement cell then ends in a blank after its
  // amount.
  return q->IsEmpty() ? QString() : QStringLiteral("REF. ACORDO COMERCIAL");
}

// Asks for the rate once per form: CondicoesInformadas is set even after a blank answer, so later
// runs on the same form reuse what was given.
void PerguntaCondicoes(host::TF_Nota_Faturada& f) {
  if (f.CondicoesInformadas) return;
  const QString taxa = ui::InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%"));
  // A blank answer leaves no conditions. Otherwise the typed text replaces %S as is, so the
  // default 5,00% gives "...PERMANEN.DE 5,00% AO MES".
  if (rtl::Trim(taxa).isEmpty())
    f.CondicoesEspeciais.clear();
  else
    f.CondicoesEspeciais = QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES").replace("%S", taxa);
  f.CondicoesInformadas = true;
}

double Numero(const TLinhaFonte& l, const char* campo) { return l.Registro.FieldByName(campo).AsFloat(); }

// The rural property's column when it has a text, else the title's.
TFonte DaPropriedade(db::TQuery& propriedade, const QString& coluna, const QString& doTitulo) {
  // The query is captured by reference and read when the cell prints, so it shows whichever
  // property the caller opened for the current title. For sacado.cidade, a property's city prints
  // when it has text; an empty query or a blank city prints the title's descricao, the customer's
  // city.
  return [&propriedade, coluna, doTitulo](const TLinhaFonte& l) {
    const QString texto = propriedade.IsEmpty() ? QString() : propriedade.FieldByName(coluna).AsString();
    return texto.isEmpty() ? l.Registro.FieldByName(doTitulo).AsString() : texto;
  };
}

TTabela Virtonel(const TTextosDoFormulario& f, db::TQuery& propriedade, const QString& notaAcordo) {
  const auto abatimento = [](const TLinhaFonte& l) { return Numero(l, "abatimento") > 0; };
  const auto desconto = [](const TLinhaFonte& l) { return Numero(l, "abatimento") <= 0 && Numero(l, "desconto") > 0; };
  const QString& condicoes = f.CondicoesEspeciais;
  return {
      {"emissao.extenso", 7, 56, EmissaoPorExtenso()},
      {"emissao.mes", 9, 7,
       [](const TLinhaFonte& l) {
         return rtl::UpperCase(
             NomeMes(quint8(DecompoeDataHora(l.Registro.FieldByName("data_emissao").AsDateTime()).Mes)));
       }},
      {"emissao.ano", 9, 22, Emissao("yyyy")},
      {"fatura.numero", 11, 29, Campo("numero_titulo"), 0, Nenhum, Comp17},
      {"duplicata.simbolo", 11, 38, Literal("R$")},
      {"duplicata.valor", 11, 41, Valor("valor", ",0.00"), 10, AlinhaDireita},
      {"duplicata.numero", 11, 53, Campo("numero_titulo"), 0, Nenhum, Comp17},
      {"duplicata.vencimento", 11, 62, Vencimento(), 0, Nenhum, Comp12},
      {"desconto.abatimento", 13, 36,
       Quando(abatimento,
              [&notaAcordo](const TLinhaFonte& l) {
                // The abatement is the column's plain text, unformatted. notaAcordo is read when
                // the cell prints, so it carries the note the caller computed for this title.
                return "R$ " + l.Registro.FieldByName("abatimento").AsString() + " " + notaAcordo;
              }),
       0, Nenhum, Comp17},
      {"desconto.valor", 13, 38, Quando(desconto, Campo("desconto"))},
      {"desconto.data", 13, 60, Quando(desconto, Data("data_desconto"))},
      {"condicoes", 14, 38, [&condicoes](const TLinhaFonte&) { return condicoes; }, 0, Nenhum, Comp17},
      {"sacado.nome", 15, 39, Campo("razao_social")},
      {"sacado.endereco", 16, 39, DaPropriedade(propriedade, "ENDERECO", "ENDERECO")},
      {"sacado.cidade", 17, 39, DaPropriedade(propriedade, "CIDADE", "descricao")},
      {"sacado.cep", 17, 66, DaPropriedade(propriedade, "CEP", "cep"), 0, Nenhum, Comp17},
      {"sacado.uf", 17, 77, [uf = DaPropriedade(propriedade, "UF", "uf")](const TLinhaFonte& l) { return uf(l) + " "; },
       0, Nenhum, Comp17},
      {"sacado.praca", 18, 39, Campo("praca_pagamento", 70), 0, Nenhum, Comp17},
      {"sacado.bairro", 19, 39, Campo("bairro_cobranca", 50), 0, Nenhum, Comp17},
      {"sacado.documento", 20, 39, DocumentoDoCliente(), 0, Nenhum, Comp17},
      {"sacado.inscricao", 20, 66, DaPropriedade(propriedade, "INSCRICAO_PRODUTOR", "inscricao_estadual"), 0, Nenhum,
       Comp17},
      {"extenso.linha1", 22, 38, LinhaExtenso(f.ExtensoLinha1)},
      {"extenso.linha2", 23, 38, LinhaExtenso(f.ExtensoLinha2)},
      {"extenso.linha3", 24, 38, LinhaExtenso(f.ExtensoLinha3)},
      {"nota.dia", 31, 29,
       [](const TLinhaFonte& l) {
         const QString dia = l.Registro.FieldByName("nota_dia_saida").AsString();
         // A blank day, as for a title without an outgoing invoice, prints nothing.
         return rtl::Trim(dia).isEmpty() ? QString() : dia;
       }},
      {"especie", 32, 29, Campo("descricao_especie_cobranca")},
      {"representante", 33, 29,
       [](const TLinhaFonte& l) {
         // Label and representative are cut to 52 characters together; without a representative
         // the label prints alone.
         return rtl::Copy("REPRESENTANTE.: " + l.Registro.FieldByName("representante").AsString(), 1, 52);
       }},
  };
}

// One line per observation row of the title, from line 13 downwards.
const TTabelaTardia Observacoes([] {
  return TTabela{
      {"observacao.1", 13, 2, Campo("Observacao1")},
      {"observacao.2", 13, 5, Campo("observacao2")},
      {"observacao.3", 13, 13, Campo("observacao3")},
      {"observacao.4", 13, 17, Valor("observacao4", "0.00"), 10, AlinhaDireita},
  };
});

void ImprimeObservacoes(db::TQuery& observacoes, TDocumentoImpresso& documento) {
  int linha = 0;
  for (observacoes.First(); !observacoes.Eof(); observacoes.Next())
    ImprimeTabela(Observacoes, {observacoes, documento}, linha++);
}

// The observation rows as many as the page holds below line 13.
TLeiaute LeiauteVirtonel() {
  // Static, so the query and note that the table's cells capture by reference outlive this call.
  // With no title here, the query stays unopened and the property cells fall back to the title's
  // columns.
  static db::TQuery propriedade;
  static const QString notaAcordo;
  TLeiaute leiaute =
      LeiauteDuplicata({{.Bloco = "duplicata", .Tabela = Virtonel(TextosVazios(), propriedade, notaAcordo)}});
  leiaute.Tabelas.push_back(
      {.Bloco = "observacoes", .Tabela = Observacoes, .Bases = PorLinha(-1, leiaute.Linhas - 12)});
  return leiaute;
}

}  // namespace

// The table is built once over the property query and notaAcordo. The callback run for each title
// refreshes both before the table prints.
void ImprimeDuplicataVirtonel(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  host::TF_Nota_Faturada& f = *F_Nota_Faturada;
  rdprint::TRDprint& rd = *f.RDPrintDup;
  PerguntaCondicoes(f);

  db::TQuery& titulos = *f.Q_Impressao_Duplicata;
  // Titulos reads the keys under chave 2, so they must already be in talvo.clausula_in.
  EscreveSQL(titulos, Titulos);
  titulos.Open();
  db::TQuery& observacoes = *f.Q_Titulo_Observacao;
  EscreveSQL(observacoes, Observacao);
  const auto propriedade = ConsultaPropria(Propriedade);

  QString notaAcordo;
  const TTabela tabela = Virtonel(TextosDoFormulario(f), *propriedade, notaAcordo);
  TDocumentoImpresso documento{rd, titulos};
  // The set-up once the bill is laid out; the bill is marked once its output has been accepted.
  ImprimePorTitulo(TDialogo::SetupAposLeiaute, rd, titulos, [&] {
    // Read first, since the note, the property and the observations all look up this key.
    const double sequencial = titulos.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat();
    // Runs before ImprimeTabela, so whatever it sets on the form for this title's value is in
    // place when the extenso cells print.
    ExtensoComponente(f, titulos.FieldByName(QStringLiteral("valor")).AsFloat());
    notaAcordo = NotaAcordo(sequencial);
    // Closed before the parameter changes and then reopened, so the property cells read this
    // title's property, not the previous one's.
    propriedade->Close();
    propriedade->ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(sequencial);
    propriedade->Open();
    ImprimeTabela(tabela, {titulos, documento});
    // The same order for the observations: close, bind this title's key, reopen, then print its
    // rows.
    observacoes.Close();
    observacoes.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(sequencial);
    observacoes.Open();
    ImprimeObservacoes(observacoes, documento);
    // The key is captured by value, since the titles query moves on before the marking runs.
    return TEstadoAposSaida::TGravacao([sequencial] { MarcaImpressa(sequencial); });
  });
}

}  // namespace talvo

// LeiauteVirtonel runs here, with no title at hand, which is why its table reads an unopened
// static query and an empty note.
TALVO_EDICAO_1(100, ex_impressao_duplicata_virtonel, talvo::ImprimeDuplicataVirtonel, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_TITULO_CHAVE_2, talvo::LeiauteVirtonel());
