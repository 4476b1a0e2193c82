/*
 * Puts an amount of money into Brazilian Portuguese words. GetExtensoFmt formats the amount to the
 * cent, cuts it into four three-digit groups (billions, millions, thousands, units) plus a cents
 * group, and words each group with GetExtensoGrupo from the four word tables. It then joins the
 * groups with ", ", " e " or " de" and adds the unit word and the cents. TExtenso keeps the four
 * currency words and a cached Text, recomputed by SetValue and SetCurrency.
 */
#include "core/Extenso.h"

#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"

#include <array>

namespace talvo {

namespace {

using Palavras = std::array<const char16_t*, 10>;

const Palavras Unidades = {u"", u"um", u"dois", u"três", u"quatro", u"cinco", u"seis", u"sete", u"oito", u"nove"};
const Palavras Dezenas = {u"",          u"dez",      u"vinte",   u"trinta",  u"quarenta",
                          u"cinquenta", u"sessenta", u"setenta", u"oitenta", u"noventa"};
const Palavras DezenasEspeciais = {u"",       u"onze",      u"doze",      u"treze",   u"quatorze",
                                   u"quinze", u"dezesseis", u"dezessete", u"dezoito", u"dezenove"};
const Palavras Centenas = {u"",           u"cento",      u"duzentos",   u"trezentos",  u"quatrocentos",
                           u"quinhentos", u"seiscentos", u"setecentos", u"oitocentos", u"novecentos"};

int Digito(const QString& grupo, int i) { return grupo[i].unicode() - u'0'; }

// Appends word to r, joined by " e " when both are non-empty.
void JuntaComE(QString& r, const QString& word) {
  if (!r.isEmpty() && !word.isEmpty()) r += u" e ";
  r += word;
}

// ", " between groups when the next group is a "broken" hundred (101..999 not a multiple of 100).
QString Juncao(int n) { return n >= 100 && n % 100 != 0 ? QStringLiteral(", ") : QStringLiteral(" e "); }

}  // namespace

TExtenso::TExtenso(rtl::TComponent* AOwner)
    : rtl::TComponent(AOwner), FCurrency{QStringLiteral("real"), QStringLiteral("reais"), QStringLiteral("centavo"),
                                         QStringLiteral("centavos")} {}

void TExtenso::SetCurrency(const QStringList& value) {
  // A shorter list replaces only its own positions; the remaining currency words keep their
  // values.
  for (int i = 0; i < qMin(4, int(value.size())); ++i) FCurrency[i] = value[i];
  FText = GetExtenso(FValue);
}

void TExtenso::SetValue(double value) {
  // Exact comparison: an equal amount keeps the cached Text, even after the currency words change.
  if (value == FValue) return;
  FValue = value;
  FText = GetExtenso(value);
}

QString TExtenso::GetExtenso(double AValue) const {
  return GetExtensoFmt(AValue, FCurrency[0], FCurrency[1], FCurrency[2], FCurrency[3]);
}

QString TExtenso::GetExtensoGrupo(const QString& Grupo, const QString& Singular, const QString& Plural) {
  const int valor = Grupo.toInt();
  if (valor == 0) return {};
  // "cem" only for exactly 100; 101 gives "cento" then "um", joined as "cento e um".
  QString r = valor == 100 ? QStringLiteral("cem") : QString::fromUtf16(Centenas[Digito(Grupo, 0)]);
  const int dezena = Digito(Grupo, 1), unidade = Digito(Grupo, 2);
  // 11..19 take one word of their own: "115" gives Centenas[1] "cento" and DezenasEspeciais[5]
  // "quinze", so "cento e quinze"; "110" falls to the else branch, giving "cento e dez".
  if (dezena == 1 && unidade != 0) {
    JuntaComE(r, QString::fromUtf16(DezenasEspeciais[unidade]));
  } else {
    JuntaComE(r, QString::fromUtf16(Dezenas[dezena]));
    JuntaComE(r, QString::fromUtf16(Unidades[unidade]));
  }
  // Only a group of 1 takes the singular: "001" of cents gives "um centavo", "002" gives "dois
  // centavos".
  return r + (valor < 2 ? Singular : Plural);
}

QString TExtenso::GetExtensoFmt(double AValue, const QString& AUnit, const QString& AUnits, const QString& AFrac,
                                const QString& AFracs) {
  // The negated test also rejects NaN.
  if (!(AValue > 0) || AValue >= 1e12) return {};
  // Rounded to the cent the way the amount itself is printed: 12 integer digits, separator, 2 cents.
  const QString numero = (QStringLiteral("000000000000") + rtl::FormatFloat(QStringLiteral("0.00"), AValue)).right(15);
  // For 1234,50 the text is "000000001234,50": B "000", M "000", T "001", U "234", cents "50".
  const QString B = numero.mid(0, 3), M = numero.mid(3, 3), T = numero.mid(6, 3), U = numero.mid(9, 3);
  // A leading '0' makes the two cents digits a three-digit group, so "50" is read as "050", giving
  // "cinquenta".
  const QString C = u'0' + numero.mid(13, 2);
  const int nM = M.toInt(), nT = T.toInt(), nU = U.toInt();

  const QString wB = GetExtensoGrupo(B, QStringLiteral(" bilhão"), QStringLiteral(" bilhões"));
  const QString wM = GetExtensoGrupo(M, QStringLiteral(" milhão"), QStringLiteral(" milhões"));
  const QString wT = GetExtensoGrupo(T, QStringLiteral(" mil"), QStringLiteral(" mil"));
  const QString wU = GetExtensoGrupo(U, QString(), QString());
  const QString wC = GetExtensoGrupo(C, u' ' + AFrac, u' ' + AFracs);

  QString r = wB;
  if (!r.isEmpty() && !wM.isEmpty()) {
    // A broken hundred of millions is always followed by ", "; otherwise " e " only when no
    // thousands or units follow.
    if (nM >= 100 && nM % 100 != 0)
      r += u", ";
    else
      r += wT.isEmpty() && wU.isEmpty() ? u" e " : u", ";
  }
  r += wM;
  if (!r.isEmpty()) {
    // With nothing below the millions the unit takes " de": "um milhão de reais".
    if (wT.isEmpty() && wU.isEmpty())
      r += u" de";
    else if (nT * nU != 0)
      r += u", ";
    else if (!wT.isEmpty())
      r += Juncao(nT);
  }
  r += wT;
  if (!r.isEmpty() && !wU.isEmpty()) r += Juncao(nU);
  r += wU;
  // The unit word agrees with the amount as worded, i.e. after rounding to the cent.
  const qint64 inteiro = numero.left(12).toLongLong();
  // A whole part of 0 adds no unit word, so 0,50 becomes just "cinquenta centavos".
  if (inteiro >= 2)
    r += u' ' + AUnits;
  else if (inteiro == 1)
    r += u' ' + AUnit;
  // Cents are joined by " e ": "um real e cinquenta centavos".
  JuntaComE(r, wC);
  return r;
}

}  // namespace talvo
