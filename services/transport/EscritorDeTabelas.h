#pragma once
// The writer of compiled tables (TabelasDoCatalogo.h), shared by the catalogue's and the fleet binding's:
// every descriptor a row, every pointer the index of the row it points to, every text a place in one pool.

#include "platform/soap/TypeInfo.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace talvo::services::transport {

// Row indexes of the descriptors of a deque, by address.
template <class T>
std::map<const T*, int> Indices(const std::deque<T>& linhas) {
  std::map<const T*, int> indices;
  for (const T& l : linhas) indices.emplace(&l, int(indices.size()));
  return indices;
}

template <class T>
int Indice(const std::map<const T*, int>& indices, const T* p) {
  return p ? indices.at(p) : -1;
}

// The row indexes of every descriptor a row may point to.
struct TIndices {
  std::map<const soap::TEnumType*, int> Enums;
  std::map<const soap::TComplexType*, int> Tipos;
  std::map<const soap::TListType*, int> Listas;
  std::map<const soap::TClassInfo*, int> Classes;
  std::map<const soap::TTypeInfo*, int> Infos;
};

class TEscritor {
 public:
  explicit TEscritor(QTextStream& saida) : FSaida(saida) {}

  // The pool place of a text, each distinct text once.
  QString Texto(const QString& texto) {
    if (texto.isNull()) return QStringLiteral("{-1, 0}");
    auto it = FLugares.find(texto);
    if (it == FLugares.end()) {
      it = FLugares.emplace(texto, FTamanho).first;
      FPool.push_back(texto);
      FTamanho += int(texto.size()) + 1;
    }
    return QStringLiteral("{%1, %2}").arg(it->second).arg(texto.size());
  }

  // A table: its rows, one a line.
  void Tabela(const char* tipo, const char* nome, const QStringList& linhas) {
    FSaida << "const " << tipo << ' ' << nome << "[] = {\n";
    for (const QString& l : linhas) FSaida << "    " << l << ",\n";
    if (linhas.isEmpty()) FSaida << "    {},\n";
    FSaida << "};\n\n";
    FTamanhos.append(QStringLiteral("{%1, %2}").arg(QLatin1String(nome)).arg(linhas.size()));
  }

  // The tables Tipos and Membros.
  void Tipos(const std::deque<soap::TComplexType>& tipos, const TIndices& i) {
    QStringList linhas, membros;
    for (const soap::TComplexType& t : tipos) {
      linhas << QStringLiteral("{%1, %2, %3, %4}")
                    .arg(Texto(t.Name), Texto(t.Namespace))
                    .arg(membros.size())
                    .arg(t.Members.size());
      for (const soap::TMember& m : t.Members)
        membros << QStringLiteral("{%1, %2, %3, %4, %5, %6}")
                       .arg(Texto(m.Name))
                       .arg(int(m.Kind))
                       .arg(int(m.Flags))
                       .arg(Indice(i.Tipos, m.Type))
                       .arg(Indice(i.Enums, m.Enum))
                       .arg(Indice(i.Listas, m.List));
    }
    Tabela("TTipo", "Tipos", linhas);
    Tabela("TMembro", "Membros", membros);
  }

  void Listas(const std::deque<soap::TListType>& listas, const TIndices& i) {
    QStringList linhas;
    for (const soap::TListType& l : listas)
      linhas << QStringLiteral("{%1, %2, %3, %4, %5, %6}")
                    .arg(Texto(l.Name), Texto(l.Namespace))
                    .arg(int(l.ItemKind))
                    .arg(Indice(i.Tipos, l.ItemType))
                    .arg(Indice(i.Enums, l.ItemEnum))
                    .arg(Texto(l.ItemName));
    Tabela("TLista", "Listas", linhas);
  }

  void Classes(const std::deque<soap::TClassInfo>& classes, const TIndices& i) {
    QStringList linhas;
    for (const soap::TClassInfo& c : classes)
      linhas << QStringLiteral("{%1, %2, %3, %4}")
                    .arg(Texto(c.Binding), Texto(c.Name))
                    .arg(Indice(i.Tipos, c.Type))
                    .arg(Indice(i.Classes, c.AliasOf));
    Tabela("TClasse", "Classes", linhas);
  }

  void Infos(const std::deque<soap::TTypeInfo>& infos, const TIndices& i) {
    QStringList linhas;
    for (const soap::TTypeInfo& t : infos)
      linhas << QStringLiteral("{%1, %2, %3, %4}")
                    .arg(Texto(t.Binding), Texto(t.Name))
                    .arg(Indice(i.Enums, t.Enum))
                    .arg(Indice(i.Listas, t.List));
    Tabela("TInfo", "Infos", linhas);
  }

  // The tables NomesDosTipos and NomesDeItens, by type: each item name a pair of member and item.
  template <class TNomes>
  void NomesDeItens(const QHash<const soap::TComplexType*, TNomes>& nomesDeItens, const TIndices& i) {
    std::vector<std::pair<int, const TNomes*>> porTipo;
    for (auto it = nomesDeItens.cbegin(); it != nomesDeItens.cend(); ++it)
      porTipo.emplace_back(Indice(i.Tipos, it.key()), &it.value());
    std::sort(porTipo.begin(), porTipo.end());
    QStringList linhas, nomes;
    for (const auto& [tipo, lista] : porTipo) {
      linhas << QStringLiteral("{%1, %2, %3}").arg(tipo).arg(nomes.size()).arg(lista->size());
      for (const auto& [membro, item] : *lista) nomes << QStringLiteral("{%1, %2}").arg(Texto(membro), Texto(item));
    }
    Tabela("TNomesDoTipo", "NomesDosTipos", linhas);
    Tabela("TNomeDeItem", "NomesDeItens", nomes);
  }

  // Opens the source: the tables header and the namespace of the rows.
  void Abre() {
    FSaida << "// Written by talvo_tabelas_catalogo from the data files: edit those, not this.\n"
              "#include \"services/transport/TabelasDoCatalogo.h\"\n\n"
              "namespace talvo::services::transport::tabelas {\n\nnamespace {\n\n";
  }

  // Closes it with the text pool and the object of type tipo, named nome, that holds the tables.
  void Fecha(const char* tipo, const char* nome) {
    FSaida << "const char16_t Textos[] =\n";
    for (const QString& t : FPool) FSaida << "    u\"" << Literal(t) << "\\0\"\n";
    FSaida << "    u\"\";\n\n";
    FSaida << "}  // namespace\n\nconst " << tipo << ' ' << nome << "{\n    Textos,\n";
    for (const QString& t : FTamanhos) FSaida << "    " << t << ",\n";
    FSaida << "};\n\n}  // namespace talvo::services::transport::tabelas\n";
  }

 private:
  // A C++ string literal's body; characters outside printable ASCII as universal character names.
  static QString Literal(const QString& texto) {
    QString l;
    for (const QChar c : texto) {
      if (c == u'"' || c == u'\\')
        l += u'\\' + QString(c);
      else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
        l += c;
      else if (c.unicode() < 0xa0 || c.isSurrogate())
        l += QStringLiteral("\" u\"\\x%1\" u\"").arg(uint(c.unicode()), 2, 16, QChar(u'0'));
      else
        l += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QChar(u'0'));
    }
    return l;
  }

  QTextStream& FSaida;
  std::map<QString, int> FLugares;
  std::vector<QString> FPool;
  int FTamanho = 0;
  QStringList FTamanhos;
};

}  // namespace talvo::services::transport
