#pragma once
// Shared database routines. Each runs its own query on "Data_Base" and frees it before returning; none
// commits. Table and column names come only from the program's own code; values are always bound.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

#include <QString>

namespace talvo {

// "<Todas>" for a code of 0 or less, without a query; the upper-cased legal name; empty when unknown.
QString NomeDaEmpresa(double Codigo);
// Empty when the company is unknown.
QString RamoAtividadeEmpresa(double Codigo);
// The connection's current company as an integer (0 for none).
rtl::Variant EmpresaCorrente();
QString UsuarioConectado();
rtl::TDateTime DataServidor();

// The column's value in the one row of TALVO.CONFIG_TALVO; null when the table has no row.
rtl::Variant LeConfiguracao(const QString& Coluna);
// The first column of the first row whose CampoChave equals Chave (bound as text), within Filtro when
// given; null when no row.
rtl::Variant BuscaCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave, const QString& Filtro,
                        const rtl::Variant& Chave);

// The selection table TALVO.CLAUSULA_IN.
void ApagaClausulaIn(int Chave);
// Writes a number to NUMERO, a date to DATA, a text to CARACTER; any other kind raises
// "Tipo de dado inválido!" and writes nothing.
void GravaClausulaIn(int Chave, const rtl::Variant& Valor);

// Set when a base form of the library is created.
extern bool FormularioCriado;
// The component name of the last base form shown; emptied when one is destroyed.
extern QString FormularioAtivo;

}  // namespace talvo
