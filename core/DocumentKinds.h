#pragma once
// The families an export declares (core/ExportTable.h): the host form it takes with what a preview does
// in the family's exports, and the document it prints (its kind, the table and column of its key, the
// key set the host writes the keys under). Constant data, written into each export's declaration.

namespace talvo {

// What a preview asked for does in an export.
enum class Preview : char {
  OfTheFamily,    // not stated by the export: its family's
  WritesNothing,  // previews, and writes nothing
  None,           // has none: sends a plain-text file straight to the printer
  MarksPrinted,   // marks (and some number) its documents after a preview as after a print
  NumbersSlips,   // numbers its slips after a preview as after a print
};

struct ExportFamily {
  const char* form;  // the host form class
  Preview preview;   // what a preview does in the family's exports, unless an export says otherwise
};

struct ExportDocument {
  const char* kind;  // in words
  const char* table;
  const char* column;
  int keySet;
};

namespace exports {

// Each unit holds its own copy (internal linkage), so that a declaration's pointer to one is a constant
// the compiler knows is not null, under every set of flags.
//
// The frames of standalone invoices, returns and service notes write back after a preview, those of the
// slips number; the outgoing invoices and the certificates preview, but editions of them say otherwise.
constexpr ExportFamily NotaFaturada{"TF_Nota_Faturada", Preview::WritesNothing};
constexpr ExportFamily NotaAvulsa{"TF_Nota_Avulsa", Preview::MarksPrinted};
constexpr ExportFamily Certificado{"TF_Rel_Nota_Avulsa_Certificado_Inspecao", Preview::WritesNothing};
constexpr ExportFamily Devolucao{"TF_Devolucao_Nota_Saida", Preview::MarksPrinted};
constexpr ExportFamily Boletos{"TF_Boletos", Preview::NumbersSlips};
constexpr ExportFamily NotaServico{"TF_Nota_Servico", Preview::MarksPrinted};

constexpr ExportDocument NotaSaida{"nota fiscal de saída", "TALVO_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", 0};
constexpr ExportDocument NotaAvulsaDocumento{"nota fiscal avulsa", "TALVO_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", 0};
constexpr ExportDocument DevolucaoDocumento{"devolução de cliente", "TALVO_VEN.DEVOLUCAO_CLIENTE",
                                            "ID_DEVOLUCAO_CLIENTE", 0};
constexpr ExportDocument Titulo{"título a receber", "TALVO_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER", 0};
constexpr ExportDocument TituloChave2{"título a receber", "TALVO_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER", 2};

}  // namespace exports
}  // namespace talvo

// The names the editions' declarations use.
#define TALVO_FORMA_NOTA_FATURADA ::talvo::exports::NotaFaturada
#define TALVO_FORMA_NOTA_AVULSA ::talvo::exports::NotaAvulsa
#define TALVO_FORMA_CERTIFICADO ::talvo::exports::Certificado
#define TALVO_FORMA_DEVOLUCAO ::talvo::exports::Devolucao
#define TALVO_FORMA_BOLETOS ::talvo::exports::Boletos
#define TALVO_FORMA_NOTA_SERVICO ::talvo::exports::NotaServico

#define TALVO_DOCUMENTO_NOTA_SAIDA ::talvo::exports::NotaSaida
#define TALVO_DOCUMENTO_NOTA_AVULSA ::talvo::exports::NotaAvulsaDocumento
#define TALVO_DOCUMENTO_DEVOLUCAO ::talvo::exports::DevolucaoDocumento
#define TALVO_DOCUMENTO_TITULO ::talvo::exports::Titulo
#define TALVO_DOCUMENTO_TITULO_CHAVE_2 ::talvo::exports::TituloChave2
