#pragma once
// Fixed-width records of the remittance and return files as tables of fields. A field has its 1-based
// start and end, its kind, fill and decimals, the picture the bank's manual gives it, and what it is
// bound to; the same table writes a line from a title and reads a line into one.

#include "slipengine/cnab/BlocoDeTextos.h"
#include "slipengine/model/LinhasDaRemessa.h"
#include "slipengine/model/Titulo.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace talvo::slip {

class TcbCobranca;

namespace cnab {

// What the fields of a record read from and write into. A field written from the title reads it as
// `titulo`, which is const: reaching the shared payee through it never makes a copy of it.
struct Contexto {
  Contexto(TcbCobranca& cobranca_, TcbTitulo& titulo_, int indice_ = 0, int registros_ = 0)
      : cobranca(cobranca_), titulo(titulo_), destino(titulo_), indice(indice_), registros(registros_) {}

  TcbCobranca& cobranca;
  const TcbTitulo& titulo;
  TcbTitulo& destino;  // the same title, for the fields read into it
  int indice = 0;      // the title's index, from 0
  int registros = 0;   // records of the file before this one
};

enum class Tipo {
  Numero,  // right-aligned, "0" fill unless the field says otherwise
  Texto,   // left-aligned, blank fill unless the field says otherwise
  Fixo,    // a literal of the field's width; not read
  Valor,   // an amount in cents, zero-filled
  Data,    // a date with the field's picture ("ddmmyy", "ddmmyyyy"); zeros when not set
  Hora,    // a time "hhmmss"
};

// What a field is bound to; a missing half means the field is not written (blanks or zeros) or not read.
struct Ligacao {
  QString (*texto)(const Contexto&) = nullptr;
  const QString& (*membro)(const Contexto&) = nullptr;  // a text the context holds: written without a copy
  qint64 (*inteiro)(const Contexto&) = nullptr;         // a count: written as its digits
  void (*poeTexto)(Contexto&, const QString&) = nullptr;
  rtl::Currency (*valor)(const Contexto&) = nullptr;
  void (*poeValor)(Contexto&, rtl::Currency) = nullptr;
  QDate (*data)(const Contexto&) = nullptr;
  void (*poeData)(Contexto&, QDate) = nullptr;
  QTime (*hora)(const Contexto&) = nullptr;
};

struct Campo {
  int inicio = 0, fim = 0;
  Tipo tipo = Tipo::Texto;
  const char* picture = "";  // as the manual writes it: 9(04), X(30), 9(11)V99, DDMMAA
  bool esquerda = true;
  char16_t preenchimento = u' ';
  int decimais = 0;            // Valor: as many as the picture's V gives; the files carry cents
  const char* fixo = nullptr;  // Fixo: the literal; Data and Hora: the picture of the value
  Ligacao ligacao;
  bool aparar = false;  // a text read is trimmed

  int Largura() const { return fim - inicio + 1; }
  // Read trimmed.
  Campo Aparado() const {
    Campo c = *this;
    c.aparar = true;
    return c;
  }
  // Another alignment and fill than the kind's.
  Campo Alinhado(bool aEsquerda, char16_t fill) const {
    Campo c = *this;
    c.esquerda = aEsquerda;
    c.preenchimento = fill;
    return c;
  }
};

using Campos = std::vector<Campo>;

// The rows of a table put together from blocks that several layouts share.
Campos Juntar(std::initializer_list<Campos> blocos);

struct Registro {
  const char* nome;
  int largura;
  Campos campos;

  // The line: each field's characters in turn, `largura` of them when the fields tile the record. A
  // value that does not fit its field is refused.
  QString Escrever(const Contexto& c) const;
  // Every bound field of the line into the context. Non-digits in a numeric field read as a number
  // raise rtl::EConvertError; with the line's number (from 1), its message names the line and the field.
  void Ler(QStringView linha, Contexto& c, int numero = 0) const;
  // Empty when the fields tile the record from 1 to `largura` in order, each picture giving its width;
  // otherwise what is wrong.
  QString Falhas() const;
};

namespace detalhe {

// A field a reader reads, and what it read on the line before.
struct Lido {
  const Campo* campo;
  QString texto;  // a text: as it was handed on
  // An amount or a date: its characters, when they fit, and their value.
  char16_t caracteres[20];
  qsizetype tamanho = -1;  // of `caracteres`; -1: none kept
  rtl::Currency valor;
  QDate data;
};

}  // namespace detalhe

// Reads the lines of one record, line after line, as Registro::Ler does, passing over the fields that
// read nothing. A text equal to what its field read on the line before is handed on shared, not copied
// again: the details of a file repeat the payee, its account and the wallet on every line. The other
// texts are copied into shared blocks. An amount or a date of the same characters as on the line before
// is the value it was then: most amounts of a return are zero.
class Leitor {
 public:
  explicit Leitor(const Registro& registro);
  void Ler(QStringView linha, Contexto& c, int numero = 0);
  // The same into a title that starts as a copy of the one the line before was read into, by this
  // call: a field whose characters are those of the line before left its value there already and is
  // passed over. After a line refused, the next one is read whole. A reader takes its lines by Ler or
  // by this, not both.
  void LerSobreOAnterior(QStringView linha, Contexto& c, int numero = 0);

 private:
  void LerCampo(detalhe::Lido& lido, QStringView linha, Contexto& c, int numero);

  const Registro& registro_;
  std::vector<detalhe::Lido> lidos_;
  BlocoDeTextos textos_;
  QString anterior_;  // the line before, read whole by LerSobreOAnterior
  bool temAnterior_ = false;
};

// Writes the lines of one record, line after line, as Registro::Escrever does, into a model line that
// each line is then copied from. The fields that write the same characters on every line (literals, and
// those bound to nothing) are laid into it once; any other field is written again only when its value is
// not the one it was written from last. The record outlives the writer.
class Escritor {
 public:
  explicit Escritor(const Registro& registro);
  // The record's line for the context.
  const QString& Linha(const Contexto& c);
  // Appends the record's line, written with `registros` set to the lines before it; a line refused
  // leaves the lines as they were.
  void Acrescentar(LinhasDaRemessa& linhas, Contexto& c);

 private:
  struct Variavel {
    const Campo* campo;
    qsizetype posicao;  // in the line
    // What its characters in the model were written from, once they were.
    bool escrito = false;
    QString texto;
    qint64 numero = 0;  // a count, cents, a day, a time of day
  };
  void Atualizar(Variavel& v, const Contexto& c);

  const char* nome_;  // the record's, for a refusal
  QString modelo_;
  std::vector<Variavel> variaveis_;
};

// A new title of a return: a copy of the model sharing the payee of the title read before it, which the
// next records mostly repeat and so leave shared (see Por).
std::unique_ptr<TcbTitulo> NovoTitulo(const TcbTitulo& modelo, const TcbTitulo* anterior);
// A new title that starts as the one read before it (see Leitor::LerSobreOAnterior).
std::unique_ptr<TcbTitulo> CopiaDoTitulo(const TcbTitulo& anterior);

// --- Field builders: a row of a table reads like the manual's row. --------------------------------------

inline Campo N(int inicio, int fim, const char* picture, Ligacao l = {}) {
  return {inicio, fim, Tipo::Numero, picture, false, u'0', 0, nullptr, l};
}
inline Campo A(int inicio, int fim, const char* picture, Ligacao l = {}) {
  return {inicio, fim, Tipo::Texto, picture, true, u' ', 0, nullptr, l};
}
inline Campo Brancos(int inicio, int fim, const char* picture) { return A(inicio, fim, picture); }
inline Campo Zeros(int inicio, int fim, const char* picture) { return N(inicio, fim, picture); }
inline Campo Fixo(int inicio, int fim, const char* picture, const char* literal) {
  return {inicio, fim, Tipo::Fixo, picture, true, u' ', 0, literal, {}};
}
// An amount with two decimals, written in cents.
inline Campo V(int inicio, int fim, const char* picture, Ligacao l) {
  return {inicio, fim, Tipo::Valor, picture, false, u'0', 2, nullptr, l};
}
// `formato`: "ddmmyy" or "ddmmyyyy".
inline Campo D(int inicio, int fim, const char* picture, const char* formato, Ligacao l) {
  return {inicio, fim, Tipo::Data, picture, false, u'0', 0, formato, l};
}
inline Campo H(int inicio, int fim, const char* picture, Ligacao l) {
  return {inicio, fim, Tipo::Hora, picture, false, u'0', 0, "hhmmss", l};
}

// --- Bindings. ----------------------------------------------------------------------------------------

inline Ligacao Texto(QString (*obter)(const Contexto&), void (*guardar)(Contexto&, const QString&) = nullptr) {
  Ligacao l;
  l.texto = obter;
  l.poeTexto = guardar;
  return l;
}
inline Ligacao Dinheiro(rtl::Currency (*obter)(const Contexto&), void (*guardar)(Contexto&, rtl::Currency) = nullptr) {
  Ligacao l;
  l.valor = obter;
  l.poeValor = guardar;
  return l;
}
inline Ligacao Dia(QDate (*obter)(const Contexto&), void (*guardar)(Contexto&, QDate) = nullptr) {
  Ligacao l;
  l.data = obter;
  l.poeData = guardar;
  return l;
}
// A whole number written as the digits of its field (a negative one as its text); a count of more digits
// than the field holds is refused, naming the field and the record.
inline Ligacao Contagem(qint64 (*obter)(const Contexto&)) {
  Ligacao l;
  l.inteiro = obter;
  return l;
}
inline Ligacao Relogio(QTime (*obter)(const Contexto&)) {
  Ligacao l;
  l.hora = obter;
  return l;
}

namespace detalhe {

// Equal values; texts also alike in being null or not.
template <typename T>
bool Iguais(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, QString>)
    return a.isNull() == b.isNull() && a == b;
  else
    return a == b;
}

}  // namespace detalhe

// Stores `v` in what `membro(titulo)` reaches unless it holds an equal value already: the payee and the
// account the titles of a file share stay shared (see Partilhado). `membro` is called with the const title
// and with the one to change.
template <typename Membro, typename T>
void Por(Contexto& c, Membro membro, const T& v) {
  if (!detalhe::Iguais<T>(membro(c.titulo), v)) membro(c.destino) = v;
}

namespace detalhe {

template <typename T, typename Acesso>
Ligacao Membro() {
  Ligacao l;
  if constexpr (std::is_same_v<T, QString>) {
    l.membro = [](const Contexto& c) -> const QString& { return Acesso::De(c.titulo); };
    l.poeTexto = [](Contexto& c, const QString& v) {
      Por(
          c, [](auto& t) -> auto& { return Acesso::De(t); }, v);
    };
  } else if constexpr (std::is_same_v<T, rtl::Currency>) {
    l.valor = [](const Contexto& c) { return Acesso::De(c.titulo); };
    l.poeValor = [](Contexto& c, rtl::Currency v) {
      Por(
          c, [](auto& t) -> auto& { return Acesso::De(t); }, v);
    };
  } else {
    static_assert(std::is_same_v<T, QDate>);
    l.data = [](const Contexto& c) { return Acesso::De(c.titulo); };
    l.poeData = [](Contexto& c, QDate v) {
      Por(
          c, [](auto& t) -> auto& { return Acesso::De(t); }, v);
    };
  }
  return l;
}

// Each reaches its member through the title as given: a const title for reading, a title to change
// otherwise.
template <auto M>
struct DoTitulo {
  template <typename T>
  static auto& De(T& t) {
    return t.*M;
  }
};
template <auto M>
struct DoCedente {
  template <typename T>
  static auto& De(T& t) {
    return (*t.Cedente).*M;
  }
};
template <auto M>
struct DoSacado {
  template <typename T>
  static auto& De(T& t) {
    return t.Sacado.*M;
  }
};
template <auto M>
struct DaConta {
  template <typename T>
  static auto& De(T& t) {
    return (*t.Cedente->ContaBancaria).*M;
  }
};
template <auto M>
struct DoEnderecoSacado {
  template <typename T>
  static auto& De(T& t) {
    return (*t.Sacado.Endereco).*M;
  }
};

template <typename Acesso>
using TipoDe = std::remove_cvref_t<decltype(Acesso::De(std::declval<const TcbTitulo&>()))>;

}  // namespace detalhe

// A member of the title, of its payee, payer, payee account or payer address, both ways.
template <auto M>
Ligacao Titulo() {
  return detalhe::Membro<detalhe::TipoDe<detalhe::DoTitulo<M>>, detalhe::DoTitulo<M>>();
}
template <auto M>
Ligacao Cedente() {
  return detalhe::Membro<detalhe::TipoDe<detalhe::DoCedente<M>>, detalhe::DoCedente<M>>();
}
template <auto M>
Ligacao Sacado() {
  return detalhe::Membro<detalhe::TipoDe<detalhe::DoSacado<M>>, detalhe::DoSacado<M>>();
}
template <auto M>
Ligacao Conta() {
  return detalhe::Membro<detalhe::TipoDe<detalhe::DaConta<M>>, detalhe::DaConta<M>>();
}
template <auto M>
Ligacao EnderecoSacado() {
  return detalhe::Membro<detalhe::TipoDe<detalhe::DoEnderecoSacado<M>>, detalhe::DoEnderecoSacado<M>>();
}

// The payee account's bank code, read into it as well.
Ligacao CodigoDoBanco();
// The collection's file date, as a date.
Ligacao DataDoArquivo();
// The collection's file number; read trimmed, as a whole number.
Ligacao NumeroDoArquivo();

// --- Codes: a value of an enumeration and its code in a file. ----------------------------------------

struct Par {
  int codigo;
  int valor;
};

// A code table read both ways; the first pair of a code or a value wins.
struct Codigos {
  std::vector<Par> pares;
  int padrao = -1;        // the value of a code not in the table; -1: none
  int codigoPadrao = -1;  // the code of a value not in the table; -1: none

  // The code of the value, or `codigoPadrao`.
  int CodigoDe(int valor) const;
  // The value of the code, or `padrao`.
  int ValorDe(int codigo) const;
};

// --- Conversions shared by the layouts. --------------------------------------------------------------

// The text as a whole number; rtl::EConvertError when it is not digits only.
int Inteiro(QStringView texto);
// Digits read in cents (surrounding blanks allowed); rtl::EConvertError otherwise.
rtl::Currency Centavos(QStringView texto);
// ddmmyy (19yy above 69, else 20yy) or ddmmyyyy; all zeros is "not set"; rtl::EConvertError otherwise.
QDate DataLida(QStringView texto);

// The number as text; those below 1000 shared, not allocated on every record.
QString Numero(int n);

// The remittance code of the title's occurrence; "Ocorrência inválida em remessa ..." when it has none.
QString CodigoDaOcorrencia(const Codigos& codigos, const TcbTitulo& titulo);

// "O retorno está vazio. Não há dados para processar".
[[noreturn]] void RecusarVazio();
// "Tamanho de registro diferente de N bytes. Tamanho = n bytes"; with the line's number (from 1), after
// "Linha n do retorno: ".
[[noreturn]] void RecusarLargura(int largura, QStringView linha, int numero = 0);
// A return that disagrees with itself: "Linha n do retorno: " and what is wrong.
[[noreturn]] void RecusarLinha(int numero, const QString& motivo);
// The digits at the 1-based positions of line `numero` as a number; a conversion error naming the line,
// the positions and the record otherwise.
qint64 NumeroNaLinha(QStringView linha, int inicio, int fim, int numero, const char* registro);
// A whole line of blanks or nothing: not a record.
bool EmBranco(QStringView linha);

// The payer's address as the remittances write it, from `inicio`: street, number and complement (40),
// district (`larguraBairro`), CEP (8, zero-filled on the right), city (15), state (2, blank-filled on the left).
Campos EnderecoDoSacado(int inicio, int larguraBairro, const char* pictureBairro);
// Appends the record's line, as an Escritor of the record does.
void Acrescentar(LinhasDaRemessa& linhas, const Registro& registro, Contexto& c);

}  // namespace cnab
}  // namespace talvo::slip
