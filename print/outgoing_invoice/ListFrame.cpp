/*
 * Numbers, reopens and prints the invoices whose keys the host left in NotasSelecionadas.
 * ImprimeNotasSelecionadas adds a bound key condition to the edition's header lines and runs
 * ExecutaCiclo over the rows. Each row becomes a TNotaDaLista for the edition's Imprime and Grava.
 * Chave's invoice key binds the numbering statement and the queries AbreDaNota reopens, and feeds
 * the set that stops a repeated invoice from printing twice.
 */
#include "print/outgoing_invoice/ListFrame.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "print/common/KeyList.h"
#include "print/common/OwnQuery.h"
#include "print/outgoing_invoice/Frame.h"

#include <optional>
#include <set>

namespace talvo::saida {

namespace {

// The invoice key as a float. It is the value bound to every statement here and the one the
// duplicate set compares.
double Chave(db::TQuery& cabecalho) { return cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(); }

}  // namespace

void NumeraPeloAtualizaNota(TNotaDaLista& nota, TSaltoNumero salto) {
  host::TF_Nota_Faturada& form = nota.Form;
  db::TQuery& cabecalho = nota.Cabecalho;
  // A number the host supplied bypasses the sequence: ProximaNota is checked, bound and printed as
  // the host left it.
  if (form.NotaInformada != 0) {
    // Bound as a drawn number is, checked under the lock.
    GravaConferida({NotaSaidaNumerada(), Chave(cabecalho), form.ProximaNota, true});
    nota.Numero = form.ProximaNota;
    return;
  }
  const double pedido = cabecalho.FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
  const int empresa = cabecalho.FieldByName("CODIGO_EMPRESA").AsInteger();
  bool marcada = false;
  // Runs the form's Q_Atualiza_Nota for `numero` with the order, company and invoice of this
  // header row. marcada records whether NumeroNaImpressao already called it, so the invoice is
  // never marked twice.
  const auto marca = [&](double numero) {
    marcada = true;
    db::TQuery& q = *form.Q_Atualiza_Nota;
    q.Close();
    q.ParamByName("nota").SetAsFloat(numero);
    q.ParamByName("empresa").SetAsFloat(empresa);
    q.ParamByName("sequencial_pedido").SetAsFloat(pedido);
    q.ParamByName("sequencial_nota_saida").SetAsFloat(Chave(cabecalho));
    q.ExecSQL();
  };
  const TNumeroImpressao numero = NumeroNaImpressao(NotaSaidaNumerada(), Chave(cabecalho), empresa, true, marca, salto);
  // A number bound by a print that did not come out is the invoice's: it is marked under it now.
  if (!marcada) EscreveSeNaoImpressa(NotaSaidaNumerada(), Chave(cabecalho), [&] { marca(numero.Numero); });
  nota.Numero = numero.Numero;
  // ProximaNota is left at the number just used.
  form.ProximaNota = numero.Numero;
}

db::TQuery& AbreDaNota(db::TQuery& consulta, const QString& parametro, const TNotaDaLista& nota) {
  // Closing first makes the new key parameter take effect on the reopen.
  consulta.Close();
  consulta.ParamByName(parametro).SetAsFloat(Chave(nota.Cabecalho));
  consulta.Open();
  consulta.First();
  return consulta;
}

void ImprimeNotasSelecionadas(const TEdicaoLista& edicao, host::TF_Nota_Faturada*& form) {
  const std::vector<qint64> chaves = ChavesDaLista(form->NotasSelecionadas);
  // An empty selection opens no report and runs no statement.
  if (chaves.empty()) return;
  rdprint::TRDprint& rd = edicao.Componente(*form);
  db::TQuery& cabecalho = *form->Q_Imprime_Nota;
  // An invoice two load items reference comes twice from the header: it prints once.
  std::set<double> impressas;
  const auto pulaImpressas = [&] {
    while (!cabecalho.Eof() && impressas.count(Chave(cabecalho))) cabecalho.Next();
  };
  // The invoice holds references, so it cannot be assigned. It is rebuilt in place for each row.
  std::optional<TNotaDaLista> nota;
  ExecutaCiclo(edicao, rd,
               {
                   .Seleciona =
                       [&] {
                         cabecalho.Close();
                         cabecalho.SQL().Clear();
                         for (const QString& linha : edicao.Cabecalho) cabecalho.SQL().Add(linha);
                         // The key condition is joined with AND, so the edition's lines must end
                         // inside a WHERE clause.
                         cabecalho.SQL().Add(" AND " + CondicaoDeChaves(edicao.ColunaChave, chaves.size()));
                         cabecalho.SQL().Add(edicao.Ordem);
                         LigaChaves(cabecalho, chaves);
                         cabecalho.SetUniDirectional(true);  // read once, from the first to the last
                         cabecalho.Open();
                         cabecalho.First();
                       },
                   .Fim = [&] { return cabecalho.Eof(); },
                   .Imprime =
                       [&] {
                         // The key is recorded before the edition prints, so Proximo skips any
                         // later row of this invoice.
                         impressas.insert(Chave(cabecalho));
                         nota.emplace(TNotaDaLista{{rd, cabecalho}, *form, edicao});
                         edicao.Imprime(*nota);
                       },
                   .Grava = [&] { return edicao.Grava(*nota); },
                   .Documento = [&] { return NotaMarcada(cabecalho, nota->Numero, *form, false); },
                   .Proximo =
                       [&] {
                         cabecalho.Next();
                         pulaImpressas();
                       },
                   .Encerra = [&] { cabecalho.Close(); },
               });
}

}  // namespace talvo::saida
