#include "print/outgoing_invoice/Frame.h"

#include "core/SharedDb.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "print/common/Numbering.h"

namespace talvo::saida {

namespace {

void CopiaSql(db::TQuery& destino, db::TQuery& origem) {
  destino.Close();
  // Every invoice copies the same statement: the one held already is kept, with what was read of it.
  const QString texto = origem.SQL().Text();
  if (destino.SQL().Text() != texto) destino.SQL().SetText(texto);
}

double Campo(db::TQuery& q, const char* nome) { return q.FieldByName(nome).AsFloat(); }

void ImprimeItens(TNotaImpressa& nota) {
  nota.Edicao.ConsultaItens(nota);
  db::TQuery& itens = *nota.Form.Q_Item_Nota;
  nota.Linha = nota.Edicao.BaseItens;
  for (; !itens.Eof(); itens.Next()) {
    ++nota.Linha;
    ++nota.LinhasItens;
    nota.Edicao.ImprimeItem(nota);
  }
}

// One invoice on the open report, up to its printed state. Whatever can refuse it comes before its
// number.
TNotaImpressa ImprimeNota(const TEdicaoNotaSaida& edicao, host::TF_Nota_Faturada& form, rdprint::TRDprint& rd) {
  db::TQuery& cabecalho = *form.Q_Imprime_Nota;
  TNotaImpressa nota{{rd, cabecalho}, form, edicao, cabecalho.FieldByName("SITUACAO").AsString() == "I"};
  AbreParametros(form);
  ImprimeTabela(edicao.Cabecalho, {cabecalho, nota});
  ImprimeItens(nota);
  edicao.ImprimeObservacoes(nota);
  edicao.LimiteItens(nota);
  edicao.Numeracao(nota);
  ImprimeTabela(edicao.Numero, {cabecalho, nota});
  AbreFatura(nota);
  edicao.ImprimeParcelas(nota);
  AbreParametrosFrete(nota);
  ImprimeTabela(edicao.Rodape, {cabecalho, nota});
  ImprimeTabela(edicao.Inferiores, {cabecalho, nota});
  return nota;
}

}  // namespace

void AbreParametros(host::TF_Nota_Faturada& form) {
  form.Q_Parametros->Close();
  form.Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsInteger(EmpresaCorrente().AsInt());
  form.Q_Parametros->Open();
}

void AbreParametrosFrete(TNotaImpressa& nota) {
  host::TF_Nota_Faturada& form = nota.Form;
  AbreParametros(form);
  form.Q_Frete->Close();
  form.Q_Frete->ParamByName("sequencial_nota_saida").SetAsFloat(Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
  form.Q_Frete->ParamByName("TIPO_FRETE").SetAsString(form.Q_Item_Nota->FieldByName("tipo_frete").AsString());
  form.Q_Frete->Open();
}

rdprint::TRDprint& ComponenteRDprint(host::TF_Nota_Faturada& form) { return *form.RDprint; }

void AbreFatura(TNotaImpressa& nota) {
  db::TQuery& fatura = *nota.Form.Q_Fatura;
  fatura.Close();
  fatura.ParamByName("Sequencial_Nota_Saida").SetAsFloat(Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
  fatura.Open();
  fatura.First();
}

// The merchant loads take the shorter observations.
db::TQuery& AbreObservacoes(TNotaImpressa& nota) {
  host::TF_Nota_Faturada& form = nota.Form;
  const bool marchant = form.Q_VerificaMarchant->FieldByName("quantidade").AsFloat() > 0 ||
                        form.Q_VerificaMarchantNota->FieldByName("Quantidade").AsFloat() > 0;
  db::TQuery& observacao = *form.Q_Observacao;
  CopiaSql(observacao, marchant ? *form.Q_ObservacaoMarchant : *form.Q_Observacao_MetodoC);
  observacao.ParamByName("sequencial_nota_saida").SetAsFloat(Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
  observacao.Open();
  observacao.First();
  return observacao;
}

double EmpresaDaNotaCorrente(host::TF_Nota_Faturada*& form) {
  return EmpresaDaLinhaCorrente({" SELECT /*PRG#6197*/ codigo_empresa", "   FROM talvo_mat.nota_saida",
                                 "  WHERE sequencial_nota_saida = :nota_saida"},
                                *form->Q_Nota_Fiscal);
}

void SelecionaPelaClausulaIn(host::TF_Nota_Faturada& form) {
  db::TQuery& q = *form.Q_Imprime_Nota;
  q.Close();
  q.SQL().Clear();
  // Always from the stored base text, so that a repeated print never stacks the filter.
  q.SQL().Add(form.SqlImprimeNota);
  q.SQL().Add(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)");
  q.SQL().Add(" ORDER BY NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
  // The invoices are printed from the first to the last, each once: a call of thousands of them holds
  // one block of their headers.
  q.SetUniDirectional(true);
  q.Open();
  q.First();
}

void NumeraPelaSequencia(TNotaImpressa& nota) { NumeraComRegra(TRegraNumeracao{})(nota); }

void NumeroProprio(TNotaImpressa& nota) {
  nota.Numero = Campo(nota.Cabecalho, "NOTA_SAIDA");
  if (!nota.Impressa) ExigeNumeroValido(nota.Numero);
  nota.Form.ProximaNota = nota.Numero;
}

TBloco NumeraComRegra(TRegraNumeracao regra) {
  return [regra](TNotaImpressa& nota) {
    host::TF_Nota_Faturada& form = nota.Form;
    if (nota.Impressa) {
      // A reprint shows the invoice's own number, also when the host gave one: a number of the host's
      // running sequence would not be this invoice's.
      nota.Numero = Campo(nota.Cabecalho, "NOTA_SAIDA");
      if (form.NotaInformada == 0) form.ProximaNota = nota.Numero;
      return;
    }
    const double chave = Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA");
    const bool reserva = regra.ReservaNaPrevia || !nota.RD.OpcoesPreview.Preview;
    if (form.NotaInformada != 0) {
      // Bound as a drawn number is, checked under the lock; a preview only checks it.
      if (reserva)
        GravaConferida({NotaSaidaNumerada(), chave, form.ProximaNota, true});
      else
        ExigeNumeroInformado(NotaSaidaNumerada(), chave, form.ProximaNota);
      nota.Numero = form.ProximaNota;
      return;
    }
    // The titles take the number in the transaction that binds it to the invoice.
    const TNumeroImpressao numero = NumeroNaImpressao(
        NotaSaidaNumerada(), chave, int(Campo(nota.Cabecalho, "Codigo_Empresa")), reserva,
        [&nota](double vinculado) {
          nota.Numero = vinculado;
          nota.Edicao.RenumeraTitulos(nota);
        },
        regra.Salto);
    nota.Numero = numero.Numero;
    nota.Impressa = numero.Proprio;
    form.ProximaNota = numero.Numero;
  };
}

void RenumeraPeloAtualizaTitulo(TNotaImpressa& nota) {
  db::TQuery& q = *nota.Form.Q_Atualiza_Titulo;
  q.Close();
  q.ParamByName("nota").SetAsFloat(nota.Numero);
  q.ParamByName("sequencial_pedido").SetAsFloat(Campo(nota.Cabecalho, "SEQUENCIAL_PEDIDO"));
  q.ParamByName("sequencial_nota_saida").SetAsFloat(Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
  q.ExecSQL();
}

void ParcelasNosLugares(TNotaImpressa& nota) {
  db::TQuery& fatura = *nota.Form.Q_Fatura;
  for (const auto& [linha, coluna] : nota.Edicao.Parcelas.Lugares) {
    if (fatura.Eof()) break;
    ImprimeTabela(nota.Edicao.Parcelas.Celulas, {fatura, nota}, linha, coluna);
    fatura.Next();
  }
}

void ProdutoNaLinha(TNotaImpressa& nota) {
  ImprimeTabela(nota.Edicao.Produto, {*nota.Form.Q_Item_Nota, nota}, nota.Linha);
}

void SemLimiteDeItens(TNotaImpressa&) {}

void ItensDoModelo(TNotaImpressa& nota) {
  db::TQuery& itens = *nota.Form.Q_Item_Nota;
  CopiaSql(itens, *nota.Form.Q_Item_Nota_Frig);
  itens.ParamByName("sequencial_nota_saida").SetAsFloat(Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
  itens.Open();
  itens.First();
}

TBloco ItensPeloMetodo(const QString& metodo) { return ItensPelosMetodos({metodo}); }

TBloco ItensPelosMetodos(const QStringList& metodos) {
  return [metodos](TNotaImpressa& nota) {
    db::TQuery& itens = *nota.Form.Q_Item_Nota;
    itens.Close();
    if (metodos.contains(LeConfiguracao("calculo_faturamento").AsString()))
      CopiaSql(itens, *nota.Form.Q_Item_Nota_MetodoC);
    itens.ParamByName("sequencial_nota_saida").SetAsFloat(Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
    itens.Open();
    itens.First();
  };
}

void ObservacoesFatiadas(TNotaImpressa& nota) {
  ++nota.Linha;
  AbreObservacoes(nota);
  db::TQuery& observacao = *nota.Form.Q_Observacao;
  const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("fiscais"));
  for (; !observacao.Eof(); observacao.Next())
    ImprimeObservacao(observacao.FieldByName("OBSERVACAO").AsString(), nota, nota.Edicao.Observacao);
}

void RecusaAcimaDoLimite(TNotaImpressa& nota) {
  talvo::RecusaAcimaDoLimite(nota.LinhasItens, nota.Edicao.MaximoLinhasItens);
}

namespace {

// What the state statements take of an invoice, read when it is laid out: the header has moved on when
// the output is accepted.
struct TChavesNota {
  double Numero, Empresa, Pedido, Chave;
  void Liga(db::TQuery& q) const {
    q.Close();
    q.ParamByName("nota").SetAsFloat(Numero);
    q.ParamByName("empresa").SetAsFloat(Empresa);
    q.ParamByName("sequencial_pedido").SetAsFloat(Pedido);
    q.ParamByName("sequencial_nota_saida").SetAsFloat(Chave);
  }
};

// The invoice's keys; a host-given number runs on to the next invoice.
TChavesNota ChavesDaNota(TNotaImpressa& nota) {
  const TChavesNota chaves{nota.Numero, Campo(nota.Cabecalho, "codigo_empresa"),
                           Campo(nota.Cabecalho, "SEQUENCIAL_PEDIDO"), Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA")};
  if (nota.Form.NotaInformada > 0) nota.Form.ProximaNota += 1;
  return chaves;
}

}  // namespace

TEstadoAposSaida::TGravacao SeAindaNaoImpressa(TNotaImpressa& nota, TEstadoAposSaida::TGravacao grava) {
  return [chave = Campo(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA"), grava = std::move(grava)] {
    EscreveSeNaoImpressa(NotaSaidaNumerada(), chave, grava);
  };
}

TEstadoAposSaida::TGravacao GravaEstadoNotaC(TNotaImpressa& nota) {
  if (nota.RD.OpcoesPreview.Preview || nota.Impressa) return {};
  host::TF_Nota_Faturada& form = nota.Form;
  const QString serie = nota.Cabecalho.FieldByName("serie_categoria").AsString();
  const QString especie = nota.Cabecalho.FieldByName("especie_categoria").AsString();
  return SeAindaNaoImpressa(nota, [&form, chaves = ChavesDaNota(nota), serie, especie] {
    db::TQuery& q = *form.Q_Atualiza_NotaC;
    chaves.Liga(q);
    q.ParamByName("serie").SetAsString(serie);
    q.ParamByName("especie").SetAsString(especie);
    q.ExecSQL();
  });
}

TEstadoAposSaida::TGravacao GravaPeloAtualizaNota(TNotaImpressa& nota) {
  if (nota.Impressa) return {};
  return SeAindaNaoImpressa(nota, [&form = nota.Form, chaves = ChavesDaNota(nota)] {
    chaves.Liga(*form.Q_Atualiza_Nota);
    form.Q_Atualiza_Nota->ExecSQL();
  });
}

TFonte TituloDaNota() {
  return [](const TLinhaFonte& l) {
    const QString antigo = l.Registro.FieldByName("numero_titulo").AsString();
    const qsizetype traco = antigo.indexOf(u'-');
    return rtl::FormatFloat("0", l.Documento.Numero) + (traco < 0 ? antigo : antigo.mid(traco));
  };
}

TFonte SeloFiscal() {
  return Quando(
      [](const TLinhaFonte& l) {
        const auto& form = static_cast<const TNotaImpressa&>(l.Documento).Form;
        return form.Q_Parametros->FieldByName("utiliza_selo_fiscal").AsFloat() == 1;
      },
      Prefixo("ESTA NF ACOMPANHA SELO FISCAL N. ", talvo::Campo("SELO_FISCAL")));
}

TFonte FreteDaNota(const QString& mascara) {
  // The amount's cell is made with the layout, its mask read once.
  return [valor = Valor("frete", mascara)](const TLinhaFonte& l) {
    const auto& form = static_cast<const TNotaImpressa&>(l.Documento).Form;
    if (form.Q_Parametros->FieldByName("imprime_frete_nota").AsFloat() == 0 &&
        form.Q_Frete->FieldByName("tipo_frete").AsFloat() != 1)
      return QStringLiteral("0,00");
    return valor(l);
  };
}

TLeiaute Leiaute(const TEdicaoNotaSaida& e) {
  return {e.Geometria->Linhas,
          e.Geometria->Colunas,
          {{"numero", e.Numero},
           {"cabecalho", e.Cabecalho},
           {"parcelas", e.Parcelas.Celulas, e.Parcelas.Lugares},
           {"itens", e.Produto, PorLinha(e.BaseItens, e.MaximoLinhasItens)},
           {"rodape", e.Rodape},
           {"inferiores", e.Inferiores}},
          e};
}

void CicloNotaSaida(const TEdicaoNotaSaida& edicao, host::TF_Nota_Faturada*& form, const TImpressaoNota& imprime) {
  DespachaPorEmpresa(edicao.Despacho, form);
  rdprint::TRDprint& rd = edicao.Componente(*form);
  db::TQuery& cabecalho = *form->Q_Imprime_Nota;
  std::optional<TNotaImpressa> nota;
  ExecutaCiclo(edicao, rd,
               {
                   .DialogoDoFormulario = [&] { return form->PrintDialog1->Execute(); },
                   .Seleciona = [&] { edicao.Selecao(*form); },
                   .Fim = [&] { return cabecalho.Eof(); },
                   .AntesDeAbrir = edicao.AntesDeAbrir ? std::function<void()>([&] { edicao.AntesDeAbrir(*form); })
                                                       : std::function<void()>(),
                   .Imprime = [&] { nota.emplace(imprime(*form, rd)); },
                   .Grava = [&] { return edicao.GravaEstado(*nota); },
                   .Documento = [&] { return NotaMarcada(nota->Cabecalho, nota->Numero, *form, nota->Impressa); },
                   .Proximo = [&] { cabecalho.Next(); },
                   .Encerra = [&] { cabecalho.Close(); },
               });
}

TDocumentoMarcado NotaMarcada(db::TQuery& cabecalho, double numero, const host::TF_Nota_Faturada& form, bool impressa) {
  return {NotaSaidaNumerada(), Campo(cabecalho, "SEQUENCIAL_NOTA_SAIDA"), numero, form.NotaInformada != 0 && !impressa};
}

void ImprimeNotaSaida(const TEdicaoNotaSaida& edicao, host::TF_Nota_Faturada*& form) {
  CicloNotaSaida(edicao, form,
                 [&edicao](host::TF_Nota_Faturada& f, rdprint::TRDprint& rd) { return ImprimeNota(edicao, f, rd); });
}

}  // namespace talvo::saida
