/*
 * Keeps every line of a remittance in one QString and records where each starts. Abrir makes room
 * to write in place, then Fechar records the start or Desfazer cuts the text back to it; one of
 * the two must follow each Abrir before the next.
 */
#include "slipengine/model/LinhasDaRemessa.h"

#include "platform/rtl/TextFile.h"

namespace talvo::slip {

QString LinhasDaRemessa::Strings(int i) const {
  const qsizetype inicio = inicios_.at(size_t(i));
  const qsizetype fim = size_t(i) + 1 < inicios_.size() ? inicios_[size_t(i) + 1] : texto_.size();
  return texto_.mid(inicio, fim - inicio - 2);
}

void LinhasDaRemessa::Clear() {
  texto_.resize(0);  // keeps the room for the next remittance
  inicios_.clear();
  aberta_ = -1;
}

char16_t* LinhasDaRemessa::Abrir(qsizetype largura) {
  aberta_ = texto_.size();
  texto_.resize(aberta_ + largura + 2);
  char16_t* linha = reinterpret_cast<char16_t*>(texto_.data()) + aberta_;
  linha[largura] = u'\r';
  linha[largura + 1] = u'\n';
  return linha;
}

void LinhasDaRemessa::Fechar() {
  inicios_.push_back(aberta_);
  aberta_ = -1;
}

void LinhasDaRemessa::Desfazer() {
  if (aberta_ >= 0) texto_.resize(aberta_);
  aberta_ = -1;
}

rtl::TStringList LinhasDaRemessa::Lista() const {
  rtl::TStringList lista;
  for (int i = 0; i < Count(); ++i) lista.Add(Strings(i));
  return lista;
}

void LinhasDaRemessa::SaveToFile(const QString& arquivo) const { rtl::SaveAnsiFile(arquivo, texto_); }

}  // namespace talvo::slip
