#pragma once
// A value held once and shared by its copies until one of them is changed: the titles read from a file
// carry the same payee, account and address, and each copy costs a pointer instead of hundreds of bytes.

#include <QSharedData>
#include <QSharedDataPointer>

namespace talvo::slip {

template <typename T>
class Partilhado {
 public:
  // Every default value shares one object.
  Partilhado() : d_(Padrao()) {}

  // Reading never copies; reaching a member through a non-const holder makes the value its own first.
  const T& operator*() const { return d_->valor; }
  const T* operator->() const { return &d_->valor; }
  T& operator*() { return d_->valor; }
  T* operator->() { return &d_->valor; }

  // Whether the two share one value (not whether their values are equal).
  bool Partilha(const Partilhado& outro) const { return d_ == outro.d_; }

 private:
  struct Caixa : QSharedData {
    T valor;
  };

  static Caixa* Padrao() {
    static Caixa* const padrao = [] {
      auto* c = new Caixa;
      c->ref.ref();  // never freed: a value may outlive every other static
      return c;
    }();
    return padrao;
  }

  QSharedDataPointer<Caixa> d_;
};

}  // namespace talvo::slip
