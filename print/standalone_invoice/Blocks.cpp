#include "print/standalone_invoice/Blocks.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

const TNotaAvulsa& Nota(const TLinhaFonte& l) { return static_cast<const TNotaAvulsa&>(l.Documento); }
bool Estrangeiro(const TLinhaFonte& l) { return l.Documento.Cabecalho.FieldByName("TIPO_PESSOA").AsString() == "E"; }

}  // namespace

TFonte NaturezaOperacao() {
  return [](const TLinhaFonte& l) {
    const QString codigo = rtl::Trim(l.Registro.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
    return rtl::Copy(codigo, 1, 1) + '.' + rtl::Copy(codigo, 2, 15);
  };
}

TFonte DocumentoCliente() {
  return [](const TLinhaFonte& l) {
    return Estrangeiro(l) ? QStringLiteral("00.000.000/0000-00") : Nota(l).DocumentoCliente;
  };
}

TFonte InscricaoCliente() {
  return [](const TLinhaFonte& l) {
    return Estrangeiro(l) ? QStringLiteral("ISENTO") : Nota(l).InscricaoCliente;
  };
}

TFonte FretePorContaDoComprador() {
  return [](const TLinhaFonte& l) {
    return l.Registro.FieldByName("TIPO_FRETE").AsString() == "2" ? Valor("FRETE", Dinheiro)(l)
                                                                    : QStringLiteral("0,00");
  };
}

TCelula Numero(int linha, int coluna, const QString& campo, const QString& mascara, int largura) {
  return {linha, coluna, Valor(campo, mascara), largura, TAjuste::CompletaEspacos};
}

int ImprimePedacos(rdprint::TRDprint& rd, const QString& texto, int linha, int coluna, int largura, int pedacos) {
  for (int k = 0; k < pedacos; ++k) {
    const QString pedaco = rtl::Copy(texto, k * largura + 1, largura);
    if (pedaco.isEmpty()) continue;
    rd.Imp(linha++, coluna, pedaco);
  }
  return linha;
}

int ImprimeObservacoesAdicionais(TNotaAvulsa& nota, int linha, int coluna, int largura) {
  const db::TField& campo = nota.Cabecalho.FieldByName("OBSERVACOES_ADICIONAIS");
  if (campo.IsNull()) return linha;
  return ImprimePedacos(nota.RD, JuntaLinhas(campo.AsString()), linha, coluna, largura, 6);
}

TTabela CelulasResumo(int natureza, int base, int observacao, int imposto, int aliquota) {
  return {{0, natureza, Campo("CODIGO_NATUREZA_OPERACAO"), 7, TAjuste::AlinhaDireita},
          {0, base, Valor("BASE_CALCULO", "#,###,##0.00"), 12, TAjuste::AlinhaDireita},
          {0, observacao, Campo("OBSERVACAO"), 22, TAjuste::AlinhaEsquerda},
          {0, imposto, Valor("IMPOSTO_DEBITADO", "#,###,##0.00"), 12, TAjuste::AlinhaDireita},
          {0, aliquota, Valor("ALIQUOTA", "##0.00")}};
}

void ImprimeResumoICMS(TNotaAvulsa& nota, const TResumoICMS& resumo) {
  auto q = AbrePorNota(ResumoICMS(), "SEQUENCIAL_NOTA_SAIDA", nota.Cabecalho);
  if (q->IsEmpty()) return;
  if (resumo.LinhaTitulo > 0)
    nota.RD.Imp(resumo.LinhaTitulo, resumo.ColunaTitulo,
                "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
  int linha = resumo.PrimeiraLinha;
  for (q->First(); !q->Eof(); q->Next()) ImprimeTabela(resumo.Celulas, {*q, nota}, linha++);
}

void ImprimeLegenda(TNotaAvulsa& nota, int linha, const std::array<int, 4>& colunas) {
  auto q = AbrePorNota(Classificacao(), "SEQ_NOTA", nota.Cabecalho);
  int slot = 0;
  for (q->First(); !q->Eof() && slot < 8; q->Next(), ++slot)
    nota.RD.Imp(linha + slot / 4, colunas[slot % 4],
                q->FieldByName("Codigo_Classificacao").AsString() + '-' +
                    q->FieldByName("Classificacao_Fiscal").AsString());
}

TBloco BlocosInferiores(TBlocosInferiores blocos) {
  return [blocos = std::move(blocos)](TNotaAvulsa& nota) {
    ImprimeObservacoesAdicionais(nota, blocos.LinhaObservacoes, 12, 70);
    if (blocos.Resumo.PrimeiraLinha > 0) ImprimeResumoICMS(nota, blocos.Resumo);
    if (blocos.LinhaLegenda > 0) ImprimeLegenda(nota, blocos.LinhaLegenda, blocos.ColunasLegenda);
  };
}

TTabela FaturaCanonica(int linha, int coluna) {
  return {{linha, coluna, Campo("numero_titulo"), 20, TAjuste::AlinhaDireita},
          {linha + 2, coluna, Data("data_vencimento"), 20, TAjuste::AlinhaDireita},
          {linha + 3, coluna, Valor("VALOR", Dinheiro), 20, TAjuste::AlinhaDireita}};
}

}  // namespace talvo::avulsa
