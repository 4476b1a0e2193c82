/*
 * Rewrites envelope rows of a type file as ordinary type rows. ExpandeEnvelopes copies every row
 * whose first cell starts with no family word, and hands the others to Expande. Expande writes a
 * "type" row, a "classes" row and one numbered row per family member. Fixed members take their
 * type and occurrence from the family table; the wrapped member takes its type from the row. Each
 * written row keeps the envelope row's origin, so later errors point at the envelope line.
 */
#include "services/transport/Envelopes.h"

#include <algorithm>

namespace talvo::services::transport {

namespace {

// A member of a family's frame; the wrapped one has no type of its own.
struct TMembroDoEnvelope {
  const char* Nome;
  const char* Tipo;
  const char* Ocorrencia;
};

struct TFamilia {
  const char* Palavra;  // of the row
  const char* Prefixo;  // of the XML names
  bool SoListas;        // the wrapped member is always a list
  std::vector<TMembroDoEnvelope> Membros;
};

// Members are written in this order and numbered from 1, so "Objeto" always becomes member 4 of a
// result envelope.
const TFamilia Familias[] = {
    {"retorno ",
     "RetornoOf",
     false,
     {{"CodigoMensagem", "int", "optional"},
      {"DataRetorno", "string", "optional, nillable"},
      {"Mensagem", "string", "optional, nillable"},
      {"Objeto", nullptr, nullptr},
      {"Status", "boolean", "optional"}}},
    {"paginacao ", "PaginacaoOf", true, {{"Itens", nullptr, nullptr}, {"NumeroTotalDeRegistro", "int", "optional"}}},
};

// Scalars always hold a value; text, records and lists may travel as nil.
bool Escalar(const QString& tipo) {
  // Any type starting "enumeration " counts as scalar, so the wrapped member is then not nillable.
  return tipo == u"int" || tipo == u"boolean" || tipo.startsWith(QStringLiteral("enumeration "));
}

void Expande(const TFamilia& familia, const TLinhaDeDados& linha, std::vector<TLinhaDeDados>& saida) {
  const QStringList& c = linha.Celulas;
  // Strips the family word, e.g. "retorno RetornoOfCarga" gives "RetornoOfCarga".
  const QString nome = c[0].mid(int(qstrlen(familia.Palavra))).trimmed();
  // value() returns an empty text for a missing cell, so a short row reaches the column check
  // below.
  const bool lista = familia.SoListas || c.value(1).startsWith(QStringLiteral("list of "));
  if (!nome.startsWith(QLatin1String(familia.Prefixo)))
    ErroDeDados(linha.Origem, QStringLiteral("%1 does not begin with %2").arg(nome, familia.Prefixo));
  if (c.size() != (lista ? 6 : 3))
    ErroDeDados(linha.Origem, lista ? QStringLiteral("an envelope row of a list has six columns")
                                    : QStringLiteral("an envelope row has three columns"));
  const auto linhaNova = [&](QStringList celulas) { saida.push_back({std::move(celulas), linha.Origem}); };
  // Every envelope type lives in the ZEV.WebService data-contract namespace.
  linhaNova({QStringLiteral("type ") + nome, QStringLiteral("ZEV.WebService")});
  QStringList classes{QStringLiteral("classes")};
  for (const QString& modulo : c[2].split(u','))
    classes.append(modulo.trimmed() + u' ' + nome + QStringLiteral("2/") + nome);
  linhaNova(classes);
  int numero = 0;
  for (const TMembroDoEnvelope& m : familia.Membros) {
    const QString posicao = QString::number(++numero);
    if (m.Tipo) {
      linhaNova({posicao, QLatin1String(m.Nome), QLatin1String(m.Tipo), QLatin1String(m.Ocorrencia)});
      continue;
    }
    // A paging envelope's Itens whose cell is "Carga" becomes "list of Carga", which is not scalar
    // and so nillable.
    const QString tipo = familia.SoListas ? QStringLiteral("list of ") + c[1] : c[1];
    linhaNova(QStringList{posicao, QLatin1String(m.Nome), tipo,
                          Escalar(tipo) ? QStringLiteral("optional") : QStringLiteral("optional, nillable")} +
              c.mid(3));
  }
}

}  // namespace

std::vector<TLinhaDeDados> ExpandeEnvelopes(const std::vector<TLinhaDeDados>& linhas) {
  std::vector<TLinhaDeDados> saida;
  for (const TLinhaDeDados& linha : linhas) {
    // The family words end in a space, so a first cell such as "retornoX" matches no family.
    const auto familia = std::find_if(std::begin(Familias), std::end(Familias), [&](const TFamilia& f) {
      return linha.Celulas[0].startsWith(QLatin1String(f.Palavra));
    });
    if (familia == std::end(Familias))
      saida.push_back(linha);
    else
      Expande(*familia, linha, saida);
  }
  return saida;
}

}  // namespace talvo::services::transport
