#pragma once
// The number masks the printed forms share.
#include <QString>

namespace talvo {

inline const QString MascaraDinheiro = QStringLiteral("###,###,##0.00");  // amounts of the totals and items
inline const QString MascaraResumo = QStringLiteral("#,###,##0.00");      // ICMS summary, tax price list
inline const QString MascaraQuantidade = QStringLiteral("00#.###");       // boxes of an item row

}  // namespace talvo
