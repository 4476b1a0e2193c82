#pragma once
// A collection of titles and the remittance or return file they go into or come from.

#include "platform/rtl/Component.h"
#include "platform/rtl/StringList.h"
#include "slipengine/model/Tipos.h"
#include "slipengine/model/Titulo.h"

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

namespace talvo::slip {

// Titles owned by the list: removing, replacing or clearing one frees it.
class TcbTituloList {
 public:
  int Count() const { return int(titulos_.size()); }
  // Appends a copy of the title and returns its index; the caller keeps the original.
  int Add(const TcbTitulo& ATitulo);
  // The list takes the title itself.
  void Insert(int Index, std::unique_ptr<TcbTitulo> ATitulo);
  // Appends the titles themselves, in their order; an empty list takes over their vector whole.
  void Acrescentar(std::vector<std::unique_ptr<TcbTitulo>>&& ATitulos);
  // An index outside the list raises rtl::Exception.
  TcbTitulo& GetItem(int Index) const;
  TcbTitulo& operator[](int Index) const { return GetItem(Index); }
  // Stores the title itself, freeing the one it replaces.
  void SetItem(int Index, std::unique_ptr<TcbTitulo> ATitulo);
  int IndexOf(const TcbTitulo* ATitulo) const;
  // Frees the title; its former index, or -1 when it is not in the list.
  int Remove(const TcbTitulo* ATitulo);
  void Clear() { titulos_.clear(); }

  // The first index from AStartAt on whose title is a T (AExact) or a T or derived from it; -1 otherwise.
  template <typename T>
  int FindInstanceOf(bool AExact, int AStartAt = 0) const {
    for (int i = std::max(AStartAt, 0); i < Count(); ++i) {
      const TcbTitulo& t = *titulos_[size_t(i)];
      if (AExact ? typeid(t) == typeid(T) : dynamic_cast<const T*>(&t) != nullptr) return i;
    }
    return -1;
  }

 private:
  void ConfereIndice(int Index) const;

  std::vector<std::unique_ptr<TcbTitulo>> titulos_;
};

class TcbCobranca : public rtl::TComponent {
 public:
  explicit TcbCobranca(rtl::TComponent* owner = nullptr) : rtl::TComponent(owner) {}

  QString NomeArquivo;
  int NumeroArquivo = 0;
  QDateTime DataArquivo;  // null: not set
  TLayoutArquivo LayoutArquivo = laCNAB400;
  TTipoMovimento TipoMovimento = tmRetorno;

  TcbTituloList& Titulos() { return titulos_; }
  const TcbTituloList& Titulos() const { return titulos_; }

  // Writes NomeArquivo through the rules of the first title's bank; nothing is written when the bank
  // refuses or returns False. A direction other than a remittance becomes tmRemessa.
  bool GerarRemessa();
  // Reads NomeArquivo into new titles through the rules of the bank the file names; the layout is
  // detected from the first line. False for a file of fewer than three lines.
  bool LerRetorno();
  // The text report of the collection, a new list on every call.
  rtl::TStringList GerarRelatorio() const;
  rtl::TStringList Relatorio() const { return GerarRelatorio(); }

 private:
  TcbTituloList titulos_;
};

}  // namespace talvo::slip
