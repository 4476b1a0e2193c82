/*
 * Reads two kinds of cell in member rows. Occurrence words become OR-ed occurrence bits, and
 * simple type words become a SOAP kind. Both look their words up in fixed tables. An unknown
 * occurrence word raises the data error at the row's place, while an unknown type word only
 * returns false and leaves kind unchanged.
 */
#include "services/transport/CelulasDeTipo.h"

#include "services/transport/LinhasDeDados.h"

#include <QHash>
#include <QStringList>

namespace talvo::services::transport {

using soap::TKind;

quint8 Ocorrencia(const QString& celula, const QString& origem) {
  static const QHash<QString, quint8> palavras{
      {QStringLiteral("optional"), soap::ofOptional},   {QStringLiteral("repeated inline"), soap::ofRepeatedInline},
      {QStringLiteral("nillable"), soap::ofNillable},   {QStringLiteral("unqualified"), soap::ofUnqualified},
      {QStringLiteral("reference"), soap::ofReference}, {QStringLiteral("required"), 0}};
  quint8 flags = 0;
  // The cell is split on commas and each word is trimmed, so "nillable, optional" gives ofNillable
  // | ofOptional; an empty cell splits into one empty word, which is unknown.
  const QStringList lista = celula.split(u',');
  for (const QString& palavra : lista) {
    const auto it = palavras.constFind(palavra.trimmed());
    // "required" maps to 0 and must stand alone: "required, optional" is rejected.
    if (it == palavras.cend() || (it.value() == 0 && lista.size() > 1))
      ErroDeDados(origem, QStringLiteral("unknown occurrence %1").arg(celula));
    flags |= it.value();
  }
  return flags;
}

bool TipoSimples(const QString& palavra, TKind& kind) {
  static const QHash<QString, TKind> simples{
      {QStringLiteral("string"), TKind::Text},        {QStringLiteral("int"), TKind::Int32},
      {QStringLiteral("long"), TKind::Int64},         {QStringLiteral("short"), TKind::Int16},
      {QStringLiteral("unsignedByte"), TKind::UInt8}, {QStringLiteral("double"), TKind::Double},
      {QStringLiteral("boolean"), TKind::Boolean},    {QStringLiteral("dateTime"), TKind::DateTime},
      {QStringLiteral("decimal"), TKind::Decimal},    {QStringLiteral("anyType"), TKind::Any}};
  const auto it = simples.constFind(palavra);
  if (it == simples.cend()) return false;
  kind = it.value();
  return true;
}

}  // namespace talvo::services::transport
