#pragma once

#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "services/Servicos.h"
#include "services/transport/Namespaces.h"

#include <QStringList>

#include <map>
#include <stdexcept>
#include <string>

// What the bindings registered at load, read back from the two registries for tests.
namespace registros {

inline const soap::TInterfaceEntry& Interface(const char* nome) {
  talvo::services::RegistraServicos();
  for (const soap::TInterfaceEntry& e : soap::InvocationRegistry().Interfaces())
    if (e.Interface.Name == QLatin1String(nome)) return e;
  throw std::runtime_error(std::string(nome) + " is not registered");
}

inline const soap::TMethodEntry& Operacao(const soap::TInterfaceEntry& e, const char* nome) {
  for (const soap::TMethodEntry& m : e.Methods)
    if (m.Name == QLatin1String(nome)) return m;
  throw std::runtime_error(std::string("no operation ") + nome);
}

inline QString Atributos(const soap::TAttributes& a) {
  QStringList partes;
  for (const auto& [chave, valor] : a) partes.append(chave + "=" + valor);
  return partes.join(", ");
}

// The attribute entry of a data-contract namespace, as Atributos writes it.
inline QString Em(const char* clr) {
  return "Namespace=" + talvo::services::transport::NamespaceDataContract(QString::fromLatin1(clr));
}

// "name | attributes | flags" of each parameter registration of an operation but its result element.
inline QStringList Parametros(const soap::TMethodEntry& m) {
  QStringList registrados;
  for (std::size_t i = 0; i + 1 < m.Params.size(); ++i) {
    const soap::TParamEntry& p = m.Params[i];
    registrados.append(p.Name + " | " + Atributos(p.Attributes) + " | " + QString::number(p.Flags));
  }
  return registrados;
}

// A binding module's type registrations by kind.
struct TContagem {
  int Enumeracoes = 0, Listas = 0, Classes = 0, Itens = 0;
  bool operator==(const TContagem&) const = default;
};

// What is registered so far, without loading.
inline TContagem TiposJaRegistrados(const char* modulo) {
  const soap::TRemotableTypeRegistry& r = soap::RemotableTypeRegistry();
  TContagem n;
  for (const auto& i : r.Infos())
    if (i.Type->Binding == QLatin1String(modulo)) ++(i.Type->Enum ? n.Enumeracoes : n.Listas);
  for (const auto& c : r.Classes()) n.Classes += c.Class->Binding == QLatin1String(modulo);
  for (const auto& p : r.ExternalProps()) n.Itens += p.Class->Binding == QLatin1String(modulo);
  return n;
}

inline TContagem TiposRegistrados(const char* modulo) {
  talvo::services::RegistraServicos();
  return TiposJaRegistrados(modulo);
}

inline std::size_t ParametrosRegistrados(const soap::TInterfaceEntry& e) {
  std::size_t n = 0;
  for (const soap::TMethodEntry& m : e.Methods) n += m.Params.size();
  return n;
}

}  // namespace registros

inline std::ostream& operator<<(std::ostream& os, const registros::TContagem& n) {
  return os << n.Enumeracoes << " enumerations, " << n.Listas << " lists, " << n.Classes << " classes, " << n.Itens
            << " item names";
}
