/*
 * Builds cell sources that print numbers bare: a document number cut to six digits, and a field's
 * rate followed by a percent sign.
 */
#include "print/common/NumberCells.h"

#include "platform/db/Query.h"
#include "platform/rtl/FormatFloat.h"

namespace talvo {

TFonte SeisUltimosDigitos() {
  // Document number 1234567 prints as "234567".
  return [](const TLinhaFonte& l) { return rtl::FormatFloat("0", l.Documento.Numero).right(6); };
}

TFonte Percentual(const QString& campo, const QString& mascaraNula) {
  return [campo, mascaraNula](const TLinhaFonte& l) {
    const db::TField& f = l.Registro.FieldByName(campo);
    return f.IsNull() ? rtl::FormatFloat(mascaraNula, 0) : rtl::FormatFloat("0%", f.AsFloat());
  };
}

}  // namespace talvo
