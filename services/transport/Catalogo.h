#pragma once

#include "platform/soap/TypeInfo.h"
#include "services/transport/Endpoint.h"
#include "services/transport/LinhasDeDados.h"

#include <QHash>
#include <QString>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class QTextStream;

namespace talvo::services::transport {

namespace tabelas {
struct TTabelas;
}

// One type's classes in one binding: its message class and, where the binding has one, its element
// alias class.
struct TClasses {
  const soap::TClassInfo* Mensagem = nullptr;
  const soap::TClassInfo* Alias = nullptr;
};

// The item name a message class registers for one of its list members.
struct TNomeItem {
  QString Membro;
  QString Item;
};

struct TTiposDoBinding {
  std::vector<const soap::TTypeInfo*> Enumeracoes;
  std::vector<const soap::TTypeInfo*> Listas;  // by XML name, then namespace
  std::vector<TClasses> Classes;
};

// The message types of the outside services, read from their data files: one descriptor per XML
// type and per enumeration, one class entry per class a binding declares. Descriptors never move, so
// the SOAP run time may keep pointers to them.
class TCatalogo {
 public:
  TCatalogo() = default;
  TCatalogo(const TCatalogo&) = delete;
  TCatalogo& operator=(const TCatalogo&) = delete;

  // Each raises soap::ESOAPError naming the file and line of what does not fit the format.
  void LeEnumeracoes(const QString& texto, const QString& arquivo);
  void LeTipos(const QString& texto, const QString& arquivo);
  void LeEndpoint(const QString& texto, const QString& arquivo);
  // Resolves the member types once every file is read.
  void Resolve();

  // The catalogue the compiled tables hold, and a resolved catalogue written as their C++ source.
  static std::unique_ptr<TCatalogo> DasTabelas(const tabelas::TTabelas& t);
  void EscreveTabelas(QTextStream& saida) const;

  const std::deque<soap::TEnumType>& Enumeracoes() const { return FEnumeracoes; }
  const soap::TEnumType* Enumeracao(const QString& nome) const { return FEnumPorNome.value(nome); }
  const std::deque<soap::TComplexType>& Tipos() const { return FTipos; }
  const soap::TComplexType* Tipo(const QString& nome, const QString& clrNamespace) const;
  const std::deque<soap::TClassInfo>& Classes() const { return FClasses; }
  const soap::TClassInfo* Classe(const QString& modulo, const QString& nome) const;
  // What a module declares; empty for a module that declares no types.
  const TTiposDoBinding& Binding(const QString& modulo) const;
  const std::vector<TNomeItem>& NomesDeItens(const soap::TComplexType& tipo) const;
  // The service interface a module declares, or null.
  const TEndpoint* Endpoint(const QString& modulo) const;
  // A complex type named in a data file: "Name (CLR namespace)", or "Name" when only one type bears it.
  const soap::TComplexType& TipoReferido(const QString& texto, const QString& origem) const;

 private:
  struct TMembroPendente {
    soap::TComplexType* Tipo;
    int Indice;
    QString Texto;  // the type column
    QString Lista, ListaNamespace;
    QString Origem;  // file:line
  };

  soap::TClassInfo& NovaClasse(const QString& modulo, const QString& nome, const soap::TComplexType& tipo,
                               const QString& origem);
  struct TParametroPendente {
    TEndpoint* Endpoint;
    std::size_t Operacao, Parametro;
    QString Texto;  // the type as written
    QString Origem;
  };

  // The keyed lookups of types and classes, where the catalogue came from its tables without them.
  void IndexaChaves() const;
  void ResolveMembro(const TMembroPendente& p);
  void ResolveParametro(const TParametroPendente& p);
  void ResolveListasDosBindings();
  void ResolveOrdemDosTipos();
  const soap::TListType& Lista(const QString& nome, const QString& namespaceUri, soap::TKind kind,
                               const soap::TComplexType* item, const soap::TEnumType* enumItem, const QString& origem);

  std::deque<soap::TEnumType> FEnumeracoes;
  std::deque<soap::TComplexType> FTipos;
  std::deque<soap::TListType> FListas;
  std::deque<soap::TClassInfo> FClasses;
  std::deque<soap::TTypeInfo> FTypeInfos;
  QHash<QString, const soap::TEnumType*> FEnumPorNome;
  // Made on the first lookup in a catalogue from tables: the load needs none of them.
  mutable QHash<QString, soap::TComplexType*> FTipoPorChave;        // namespace URI + '\n' + name
  mutable QHash<QString, const soap::TClassInfo*> FClassePorChave;  // module + '\n' + class name
  bool FChavesPorIndexar = false;
  mutable std::once_flag FChavesIndexadas;
  QHash<QString, TTiposDoBinding> FBindings;
  QHash<const soap::TComplexType*, std::vector<TNomeItem>> FNomesDeItens;
  std::vector<TMembroPendente> FPendentes;
  std::deque<TEndpoint> FEndpoints;
  std::vector<TParametroPendente> FParametrosPendentes;
  std::vector<std::pair<TEndpoint*, TLinhaDeDados>> FOrdensPendentes;  // "types in order" rows
  QHash<QString, QString> FNomesDeListas;  // module + '\n' + namespace URI + '\n' + XML name -> declared name
};

// The catalogue of the data files in a folder (the embedded one, or the sources' at build time).
std::unique_ptr<TCatalogo> LeCatalogo(const QString& pasta);

// The catalogue of the embedded data files, made from their compiled tables on first use and kept while
// the library is loaded.
const TCatalogo& Catalogo();

}  // namespace talvo::services::transport
