/*
 * Builds TFonte sources that, when a cell is printed, read columns from the current row
 * (l.Registro) or the document header (l.Documento.Cabecalho). They turn a party document or
 * registration into its printed text through the PartyDocument cutters or a database function. The
 * column names are captured by value, so each source outlives the call that made it.
 */
#include "print/common/PartySources.h"

#include "platform/db/Query.h"
#include "platform/rtl/Strings.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartyDocument.h"

namespace talvo {

TFonte CfopComPonto(const QString& campo) {
  return [campo](const TLinhaFonte& l) {
    const QString codigo = rtl::Trim(l.Registro.FieldByName(campo).AsString());
    // Keeps the first character, then a point, then up to 15 more: "5101" gives "5.101", and an
    // empty code gives ".".
    return rtl::Copy(codigo, 1, 1) + '.' + rtl::Copy(codigo, 2, 15);
  };
}

QString DocumentoPorTipo(const QString& documento, const QString& tipoPessoa) {
  // The kind is compared exactly, so a lower-case or padded kind falls through to the CPF cut.
  if (tipoPessoa == u"J") return CortaCNPJ(documento);
  if (tipoPessoa == u"E") return DocumentoEstrangeiro;
  return CortaCPF(documento);
}

TFonte DocumentoDoCliente(const QString& campoDocumento, const QString& campoTipo) {
  return [=](const TLinhaFonte& l) {
    // The document is read from the row, but the kind is read from the document header.
    return DocumentoPorTipo(l.Registro.FieldByName(campoDocumento).AsString(),
                            l.Documento.Cabecalho.FieldByName(campoTipo).AsString());
  };
}

QString PedacosPorTipo(const QString& documento, const QString& tipoPessoa) {
  return tipoPessoa == u"J" ? PedacosCNPJ(documento) : PedacosCPF(documento);
}

TFonte PedacosDoCliente(const QString& campoDocumento, const QString& campoTipo) {
  return [=](const TLinhaFonte& l) {
    return PedacosPorTipo(l.Registro.FieldByName(campoDocumento).AsString(),
                          l.Documento.Cabecalho.FieldByName(campoTipo).AsString());
  };
}

TFonte PedacosOuEstrangeiro(const QString& campoDocumento, const QString& campoTipo) {
  return [=](const TLinhaFonte& l) {
    // Unlike PedacosDoCliente, the kind is read from the row itself, and "E" is checked before any
    // positional cut.
    const QString tipo = l.Registro.FieldByName(campoTipo).AsString();
    return tipo == u"E" ? DocumentoEstrangeiro
                        : PedacosPorTipo(l.Registro.FieldByName(campoDocumento).AsString(), tipo);
  };
}

TFonte DocumentoDaTransportadora(const QString& campoDocumento, const QString& campoTipo) {
  return [=](const TLinhaFonte& l) {
    const QString documento = l.Registro.FieldByName(campoDocumento).AsString();
    const QString tipo = l.Registro.FieldByName(campoTipo).AsString();
    if (tipo == u"J") return CNPJFormatado(documento);
    if (tipo == u"F") return CPFFormatado(documento);
    return documento;
  };
}

TFonte DocumentoCortadoDaTransportadora() {
  return [](const TLinhaFonte& l) {
    const QString documento = l.Registro.FieldByName("CGC_TRANSPORTADORA").AsString();
    const QString tipo = l.Registro.FieldByName("TIPO_PESSOA_TRANSP").AsString();
    if (tipo == u"J") return CortaCNPJ(documento);
    if (tipo == u"F") return CortaCPF(documento);
    return documento;
  };
}

TFonte CnpjDaTransportadora() {
  return [](const TLinhaFonte& l) { return CNPJFormatado(l.Registro.FieldByName("CGC_TRANSPORTADORA").AsString()); };
}

TFonte InscricaoDoCliente(const QString& campoTipo, TFonte inscricao) {
  return [campoTipo, inscricao](const TLinhaFonte& l) {
    // The inner source runs only for a customer who is not foreign, so its formatting or query
    // never runs for "E".
    return l.Documento.Cabecalho.FieldByName(campoTipo).AsString() == u"E" ? InscricaoEstrangeiro : inscricao(l);
  };
}

QString InscricaoFormatada(db::TQuery& cabecalho, const QString& campo) {
  // Each call creates a fresh query, so every printed cell makes one round trip to the database
  // function.
  auto q = ConsultaPropria(
      {"Select talvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL "});
  q->ParamByName("inscricao").SetAsString(cabecalho.FieldByName(campo).AsString());
  q->ParamByName("tipo_pessoa").SetAsString(cabecalho.FieldByName("TIPO_PESSOA").AsString());
  q->ParamByName("uf").SetAsString(cabecalho.FieldByName("UF_CLIENTE").AsString());
  q->Open();
  return q->FieldByName("INSCRICAO_ESTADUAL_CLIENTE").AsString();
}

TFonte InscricaoFormatadaDoCliente() {
  // Passes the row as the header, so the row must carry TIPO_PESSOA and UF_CLIENTE as well as the
  // registration column.
  return [](const TLinhaFonte& l) { return InscricaoFormatada(l.Registro); };
}

}  // namespace talvo
