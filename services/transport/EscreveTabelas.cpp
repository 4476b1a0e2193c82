// Writes a resolved catalogue as the C++ source of its compiled tables.
#include "services/transport/Catalogo.h"

#include "services/transport/EscritorDeTabelas.h"

#include <algorithm>

namespace talvo::services::transport {

// Row indexes of all descriptors are fixed before any row is written, so every cross reference is
// a number. A parent row stores where its children begin in a flat table and how many there are.
void TCatalogo::EscreveTabelas(QTextStream& saida) const {
  TEscritor e(saida);
  const TIndices indices{Indices(FEnumeracoes), Indices(FTipos), Indices(FListas), Indices(FClasses),
                         Indices(FTypeInfos)};
  e.Abre();

  QStringList linhas, valores;
  for (const soap::TEnumType& t : FEnumeracoes) {
    // With two enumerations of 3 and 2 values, the second row holds offset 3 and count 2.
    linhas << QStringLiteral("{%1, %2, %3, %4}")
                  .arg(e.Texto(t.Name), e.Texto(t.Namespace))
                  .arg(valores.size())
                  .arg(t.Values.size());
    for (const QString& v : t.Values) valores << e.Texto(v);
  }
  e.Tabela("TEnumeracao", "Enumeracoes", linhas);
  e.Tabela("TTexto", "Valores", valores);
  e.Tipos(FTipos, indices);
  e.Listas(FListas, indices);
  e.Classes(FClasses, indices);
  e.Infos(FTypeInfos, indices);

  // Bindings by module, so that the tables do not follow the order of a hash.
  QStringList modulos = FBindings.keys();
  std::sort(modulos.begin(), modulos.end());
  QStringList referencias, classesDosBindings;
  linhas.clear();
  for (const QString& modulo : modulos) {
    const TTiposDoBinding& b = *FBindings.constFind(modulo);
    QString linha = QStringLiteral("{%1").arg(e.Texto(modulo));
    // Enumerations and then lists go into the one Referencias table. A first binding with 2
    // enumerations and 1 list writes ", 0, 2, 2, 1".
    for (const auto* lista : {&b.Enumeracoes, &b.Listas}) {
      linha += QStringLiteral(", %1, %2").arg(referencias.size()).arg(lista->size());
      for (const soap::TTypeInfo* i : *lista) referencias << QString::number(Indice(indices.Infos, i));
    }
    linhas << linha + QStringLiteral(", %1, %2}").arg(classesDosBindings.size()).arg(b.Classes.size());
    for (const TClasses& c : b.Classes)
      classesDosBindings
          << QStringLiteral("{%1, %2}").arg(Indice(indices.Classes, c.Mensagem)).arg(Indice(indices.Classes, c.Alias));
  }
  e.Tabela("TBinding", "Bindings", linhas);
  e.Tabela("int", "Referencias", referencias);
  e.Tabela("TClassesDoBinding", "ClassesDosBindings", classesDosBindings);

  e.NomesDeItens(FNomesDeItens, indices);

  QStringList operacoes, parametros, registros;
  linhas.clear();
  for (const TEndpoint& p : FEndpoints) {
    const QUuid& g = p.Interface.Guid;
    // A GUID initializer: data1 with a "u" suffix, then data2 and data3, then the eight bytes of
    // data4 in their own braces.
    QString guid = QStringLiteral("{%1u, %2, %3, {").arg(g.data1).arg(g.data2).arg(g.data3);
    for (int i = 0; i < 8; ++i) guid += QString::fromLatin1(i ? ", %1" : "%1").arg(g.data4[i]);
    // The closing "}}" ends data4 and then the GUID; the offsets and counts of operations and type
    // registrations follow.
    linhas << QStringLiteral("{%1, %2, %3}}, %4, %5, %6, %7}")
                  .arg(e.Texto(p.Modulo), e.Texto(p.Interface.Name), guid)
                  .arg(operacoes.size())
                  .arg(p.Operacoes.size())
                  .arg(registros.size())
                  .arg(p.OrdemDosTipos.size());
    for (const TOperacao& o : p.Operacoes) {
      operacoes << QStringLiteral("{%1, %2, %3, %4}")
                       .arg(e.Texto(o.Nome))
                       .arg(parametros.size())
                       .arg(o.Parametros.size())
                       .arg(Indice(indices.Tipos, o.Resultado));
      for (const TParametro& a : o.Parametros)
        parametros << QStringLiteral("{%1, %2, %3, %4, %5}")
                          .arg(e.Texto(a.Nome), a.Registrado ? QStringLiteral("true") : QStringLiteral("false"),
                               e.Texto(a.Atributos))
                          .arg(a.Flags)
                          .arg(Indice(indices.Listas, a.Lista));
    }
    for (const TRegistroDeTipo& r : p.OrdemDosTipos)
      registros << QStringLiteral("{%1, %2}").arg(Indice(indices.Infos, r.Info)).arg(Indice(indices.Classes, r.Classe));
  }
  e.Tabela("TEndpoint", "Endpoints", linhas);
  e.Tabela("TOperacao", "Operacoes", operacoes);
  e.Tabela("TParametro", "Parametros", parametros);
  e.Tabela("TRegistro", "Registros", registros);
  // Fecha lists the table sizes in the order Tabela was called, so the order of calls here fixes
  // the fields of the Tabelas object.
  e.Fecha("TTabelas", "Tabelas");
}

}  // namespace talvo::services::transport
