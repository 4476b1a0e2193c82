/*
 * Fixed-column text helpers: padding and justification, removal of outer spaces, repetition, month
 * names and splitting a date-time. Justification trims with RemoveEspacos and pads with Espacos,
 * its width counted by Pad on the untrimmed text.
 */
#include "core/TextRoutines.h"

#include <algorithm>
#include <array>

namespace talvo {

namespace {

// The pad of a field of width Largura for a text as passed; never negative.
int Pad(const QString& Texto, int Largura) { return qMax(0, Largura - int(Texto.size())); }

// Built once on first call and shared by every later call.
const std::array<QString, 12>& NomesMeses() {
  static const std::array<QString, 12> nomes = {
      QStringLiteral("Janeiro"),  QStringLiteral("Fevereiro"), QStringLiteral("Março"),    QStringLiteral("Abril"),
      QStringLiteral("Maio"),     QStringLiteral("Junho"),     QStringLiteral("Julho"),    QStringLiteral("Agosto"),
      QStringLiteral("Setembro"), QStringLiteral("Outubro"),   QStringLiteral("Novembro"), QStringLiteral("Dezembro")};
  return nomes;
}

}  // namespace

// AlinhaDireita("  ab", 6) counts a pad of 2 on the four characters, then trims, giving "  ab",
// four columns, not six.
QString AlinhaDireita(const QString& Texto, int Largura) { return Espacos(Pad(Texto, Largura)) + RemoveEspacos(Texto); }

QString AlinhaEsquerda(const QString& Texto, int Largura) {
  return RemoveEspacos(Texto) + Espacos(Pad(Texto, Largura));
}

QString CompletaEspacosEsquerda(QString Texto, int Largura) {
  const int pad = Pad(Texto, Largura);
  // A text already as wide as Largura, or wider, comes back as it is, never cut.
  if (pad == 0) return Texto;
  // Every amount of a form's columns comes through here, most just formatted into room for their pad.
  const qsizetype size = Texto.size();
  // "12,5" to width 6: the text grows to 6, copy_backward moves the four characters to positions
  // 2..5, then the first two become spaces, giving "  12,5". Copying backward keeps the
  // overlapping move from overwriting characters not yet moved.
  Texto.resize(size + pad);
  QChar* const d = Texto.data();
  std::copy_backward(d, d + size, d + size + pad);
  std::fill(d, d + pad, QChar(u' '));
  return Texto;
}

QString RemoveEspacos(const QString& Texto) { return RemoveEspacosEsquerda(RemoveEspacosDireita(Texto)); }

QString RemoveEspacosEsquerda(const QString& Texto) {
  qsizetype i = 0;
  while (i < Texto.size() && Texto[i] == u' ') ++i;
  return Texto.mid(i);
}

QString RemoveEspacosDireita(const QString& Texto) {
  qsizetype n = Texto.size();
  while (n > 0 && Texto[n - 1] == u' ') --n;
  return Texto.left(n);
}

// A zero or negative count gives an empty text.
QString RepeteCaractere(QChar C, int Quantidade) { return Quantidade > 0 ? QString(Quantidade, C) : QString(); }

QString RepeteTexto(const QString& Texto, int Quantidade) {
  return Quantidade > 0 ? Texto.repeated(Quantidade) : QString();
}

QString Espacos(int N) { return RepeteCaractere(u' ', N); }

// 0 and 13..255 give an empty name.
QString NomeMes(quint8 Mes) { return Mes >= 1 && Mes <= 12 ? NomesMeses()[Mes - 1] : QString(); }

QString MesExtenso(quint8 Mes) { return NomeMes(Mes); }

DataHoraDecomposta DecompoeDataHora(rtl::TDateTime Momento) {
  int ano, mes, dia, hora, minuto, segundo, milissegundo;
  rtl::DecodeDate(Momento, ano, mes, dia);
  rtl::DecodeTime(Momento, hora, minuto, segundo, milissegundo);
  // Each part is narrowed to 16 bits unsigned.
  return {quint16(ano),    quint16(mes),     quint16(dia),         quint16(hora),
          quint16(minuto), quint16(segundo), quint16(milissegundo)};
}

}  // namespace talvo
