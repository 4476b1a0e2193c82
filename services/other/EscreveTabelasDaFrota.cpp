// Writes the fleet binding's types as the C++ source of their compiled tables.
#include "services/other/FrotaDados.h"

#include "services/transport/EscritorDeTabelas.h"

namespace talvo::services::other {

// Writes each descriptor group as a table. The indices map every descriptor's address to its row,
// so the pointers between types, lists, classes and infos come out as row numbers, which
// DasTabelas turns back into addresses.
void TTiposDaFrota::EscreveTabelas(QTextStream& saida) const {
  using transport::Indices;
  transport::TEscritor e(saida);
  const transport::TIndices indices{{}, Indices(FTipos), Indices(FListas), Indices(FClasses), Indices(FInfos)};
  e.Abre();
  e.Tipos(FTipos, indices);
  e.Listas(FListas, indices);
  e.Classes(FClasses, indices);
  e.Infos(FInfos, indices);
  e.NomesDeItens(FNomesDeItens, indices);

  QStringList linhas;
  // Each registration becomes a row holding its list-info row and its class row, in FOrdem's
  // order, which is the order the registrations run in.
  for (const TRegistroDaFrota& r : FOrdem)
    linhas << QStringLiteral("{%1, %2}")
                  .arg(transport::Indice(indices.Infos, r.Lista))
                  .arg(transport::Indice(indices.Classes, r.Classe));
  e.Tabela("TRegistro", "Ordem", linhas);
  e.Fecha("TTabelasDaFrota", "TabelasDaFrota");
}

}  // namespace talvo::services::other
