/*
 * Builds cell sources as closures over a TCampoDaLinha, which caches the field it reads.
 * ImprimeTabela walks a table and prints each non-empty text, shaped and placed from the base.
 * Alterada lets a derived edition change cells by name.
 */
#include "print/common/CellTable.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace talvo {

// Looks the field up again when the query object differs, is inactive, or reports a new
// FieldsLayout; otherwise the cached pointer is returned.
const db::TField& TCampoDaLinha::Em(db::TQuery& registro) const {
  if (&registro != registro_ || !registro.Active() || registro.FieldsLayout() != leiaute_) {
    campo_ = &registro.FieldByName(nome_);
    registro_ = &registro;
    leiaute_ = registro.FieldsLayout();
  }
  return *campo_;
}

TFonte Campo(const QString& nome, int primeiros) {
  // With primeiros = 3, "ABCDE" gives "ABC"; 0 or less keeps the whole text.
  return [campo = TCampoDaLinha(nome), primeiros](const TLinhaFonte& l) {
    const QString texto = campo.Em(l.Registro).AsString();
    return primeiros > 0 ? rtl::Copy(texto, 1, primeiros) : texto;
  };
}

TFonte Data(const QString& nome) {
  return [campo = TCampoDaLinha(nome)](const TLinhaFonte& l) {
    const db::TField& f = campo.Em(l.Registro);
    return f.IsNull() ? QString() : rtl::DateToStr(f.AsDateTime());
  };
}

TFonte Valor(const QString& nome, const QString& mascara) {
  // The mask is parsed once, when the source is made.
  return [campo = TCampoDaLinha(nome), mascara = rtl::FloatMask(mascara)](const TLinhaFonte& l) {
    return mascara.Format(campo.Em(l.Registro).AsFloat());
  };
}

TFonte ValorSemZero(const QString& nome, const QString& mascara) {
  return [campo = TCampoDaLinha(nome), mascara = rtl::FloatMask(mascara)](const TLinhaFonte& l) {
    const double valor = campo.Em(l.Registro).AsFloat();
    // An exact 0 gives empty text, which ImprimeTabela skips.
    return valor == 0 ? QString() : mascara.Format(valor);
  };
}

TFonte Literal(const QString& texto) {
  return [texto](const TLinhaFonte&) { return texto; };
}

TFonte NumeroDocumento() {
  // 42 prints as "000042".
  return [](const TLinhaFonte& l) { return rtl::FormatFloat("000000", l.Documento.Numero); };
}

TFonte Quando(TCondicao condicao, TFonte fonte) {
  return [condicao, fonte](const TLinhaFonte& l) { return condicao(l) ? fonte(l) : QString(); };
}

TFonte Prefixo(const QString& prefixo, TFonte fonte) {
  return [=](const TLinhaFonte& l) { return prefixo + fonte(l); };
}

namespace {

QString Ajustado(QString texto, TAjuste ajuste, int largura) {
  switch (ajuste) {
    case TAjuste::AlinhaDireita: return AlinhaDireita(texto, largura);
    case TAjuste::AlinhaEsquerda: return AlinhaEsquerda(texto, largura);
    case TAjuste::CompletaEspacos: return CompletaEspacosEsquerda(std::move(texto), largura);
    case TAjuste::Nenhum:
    // TerminaNaColuna leaves the text unchanged; ImprimeTabela shifts its column instead.
    case TAjuste::TerminaNaColuna: break;
  }
  return texto;
}

}  // namespace

void ImprimeTabela(const TTabela& tabela, const TLinhaFonte& linha, int baseLinha, int baseColuna) {
  rdprint::TRDprint& rd = linha.Documento.RD;
  for (const TCelula& celula : tabela) {
    // The name object lives for this one iteration, including the paths that continue.
    const rdprint::TRDprint::TNomeDaCelula nome(rd, celula.Nome);
    if (celula.Bloco) {
      // A block gets absolute coordinates and prints itself; its empty Fonte is never called.
      celula.Bloco(linha, baseLinha + celula.Linha, baseColuna + celula.Coluna);
      continue;
    }
    QString texto = celula.Fonte(linha);
    if (texto.isEmpty()) continue;
    const QString ajustado = Ajustado(std::move(texto), celula.Ajuste, celula.Largura);
    int coluna = baseColuna + celula.Coluna;
    // Column 50 and an 8-character text start at 43, so the last character sits on 50.
    if (celula.Ajuste == TAjuste::TerminaNaColuna) coluna += 1 - int(ajustado.size());
    if (celula.Estilo == 0)
      rd.Imp(baseLinha + celula.Linha, coluna, ajustado);
    else
      rd.ImpF(baseLinha + celula.Linha, coluna, ajustado, celula.Estilo);
  }
}

void ImprimeTexto(rdprint::TRDprint& rd, const QString& nome, int linha, int coluna, const QString& texto, int estilo) {
  const rdprint::TRDprint::TNomeDaCelula celula(rd, nome);
  rd.ImpF(linha, coluna, texto, estilo);
}

TCelula Bloco(const QString& nome, int linha, int coluna, TBlocoImpresso bloco) {
  TCelula celula(nome, linha, coluna, TFonte());
  celula.Bloco = std::move(bloco);
  return celula;
}

bool Nomeia(const QString& nome, const TCelula& celula) {
  // "cliente" names "cliente" and "cliente.nome" but not "clientes.nome"; an empty name names
  // nothing.
  return !nome.isEmpty() && (celula.Nome == nome || (celula.Nome.startsWith(nome) && celula.Nome.size() > nome.size() &&
                                                     celula.Nome[nome.size()] == u'.'));
}

TAlteracao Desloca(const QString& nome, int linhas, int colunas) {
  return {TAlteracao::Desloca, nome, linhas, colunas, std::nullopt};
}
TAlteracao Para(const QString& nome, int linha, int coluna) {
  return {TAlteracao::Para, nome, linha, coluna, std::nullopt};
}
TAlteracao Sem(const QString& nome) { return {TAlteracao::Sem, nome, 0, 0, std::nullopt}; }
TAlteracao Troca(const QString& nome, TCelula nova) { return {TAlteracao::Troca, nome, 0, 0, std::move(nova)}; }

TTabela Junta(std::initializer_list<TTabela> blocos) {
  TTabela tabela;
  for (const TTabela& bloco : blocos) tabela.insert(tabela.end(), bloco.begin(), bloco.end());
  return tabela;
}

TTabela Alterada(TTabela tabela, const std::vector<TAlteracao>& alteracoes) {
  std::vector<bool> usada(alteracoes.size(), false);
  TTabela resultado;
  for (TCelula& celula : tabela) {
    // The first change in list order wins, so a change of one cell must come before its block's.
    const auto a =
        std::find_if(alteracoes.begin(), alteracoes.end(), [&](const TAlteracao& x) { return Nomeia(x.Nome, celula); });
    if (a == alteracoes.end()) {
      resultado.push_back(std::move(celula));
      continue;
    }
    usada[a - alteracoes.begin()] = true;
    switch (a->Tipo) {
      case TAlteracao::Desloca:
        celula.Linha += a->Linha;
        celula.Coluna += a->Coluna;
        break;
      case TAlteracao::Para:
        celula.Linha = a->Linha;
        if (a->Coluna != 0) celula.Coluna = a->Coluna;
        break;
      // The cell is dropped without being pushed.
      case TAlteracao::Sem: continue;
      case TAlteracao::Troca: celula = *a->Nova; break;
    }
    resultado.push_back(std::move(celula));
  }
  // A change that every cell skipped, including one hidden behind an earlier change, throws naming
  // the first such change.
  const auto sobra = std::find(usada.begin(), usada.end(), false);
  if (sobra != usada.end())
    throw std::invalid_argument(
        QStringLiteral("no cell named \"%1\" to change").arg(alteracoes[sobra - usada.begin()].Nome).toStdString());
  return resultado;
}

}  // namespace talvo
