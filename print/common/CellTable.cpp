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

TFonte Campo(const QString& nome, int primeiros) {
  return [nome, primeiros](const TLinhaFonte& l) {
    const QString texto = l.Registro.FieldByName(nome).AsString();
    return primeiros > 0 ? rtl::Copy(texto, 1, primeiros) : texto;
  };
}

TFonte Data(const QString& nome) {
  return [nome](const TLinhaFonte& l) {
    const db::TField& campo = l.Registro.FieldByName(nome);
    return campo.IsNull() ? QString() : rtl::DateToStr(campo.AsDateTime());
  };
}

TFonte Valor(const QString& nome, const QString& mascara) {
  return [nome, mascara](const TLinhaFonte& l) {
    return rtl::FormatFloat(mascara, l.Registro.FieldByName(nome).AsFloat());
  };
}

TFonte ValorSemZero(const QString& nome, const QString& mascara) {
  return [nome, mascara](const TLinhaFonte& l) {
    const double valor = l.Registro.FieldByName(nome).AsFloat();
    return valor == 0 ? QString() : rtl::FormatFloat(mascara, valor);
  };
}

TFonte Literal(const QString& texto) {
  return [texto](const TLinhaFonte&) { return texto; };
}

TFonte NumeroDocumento() {
  return [](const TLinhaFonte& l) { return rtl::FormatFloat("000000", l.Documento.Numero); };
}

TFonte Quando(TCondicao condicao, TFonte fonte) {
  return [condicao, fonte](const TLinhaFonte& l) { return condicao(l) ? fonte(l) : QString(); };
}

namespace {

QString Ajustado(const QString& texto, TAjuste ajuste, int largura) {
  switch (ajuste) {
    case TAjuste::AlinhaDireita: return AlinhaDireita(texto, largura);
    case TAjuste::AlinhaEsquerda: return AlinhaEsquerda(texto, largura);
    case TAjuste::CompletaEspacos: return CompletaEspacosEsquerda(texto, largura);
    case TAjuste::Nenhum:
    case TAjuste::TerminaNaColuna: break;
  }
  return texto;
}

}  // namespace

void ImprimeTabela(const TTabela& tabela, const TLinhaFonte& linha, int baseLinha, int baseColuna) {
  rdprint::TRDprint& rd = linha.Documento.RD;
  for (const TCelula& celula : tabela) {
    const QString texto = celula.Fonte(linha);
    if (texto.isEmpty()) continue;
    const QString ajustado = Ajustado(texto, celula.Ajuste, celula.Largura);
    int coluna = baseColuna + celula.Coluna;
    if (celula.Ajuste == TAjuste::TerminaNaColuna) coluna += 1 - int(ajustado.size());
    if (celula.Estilo == 0)
      rd.Imp(baseLinha + celula.Linha, coluna, ajustado);
    else
      rd.ImpF(baseLinha + celula.Linha, coluna, ajustado, celula.Estilo);
  }
}

// A move or an exchange that names no cell is a mistake in an edition's tables, not a layout.
TTabela Movida(TTabela tabela, const std::vector<TMovimento>& movimentos) {
  std::vector<bool> usado(movimentos.size(), false);
  for (TCelula& celula : tabela) {
    const auto movimento = std::find_if(movimentos.begin(), movimentos.end(), [&](const TMovimento& m) {
      return m.DeLinha == celula.Linha && (m.DeColuna == 0 || m.DeColuna == celula.Coluna);
    });
    if (movimento == movimentos.end()) continue;
    usado[movimento - movimentos.begin()] = true;
    celula.Linha = movimento->ParaLinha;
    if (movimento->ParaColuna != 0) celula.Coluna = movimento->ParaColuna;
  }
  const auto sobra = std::find(usado.begin(), usado.end(), false);
  if (sobra != usado.end()) {
    const TMovimento& m = movimentos[sobra - usado.begin()];
    throw std::invalid_argument(QStringLiteral("no cell at line %1, column %2 to move")
                                    .arg(m.DeLinha).arg(m.DeColuna).toStdString());
  }
  return tabela;
}

TTabela Trocada(TTabela tabela, int linha, int coluna, std::optional<TCelula> nova) {
  const auto celula = std::find_if(tabela.begin(), tabela.end(),
                                   [&](const TCelula& c) { return c.Linha == linha && c.Coluna == coluna; });
  if (celula == tabela.end())
    throw std::invalid_argument(
        QStringLiteral("no cell at line %1, column %2 to exchange").arg(linha).arg(coluna).toStdString());
  if (nova)
    *celula = *nova;
  else
    tabela.erase(celula);
  return tabela;
}

}  // namespace talvo
