#pragma once

#include "platform/soap/TypeInfo.h"

#include <QHash>
#include <QString>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

class QTextStream;

namespace talvo::services::transport::tabelas {
struct TTabelasDaFrota;
}

namespace talvo::services::other {

// One type registration of the fleet-logistics binding: a class (followed by the item names of its
// lists) or a list type.
struct TRegistroDaFrota {
  const soap::TClassInfo* Classe = nullptr;
  const soap::TTypeInfo* Lista = nullptr;
};

// The fleet-logistics binding's records, classes and list types, read from its data file. Descriptors
// never move, so the SOAP run time may keep pointers to them.
class TTiposDaFrota {
 public:
  TTiposDaFrota() = default;
  TTiposDaFrota(const TTiposDaFrota&) = delete;
  TTiposDaFrota& operator=(const TTiposDaFrota&) = delete;

  // Raises soap::ESOAPError naming the file and line of what does not fit the format.
  void Le(const QString& texto, const QString& arquivo);

  // The types the compiled tables hold, and types read from the data file written as their C++ source.
  static std::unique_ptr<TTiposDaFrota> DasTabelas(const transport::tabelas::TTabelasDaFrota& t);
  void EscreveTabelas(QTextStream& saida) const;

  const soap::TComplexType* Tipo(const QString& nome) const { return FTipoPorNome.value(nome); }
  const soap::TClassInfo* Classe(const QString& nome) const { return FClassePorNome.value(nome); }
  // The sequence of the binding's type registrations.
  const std::vector<TRegistroDaFrota>& Ordem() const { return FOrdem; }
  // Member and item name of each list member that registers one.
  std::vector<std::pair<QString, QString>> NomesDeItens(const soap::TComplexType& tipo) const {
    return FNomesDeItens.value(&tipo);
  }

 private:
  struct TPendente {
    soap::TComplexType* Tipo;
    int Indice;
    QString Texto, Lista, Origem;
  };

  void LeRegistro(const QStringList& c, const QString& origem);
  void LeMembro(const QStringList& c, const QString& origem);
  void LeLista(const QStringList& c, const QString& origem);
  void Resolve(const TPendente& p);
  void ResolveOrdem(const QStringList& c, const QString& origem);
  const soap::TComplexType& Referido(const QString& nome, const QString& origem) const;

  std::deque<soap::TComplexType> FTipos;
  std::deque<soap::TClassInfo> FClasses;
  std::deque<soap::TListType> FListas;  // one per XML list type
  std::deque<soap::TTypeInfo> FInfos;   // one per declared list type
  QHash<QString, soap::TComplexType*> FTipoPorNome;
  QHash<QString, const soap::TClassInfo*> FClassePorNome;
  QHash<QString, const soap::TTypeInfo*> FInfoPorNome;
  QHash<const soap::TComplexType*, std::vector<std::pair<QString, QString>>> FNomesDeItens;
  std::vector<TRegistroDaFrota> FOrdem;
  std::vector<TPendente> FPendentes;
};

// The service's target namespace: that of its port types, records and list types.
const QString& NamespaceDaFrota();

// The binding's types of a data file (the embedded one, or the sources' at build time).
std::unique_ptr<TTiposDaFrota> LeTiposDaFrota(const QString& arquivo);

// The binding's types of the embedded data file, made from its compiled tables on first use and kept
// while the library is loaded.
const TTiposDaFrota& TiposDaFrota();

}  // namespace talvo::services::other
