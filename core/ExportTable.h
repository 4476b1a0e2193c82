#pragma once
// The library's exports as data. Each export is one declaration beside its routine, which says what the
// export is: its name, ordinal, family (host form and document) and traits.
//
//     TALVO_EXPORT_1(ex_impressao_duplicata_hostrel, talvo::ImprimeDuplicataHostrel,
//                    {.ordinal = 101, .family = &TALVO_FORMA_NOTA_FATURADA,
//                     .document = &TALVO_DOCUMENTO_NOTA_SAIDA, .preview = talvo::Preview::None})
//
// defines the extern "C" function of that exact name (its parameters are the routine's; it does nothing
// but call the routine; TALVO_EXPORT_2 for a routine of two arguments) and declares it. An export
// defined by hand (the host protocol) is declared with TALVO_DECLARE_EXPORT(name, {...}). The library's
// editions declare theirs through print/common/EditionRegistry.h, which adds the layout.
//
// The declaration is read twice, both from the same constant data gathered by the linker (nothing runs
// at load): the library's table (ExportTable, its row pointing at the declaration), and the host, which
// reads it from the file without loading it, as the text the compiler makes of it in the section
// "talvo_declarations":
//
//     name TAB ordinal [TAB form TAB kind TAB key table TAB key column TAB key set TAB preview TAB traits]
//
// the part in brackets for an export of a family only; preview one of "preview", "no-preview",
// "marks-printed", "numbers-slips"; traits a comma-separated list ("variant-items"), maybe empty. An
// export of a family that says neither its document nor what its preview does (nor does its family)
// does not compile. The host
// binds by name only; the ordinals are kept for hosts that list them.

#include "core/DocumentKinds.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <vector>

namespace talvo {

struct ExportDeclaration {
  int ordinal = 0;
  const ExportFamily* family = nullptr;  // none: an export that takes no host form
  const ExportDocument* document = nullptr;
  Preview preview = Preview::OfTheFamily;
  // A certificate edition whose items begin with the product's S.I.F. code, which only the form's variant
  // item query selects: the host opens that one.
  bool variantItems = false;

  // What a preview does in the export, its own or its family's.
  constexpr Preview PreviewDone() const {
    return preview == Preview::OfTheFamily && family ? family->preview : preview;
  }
  // An export of a family states what a preview does, and says which document it prints.
  constexpr bool Complete() const { return !family || (document && PreviewDone() != Preview::OfTheFamily); }
};

struct ExportRow {
  const char* name;
  int ordinal;
  void (*entry)();  // the extern "C" function, to be cast back to its own type
  const ExportDeclaration* declaration;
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

// The declaration's text, as the host reads it; Write with no room counts the characters.
constexpr const char* PreviewWord(Preview p) {
  switch (p) {
    case Preview::WritesNothing: return "preview";
    case Preview::None: return "no-preview";
    case Preview::MarksPrinted: return "marks-printed";
    case Preview::NumbersSlips: return "numbers-slips";
    case Preview::OfTheFamily: break;
  }
  return "";
}

constexpr std::size_t Write(char* out, const char* name, const ExportDeclaration& d) {
  std::size_t n = 0;
  const auto put = [&](char c) {
    if (out) out[n] = c;
    ++n;
  };
  const auto text = [&](const char* s) {
    while (*s) put(*s++);
  };
  const auto number = [&](int v) {  // ordinals and key sets are never negative
    char digits[12]{};
    int k = 0;
    do {
      digits[k++] = char('0' + v % 10);
      v /= 10;
    } while (v != 0);
    while (k > 0) put(digits[--k]);
  };
  text(name);
  put('\t');
  number(d.ordinal);
  if (d.family) {
    for (const char* field : {d.family->form, d.document->kind, d.document->table, d.document->column}) {
      put('\t');
      text(field);
    }
    put('\t');
    number(d.document->keySet);
    put('\t');
    text(PreviewWord(d.PreviewDone()));
    put('\t');
    if (d.variantItems) text("variant-items");
  }
  put('\0');
  return n;
}

template <std::size_t N>
consteval std::array<char, N> Text(const char* name, const ExportDeclaration& d) {
  std::array<char, N> text{};
  Write(text.data(), name, d);
  return text;
}

}  // namespace exports
}  // namespace talvo

// The declaration, its text for the host and its row for the library. The section of rows holds one
// pointer per row, aligned to its size so that the compiler pads nothing between them; the linker's bounds
// of the section then delimit an array.
#define TALVO_DECLARE_EXPORT(name, ...)                                                                         \
  static constexpr ::talvo::ExportDeclaration talvo_declaration_##name = __VA_ARGS__;                           \
  static_assert(talvo_declaration_##name.Complete(), #name ": its family, document or preview is missing");     \
  [[gnu::used, gnu::section("talvo_declarations")]] static constexpr auto talvo_declaration_text_##name =       \
      ::talvo::exports::Text<::talvo::exports::Write(nullptr, #name, talvo_declaration_##name)>(                \
          #name, talvo_declaration_##name);                                                                     \
  static const ::talvo::ExportRow talvo_export_row_##name{                                                      \
      #name, talvo_declaration_##name.ordinal, reinterpret_cast<void (*)()>(&name), &talvo_declaration_##name}; \
  [[gnu::used, gnu::section("talvo_exports"),                                                                   \
    gnu::aligned(sizeof(void*))]] static const ::talvo::ExportRow* const talvo_export_entry_##name =            \
      &talvo_export_row_##name

#define TALVO_EXPORT_1(name, routine, ...)                                                                    \
  extern "C" [[gnu::visibility("default")]] void name(::talvo::exports::ArgOf<&routine, 0> a) { routine(a); } \
  TALVO_DECLARE_EXPORT(name, __VA_ARGS__)

#define TALVO_EXPORT_2(name, routine, ...)                                                      \
  extern "C" [[gnu::visibility("default")]] void name(::talvo::exports::ArgOf<&routine, 0> a,   \
                                                      ::talvo::exports::ArgOf<&routine, 1> b) { \
    routine(a, b);                                                                              \
  }                                                                                             \
  TALVO_DECLARE_EXPORT(name, __VA_ARGS__)
