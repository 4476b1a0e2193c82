// Writing the fixed-width records: each field into its own characters of a line sized once for the
// whole record.

#include "platform/rtl/Exceptions.h"
#include "slipengine/cnab/RegistroFixo.h"
#include "slipengine/model/Formatar.h"

#include <algorithm>

namespace talvo::slip::cnab {
namespace {

[[noreturn]] void NaoCabe(const QString& valor, const Campo& campo) {
  throw rtl::Exception(QStringLiteral("O valor %1 não cabe nas posições %2 a %3 do arquivo")
                           .arg(valor)
                           .arg(campo.inicio)
                           .arg(campo.fim));
}

// A count of the file's records or titles that its field cannot hold: the file would be wrong, and
// refused by its own reader.
[[noreturn]] void ContagemNaoCabe(qint64 n, const Campo& campo, const char* registro) {
  throw rtl::Exception(QStringLiteral("A remessa tem registros demais para o seu leiaute: a contagem %1 não cabe "
                                      "nas posições %2 a %3 (%4) do %5; divida os títulos em mais remessas")
                           .arg(n)
                           .arg(campo.inicio)
                           .arg(campo.fim)
                           .arg(QString::fromUtf8(campo.picture), QString::fromUtf8(registro)));
}

constexpr qint64 kPotencias[] = {
    1LL,
    10LL,
    100LL,
    1000LL,
    10000LL,
    100000LL,
    1000000LL,
    10000000LL,
    100000000LL,
    1000000000LL,
    10000000000LL,
    100000000000LL,
    1000000000000LL,
    10000000000000LL,
    100000000000000LL,
    1000000000000000LL,
    10000000000000000LL,
    100000000000000000LL,
    1000000000000000000LL,
};

// The number right-aligned in `largura` digits, zero-filled: most amounts of a file are zero.
void EmDigitos(char16_t* destino, qint64 n, int largura) {
  int i = largura - 1;
  for (; i >= 0 && n != 0; --i, n /= 10) destino[i] = char16_t(u'0' + n % 10);
  std::fill_n(destino, i + 1, u'0');
}

// The `n` characters made into the field's `w`: cut, or filled with `fill` on the right.
void Ajustar(char16_t* destino, const char16_t* origem, qsizetype n, int w, char16_t fill) {
  const qsizetype usados = std::min<qsizetype>(n, w);
  std::copy_n(origem, usados, destino);
  std::fill_n(destino + usados, w - usados, fill);
}

void EscreverFixo(char16_t* p, const char* fixo, int w) {
  const QString literal = QString::fromUtf8(fixo);
  Ajustar(p, reinterpret_cast<const char16_t*>(literal.constData()), literal.size(), w, u' ');
}

void EscreverValor(char16_t* p, qint64 centavos, const Campo& campo, int w) {
  if (centavos < 0 || (w < 19 && centavos >= kPotencias[w])) NaoCabe(QString::number(centavos), campo);
  EmDigitos(p, centavos, w);
}

// "ddmmyy" or "ddmmyyyy" (the year's last two or four digits); zeros when not set. A year outside the
// four digits does not fit.
void EscreverData(char16_t* p, QDate d, const Campo& campo, int w) {
  if (!d.isValid()) {
    std::fill_n(p, w, u'0');
    return;
  }
  int ano = 0, mes = 0, dia = 0;
  d.getDate(&ano, &mes, &dia);
  if (ano < 0 || ano > 9999) NaoCabe(d.toString(QStringLiteral("dd/MM/yyyy")), campo);
  const bool curto = qstrcmp(campo.fixo, "ddmmyy") == 0;
  char16_t data[8];
  EmDigitos(data, dia, 2);
  EmDigitos(data + 2, mes, 2);
  EmDigitos(data + 4, curto ? ano % 100 : ano, curto ? 2 : 4);
  Ajustar(p, data, curto ? 6 : 8, w, u'0');
}

void EscreverHora(char16_t* p, QTime hora, int w) {
  if (!hora.isValid()) {
    std::fill_n(p, w, u'0');
    return;
  }
  char16_t hhmmss[6];
  EmDigitos(hhmmss, hora.hour(), 2);
  EmDigitos(hhmmss + 2, hora.minute(), 2);
  EmDigitos(hhmmss + 4, hora.second(), 2);
  Ajustar(p, hhmmss, 6, w, u'0');
}

// A field that writes the same characters on every line: a literal, or one its kind reads nothing for.
bool Constante(const Campo& campo) {
  const Ligacao& l = campo.ligacao;
  switch (campo.tipo) {
    case Tipo::Fixo: return true;
    case Tipo::Numero:
    case Tipo::Texto: return !l.membro && !l.inteiro && !l.texto;
    case Tipo::Valor: return !l.valor;
    case Tipo::Data: return !l.data;
    case Tipo::Hora: return !l.hora;
  }
  return true;
}

// What a constant field writes: its literal, or what its kind writes for no value.
void EscreverConstante(const Campo& campo, char16_t* p, int w) {
  switch (campo.tipo) {
    case Tipo::Fixo: EscreverFixo(p, campo.fixo, w); break;
    case Tipo::Numero:
    case Tipo::Texto: FormatarEm(p, {}, w, campo.esquerda, campo.preenchimento); break;
    case Tipo::Valor:
    case Tipo::Data:
    case Tipo::Hora: std::fill_n(p, w, u'0'); break;
  }
}

// The characters the record's fields take, one after another.
qsizetype LarguraDosCampos(const Registro& registro) {
  qsizetype largura = 0;
  for (const Campo& campo : registro.campos) largura += std::max(campo.Largura(), 0);
  return largura;
}

}  // namespace

Escritor::Escritor(const Registro& registro)
    : nome_(registro.nome), modelo_(LarguraDosCampos(registro), Qt::Uninitialized) {
  char16_t* modelo = reinterpret_cast<char16_t*>(modelo_.data());
  qsizetype posicao = 0;
  for (const Campo& campo : registro.campos) {
    const int w = campo.Largura();
    if (w <= 0) continue;
    if (Constante(campo))
      EscreverConstante(campo, modelo + posicao, w);
    else
      variaveis_.push_back({&campo, posicao, false, {}, 0});
    posicao += w;
  }
}

void Escritor::Atualizar(Variavel& v, const Contexto& c) {
  const Campo& campo = *v.campo;
  const Ligacao& l = campo.ligacao;
  const int w = campo.Largura();
  char16_t* p = reinterpret_cast<char16_t*>(modelo_.data()) + v.posicao;
  // A text is the one written last when it is that very string: the copy held keeps its characters
  // from being freed or changed in place.
  const auto texto = [&](const QString& t) {
    if (v.escrito && t.constData() == v.texto.constData() && t.size() == v.texto.size()) return;
    FormatarEm(p, t, w, campo.esquerda, campo.preenchimento);
    v.texto = t;
    v.escrito = true;
  };
  const auto numero = [&](qint64 n, const auto& escrever) {
    if (v.escrito && n == v.numero) return;
    escrever();
    v.numero = n;
    v.escrito = true;
  };
  switch (campo.tipo) {
    case Tipo::Fixo: break;
    case Tipo::Numero:
    case Tipo::Texto:
      if (l.membro) {
        texto(l.membro(c));
      } else if (l.inteiro) {
        const qint64 n = l.inteiro(c);
        if (n >= 0 && w < 19 && n >= kPotencias[w]) ContagemNaoCabe(n, campo, nome_);
        numero(n, [&] {
          if (n >= 0 && !campo.esquerda && campo.preenchimento == u'0')
            EmDigitos(p, n, w);
          else
            FormatarEm(p, QString::number(n), w, campo.esquerda, campo.preenchimento);
        });
      } else {
        texto(l.texto(c));
      }
      break;
    case Tipo::Valor: {
      const qint64 centavos = l.valor(c).Cents();
      numero(centavos, [&] { EscreverValor(p, centavos, campo, w); });
      break;
    }
    case Tipo::Data: {
      const QDate d = l.data(c);
      numero(d.toJulianDay(), [&] { EscreverData(p, d, campo, w); });
      break;
    }
    case Tipo::Hora: {
      const QTime hora = l.hora(c);
      numero(hora.isValid() ? hora.msecsSinceStartOfDay() : -1, [&] { EscreverHora(p, hora, w); });
      break;
    }
  }
}

const QString& Escritor::Linha(const Contexto& c) {
  for (Variavel& v : variaveis_) Atualizar(v, c);
  return modelo_;
}

void Escritor::Acrescentar(LinhasDaRemessa& linhas, Contexto& c) {
  c.registros = linhas.Count();
  const QString& linha = Linha(c);
  std::copy_n(reinterpret_cast<const char16_t*>(linha.constData()), linha.size(), linhas.Abrir(linha.size()));
  linhas.Fechar();
}

QString Registro::Escrever(const Contexto& c) const { return Escritor(*this).Linha(c); }

void Acrescentar(LinhasDaRemessa& linhas, const Registro& registro, Contexto& c) {
  Escritor(registro).Acrescentar(linhas, c);
}

}  // namespace talvo::slip::cnab
