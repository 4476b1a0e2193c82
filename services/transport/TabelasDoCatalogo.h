#pragma once
// The catalogue of the outside services (and the fleet binding's types) as compiled tables: plain structs and arrays
// written at build time from the data files (by talvo_tabelas_catalogo), so that the library's load reads no text. A
// reference to another row is its index in its table, -1 for none; a row's run of rows in a child table is its first
// index and count.

#include <QString>

#include <deque>

namespace talvo::services::transport::tabelas {

// A text of the pool: first character and length; Inicio -1 for a null text.
struct TTexto {
  int Inicio;
  int Tamanho;
};

struct TEnumeracao {
  TTexto Nome, Namespace;
  int Valores, NValores;  // in TTabelas::Valores
};

struct TMembro {
  TTexto Nome;
  quint8 Kind, Flags;
  int Tipo, Enumeracao, Lista;
};

struct TTipo {
  TTexto Nome, Namespace;
  int Membros, NMembros;
};

struct TLista {
  TTexto Nome, Namespace;
  quint8 ItemKind;
  int ItemTipo, ItemEnumeracao;
  TTexto ItemNome;
};

struct TClasse {
  TTexto Binding, Nome;
  int Tipo, AliasDe;
};

struct TInfo {
  TTexto Binding, Nome;
  int Enumeracao, Lista;
};

// What one binding declares: runs of TTabelas::Referencias (infos) and of TTabelas::ClassesDosBindings.
struct TBinding {
  TTexto Modulo;
  int Enumeracoes, NEnumeracoes, Listas, NListas, Classes, NClasses;
};

struct TClassesDoBinding {
  int Mensagem, Alias;
};

// The item names a type's message class registers, a run of TTabelas::NomesDeItens.
struct TNomesDoTipo {
  int Tipo, Nomes, NNomes;
};

struct TNomeDeItem {
  TTexto Membro, Item;
};

struct TParametro {
  TTexto Nome;
  bool Registrado;
  TTexto Atributos;
  int Flags;
  int Lista;
};

struct TOperacao {
  TTexto Nome;
  int Parametros, NParametros;
  int Resultado;  // a type
};

struct TRegistro {
  int Info, Classe;
};

struct TGuid {
  uint Data1;
  ushort Data2, Data3;
  uchar Data4[8];
};

struct TEndpoint {
  TTexto Modulo, Interface;
  TGuid Guid;
  int Operacoes, NOperacoes, Ordem, NOrdem;
};

template <class T>
struct TTabela {
  const T* Linhas;
  int Tamanho;
  const T& operator[](int i) const { return Linhas[i]; }
};

struct TTabelas {
  const char16_t* Textos;
  TTabela<TEnumeracao> Enumeracoes;
  TTabela<TTexto> Valores;
  TTabela<TTipo> Tipos;
  TTabela<TMembro> Membros;
  TTabela<TLista> Listas;
  TTabela<TClasse> Classes;
  TTabela<TInfo> Infos;
  TTabela<TBinding> Bindings;
  TTabela<int> Referencias;
  TTabela<TClassesDoBinding> ClassesDosBindings;
  TTabela<TNomesDoTipo> NomesDosTipos;
  TTabela<TNomeDeItem> NomesDeItens;
  TTabela<TEndpoint> Endpoints;
  TTabela<TOperacao> Operacoes;
  TTabela<TParametro> Parametros;
  TTabela<TRegistro> Registros;
};

// The fleet-logistics binding's records, classes and list types, and the sequence of its registrations.
struct TTabelasDaFrota {
  const char16_t* Textos;
  TTabela<TTipo> Tipos;
  TTabela<TMembro> Membros;
  TTabela<TLista> Listas;
  TTabela<TClasse> Classes;
  TTabela<TInfo> Infos;
  TTabela<TNomesDoTipo> NomesDosTipos;
  TTabela<TNomeDeItem> NomesDeItens;
  TTabela<TRegistro> Ordem;
};

// A text of the pool, pointing into it: nothing is copied.
inline QString Texto(const char16_t* pool, TTexto t) {
  return t.Inicio < 0 ? QString() : QString::fromRawData(reinterpret_cast<const QChar*>(pool + t.Inicio), t.Tamanho);
}

// The descriptor a row index stands for, or null.
template <class T>
const T* Linha(const std::deque<T>& linhas, int indice) {
  return indice < 0 ? nullptr : &linhas[std::size_t(indice)];
}

// The tables of the embedded data files.
extern const TTabelas Tabelas;
extern const TTabelasDaFrota TabelasDaFrota;

}  // namespace talvo::services::transport::tabelas
