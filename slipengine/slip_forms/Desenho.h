#pragma once
// A slip form as data: its bands and, in each, the rows of what it holds at their positions (form units,
// 1/96 inch, relative to the band). A form is built from its design; its variants are the design of
// TBoleto with rows changed, moved or taken out.

#include "platform/report/Elements.h"

#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

namespace talvo::slip::forms {

enum class TTipoCelula { Rotulo, Memo, Regua, Pontilhado, Logo, Barras };

struct TCelula {
  TTipoCelula tipo;
  QString nome;  // empty for the rules
  QRectF ret;
  QString texto;
  report::TFontInfo fonte;
  report::TAlignment alinhamento = report::TAlignment::Left;
  report::TFrame moldura;
  QString banco;  // a logo's bank code
};

struct TBandaDesenho {
  QString nome;
  double altura;
  std::vector<TCelula> celulas;

  TCelula& Celula(const QString& nome);  // exception when the band has none of that name
  void Remover(const QString& nome);
  void RemoverSe(const std::function<bool(const TCelula&)>& criterio);
  // Every row at or below `topo` moved down by `dy` (up when negative).
  void Descer(double topo, double dy);
};

struct TDesenhoBoleto {
  std::vector<TBandaDesenho> bandas;  // in printing order
  TBandaDesenho& Banda(const QString& nome);
};

// Row makers, in the form's own terms. Points and alignment as the design gives them.
report::TFontInfo Arial(double pontos, bool negrito = false);
TCelula Rotulo(const QString& nome, QRectF ret, const QString& texto, report::TFontInfo fonte,
               report::TAlignment alinhamento = report::TAlignment::Left);
// A box caption: Arial 6 point, 11 units high, left aligned.
TCelula Legenda(const QString& nome, double x, double y, double largura, const QString& texto);
TCelula Memo(const QString& nome, QRectF ret, report::TFontInfo fonte, report::TAlignment alinhamento);
TCelula Horizontal(double x, double y, double largura);
TCelula Vertical(double x, double topo, double fim);
TCelula Pontilhado(double x, double y, double largura);
TCelula Logo(const QString& nome, const QString& banco, QRectF ret);
TCelula Barras(const QString& nome, QRectF ret);

constexpr report::TAlignment kEsquerda = report::TAlignment::Left;
constexpr report::TAlignment kCentro = report::TAlignment::Center;
constexpr report::TAlignment kDireita = report::TAlignment::Right;
constexpr report::TAlignment kJustificado = report::TAlignment::Justify;

}  // namespace talvo::slip::forms
