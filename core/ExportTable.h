#pragma once
// The library's exports as data: name, ordinal and entry point of each.
//
// An area adds an export with one line in a source file of its own, beside its routine:
//
//     TALVO_EXPORT_1(15, ex_impressao_nota_saida_quelbra, talvo::ImprimeNotaSaidaQuelbra)
//
// which defines the extern "C" function of that exact name (its parameters are the routine's; it does
// nothing but call the routine) and puts its row into the table. TALVO_EXPORT_2 is the same for a
// routine of two arguments. The rows are constant data gathered by the linker, so no initialisation
// order is involved. The host binds by name only; the ordinals are kept for hosts that list them.
//
// A form declares its export with TALVO_FORM_EXPORT_1 / TALVO_FORM_EXPORT_2, which add the host form it
// takes and the document it prints (core/DocumentKinds.h). The library's editions declare theirs through
// print/common/EditionRegistry.h: TALVO_EDICAO_n, which adds the layout of a form laid out from cell
// tables, or TALVO_EDICAO_SEM_LEIAUTE_n for one that is not:
//
//     TALVO_FORM_EXPORT_1(21, ex_ImpressaoNotaSaidaFendris, talvo::ImprimeNotaSaidaFendris,
//                         TALVO_FORMA_NOTA_FATURADA, TALVO_DOCUMENTO_NOTA_SAIDA)
//
// That row is a text in the library's section "talvo_editions" ("name TAB ordinal TAB form TAB kind TAB
// key table TAB key column TAB key set"), which a host reads from the file without loading it.

#include "core/DocumentKinds.h"

#include <cstddef>
#include <tuple>
#include <vector>

namespace talvo {

struct ExportRow {
  const char* name;
  int ordinal;
  void (*entry)();  // the extern "C" function, to be cast back to its own type
};

// Every row of the library, in no particular order.
std::vector<const ExportRow*> ExportTable();
// The row of that name (case-sensitive), or nullptr.
const ExportRow* FindExport(const char* name);

namespace exports {

template <class F, std::size_t N>
struct Arg;
template <class R, class... A, std::size_t N>
struct Arg<R (*)(A...), N> {
  using type = std::tuple_element_t<N, std::tuple<A...>>;
};
template <auto Routine, std::size_t N>
using ArgOf = typename Arg<decltype(Routine), N>::type;

}  // namespace exports
}  // namespace talvo

// The section holds one pointer per row, aligned to its size so that the compiler pads nothing between
// them; the linker's bounds of the section then delimit an array.
#define TALVO_EXPORT_ROW(ordinal, name)                                                                         \
  static const ::talvo::ExportRow talvo_export_row_##name{#name, ordinal, reinterpret_cast<void (*)()>(&name)}; \
  [[gnu::used, gnu::section("talvo_exports"),                                                                   \
    gnu::aligned(sizeof(void*))]] static const ::talvo::ExportRow* const talvo_export_entry_##name =            \
      &talvo_export_row_##name

#define TALVO_EXPORT_1(ordinal, name, routine)                                                                \
  extern "C" [[gnu::visibility("default")]] void name(::talvo::exports::ArgOf<&routine, 0> a) { routine(a); } \
  TALVO_EXPORT_ROW(ordinal, name)

#define TALVO_EXPORT_2(ordinal, name, routine)                                                  \
  extern "C" [[gnu::visibility("default")]] void name(::talvo::exports::ArgOf<&routine, 0> a,   \
                                                      ::talvo::exports::ArgOf<&routine, 1> b) { \
    routine(a, b);                                                                              \
  }                                                                                             \
  TALVO_EXPORT_ROW(ordinal, name)

#define TALVO_FORM_ROW(ordinal, name, form, document)                                       \
  [[gnu::used, gnu::section("talvo_editions")]] static const char talvo_form_row_##name[] = \
      #name "\t" #ordinal "\t" form "\t" document

#define TALVO_FORM_EXPORT_1(ordinal, name, routine, form, document) \
  TALVO_EXPORT_1(ordinal, name, routine);                           \
  TALVO_FORM_ROW(ordinal, name, form, document)

#define TALVO_FORM_EXPORT_2(ordinal, name, routine, form, document) \
  TALVO_EXPORT_2(ordinal, name, routine);                           \
  TALVO_FORM_ROW(ordinal, name, form, document)
