/*
 * Hands out a return's lines in order, from a list or a file, and lets a reader look ahead without
 * losing lines. Adiante copies lines into adiante_, and Proxima serves those before reading the
 * source again. The line Proxima gives from the deque stays at its front, marked by frenteDada_,
 * so its view holds until the next call drops it.
 */
#include "slipengine/model/LinhasDoRetorno.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace talvo::slip {

LinhasDoRetorno::LinhasDoRetorno(const rtl::TStringList& linhas) : lista_(&linhas) {}

LinhasDoRetorno LinhasDoRetorno::DoArquivo(const QString& arquivo) {
  LinhasDoRetorno linhas;
  linhas.arquivo_ = std::make_unique<rtl::TTextFileLines>(arquivo);
  linhas.bytes_ = QFileInfo(arquivo).size();
  return linhas;
}

int LinhasDoRetorno::Restantes(int largura) const {
  if (!arquivo_) return lista_ ? lista_->Count() - indice_ + int(adiante_.size()) : 0;
  // Reckons each line as largura bytes and a one-byte break, plus one: a 2,401-byte file of
  // 240-wide lines gives 10.
  return int(std::min<qint64>(bytes_ / (largura + 1) + 1, std::numeric_limits<int>::max()));
}

LinhasDoRetorno::LinhasDoRetorno(LinhasDoRetorno&&) noexcept = default;
LinhasDoRetorno::~LinhasDoRetorno() = default;

bool LinhasDoRetorno::DaFonte(QStringView& linha) {
  if (arquivo_) return arquivo_->Next(linha);
  if (!lista_ || indice_ >= lista_->Count()) return false;
  linha = lista_->Strings(indice_++);
  return true;
}

const QString* LinhasDoRetorno::Adiante(int n) {
  if (frenteDada_) {
    adiante_.pop_front();
    frenteDada_ = false;
  }
  // Reads from the source only until the deque holds n lines, keeping each as its own QString.
  for (QStringView linha; int(adiante_.size()) < n && DaFonte(linha);) adiante_.push_back(linha.toString());
  return n >= 1 && int(adiante_.size()) >= n ? &adiante_[size_t(n - 1)] : nullptr;
}

bool LinhasDoRetorno::Proxima(QStringView& linha) {
  if (frenteDada_) {
    adiante_.pop_front();
    frenteDada_ = false;
  }
  if (!adiante_.empty()) {
    linha = adiante_.front();
    frenteDada_ = true;
  } else if (!DaFonte(linha)) {
    return false;
  }
  ++numero_;
  return true;
}

}  // namespace talvo::slip
