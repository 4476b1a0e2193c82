#pragma once
// Text routines of fixed-column printing. Positions are 1-based, one UTF-16 unit is one print column;
// none of them cuts a text or fails on an empty one.

#include "platform/rtl/DateTime.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

namespace talvo {

// Justification: the pad is counted on Texto as passed, before its outer spaces are removed, so a text
// with k outer spaces comes back k columns short of Largura.
QString AlinhaDireita(const QString& Texto, int Largura);
QString AlinhaEsquerda(const QString& Texto, int Largura);
// (Largura - length) spaces, then Texto untouched.
// A text of its own (one moved in) is padded in its own room when it has enough.
QString CompletaEspacosEsquerda(QString Texto, int Largura);

// Only U+0020 counts as a space: tabs and line breaks stay.
QString RemoveEspacos(const QString& Texto);
QString RemoveEspacosEsquerda(const QString& Texto);
QString RemoveEspacosDireita(const QString& Texto);

// Empty for a count of 0 or less.
QString RepeteCaractere(QChar C, int Quantidade);
QString RepeteTexto(const QString& Texto, int Quantidade);
QString Espacos(int N);

// "Janeiro" .. "Dezembro" for 1 to 12; empty for any other value.
QString NomeMes(quint8 Mes);
QString MesExtenso(quint8 Mes);

struct DataHoraDecomposta {
  quint16 Ano = 0;
  quint16 Mes = 0;
  quint16 Dia = 0;
  quint16 Hora = 0;
  quint16 Minuto = 0;
  quint16 Segundo = 0;
  quint16 Milissegundo = 0;
};
DataHoraDecomposta DecompoeDataHora(rtl::TDateTime Momento);

// Character-for-character maps for the dot-matrix printer: the length never changes.
// The first also turns quotes and typographic signs into spaces; the second maps letters only.
QString RemoveAcentosSimbolos(const QString& Texto);
QString RemoveAcentos(const QString& Texto);
QString TrocaCaractere(const QString& Texto, QChar Antigo, QChar Novo);

// Every occurrence replaced left to right; the inserted text is never searched again.
QString SubstituiTexto(const QString& Texto, const QString& Procura, const QString& Troca);
// The lines of Texto (CR LF, CR or LF) trimmed and each followed by one space; the whole trimmed.
QString JuntaLinhas(const QString& Texto);

// Masks 99.999.999/9999-99 and 999.999.999-99 of the digits of Documento, also written back into it.
// A text without any digit raises rtl::EConvertError and leaves Documento as it was.
QString FormataCNPJ(QString& Documento);
QString FormataCPF(QString& Documento);

// The digits of Texto and its first decimal separator read as a number, negative when Texto starts
// with '-'; every other character is skipped, so a text without digits gives 0.
double TextoParaValor(const QString& Texto);
// 0 for an edit never filled in (its text is still its component name), else TextoParaValor.
double ValorNumerico(const QString& Texto, const QString& NomeComponente);

}  // namespace talvo
