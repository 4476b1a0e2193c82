#pragma once
// The customer's texts every family prints alike: the nature of operation's code, the party document by
// the kind of person and the state registration, with the texts of a foreign customer ("E").
#include "print/common/CellTable.h"

namespace talvo {

inline const QString DocumentoEstrangeiro = QStringLiteral("00.000.000/0000-00");
inline const QString InscricaoEstrangeiro = QStringLiteral("ISENTO");

// The nature of operation's code trimmed, a point after its first character: " 5101" -> "5.101".
TFonte CfopComPonto(const QString& campo = QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
// A legal entity's ("J") CNPJ, a foreign customer's ("E") zeros, anyone else's CPF, cut from the digits.
QString DocumentoPorTipo(const QString& documento, const QString& tipoPessoa);
TFonte DocumentoDoCliente(const QString& campoDocumento, const QString& campoTipo);
// The forms that cut the document by character positions, whatever it holds: the CNPJ pieces for a
// legal entity ("J"), the CPF pieces for anyone else, a foreign customer included.
QString PedacosPorTipo(const QString& documento, const QString& tipoPessoa);
TFonte PedacosDoCliente(const QString& campoDocumento, const QString& campoTipo);
// A foreign customer's ("E") zeros; anyone else's document cut by positions as PedacosPorTipo does.
TFonte PedacosOuEstrangeiro(const QString& campoDocumento, const QString& campoTipo);
// The registration the source gives; "ISENTO" for a foreign customer (the header's campoTipo).
TFonte InscricaoDoCliente(const QString& campoTipo, TFonte inscricao);

// The carrier's document of the row by the carrier's kind, zero-filled and masked: a legal entity's ("J")
// CNPJ, a natural person's ("F") CPF; any other kind, "." and a document without digits as stored.
TFonte DocumentoDaTransportadora(const QString& campoDocumento = QStringLiteral("CGC_TRANSPORTADORA"),
                                 const QString& campoTipo = QStringLiteral("TIPO_PESSOA_TRANSP"));
// The same by the carrier's kind, cut from the document's digits (CortaCNPJ, CortaCPF).
TFonte DocumentoCortadoDaTransportadora();
// The carrier's document masked as a CNPJ whatever its kind; "." and a document without digits as stored.
TFonte CnpjDaTransportadora();

// The header's state registration as the database lays it out for print (talvo.formata_rg_inscricao),
// from its registration column (`campo`), TIPO_PESSOA and UF_CLIENTE.
QString InscricaoFormatada(db::TQuery& cabecalho, const QString& campo = QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
TFonte InscricaoFormatadaDoCliente();

}  // namespace talvo
