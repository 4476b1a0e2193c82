#pragma once
// The forms of the library laid out from cell tables (the invoice, return, standalone, certificate and guide
// editions, the bank slips and the trade bills), each declared once with the one macro that makes its export:
//
//     TALVO_EDICAO_1(21, ex_ImpressaoNotaSaidaFendris, talvo::ImprimeNotaSaidaFendris,
//                    TALVO_FORMA_NOTA_FATURADA, TALVO_DOCUMENTO_NOTA_SAIDA, saida::Leiaute(saida::Fendris()))
//
// declares the export (name, ordinal, routine), its family and document, then any trait of its own as
// the declaration's members (`.preview = talvo::Preview::MarksPrinted`; core/ExportTable.h), and the
// edition's layout as the frame places it, which the layout check runs over (LayoutCheck.h). An edition
// that is not laid out from cell tables (a plain-text bill, lines built in code, an edition that hands
// the call to another) declares its export alone, with TALVO_EXPORT_n.
#include "core/ExportTable.h"
#include "print/common/LayoutCheck.h"

#include <vector>

namespace talvo {

struct TEdicaoRegistrada {
  const char* Exportacao;
  TLeiaute (*Leiaute)();
};

// Every edition of the library, in no particular order.
std::vector<const TEdicaoRegistrada*> EdicoesRegistradas();

}  // namespace talvo

// A layout for the check alone, under a name: a form reached only through another edition.
#define TALVO_LEIAUTE_LINHA(name, leiaute)                                                                        \
  static const ::talvo::TEdicaoRegistrada talvo_edicao_##name{#name, +[] { return ::talvo::TLeiaute(leiaute); }}; \
  [[gnu::used, gnu::section("talvo_edicoes"),                                                                     \
    gnu::aligned(sizeof(void*))]] static const ::talvo::TEdicaoRegistrada* const talvo_edicao_entry_##name =      \
      &talvo_edicao_##name

#define TALVO_EDICAO_1(numero, nome, rotina, forma, documento, leiaute, ...)                                \
  TALVO_EXPORT_1(nome, rotina,                                                                              \
                 {.ordinal = numero, .family = &forma, .document = &documento __VA_OPT__(, ) __VA_ARGS__}); \
  TALVO_LEIAUTE_LINHA(nome, leiaute)

#define TALVO_EDICAO_2(numero, nome, rotina, forma, documento, leiaute, ...)                                \
  TALVO_EXPORT_2(nome, rotina,                                                                              \
                 {.ordinal = numero, .family = &forma, .document = &documento __VA_OPT__(, ) __VA_ARGS__}); \
  TALVO_LEIAUTE_LINHA(nome, leiaute)
