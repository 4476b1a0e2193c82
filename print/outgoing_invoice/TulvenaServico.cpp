// Edition tulvena's standalone service invoice: 64 lines of 165 columns at 8 lines per inch and 20
// characters per inch, through the spooler. The host hands its form with three prepared datasets, in this
// order: the invoices chosen (one row each), the items of one invoice and its tax summary. Every invoice
// goes into one report; its items take lines 22 to 45 of a page, the head printed again on each further
// page, the observation from line 47 and the tax row on line 54. Each invoice printed, preview or not,
// sets its electronic invoice's state to 'A'.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/ContinuationPage.h"
#include "print/common/EditionRegistry.h"
#include "print/common/LayoutHelpers.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartySources.h"
#include "print/common/ReportCycle.h"

namespace talvo::saida {

namespace {

const int PrimeiraLinhaItens = 22;
const int LinhasItens = 24;  // lines 22 to 45
const int LinhaObservacao = 47;
const int LinhaImpostos = 54;
const int LarguraDescricao = 84;
const int FatiasDescricao = 4;  // characters after the 336th are not printed
const int LarguraObservacao = 140;
const int PartesObservacao = 3;  // characters after the 420th are not printed

const TCiclo Ciclo = [] {
  TCiclo c;
  c.Geometria =
      TGeometria{.Linhas = 64, .Colunas = 165, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp, .Gerenciador = true};
  c.AbreSemDocumentos = true;
  c.GravaAposPrevia = true;  // the preview is a print: its invoices are marked too
  return c;
}();

TFonte DataDaNota(const QString& campo) {
  return [campo](const TLinhaFonte& l) {
    const db::TField& f = l.Registro.FieldByName(campo);
    return f.IsNull() ? QString() : rtl::FormatDateTime("dd/mm/yyyy", f.AsDateTime());
  };
}

// On every page of the invoice.
const TTabelaTardia Cabeca([] {
  return TTabela{
      {"natureza.descricao", 13, 2, Campo("DESCRICAO_NATUREZA_OPERACAO"), 30, TAjuste::AlinhaEsquerda},
      {"natureza.cfop", 13, 42, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.emissao", 13, 60, DataDaNota("DATA_EMISSAO")},
      {"numero", 13, 140, Campo("NOTA_SAIDA"), 0, TAjuste::Nenhum, rdprint::Comp17},
      {"cliente.nome", 16, 13, Campo("NOME_CLIENTE")},
      {"endereco.rua", 17, 13, Campo("ENDERECO_CLIENTE")},
      {"municipio.cidade", 17, 100, Campo("CIDADE_CLIENTE")},
      {"municipio.uf", 17, 150, Campo("UF_CLIENTE")},
      {"cliente.documento", 18, 13, PedacosDoCliente("CNPJ_CLIENTE", "tipo_pessoa")},
      {"municipio.inscricao", 18, 75, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
  };
});

// The description's slice `k` (from 0), of LarguraDescricao characters.
QString Fatia(const QString& descricao, int k) {
  return rtl::Copy(descricao, k * LarguraDescricao + 1, LarguraDescricao);
}

// The item's first row; each further slice of its description on a row of its own, at the same column.
const TTabelaTardia Item([] {
  return TTabela{
      {"produto.codigo", 0, 1, Campo("CODIGO_PRODUTO"), 7, TAjuste::AlinhaDireita},
      {"produto.quantidade", 0, 20, ValorSemZero("QUANTIDADE", MascaraQuantidade), 7, TAjuste::AlinhaDireita},
      {"produto.descricao", 0, 31, [](const TLinhaFonte& l) { return Fatia(DescricaoDoItem(l.Registro), 0); },
       LarguraDescricao, TAjuste::AlinhaEsquerda},
  };
});
// On the row where the description ended.
const TTabelaTardia Valores([] {
  return TTabela{
      {"produto.unitario", 0, 124, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, TAjuste::AlinhaDireita},
      {"produto.total", 0, 150, Valor("VALOR_TOTAL", MascaraDinheiro), 10, TAjuste::AlinhaDireita},
  };
});

// The first row of the tax summary, then the invoice's total from the header.
const TTabelaTardia Impostos([] {
  return TTabela{
      {"impostos.base", 0, 30, Valor("BASE_CALCULO", MascaraDinheiro), 7, TAjuste::AlinhaDireita},
      {"impostos.aliquota", 0, 48, Valor("ALIQUOTA", MascaraQuantidade), 7, TAjuste::AlinhaDireita},
      {"impostos.imposto", 0, 79, Valor("IMPOSTO_DEBITADO", MascaraDinheiro), 10, TAjuste::AlinhaDireita},
  };
});
const TTabelaTardia Total([] {
  return TTabela{
      {"total", 0, 150, Valor("VALOR_TOTAL", MascaraDinheiro), 10, TAjuste::AlinhaDireita},
  };
});

// The page turns once an item row leaves the line past 45, also after the invoice's last row; nothing
// is carried from page to page.
const TRegraContinuacao RegraPaginas{
    .Capacidade = LinhasItens, .LinhaReinicio = PrimeiraLinhaItens - 1, .Transporte = {0, 0}, .DeixaPaginaCheia = true};

const TMultilinha Observacao{2, false};

// The form's three datasets, by their order among its components.
struct TDados {
  db::TQuery& Cabecalho;
  db::TQuery& Itens;
  db::TQuery& Impostos;
};

TDados DadosDoFormulario(rtl::TComponent& form) {
  std::vector<db::TQuery*> dados;
  for (int i = 0; i < form.ComponentCount() && dados.size() < 3; ++i)
    if (auto* q = dynamic_cast<db::TQuery*>(form.Components(i))) dados.push_back(q);
  if (dados.size() < 3)
    throw rtl::Exception(QStringLiteral("O formulário %1 não tem os dados da nota de serviço.").arg(form.Name()));
  return {*dados[0], *dados[1], *dados[2]};
}

void Reabre(db::TQuery& q, db::TQuery& cabecalho) {
  q.Close();
  q.ParamByName("sequencial_nota_saida").SetAsFloat(cabecalho.FieldByName("sequencial_nota_saida").AsFloat());
  q.Open();
}

void ImprimeItens(TDocumentoImpresso& nota, db::TQuery& itens) {
  TContinuacao pagina(RegraPaginas, nota.RD, PrimeiraLinhaItens, 0, [&nota] {
    nota.RD.NovaPagina();
    ImprimeTabela(Cabeca, {nota.Cabecalho, nota});
  });
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const QString descricao = DescricaoDoItem(itens);
    ++pagina.LinhasPagina;
    ImprimeTabela(Item, {itens, nota}, pagina.Linha);
    for (int k = 1; k < FatiasDescricao && descricao.length() > k * LarguraDescricao; ++k) {
      pagina.Verifica(false);
      ++pagina.LinhasPagina;
      ImprimeTexto(nota.RD, QStringLiteral("produto.continuacao"), pagina.Linha, 31, Fatia(descricao, k));
    }
    ImprimeTabela(Valores, {itens, nota}, pagina.Linha);
    pagina.Verifica(false);
  }
  nota.Linha = std::max(pagina.Linha, LinhaObservacao);
}

// The observation as stored, in parts of 140 characters, each through the multi-line printer, the next
// part on the line after the one where the last ended.
void ImprimeObservacao(TDocumentoImpresso& nota) {
  const db::TField& campo = nota.Cabecalho.FieldByName("OBSERVACOES_CORPO");
  if (campo.IsNull()) return;
  const QString texto = campo.AsString();
  const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("observacoes.corpo"));
  for (int k = 0; k < PartesObservacao; ++k) {
    QString parte = rtl::Copy(texto, k * LarguraObservacao + 1, LarguraObservacao);
    if (parte.isEmpty()) continue;
    if (k == 0) parte = AlinhaEsquerda(parte, LarguraObservacao);
    ImprimeTextoMultilinha(parte, nota, Observacao);
    ++nota.Linha;
  }
}

void ImprimeNota(TDocumentoImpresso& nota, const TDados& dados) {
  ImprimeTabela(Cabeca, {nota.Cabecalho, nota});
  Reabre(dados.Itens, nota.Cabecalho);
  ImprimeItens(nota, dados.Itens);
  dados.Itens.Close();
  ImprimeObservacao(nota);
  nota.Linha = std::max(nota.Linha, LinhaImpostos);
  Reabre(dados.Impostos, nota.Cabecalho);
  if (!dados.Impostos.Eof()) ImprimeTabela(Impostos, {dados.Impostos, nota}, nota.Linha);
  dados.Impostos.Close();
  ImprimeTabela(Total, {nota.Cabecalho, nota}, nota.Linha);
}

// Run once the report is out, each invoice's write committed on its own, so that a later failure takes
// back none of the invoices already on paper.
void MarcaNotaFiscal(double sequencial) {
  auto q =
      ConsultaPropria({" UPDATE talvo_nfe.nota_fiscal t", "    SET t.situacao = 'A' ",
                       "  WHERE t.id_nota_fiscal in (  SELECT s.id_nota_fiscal ",
                       "                                 FROM talvo_mat.nota_saida s  ",
                       "                                WHERE s.sequencial_nota_saida = :sequencial_nota_saida ) "});
  q->ParamByName("sequencial_nota_saida").SetAsFloat(sequencial);
  q->ExecSQL();
}

TLeiaute Leiaute() {
  return {64,
          165,
          {{"cabeca", Cabeca},
           {"itens", Junta({Item, Valores}), PorLinha(PrimeiraLinhaItens - 1, LinhasItens)},
           {"continuacao",
            {{"produto.continuacao", 0, 31, Literal({}), LarguraDescricao}},
            PorLinha(PrimeiraLinhaItens - 1, LinhasItens),
            true},
           {"observacao",
            {{"observacao", 0, 2, Literal({}), LarguraObservacao}},
            PorLinha(LinhaObservacao - 1, PartesObservacao)},
           {"impostos", Junta({Impostos, Total}), {{LinhaImpostos, 0}}}},
          {}};
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaAvulsaServicoTulvena(rtl::TComponent* form, rdprint::TRDprint* RDprint) {
  using namespace saida;
  const TDados dados = DadosDoFormulario(*form);
  rdprint::TRDprint& rd = *RDprint;
  db::TQuery& cabecalho = dados.Cabecalho;
  ExecutaCiclo(Ciclo, rd,
               {.Seleciona =
                    [&] {
                      cabecalho.Close();
                      cabecalho.SetUniDirectional(true);  // read once, from the first to the last
                      cabecalho.Open();
                      cabecalho.First();
                    },
                .Fim = [&] { return cabecalho.Eof(); },
                .Imprime =
                    [&] {
                      TDocumentoImpresso nota{rd, cabecalho};
                      ImprimeNota(nota, dados);
                    },
                .Grava = [&]() -> TEstadoAposSaida::TGravacao {
                  const double sequencial = cabecalho.FieldByName("sequencial_nota_saida").AsFloat();
                  return [sequencial] { EmUmaTransacao([sequencial] { MarcaNotaFiscal(sequencial); }); };
                },
                .Proximo = [&] { cabecalho.Next(); },
                .Encerra = [&] { cabecalho.Close(); }});
}

}  // namespace talvo

TALVO_EDICAO_2(37, ex_impressao_nota_saida_avulsa_servico_Tulvena, talvo::ImprimeNotaSaidaAvulsaServicoTulvena,
               TALVO_FORMA_NOTA_SERVICO, TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute());
