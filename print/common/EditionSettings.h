#pragma once
// Customer texts of an edition (a plant's legal name, a registration...), which belong to the customer
// and not to the code: read from the INI file the deployment names, one section per edition.
#include <QString>

namespace talvo {

// The entry `chave` of section `edicao`; empty when the deployment names no file or the file has no
// such entry, so that a missing text prints nothing. rtl::Exception when the file named cannot be read.
QString TextoDaEdicao(const QString& edicao, const QString& chave);

}  // namespace talvo
