/*
 * Carries out the name lookups and in-place edits of a form design, and the makers that build its
 * rows. Lookups scan the vector in order and return the first row or band whose name matches. When
 * none matches they throw rtl::Exception naming the band and the component. Each maker fills every
 * TCelula member in declaration order and leaves the members its kind does not use empty.
 */
#include "slipengine/slip_forms/Desenho.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace talvo::slip::forms {

// Returns a reference into celulas, so a later push_back or erase on the band can leave it
// dangling; with duplicate names only the first is returned.
TCelula& TBandaDesenho::Celula(const QString& nomeCelula) {
  for (TCelula& c : celulas)
    if (c.nome == nomeCelula) return c;
  throw rtl::Exception(QStringLiteral("A banda %1 do boleto não tem o componente %2").arg(nome, nomeCelula));
}

void TBandaDesenho::Remover(const QString& nomeCelula) {
  // Looked up only for its exception, so removing an absent name fails instead of doing nothing;
  // all rows of that name then go.
  Celula(nomeCelula);
  RemoverSe([&](const TCelula& c) { return c.nome == nomeCelula; });
}

void TBandaDesenho::RemoverSe(const std::function<bool(const TCelula&)>& criterio) {
  celulas.erase(std::remove_if(celulas.begin(), celulas.end(), criterio), celulas.end());
}

void TBandaDesenho::Descer(double topo, double dy) {
  for (TCelula& c : celulas)
    if (c.ret.top() >= topo) c.ret.translate(0, dy);
}

TBandaDesenho& TDesenhoBoleto::Banda(const QString& nome) {
  for (TBandaDesenho& b : bandas)
    if (b.nome == nome) return b;
  throw rtl::Exception(QStringLiteral("O boleto não tem a banda %1").arg(nome));
}

report::TFontInfo Arial(double pontos, bool negrito) { return {QStringLiteral("Arial"), pontos, negrito, false}; }

TCelula Rotulo(const QString& nome, QRectF ret, const QString& texto, report::TFontInfo fonte,
               report::TAlignment alinhamento) {
  return {TTipoCelula::Rotulo, nome, ret, texto, fonte, alinhamento, {}, {}};
}

TCelula Legenda(const QString& nome, double x, double y, double largura, const QString& texto) {
  return Rotulo(nome, QRectF(x, y, largura, 11), texto, Arial(6));
}

TCelula Memo(const QString& nome, QRectF ret, report::TFontInfo fonte, report::TAlignment alinhamento) {
  return {TTipoCelula::Memo, nome, ret, {}, fonte, alinhamento, {}, {}};
}

TCelula Horizontal(double x, double y, double largura) {
  return {TTipoCelula::Regua, {}, QRectF(x, y, largura, 1), {}, {}, kEsquerda, {}, {}};
}

// Takes an end, not a height: Vertical(0, 36, 310) is 274 units high; like the horizontals it is
// one unit thick.
TCelula Vertical(double x, double topo, double fim) {
  return {TTipoCelula::Regua, {}, QRectF(x, topo, 1, fim - topo), {}, {}, kEsquerda, {}, {}};
}

TCelula Pontilhado(double x, double y, double largura) {
  return {TTipoCelula::Pontilhado, {}, QRectF(x, y, largura, 1), {}, {}, kEsquerda, {}, {}};
}

TCelula Logo(const QString& nome, const QString& banco, QRectF ret) {
  return {TTipoCelula::Logo, nome, ret, {}, {}, kEsquerda, {}, banco};
}

TCelula Barras(const QString& nome, QRectF ret) { return {TTipoCelula::Barras, nome, ret, {}, {}, kEsquerda, {}, {}}; }

}  // namespace talvo::slip::forms
