// Rows of the enumerations file: XML name | data-contract namespace | "0 Name, 1 Name, ..." |
// bindings, each "Module" or "Module=DeclaredName".
#include "services/transport/Catalogo.h"

#include "services/OrdemDeCarga.h"
#include "services/transport/LinhasDeDados.h"
#include "services/transport/Namespaces.h"

namespace talvo::services::transport {

namespace {

// Each item must split at single spaces into exactly two parts: a number equal to the count of
// values so far, and a nonempty name. The numbers therefore start at 0 and leave no gaps; "0
// Ativo, 2 Inativo" fails on its second item, because 2 is not 1.
QStringList Valores(const QString& celula, const QString& origem) {
  QStringList valores;
  for (const QString& item : celula.split(u',')) {
    const QStringList partes = item.trimmed().split(u' ');
    bool ok = false;
    if (partes.size() != 2 || partes[0].toInt(&ok) != valores.size() || !ok || partes[1].isEmpty())
      ErroDeDados(origem, QStringLiteral("value %1 is not \"%2 Name\"").arg(item.trimmed()).arg(valores.size()));
    // A name may not repeat, even under another number.
    if (valores.contains(partes[1])) ErroDeDados(origem, QStringLiteral("value %1 repeats").arg(partes[1]));
    valores.append(partes[1]);
  }
  // Held in one byte.
  if (valores.size() > 256) ErroDeDados(origem, QStringLiteral("more than 256 values"));
  return valores;
}

}  // namespace

// Each row yields one enumeration and one type info per binding, and each type info points back to
// the enumeration.
void TCatalogo::LeEnumeracoes(const QString& texto, const QString& arquivo) {
  for (const TLinhaDeDados& linha : LinhasDeDados(texto, arquivo)) {
    const QStringList& c = linha.Celulas;
    if (c.size() != 4) ErroDeDados(linha.Origem, QStringLiteral("an enumeration row has four columns"));
    // The name must be unique across every enumeration row read so far, from any file.
    if (FEnumPorNome.contains(c[0])) ErroDeDados(linha.Origem, QStringLiteral("enumeration %1 repeats").arg(c[0]));
    // The address of the new element is kept in FEnumPorNome and in each type info, so the
    // container must not move its elements.
    soap::TEnumType& e = FEnumeracoes.emplace_back();
    e.Name = c[0];
    e.Namespace = NamespaceDataContract(c[1]);
    e.Values = Valores(c[2], linha.Origem);
    FEnumPorNome.insert(e.Name, &e);
    // "Carga=StatusCarga" binds module Carga under the declared name StatusCarga; a plain "Carga"
    // keeps the XML name.
    for (const QString& declaracao : c[3].split(u',')) {
      const QStringList partes = declaracao.trimmed().split(u'=');
      if (!ModuloConhecido(partes[0])) ErroDeDados(linha.Origem, QStringLiteral("unknown binding %1").arg(partes[0]));
      soap::TTypeInfo& info = FTypeInfos.emplace_back();
      info.Binding = partes[0];
      info.Name = partes.size() > 1 ? partes[1] : e.Name;
      info.Enum = &e;
      // The binding's entry is created on its first use.
      FBindings[info.Binding].Enumeracoes.push_back(&info);
    }
  }
}

}  // namespace talvo::services::transport
