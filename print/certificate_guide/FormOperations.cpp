/*
 * Keeps the working state a certificate print needs on the host's form: IniciaEstadoDoFormulario
 * must run first, on Q_Relatorio's first row, because VerificarConsignatariosDiversos compares
 * each later row with the consignee and destination it stored.
 */
#include "print/certificate_guide/FormOperations.h"

#include "platform/db/Query.h"

namespace talvo {

void VerificarConsignatariosDiversos(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self) {
  db::TQuery& itens = *Self.Q_Relatorio;
  Self.ConsignatarioAtual = itens.FieldByName("CONSIGNATARIO").AsString();
  Self.DestinoAtual = itens.FieldByName("DESTINO").AsString();
  // The current values are refreshed on every call, but the several-consignees decision is taken
  // at the first call only, until IniciaEstadoDoFormulario clears the flag again.
  if (Self.ConsignatarioVerificado) return;
  Self.ConsignatariosDiversos =
      Self.ConsignatarioInicial != Self.ConsignatarioAtual && Self.DestinoInicial != Self.DestinoAtual;
  Self.ConsignatarioVerificado = true;
}

QString RemoverQuebrasLinha(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao&, const QString& Texto) {
  QString resultado = Texto;
  for (QChar& c : resultado)
    if (c == u'\r' || c == u'\n') c = u' ';
  return resultado;
}

void IniciaEstadoDoFormulario(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self) {
  db::TQuery& itens = *Self.Q_Relatorio;
  Self.ConsignatariosDiversos = false;
  Self.ConsignatarioVerificado = false;
  ZeraTotaisDaPagina(Self);
  Self.ConsignatarioInicial = itens.FieldByName("CONSIGNATARIO").AsString();
  Self.DestinoInicial = itens.FieldByName("DESTINO").AsString();
}

void ZeraTotaisDaPagina(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self) {
  Self.TotalQuantidade = 0;
  Self.TotalPeso = 0;
}

}  // namespace talvo
