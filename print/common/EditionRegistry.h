#pragma once
// The forms of the library laid out from cell tables (the invoice, return, standalone, certificate and guide
// editions, the bank slips and the trade bills), each declared once with the one macro that makes its export:
//
//     TALVO_EDICAO_1(21, ex_ImpressaoNotaSaidaFendris, talvo::ImprimeNotaSaidaFendris,
//                    TALVO_FORMA_NOTA_FATURADA, TALVO_DOCUMENTO_NOTA_SAIDA, saida::Leiaute(saida::Fendris()))
//
// declares the export (name, ordinal, routine), its host form and document (core/ExportTable.h), and
// the edition's layout as the frame places it, which the layout check runs over (LayoutCheck.h).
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

#define TALVO_LEIAUTE_LINHA(name, leiaute)                                                                        \
  static const ::talvo::TEdicaoRegistrada talvo_edicao_##name{#name, +[] { return ::talvo::TLeiaute(leiaute); }}; \
  [[gnu::used, gnu::section("talvo_edicoes"),                                                                     \
    gnu::aligned(sizeof(void*))]] static const ::talvo::TEdicaoRegistrada* const talvo_edicao_entry_##name =      \
      &talvo_edicao_##name

// An edition that is not laid out from cell tables (a plain-text bill, lines built in code, an edition
// that hands the call to another): its export and host form, with no layout to check.
#define TALVO_EDICAO_SEM_LEIAUTE_1(ordinal, name, routine, form, document) \
  TALVO_FORM_EXPORT_1(ordinal, name, routine, form, document)
#define TALVO_EDICAO_SEM_LEIAUTE_2(ordinal, name, routine, form, document) \
  TALVO_FORM_EXPORT_2(ordinal, name, routine, form, document)

#define TALVO_EDICAO_1(ordinal, name, routine, form, document, leiaute) \
  TALVO_FORM_EXPORT_1(ordinal, name, routine, form, document);          \
  TALVO_LEIAUTE_LINHA(name, leiaute)

#define TALVO_EDICAO_2(ordinal, name, routine, form, document, leiaute) \
  TALVO_FORM_EXPORT_2(ordinal, name, routine, form, document);          \
  TALVO_LEIAUTE_LINHA(name, leiaute)
