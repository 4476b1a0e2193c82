#include "print/common/LayoutCheck.h"

#include "print/common/CellNames.h"

#include <QSet>
#include <algorithm>

namespace talvo {

namespace {

struct TLugar {
  QString Bloco;
  const TCelula* Celula;
  int Linha, Inicio, Fim;  // the character cells it may take on its line
};

QString Nome(const TLugar& l) {
  return QStringLiteral("%1 %2 at %3/%4")
      .arg(l.Bloco, l.Celula->Nome.isEmpty() ? QStringLiteral("(no name)") : l.Celula->Nome)
      .arg(l.Linha)
      .arg(l.Inicio);
}

bool Declarada(const std::vector<std::pair<QString, QString>>& pares, const TCelula& a, const TCelula& b) {
  return std::any_of(pares.begin(), pares.end(), [&](const auto& p) {
    return (Nomeia(p.first, a) && Nomeia(p.second, b)) || (Nomeia(p.first, b) && Nomeia(p.second, a));
  });
}

bool Livre(const QStringList& nomes, const TCelula& c) {
  return std::any_of(nomes.begin(), nomes.end(), [&](const QString& n) { return Nomeia(n, c); });
}

}  // namespace

std::vector<std::pair<int, int>> PorLinha(int antes, int linhas) {
  std::vector<std::pair<int, int>> bases;
  for (int k = 1; k <= linhas; ++k) bases.push_back({antes + k, 0});
  return bases;
}

QStringList ConfereLeiaute(const TLeiaute& leiaute) {
  QStringList faltas;
  std::vector<TLugar> lugares;
  for (const TColocacao& colocacao : leiaute.Tabelas) {
    // A name says which cell a move, a declaration or the cells dump means: one cell of a table each,
    // from the one vocabulary.
    QSet<QString> nomes;
    for (const TCelula& c : colocacao.Tabela) {
      if (c.Nome.isEmpty()) continue;
      if (!NomeDoVocabulario(c.Nome))
        faltas << QStringLiteral("%1 %2 is not a name of the forms' cells").arg(colocacao.Bloco, c.Nome);
      if (nomes.contains(c.Nome)) faltas << QStringLiteral("%1 %2 names two cells").arg(colocacao.Bloco, c.Nome);
      nomes.insert(c.Nome);
    }
    for (const auto& [baseLinha, baseColuna] : colocacao.Bases)
      for (const TCelula& c : colocacao.Tabela) {
        // A text of unknown length takes at least its first character cell; a block only its place.
        const int largura = std::max(c.Largura, 1);
        int inicio = baseColuna + c.Coluna;
        if (c.Ajuste == TAjuste::TerminaNaColuna) inicio -= largura - 1;
        const TLugar lugar{colocacao.Bloco, &c, baseLinha + c.Linha, inicio, inicio + largura - 1};
        // A cell without a name cannot be moved, declared or reported by name.
        if (c.Nome.isEmpty()) faltas << Nome(lugar) + QStringLiteral(" is unnamed");
        if (lugar.Linha < 1 || lugar.Linha > leiaute.Linhas || lugar.Inicio < 1)
          faltas << Nome(lugar) + QStringLiteral(" is off the page");
        else if (lugar.Fim > leiaute.Colunas && !Livre(leiaute.Declaracoes.AlemDaMargem, c))
          faltas << Nome(lugar) + QStringLiteral(" runs past column %1").arg(leiaute.Colunas);
        if (!c.Bloco && !colocacao.EmLugarDeOutra) lugares.push_back(lugar);
      }
  }
  for (std::size_t i = 0; i < lugares.size(); ++i)
    for (std::size_t j = i + 1; j < lugares.size(); ++j) {
      const TLugar &a = lugares[i], &b = lugares[j];
      if (a.Linha != b.Linha || a.Fim < b.Inicio || b.Fim < a.Inicio) continue;
      if (Declarada(leiaute.Declaracoes.Sobreposicoes, *a.Celula, *b.Celula)) continue;
      faltas << Nome(a) + QStringLiteral(" overlaps ") + Nome(b);
    }
  return faltas;
}

}  // namespace talvo
