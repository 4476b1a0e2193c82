/*
 * Builds a complex type from plain member rows: each row's Latin-1 name, kind and flags become one
 * member in the given order, and the member index is built last.
 */
#include "services/other/Servico.h"

namespace talvo::services::other {

soap::TComplexType Registro(const QString& nome, const QString& ns, std::initializer_list<TMembroSimples> membros) {
  soap::TComplexType t;
  t.Name = nome;
  t.Namespace = ns;
  for (const TMembroSimples& m : membros) {
    soap::TMember& membro = t.Members.emplace_back();
    membro.Name = QString::fromLatin1(m.Nome);
    membro.Kind = m.Kind;
    membro.Flags = m.Flags;
  }
  t.IndexMembers();
  return t;
}

}  // namespace talvo::services::other
