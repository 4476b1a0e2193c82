/*
 * Reads fixed-width return lines into a context one field at a time, checks that a record's table
 * is consistent, and holds the conversions and bindings the layouts share. Registro::Ler reads
 * each field afresh, copying every text. A Leitor keeps a Lido per field that reads something:
 * equal texts are handed on shared, and amounts or dates with unchanged characters reuse the
 * earlier value. LerSobreOAnterior also skips fields whose characters match the previous line.
 * Each conversion error is thrown again naming the line, the positions and the record.
 */
#include "slipengine/cnab/RegistroFixo.h"

#include "platform/rtl/Exceptions.h"
#include "slipengine/model/Cobranca.h"
#include "slipengine/model/Formatar.h"

#include <QRegularExpression>
#include <QStringBuilder>
#include <algorithm>
#include <limits>

namespace talvo::slip::cnab {
namespace {

[[noreturn]] void NaoENumero(QStringView texto) {
  throw rtl::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
}

// Digits only, at most `maximo` of them (18 at most). Taken four at a time: the amounts of a return are
// thirteen digits each, and one running product per digit would chain them all.
qint64 Digitos(QStringView texto, int maximo) {
  // The width is checked first, so at most 18 digits build `v`; 10^18 stays below 2^63 and the
  // cast at the end keeps the sign.
  const qsizetype n = texto.size();
  if (n == 0 || n > maximo) NaoENumero(texto);
  const char16_t* p = texto.utf16();
  // Holds any non-digit seen, checked once after both loops rather than with a branch per
  // character.
  unsigned ruins = 0;
  quint64 v = 0;  // unsigned: a text that is not digits may wrap it before it is refused
  qsizetype i = 0;
  for (; i + 4 <= n; i += 4) {
    // A character below '0' gives a negative difference that wraps to a large unsigned value, so
    // "> 9" also catches it. For "0123456" this block gives 123, and the tail then makes 1234,
    // 12345 and 123456.
    const unsigned a = unsigned(p[i] - u'0'), b = unsigned(p[i + 1] - u'0'), c = unsigned(p[i + 2] - u'0'),
                   d = unsigned(p[i + 3] - u'0');
    ruins |= unsigned(a > 9) | unsigned(b > 9) | unsigned(c > 9) | unsigned(d > 9);
    v = v * 10000 + (a * 1000 + b * 100 + c * 10 + d);
  }
  for (; i < n; ++i) {
    const unsigned a = unsigned(p[i] - u'0');
    ruins |= unsigned(a > 9);
    v = v * 10 + a;
  }
  if (ruins) NaoENumero(texto);
  return qint64(v);
}

// The decimals a picture gives: 2 for 9(11)V99, none without a V.
int DecimaisDaPicture(const QString& picture) {
  const qsizetype v = picture.indexOf(u'V');
  // For "9(11)V99", V is at index 5 of 8 characters, so 8 - 5 - 1 = 2.
  return v < 0 ? 0 : int(picture.size() - v - 1);
}

// The width a picture gives: 9(04) is 4, X(30) 30, 9(11)V99 13, DDMMAA 6, a literal its length.
int LarguraDaPicture(const QString& picture) {
  static const QRegularExpression parte(QStringLiteral("([9XA])\\((\\d+)\\)|V(9+)|([9XA])"));
  if (picture.isEmpty()) return -1;
  // A picture with no repeat count that does not start with 9 or X, such as DDMMAA, counts its
  // characters.
  if (!picture.contains(u'(') && !picture.startsWith(u'9') && !picture.startsWith(u'X'))
    return int(picture.size());  // a date or time picture
  int largura = 0;
  qsizetype fim = 0;
  for (auto it = parte.globalMatch(picture); it.hasNext();) {
    const auto m = it.next();
    // Each match must start where the last one ended; a gap means some part of the picture is not
    // understood. For "9(11)V99", 9(11) adds 11 and V99 adds 2, giving 13.
    if (m.capturedStart() != fim) return -1;
    fim = m.capturedEnd();
    if (m.hasCaptured(2))
      largura += m.captured(2).toInt();
    else if (m.hasCaptured(3))
      largura += int(m.captured(3).size());
    else
      largura += 1;
  }
  // Text left after the last match also makes the picture unreadable.
  return fim == picture.size() ? largura : -1;
}

}  // namespace

Campos Juntar(std::initializer_list<Campos> blocos) {
  Campos campos;
  // The blocks keep the order given, so the fields keep the positions their blocks list.
  for (const Campos& bloco : blocos) campos.insert(campos.end(), bloco.begin(), bloco.end());
  return campos;
}

namespace {

QString Onde(int numero) { return QStringLiteral("Linha %1 do retorno").arg(numero); }

// The conversion error of the field at `inicio`..`fim` of line `numero`, naming them.
[[noreturn]] void ErroNoCampo(const rtl::EConvertError& erro, int numero, int inicio, int fim, const char* registro) {
  throw rtl::EConvertError(QStringLiteral("%1, posições %2 a %3 (%4): %5")
                               .arg(Onde(numero))
                               .arg(inicio)
                               .arg(fim)
                               .arg(QString::fromUtf8(registro), erro.Message()));
}

// Whether the characters are those the field read last.
bool Repetidos(const detalhe::Lido& lido, QStringView v) {
  // A `tamanho` of -1 never equals a view's size, so the first line, or characters too long to
  // keep, are always converted.
  return lido.tamanho == v.size() && std::equal(v.utf16(), v.utf16() + v.size(), lido.caracteres);
}

// Keeps the characters, when they fit, for the next line.
void Guardar(detalhe::Lido& lido, QStringView v) {
  // Characters longer than the 20-place buffer are not kept.
  if (v.size() > qsizetype(std::size(lido.caracteres))) return;
  std::copy_n(v.utf16(), v.size(), lido.caracteres);
  lido.tamanho = v.size();
}

// One field of the line into the context. With `lido` (and `textos`), what the field read on the line
// before: a text equal to it is handed on as that string, another one copied into `textos`; an amount or
// a date of the same characters is the value read then.
void LerCampo(const Campo& campo, QStringView linha, Contexto& c, detalhe::Lido* lido, BlocoDeTextos* textos) {
  const Ligacao& l = campo.ligacao;
  // `inicio` is 1-based, so a field at 1..3 takes characters 0..2 of the line.
  const QStringView v = linha.mid(campo.inicio - 1, campo.Largura());
  switch (campo.tipo) {
    case Tipo::Fixo:
    case Tipo::Hora: break;
    case Tipo::Numero:
    case Tipo::Texto:
      if (l.poeTexto) {
        const QStringView texto = campo.aparar ? v.trimmed() : v;
        if (!lido) {
          l.poeTexto(c, texto.toString());
          break;
        }
        // A null text and an empty one compare equal, so null-ness is checked as well. Only a
        // changed text is copied into the shared blocks; an equal one hands on the string read
        // before.
        if (lido->texto.isNull() != texto.isNull() || lido->texto != texto) lido->texto = textos->Copia(texto);
        l.poeTexto(c, lido->texto);
      }
      break;
    case Tipo::Valor:
      if (!l.poeValor) break;
      if (!lido) {
        l.poeValor(c, Centavos(v));
      } else {
        // Unchanged characters skip Centavos and hand on the value read before.
        if (!Repetidos(*lido, v)) {
          lido->valor = Centavos(v);
          Guardar(*lido, v);
        }
        l.poeValor(c, lido->valor);
      }
      break;
    case Tipo::Data:
      if (!l.poeData) break;
      if (!lido) {
        l.poeData(c, DataLida(v));
      } else {
        if (!Repetidos(*lido, v)) {
          lido->data = DataLida(v);
          Guardar(*lido, v);
        }
        l.poeData(c, lido->data);
      }
      break;
  }
}

// A field that reads something into the context.
bool Le(const Campo& campo) {
  const Ligacao& l = campo.ligacao;
  switch (campo.tipo) {
    case Tipo::Numero:
    // These match the setters LerCampo calls, so a Leitor keeps only fields that put something
    // into the context.
    case Tipo::Texto: return l.poeTexto;
    case Tipo::Valor: return l.poeValor;
    case Tipo::Data: return l.poeData;
    case Tipo::Fixo:
    case Tipo::Hora: break;
  }
  return false;
}

// The conversion error of a field of line `numero` as ErroNoCampo words it; as it was without a number.
[[noreturn]] void ErroNaLinha(const rtl::EConvertError& erro, const Campo& campo, int numero, const char* registro) {
  // Without a line number the original error is thrown as it was.
  if (numero <= 0) throw erro;
  ErroNoCampo(erro, numero, campo.inicio, campo.fim, registro);
}

}  // namespace

void Registro::Ler(QStringView linha, Contexto& c, int numero) const {
  for (const Campo& campo : campos) {
    try {
      // No Lido is passed, so each text is copied and each amount or date is converted anew.
      LerCampo(campo, linha, c, nullptr, nullptr);
    } catch (const rtl::EConvertError& erro) {
      ErroNaLinha(erro, campo, numero, nome);
    }
  }
}

std::unique_ptr<TcbTitulo> NovoTitulo(const TcbTitulo& modelo, const TcbTitulo* anterior) {
  // Only the TcbTituloDados part of the model is copied. The payee pointer is then taken from the
  // previous title, so an unchanged payee stays shared (Por stores only a different value).
  auto titulo = std::make_unique<TcbTitulo>(static_cast<const TcbTituloDados&>(modelo));
  if (anterior) titulo->Cedente = anterior->Cedente;
  return titulo;
}

std::unique_ptr<TcbTitulo> CopiaDoTitulo(const TcbTitulo& anterior) {
  return std::make_unique<TcbTitulo>(static_cast<const TcbTituloDados&>(anterior));
}

Leitor::Leitor(const Registro& registro) : registro_(registro) {
  for (const Campo& campo : registro.campos)
    if (Le(campo)) lidos_.push_back({&campo, {}, {}, -1, {}, {}});
}

void Leitor::LerCampo(detalhe::Lido& lido, QStringView linha, Contexto& c, int numero) {
  try {
    cnab::LerCampo(*lido.campo, linha, c, &lido, &textos_);
  } catch (const rtl::EConvertError& erro) {
    ErroNaLinha(erro, *lido.campo, numero, registro_.nome);
  }
}

void Leitor::Ler(QStringView linha, Contexto& c, int numero) {
  for (detalhe::Lido& lido : lidos_) LerCampo(lido, linha, c, numero);
}

void Leitor::LerSobreOAnterior(QStringView linha, Contexto& c, int numero) {
  // Only a previous line of the same length is compared field by field.
  const bool comAnterior = temAnterior_ && anterior_.size() == linha.size();
  // Cleared before reading: if a field throws, the flag stays false and the next line is read
  // whole.
  temAnterior_ = false;
  for (detalhe::Lido& lido : lidos_) {
    const qsizetype inicio = lido.campo->inicio - 1, largura = lido.campo->Largura();
    // Equal characters mean the value is already in the title copied from the previous one.
    if (comAnterior && linha.mid(inicio, largura) == QStringView(anterior_).mid(inicio, largura)) continue;
    LerCampo(lido, linha, c, numero);
  }
  // The line is kept only once all its fields were read.
  anterior_.resize(linha.size());
  std::copy_n(linha.utf16(), linha.size(), reinterpret_cast<char16_t*>(anterior_.data()));
  temAnterior_ = true;
}

QString Registro::Falhas() const {
  QStringList falhas;
  // Each field must start where the previous one ended. With fields 1-3 and 4-10, `proximo` goes
  // 1, 4, 11, and 11 must be `largura` + 1.
  int proximo = 1;
  for (const Campo& campo : campos) {
    const QString onde = QStringLiteral("%1-%2").arg(campo.inicio).arg(campo.fim);
    if (campo.inicio != proximo) falhas << QStringLiteral("%1 começa em vez de %2").arg(onde).arg(proximo);
    if (campo.fim < campo.inicio) falhas << QStringLiteral("%1 termina antes de começar").arg(onde);
    if (LarguraDaPicture(QString::fromUtf8(campo.picture)) != campo.Largura())
      falhas << QStringLiteral("%1 tem a picture %2").arg(onde, QString::fromUtf8(campo.picture));
    if (campo.tipo == Tipo::Valor && DecimaisDaPicture(QString::fromUtf8(campo.picture)) != campo.decimais)
      falhas << QStringLiteral("%1 tem %2 decimais e a picture %3")
                    .arg(onde)
                    .arg(campo.decimais)
                    .arg(QString::fromUtf8(campo.picture));
    if (campo.tipo == Tipo::Fixo && int(QString::fromUtf8(campo.fixo).size()) != campo.Largura())
      falhas << QStringLiteral("%1 tem o literal \"%2\"").arg(onde, QString::fromUtf8(campo.fixo));
    // For Data and Hora, `fixo` is the value's format, so its length must equal the width.
    if ((campo.tipo == Tipo::Data || campo.tipo == Tipo::Hora) && int(qstrlen(campo.fixo)) != campo.Largura())
      falhas << QStringLiteral("%1 tem o formato %2").arg(onde, QString::fromUtf8(campo.fixo));
    proximo = campo.fim + 1;
  }
  if (proximo != largura + 1) falhas << QStringLiteral("termina em %1 em vez de %2").arg(proximo - 1).arg(largura);
  return falhas.join(QStringLiteral("; "));
}

Ligacao CodigoDoBanco() {
  return Texto([](const Contexto& c) { return c.titulo.Cedente->ContaBancaria->Banco.Codigo(); },
               [](Contexto& c, const QString& v) {
                 // A bank built only from the code read is stored only when its code differs, so
                 // an unchanged bank stays shared.
                 TcbBanco banco;
                 banco.SetCodigo(v);
                 Por(
                     c, [](auto& t) -> auto& { return t.Cedente->ContaBancaria->Banco; }, banco);
               });
}

Ligacao DataDoArquivo() {
  return Dia(
      [](const Contexto& c) { return c.cobranca.DataArquivo.date(); },
      [](Contexto& c, QDate d) { c.cobranca.DataArquivo = d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime(); });
}

Ligacao NumeroDoArquivo() {
  return Texto([](const Contexto& c) { return QString::number(c.cobranca.NumeroArquivo); },
               [](Contexto& c, const QString& v) { c.cobranca.NumeroArquivo = Inteiro(QStringView(v).trimmed()); });
}

int Codigos::CodigoDe(int valor) const {
  // A linear search; the first pair with the value wins.
  for (const Par& p : pares)
    if (p.valor == valor) return p.codigo;
  return codigoPadrao;
}

int Codigos::ValorDe(int codigo) const {
  for (const Par& p : pares)
    if (p.codigo == codigo) return p.valor;
  return padrao;
}

// At most 9 digits, so 999999999 still fits in an int.
int Inteiro(QStringView texto) { return int(Digitos(texto, 9)); }

// Blanks around the digits are allowed; up to 17 digits read as cents.
rtl::Currency Centavos(QStringView texto) { return rtl::Currency::FromCents(Digitos(texto.trimmed(), 17)); }

QDate DataLida(QStringView texto) {
  if (texto.size() != 6 && texto.size() != 8) NaoENumero(texto);
  // Day and month each read two digits; the year takes the rest, two or four digits.
  const int dia = Inteiro(texto.mid(0, 2)), mes = Inteiro(texto.mid(2, 2));
  int ano = Inteiro(texto.mid(4));
  // All zeros means no date and gives a null QDate.
  if (dia == 0 && mes == 0 && ano == 0) return {};
  // 70 becomes 1970 and 69 becomes 2069.
  if (texto.size() == 6) ano += ano > 69 ? 1900 : 2000;
  const QDate d(ano, mes, dia);
  // Digits that form no real date, such as month 13 or 31 February, are refused.
  if (!d.isValid()) throw rtl::EConvertError(QStringLiteral("'%1' is not a valid date").arg(texto));
  return d;
}

QString Numero(int n) {
  // Built once on first use; the rest of the range is formatted on each call.
  static const std::vector<QString> kNumeros = [] {
    std::vector<QString> numeros;
    for (int i = 0; i < 1000; ++i) numeros.push_back(QString::number(i));
    return numeros;
  }();
  return n >= 0 && n < 1000 ? kNumeros[size_t(n)] : QString::number(n);
}

QString CodigoDaOcorrencia(const Codigos& codigos, const TcbTitulo& titulo) {
  const int codigo = codigos.CodigoDe(titulo.TipoOcorrencia);
  // A negative code means the occurrence is not in the table and the table has no default code.
  if (codigo < 0)
    throw rtl::Exception(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                             .arg(titulo.NossoNumero, titulo.SeuNumero));
  return Numero(codigo);
}

void RecusarVazio() { throw rtl::Exception(QStringLiteral("O retorno está vazio. Não há dados para processar")); }

void RecusarLargura(int largura, QStringView linha, int numero) {
  const QString motivo =
      QStringLiteral("Tamanho de registro diferente de %1 bytes. Tamanho = %2 bytes").arg(largura).arg(linha.size());
  // With a line number, RecusarLinha throws with the "Linha n do retorno: " prefix, so the throw
  // below runs only without one.
  if (numero > 0) RecusarLinha(numero, motivo);
  throw rtl::Exception(motivo);
}

void RecusarLinha(int numero, const QString& motivo) {
  throw rtl::Exception(Onde(numero) + QStringLiteral(": ") + motivo);
}

qint64 NumeroNaLinha(QStringView linha, int inicio, int fim, int numero, const char* registro) {
  try {
    // Positions are inclusive: 5..7 takes 3 characters, read as at most 18 digits.
    return Digitos(linha.mid(inicio - 1, fim - inicio + 1), 18);
  } catch (const rtl::EConvertError& erro) {
    ErroNoCampo(erro, numero, inicio, fim, registro);
  }
}

bool EmBranco(QStringView linha) { return linha.trimmed().isEmpty(); }

Campos EnderecoDoSacado(int inicio, int larguraBairro, const char* pictureBairro) {
  // With `inicio` 1 and a district of 12, the street ends at 40, the district at 52, the CEP at
  // 60, the city at 75 and the state at 77.
  const int bairro = inicio + 40, cep = bairro + larguraBairro, cidade = cep + 8, estado = cidade + 15;
  return {
      A(inicio, bairro - 1, "X(40)", Texto([](const Contexto& c) -> QString {
          const TcbEndereco& e = *c.titulo.Sacado.Endereco;
          // Street, number and complement are joined with single spaces into one 40-character
          // field.
          return e.Rua % u' ' % e.Numero % u' ' % e.Complemento;
        })),
      A(bairro, cep - 1, pictureBairro, EnderecoSacado<&TcbEndereco::Bairro>()),
      N(cep, cidade - 1, "9(08)", EnderecoSacado<&TcbEndereco::CEP>()).Alinhado(true, u'0'),
      A(cidade, estado - 1, "X(15)", EnderecoSacado<&TcbEndereco::Cidade>()),
      A(estado, estado + 1, "X(02)", EnderecoSacado<&TcbEndereco::Estado>()).Alinhado(false, u' '),
  };
}

}  // namespace talvo::slip::cnab
