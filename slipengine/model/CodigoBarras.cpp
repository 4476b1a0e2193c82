#include "slipengine/model/CodigoBarras.h"

#include "platform/rtl/Exceptions.h"
#include "slipengine/model/Formatar.h"
#include "slipengine/model/Modulos.h"

#include <QPainter>
#include <algorithm>

namespace talvo::slip {
namespace {

constexpr int kAltura = 50;
// The word "Erro" gets the room of a full 44-digit code: 4 start + 9 per digit + 5 stop pixels.
constexpr int kLarguraErro = 4 + 9 * 44 + 5;

// The line of a code that is not 44 characters long, field by field as far as it goes.
QString CampoDeTexto(const QString& digitos) {
  const QString campo = digitos + Modulo10(digitos);
  return campo.left(5) + u'.' + campo.mid(5);
}

QString LinhaDigitavelDeTexto(const QString& c) {
  return CampoDeTexto(c.mid(0, 4) + c.mid(19, 5)) + u' ' + CampoDeTexto(c.mid(24, 10)) + u' ' +
         CampoDeTexto(c.mid(34, 10)) + u' ' + c.mid(4, 1) + u' ' + c.mid(5, 14);
}

// Writes the `n` digits followed by their Modulo 10 digit, as 5 characters, a point and the rest; gives
// the next free place.
char16_t* Campo(char16_t* saida, const char16_t* digitos, int n) {
  for (int i = 0; i < 5; ++i) *saida++ = digitos[i];
  *saida++ = u'.';
  for (int i = 5; i < n; ++i) *saida++ = digitos[i];
  *saida++ = char16_t(u'0' + DigitoModulo10(QStringView(digitos, n)));
  return saida;
}

}  // namespace

QDate BaseFatorVencimento() { return QDate(1997, 10, 7); }

int FatorVencimento(const QDate& vencimento) {
  if (!vencimento.isValid())
    throw rtl::Exception(QStringLiteral("O fator de vencimento precisa de uma data de vencimento"));
  const qint64 dias = BaseFatorVencimento().daysTo(vencimento);
  if (dias < 0)
    throw rtl::Exception(
        QStringLiteral("A data de vencimento %1 é anterior a 07/10/1997, a base do fator de vencimento")
            .arg(vencimento.toString(QStringLiteral("dd/MM/yyyy"))));
  // From 10000 on the factor runs in cycles of 9000 starting at 1000.
  return int(dias <= 9999 ? dias : 1000 + (dias - 10000) % 9000);
}

QString CalcularFatorVencimento(const QDate& vencimento) {
  const int fator = FatorVencimento(vencimento);
  const char16_t digitos[4] = {char16_t(u'0' + fator / 1000), char16_t(u'0' + fator / 100 % 10),
                               char16_t(u'0' + fator / 10 % 10), char16_t(u'0' + fator % 10)};
  return QString(reinterpret_cast<const QChar*>(digitos), 4);
}

QString TcbCobCodBar::LinhaDigitavel() const {
  if (Codigo.size() != 44) return LinhaDigitavelDeTexto(Codigo);
  // Positions of the code: bank and currency 0-3, check digit 4, factor and amount 5-18, free field 19-43.
  const char16_t* c = reinterpret_cast<const char16_t*>(Codigo.constData());
  char16_t primeiro[9];
  std::copy(c, c + 4, primeiro);
  std::copy(c + 19, c + 24, primeiro + 4);
  char16_t linha[54];
  char16_t* p = Campo(linha, primeiro, 9);
  *p++ = u' ';
  p = Campo(p, c + 24, 10);
  *p++ = u' ';
  p = Campo(p, c + 34, 10);
  *p++ = u' ';
  *p++ = c[4];
  *p++ = u' ';
  p = std::copy(c + 5, c + 19, p);
  return QString(reinterpret_cast<const QChar*>(linha), p - linha);
}

QString GerarBarras(const QString& codigo) {
  static const char* const kPadroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                           "10100", "01100", "00011", "10010", "01010"};
  QString digitos = codigo;
  for (const QChar c : digitos)
    if (c < u'0' || c > u'9') return QStringLiteral("Erro");
  if (digitos.size() % 2) digitos.prepend(u'0');

  QString barras = QStringLiteral("0000");
  barras.reserve(4 + digitos.size() * 5 + 3);
  for (qsizetype i = 0; i + 1 < digitos.size(); i += 2) {
    const char* barra = kPadroes[digitos[i].unicode() - u'0'];
    const char* espaco = kPadroes[digitos[i + 1].unicode() - u'0'];
    for (int k = 0; k < 5; ++k) {
      barras += QChar(barra[k]);
      barras += QChar(espaco[k]);
    }
  }
  return barras + QStringLiteral("100");
}

QImage TcbCobCodBar::Imagem() const {
  const QString barras = GerarBarras(Codigo);
  int largura = 0;
  for (const QChar e : barras) largura += e == u'1' ? 3 : 1;

  const bool erro = barras == u"Erro";
  QImage imagem(erro ? kLarguraErro : largura, kAltura, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  if (erro) {
    QPainter pintor(&imagem);
    pintor.setPen(Qt::black);
    pintor.drawText(QRect(0, 0, kLarguraErro, kAltura), Qt::AlignLeft | Qt::AlignTop, barras);
    return imagem;
  }
  int x = 0;
  for (qsizetype i = 0; i < barras.size(); ++i) {
    const int w = barras[i] == u'1' ? 3 : 1;
    if (i % 2 == 0)  // bars at the odd positions counting from 1; spaces stay white
      for (int y = 0; y < kAltura; ++y)
        for (int k = 0; k < w; ++k) imagem.setPixel(x + k, y, qRgb(0, 0, 0));
    x += w;
  }
  return imagem;
}

}  // namespace talvo::slip
