/*
 * Cuts CNPJ and CPF texts into their printed form: the Corta functions keep only the digits and
 * slice them at fixed positions, while the Formatado ones hand the text to FormataCNPJ or
 * FormataCPF. Both pass a text with no digit through unchanged.
 */
#include "print/common/PartyDocument.h"

#include "core/TextRoutines.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace talvo {

namespace {

bool TemDigito(const QString& texto) {
  return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

QString SoDigitos(const QString& texto) {
  QString digitos;
  for (QChar c : texto)
    if (c.isDigit()) digitos += c;
  return digitos;
}

// Pieces (first character, count) joined by the separators that follow them.
QString Corta(const QString& documento, std::initializer_list<std::pair<int, int>> pedacos,
              const QString& separadores) {
  QString texto;
  int i = 0;
  for (const auto& [inicio, quantidade] : pedacos) {
    // Positions are 1-based, as rtl::Copy takes them, and piece i after the first is preceded by
    // separadores[i-1]; "12345678000195" gives "12.345.678/0001-95", and a short text still gets
    // every separator.
    if (i > 0) texto += separadores[i - 1];
    texto += rtl::Copy(documento, inicio, quantidade);
    ++i;
  }
  return texto;
}

}  // namespace

QString PedacosCNPJ(const QString& documento) {
  return Corta(documento, {{1, 2}, {3, 3}, {6, 3}, {9, 4}, {13, 2}}, "../-");
}

QString PedacosCPF(const QString& documento) { return Corta(documento, {{1, 3}, {4, 3}, {7, 3}, {10, 2}}, "..-"); }

QString CortaCNPJ(const QString& documento) {
  return TemDigito(documento) ? PedacosCNPJ(SoDigitos(documento)) : documento;
}

QString CortaCPF(const QString& documento) {
  return TemDigito(documento) ? PedacosCPF(SoDigitos(documento)) : documento;
}

QString CNPJFormatado(QString documento) { return TemDigito(documento) ? FormataCNPJ(documento) : documento; }

QString CPFFormatado(QString documento) { return TemDigito(documento) ? FormataCPF(documento) : documento; }

}  // namespace talvo
