#include "print/standalone_invoice/Frame.h"

#include "core/SharedDb.h"
#include "core/TextRoutines.h"
#include "host/form_classes/TF_Nota_Avulsa.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Dialogs.h"
#include "print/common/CifFreight.h"
#include "print/common/Numbering.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartySources.h"
#include "print/standalone_invoice/FirstFormArea.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

double Chave(db::TQuery& cabecalho) { return cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(); }

// The host form's own dialog when the owner is that form; otherwise a print dialog of the same kind.
bool ConfirmaDialogoDoFormulario(rtl::TComponent* owner) {
  if (auto* form = dynamic_cast<host::TF_Nota_Avulsa*>(owner)) return form->PrintDialog1->Execute();
  return ui::TPrintDialog().Execute();
}

QString InscricaoLida(const TEdicaoNotaAvulsa& edicao, db::TQuery& cabecalho) {
  if (!edicao.InscricaoFormatada) return cabecalho.FieldByName(edicao.CampoInscricao).AsString();
  return InscricaoFormatada(cabecalho, edicao.CampoInscricao);
}

void ImprimeFaturas(TNotaAvulsa& nota) {
  if (nota.Edicao.Faturas.empty()) return;
  const QStringList& sql = nota.Edicao.FaturasProprias;
  auto faturas = AbrePorNota(sql.isEmpty() ? Faturas() : sql, "SEQUENCIAL_NOTA_SAIDA", nota.Cabecalho);
  for (const TTabela& slot : nota.Edicao.Faturas) {
    if (faturas->Eof()) break;
    ImprimeTabela(slot, {*faturas, nota});
    faturas->Next();
  }
}

// Read now: the header has moved on when the report's output is accepted.
TEstadoAposSaida::TGravacao GravaEstado(db::TQuery& cabecalho, double numero, bool numerada) {
  const double chave = Chave(cabecalho);
  const double empresa = cabecalho.FieldByName("CODIGO_EMPRESA").AsFloat();
  // Another workstation may have printed the invoice since its header was read.
  return [chave, numero, empresa, numerada] {
    EscreveSeNaoImpressa(NotaSaidaNumerada(), chave, [&] {
      auto q = ConsultaPropria(AtualizaNota(numerada));
      q->ParamByName("sequencial_nota_saida").SetAsFloat(chave);
      q->ParamByName("nota").SetAsFloat(numero);
      q->ParamByName("empresa").SetAsFloat(empresa);
      q->ExecSQL();
    });
  };
}

void RenumeraTitulos(double chave, double numero) {
  auto q = ConsultaPropria(RenumeraTitulosNota());
  q->ParamByName("sequencial_nota_saida").SetAsFloat(chave);
  q->ParamByName("nota").SetAsFloat(numero);
  q->ExecSQL();
}

// The forms are numbered at print unless the configuration says the office controls them.
bool NumeraAgora(const TEdicaoNotaAvulsa& edicao) {
  if (!edicao.NumeraNaImpressao) return false;
  if (!edicao.PerguntaControle) return true;
  const rtl::Variant controla = LeConfiguracao("controla_formulario");
  return !controla.IsNull() && controla.AsDouble() == 0;
}

// The number an invoice prints under and whether its printed state is to be written back.
struct TNumeracao {
  double Numero;
  bool Impressa;
  bool Numerada;
};

// One invoice on the open report, laid out under the number it will take before that number is bound,
// so that a refused invoice takes none.
TNumeracao ImprimeNota(const TEdicaoNotaAvulsa& edicao, rtl::TComponent* owner, rdprint::TRDprint& rd,
                       db::TQuery& cabecalho) {
  TNumeracao n{cabecalho.FieldByName("NOTA_SAIDA").AsFloat(), cabecalho.FieldByName("SITUACAO").AsString() == "I",
               false};
  n.Numerada = !n.Impressa && NumeraAgora(edicao);
  const double chave = Chave(cabecalho);
  const int empresa = cabecalho.FieldByName("CODIGO_EMPRESA").AsInteger();
  if (n.Numerada && edicao.NumeraAntes) {
    const TNumeroImpressao vinculado = NumeroNaImpressao(
        NotaSaidaNumerada(), chave, empresa, true, [&](double x) { edicao.NumeraAntes(cabecalho, x); }, edicao.Salto);
    n.Numero = vinculado.Numero;
    n.Impressa = vinculado.Proprio;
    n.Numerada = false;  // bound: nothing more to bind after the layout
    // Without a write-back of its own, a number bound by an earlier print keeps its invoice, which has
    // yet to be written back.
    if (!edicao.Atualiza)
      EscreveSeNaoImpressa(NotaSaidaNumerada(), chave, [&] { edicao.NumeraAntes(cabecalho, vinculado.Numero); });
  } else if (n.Numerada) {
    const TNumeroImpressao previsto = NumeroNaImpressao(NotaSaidaNumerada(), chave, empresa, false, {}, edicao.Salto);
    n.Numero = previsto.Numero;
    n.Impressa = previsto.Proprio;
  }
  // Numbered before the layout without a write-back of its own: nothing is written after the output.
  if (edicao.NumeraAntes && !edicao.Atualiza) n.Impressa = true;
  // An invoice without a number would record 0 as the company's last number and in its titles.
  if (!n.Impressa) ExigeNumeroValido(n.Numero);
  const rdprint::TRDprint::TMarca inicio = rd.Marca();
  const auto imprime = [&](double sob) {
    auto itens = AbrePorNota(edicao.ItensProprios.isEmpty() ? edicao.Itens.Linhas() : edicao.ItensProprios,
                             edicao.ParametroItens, cabecalho);
    TNotaAvulsa nota{{rd, cabecalho, sob}, owner, edicao, *itens, InscricaoLida(edicao, cabecalho)};
    std::unique_ptr<db::TQuery> parametros;
    if (!edicao.ParametrosNota.isEmpty()) {
      parametros = ConsultaPropria(edicao.ParametrosNota);
      parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(cabecalho.FieldByName("CODIGO_EMPRESA").AsFloat());
      parametros->Open();
      nota.Parametros = parametros.get();
    }
    ImprimeTabela(edicao.Topo, {cabecalho, nota});
    ImprimeFaturas(nota);
    if (edicao.Transporte)
      ImprimeItensTransportados(nota);
    else
      (edicao.Corpo ? edicao.Corpo : ImprimeAreaItens)(nota);
    ImprimeTabela(edicao.Rodape, {cabecalho, nota});
    ImprimeTabela(edicao.Inferiores, {cabecalho, nota});
  };
  imprime(n.Numero);
  if (n.Numerada && !n.Impressa) {
    // Bound under the sequence's lock with its titles; another workstation may have taken the number
    // shown, or printed the invoice, meanwhile.
    const TNumeroImpressao vinculado = NumeroNaImpressao(
        NotaSaidaNumerada(), chave, empresa, true, [chave](double x) { RenumeraTitulos(chave, x); }, edicao.Salto);
    n.Impressa = vinculado.Proprio;
    if (vinculado.Numero != n.Numero) {
      rd.VoltaA(inicio);
      n.Numero = vinculado.Numero;
      imprime(n.Numero);
    }
  }
  return n;
}

}  // namespace

std::unique_ptr<db::TQuery> AbrePorNota(const QStringList& sql, const QString& parametro, db::TQuery& cabecalho) {
  auto q = ConsultaPropria(sql);
  q->ParamByName(parametro).SetAsFloat(Chave(cabecalho));
  q->Open();
  q->First();
  return q;
}

void ImprimeObservacoesCorpo(TNotaAvulsa& nota) {
  const TAreaItens& area = nota.Edicao.Area;
  const int obs = area.LarguraObservacao;
  const int corpo = area.LarguraCorpo ? area.LarguraCorpo : obs;
  {
    const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("observacoes.corpo"));
    ImprimeObservacao(
        nota.Cabecalho.FieldByName("OBSERVACOES_CORPO").AsString(), nota,
        {{corpo, 2 * corpo, 2 * corpo}, {area.ColunaObservacao, area.ColunaObservacao, area.ColunaObservacao}, true});
  }
  const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("fiscais"));
  auto icms = AbrePorNota(ObservacaoICMS(), "sequencial_nota", nota.Cabecalho);
  for (; !icms->Eof(); icms->Next())
    ImprimeObservacao(
        icms->FieldByName("OBSERVACAO").AsString(), nota,
        {{obs, 2 * obs, 3 * obs}, {area.ColunaObservacao, area.ColunaContinuacao, area.ColunaContinuacao}, true});
}

namespace {

// The item rows from the line after the area's `LinhaAntes`, each description in its rows, every row
// counted; the running line is left on the last of them.
void ImprimeLinhasDosItens(TNotaAvulsa& nota) {
  const TAreaItens& area = nota.Edicao.Area;
  rdprint::TRDprint& rd = nota.RD;
  db::TQuery& itens = nota.Itens;
  nota.Linha = area.LinhaAntes;
  nota.LinhasItens = 0;
  const int largura = area.LarguraDescricao;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    ++nota.Linha;
    ++nota.LinhasItens;
    ImprimeTabela(area.Celulas, {itens, nota}, nota.Linha);
    if (largura == 0) continue;
    const QString descricao = JuntaLinhas(RemoveAcentosSimbolos(itens.FieldByName("DESCRICAO").AsString()));
    ImprimeTexto(rd, QStringLiteral("produto.descricao"), nota.Linha, area.ColunaDescricao,
                 rtl::Copy(descricao, 1, largura));
    const rdprint::TRDprint::TNomeDaCelula nome(rd, QStringLiteral("produto.continuacao"));
    for (int k = 1; k < 4 && descricao.length() > k * largura; ++k) {
      ++nota.Linha;
      ++nota.LinhasItens;
      rd.Imp(nota.Linha, area.ColunaDescricao, rtl::Copy(descricao, k * largura + 1, largura));
    }
  }
}

// The CIF freight line on the running line, counted, when the sender pays a freight; true when printed.
bool ImprimeFreteCIF(TNotaAvulsa& nota) {
  const TAreaItens& area = nota.Edicao.Area;
  const double frete = nota.Cabecalho.FieldByName("FRETE").AsFloat();
  if (!area.FreteCIF || nota.Cabecalho.FieldByName("TIPO_FRETE").AsString() != "1" || frete <= 0) return false;
  ++nota.LinhasItens;
  ImprimeFreteCif(nota.RD, nota.Linha, area.ColunaFreteCIF ? area.ColunaFreteCIF : area.ColunaObservacao, frete);
  return true;
}

// One line apart from the rows above, unless that would take the area's last line.
void AfastaFreteCIF(TNotaAvulsa& nota) {
  if (nota.LinhasItens < nota.Edicao.Area.Limite - 1) ++nota.Linha;
}

}  // namespace

void ImprimeAreaItens(TNotaAvulsa& nota) {
  ImprimeLinhasDosItens(nota);
  ++nota.Linha;
  ImprimeObservacoesCorpo(nota);
  if (nota.Edicao.Area.FreteCIF) AfastaFreteCIF(nota);
  ImprimeFreteCIF(nota);
  RecusaAcimaDoLimite(nota.LinhasItens, nota.Edicao.Area.Limite);
}

TBloco AreaDoPrimeiroFormulario(int ultimaLinha) {
  return [ultimaLinha](TNotaAvulsa& nota) {
    ImprimeLinhasDosItens(nota);
    int ultima = nota.Linha;
    const int linhasDosItens = nota.LinhasItens;
    nota.Linha += 2;
    ImprimeObservacoesCorpo(nota);
    if (nota.LinhasItens > linhasDosItens) {
      ultima = nota.Linha - 1;  // the freight line right under them
    } else {
      nota.Linha = ultima + 1;
      AfastaFreteCIF(nota);
    }
    if (ImprimeFreteCIF(nota)) ultima = nota.Linha;
    if (nota.LinhasItens > nota.Edicao.Area.Limite || ultima > ultimaLinha) RecusaItens();
  };
}

TEdicaoNotaAvulsa PerfilCanonico() {
  TEdicaoNotaAvulsa edicao;
  edicao.Cabecalho = Cabecalho();
  edicao.Itens = ItensNota();
  edicao.Area.LarguraDescricao = 45;
  edicao.Area.LarguraObservacao = 133;
  edicao.Area.FreteCIF = false;
  return edicao;
}

// The first form reads the company's name and inspection number, the time of the print and the ICMS
// withheld by substitution, and the product's weight unit; its narrower rows close with the CIF
// freight line.
TEdicaoNotaAvulsa PerfilPrimeiroFormulario() {
  TEdicaoNotaAvulsa edicao = PerfilCanonico();
  TTextoSql& c = edicao.Cabecalho;
  c = ComColuna(c, {"HORA_SAIDA", "TO_CHAR(SYSDATE,'HH24:MI:SS')"}, "DATA_SAIDA");
  c = ComColuna(c, {"RAZAO_SOCIAL_EMPRESA", "E.RAZAO_SOCIAL"}, "CODIGO_EMPRESA");
  c = ComColuna(c, {"SIF", "E.SIF"}, "RAZAO_SOCIAL_EMPRESA");
  c = ComColuna(c, {"BASE_ICMS_SUBSTITUICAO", "TALVO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)"},
                "IMPOSTO_ICMS");
  c = ComColuna(c, {"IMPOSTO_ICMS_SUBSTITUICAO", "TALVO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)"},
                "BASE_ICMS_SUBSTITUICAO");
  c = ComTabela(c, "TALVO_FIS.EMPRESA E");
  c = ComCondicao(c, "NOTA_SAIDA.CODIGO_EMPRESA = E.CODIGO_EMPRESA",
                  "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)");
  edicao.Itens =
      ComColuna(edicao.Itens, {"CODIGO_UNIDADE_MEDIDA", "NVL(P.CODIGO_UNIDADE_PESO,NS.CODIGO_UNIDADE_MEDIDA)"});
  edicao.Area.LarguraDescricao = 50;
  edicao.Area.LarguraObservacao = 122;
  edicao.Area.FreteCIF = true;
  return edicao;
}

double EmpresaMaisAltaDaSelecao(rtl::TComponent*, rdprint::TRDprint*) { return EmpresaDaConsulta(EmpresaNotas()); }

TLeiaute Leiaute(const TEdicaoNotaAvulsa& e) {
  TLeiaute leiaute{e.Geometria->Linhas, e.Geometria->Colunas, {{"topo", e.Topo}}, e};
  for (const TTabela& fatura : e.Faturas) leiaute.Tabelas.push_back({"faturas", fatura});
  if (e.Transporte) {
    const TAreaTransportada& t = *e.Transporte;
    leiaute.Tabelas.push_back({"itens", t.Celulas, PorLinha(t.PrimeiraLinha - 1, t.Regra.Capacidade)});
    if (t.ComValores)
      leiaute.Tabelas.push_back(
          {"itens.texto", t.CelulasTexto, PorLinha(t.PrimeiraLinha - 1, t.Regra.Capacidade), true});
    leiaute.Tabelas.push_back({"riscos", t.Riscos, {{0, 0}}, true});
    if (t.TopoContinuacao) leiaute.Tabelas.push_back({"continuacao", *t.TopoContinuacao, {{0, 0}}, true});
  } else {
    leiaute.Tabelas.push_back({"itens", e.Area.Celulas, PorLinha(e.Area.LinhaAntes, e.Area.Limite)});
  }
  leiaute.Tabelas.push_back({"rodape", e.Rodape});
  leiaute.Tabelas.push_back({"inferiores", e.Inferiores});
  return leiaute;
}

void ImprimeNotaAvulsa(const TEdicaoNotaAvulsa& edicao, rtl::TComponent* owner, rdprint::TRDprint* printer) {
  DespachaPorEmpresa(edicao.Despacho, owner, printer);
  rdprint::TRDprint& rd = *printer;
  std::unique_ptr<db::TQuery> cabecalho;
  TNumeracao n{};
  ExecutaCiclo(edicao, rd,
               {
                   .DialogoDoFormulario = [&] { return ConfirmaDialogoDoFormulario(owner); },
                   .Seleciona =
                       [&] {
                         if (edicao.AbreCabecalho) {
                           cabecalho = edicao.AbreCabecalho(owner);
                           return;
                         }
                         cabecalho = ConsultaPropria(edicao.Cabecalho.Linhas());
                         cabecalho->SetUniDirectional(true);  // read once, from the first to the last
                         cabecalho->Open();
                         cabecalho->First();
                       },
                   .Fim = [&] { return cabecalho->Eof(); },
                   .Imprime = [&] { n = ImprimeNota(edicao, owner, rd, *cabecalho); },
                   .Grava = [&]() -> TEstadoAposSaida::TGravacao {
                     if (edicao.NumeraAntes && !edicao.Atualiza) return [] {};
                     if (edicao.Atualiza) {
                       if (n.Impressa && !edicao.GravaImpressas) return {};
                       return [atualiza = edicao.Atualiza, chave = Chave(*cabecalho), numero = n.Numero,
                               todas = edicao.GravaImpressas] {
                         const auto escreve = [&] { atualiza(chave, numero); };
                         if (todas)
                           escreve();
                         else
                           EscreveSeNaoImpressa(NotaSaidaNumerada(), chave, escreve);
                       };
                     }
                     return n.Impressa ? TEstadoAposSaida::TGravacao() : GravaEstado(*cabecalho, n.Numero, n.Numerada);
                   },
                   .Documento =
                       [&] {
                         return TDocumentoMarcado{NotaSaidaNumerada(), Chave(*cabecalho), n.Numero};
                       },
                   .Proximo = [&] { cabecalho->Next(); },
                   .Encerra = [&] { cabecalho->Close(); },
               });
}

}  // namespace talvo::avulsa
