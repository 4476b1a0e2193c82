#include "print/outgoing_invoice/DerwaltFamily.h"

#include "core/SharedDb.h"
#include "platform/db/Query.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartyDocument.h"

namespace talvo::saida {

QStringList EntidadeDaTransportadora() {
  return {" SELECT E.TIPO_ENTIDADE, E.CPF_CNPJ ", " FROM TALVO_VEN.ENTIDADE E, ", " TALVO_VEN.TRANSPORTADORA T ",
          " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP ", " AND E.ID_ENTIDADE = T.ID_ENTIDADE "};
}

TFonte DocumentoPorPessoa() {
  return [](const TLinhaFonte& l) {
    const QString documento = l.Registro.FieldByName("CGC_CLIENTE").AsString();
    return l.Registro.FieldByName("TIPO_PESSOA").AsString() == u"J" ? CortaCNPJ(documento) : CortaCPF(documento);
  };
}

TFonte DocumentoDaEntidadeTransportadora(const QStringList& sql) {
  return [sql](const TLinhaFonte& l) {
    const db::TField& transportadora = l.Registro.FieldByName("SEQUENCIAL_TRANSPORTADORA");
    QString texto;
    if (!transportadora.IsNull()) {
      auto q = ConsultaPropria(sql);
      q->ParamByName("SEQUENCIAL_TRANSP").SetAsFloat(transportadora.AsFloat());
      q->Open();
      if (!q->IsEmpty()) {
        const QString documento = q->FieldByName("CPF_CNPJ").AsString();
        texto = q->FieldByName("TIPO_ENTIDADE").AsString() == u"J" ? CortaCNPJ(documento) : CortaCPF(documento);
      }
    }
    if (!texto.isEmpty()) return texto;
    // No carrier: the CNPJ's separators alone.
    const QString cnpj = l.Registro.FieldByName("CGC_TRANSPORTADORA").AsString();
    return cnpj.isEmpty() ? PedacosCNPJ(cnpj) : CortaCNPJ(cnpj);
  };
}

void NumeroDaNotaOuCorrente(TNotaDaLista& nota) {
  db::TQuery& cabecalho = nota.Cabecalho;
  if (nota.Form.NotaInformada == 0) {
    nota.Form.ProximaNota = cabecalho.FieldByName("NOTA_SAIDA").AsFloat();
    // No number is drawn here: an invoice without one of its own is refused before anything comes out.
    ExigeNumeroValido(nota.Form.ProximaNota);
  } else
    ExigeNumeroInformado(NotaSaidaNumerada(), cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(),
                         nota.Form.ProximaNota);
  nota.Numero = nota.Form.ProximaNota;
}

QStringList EstadoImpresso(bool informada, const QString& comentario, const QString& inicio) {
  QStringList sql{"UPDATE " + comentario + "TALVO_MAT.NOTA_SAIDA "};
  if (informada)
    sql << "   SET SITUACAO = 'I' ,"
        << "       SERIE = 'U' ";
  else
    sql << "   SET SITUACAO = 'I' ";
  if (!inicio.isEmpty()) sql.prepend(inicio);
  return sql;
}

TEstadoAposSaida::TGravacao MarcaImpressaEAvanca(TNotaDaLista& nota, const QStringList& bloco, bool comNota) {
  host::TF_Nota_Faturada& form = nota.Form;
  const double chave = nota.Cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
  const double numero = form.ProximaNota;
  if (form.NotaInformada != 0) form.ProximaNota += 1;
  if (LeConfiguracao("controla_formulario").AsDouble(rtl::OnNull::Default) > 0) form.ProximaNota += 1;
  return [bloco, chave, numero, comNota] {
    auto q = ConsultaPropria(bloco);
    q->ParamByName("sequencial_nota_saida").SetAsFloat(chave);
    if (comNota) q->ParamByName("nota_saida").SetAsFloat(numero);
    q->ExecSQL();
  };
}

}  // namespace talvo::saida
