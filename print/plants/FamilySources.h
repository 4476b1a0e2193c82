#pragma once
// What a family of documents reads into the boxes of the plants' forms: the plants' forms are the same
// for the invoices, the returns and the standalone invoices, but each family reads the customer, the
// dates and some totals from fields of its own (a return the entry invoice's). Each family gives its
// sources once; the pitches are the edition's.
#include "print/common/CellTable.h"

namespace talvo {

struct TFontesFamilia {
  TFonte Cfop;       // the operation's code beside its description
  TFonte Cliente;    // the customer's name
  TFonte Documento;  // CNPJ or CPF
  TFonte Emissao;
  TFonte Saida;  // the goods' exit (a return's entry) date and time
  TFonte Hora;
  TFonte Inscricao;  // the customer's state registration
  TFonte BaseIcmsSubstituicao;
  TFonte IcmsSubstituicao;
  TFonte Frete;
  TFonte Volumes;          // how many volumes
  QString MascaraPeso;     // of the gross and net weights
  int LarguraPeso = 0;     // the weights right-justified to it; 0: as each form prints them
  int EstiloNatureza = 0;  // the nature's pitch on the forms that print it narrower
};

// What a family's item row reads into the product columns of the plants' forms.
struct TFontesProduto {
  TFonte Descricao;  // its first forty characters
  TFonte Quantidade;
  TFonte Classificacao;  // the fiscal classification's first five characters
  TFonte Peso;
  TFonte Total;
  TFonte Aliquota;                            // the ICMS rate
  TAjuste Ajuste = TAjuste::CompletaEspacos;  // of the code and the amounts in their widths
};

// The sources with the substitution boxes printed as 0, as some forms print them.
TFontesFamilia SemSubstituicao(TFontesFamilia fontes);
// ... with the customer's document, and state registration, read as an edition prints them.
TFontesFamilia ComDocumento(TFontesFamilia fontes, TFonte documento, TFonte inscricao = {});

}  // namespace talvo
