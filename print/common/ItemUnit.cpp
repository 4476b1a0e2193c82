/*
 * Tests whether an item row's unit code is exactly "KG".
 */
#include "print/common/ItemUnit.h"

#include "platform/db/Query.h"

namespace talvo {

bool PorQuilo(const TLinhaFonte& l) { return l.Registro.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() == u"KG"; }

}  // namespace talvo
