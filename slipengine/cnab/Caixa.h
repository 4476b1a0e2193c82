#pragma once
// The files of bank 104: CNAB240 (one batch of P and Q segments per title; T and U in the return) and
// CNAB400, chosen by the collection's layout.

#include "slipengine/cnab/RegistroFixo.h"
#include "slipengine/model/Cobranca.h"
#include "slipengine/model/Regras.h"

namespace talvo::slip::caixa {

namespace cnab240 {
extern const cnab::Registro HeaderArquivo, HeaderLote, SegmentoP, SegmentoQ, TrailerLote, TrailerArquivo, SegmentoT,
    SegmentoU;
}  // namespace cnab240

namespace cnab400 {
extern const cnab::Registro Header, DetalheRemessa, DetalheRetorno;
}  // namespace cnab400

bool GerarRemessaCNAB240(const TcbBancoRegras& banco, TcbCobranca& ACobranca, LinhasDaRemessa& Remessa);
// Every T segment starts a title afresh; its U segment completes it. Other records between the batch
// header and the file trailer are passed over; the file trailer ends the reading.
bool LerRetornoCNAB240(const TcbBancoRegras& banco, TcbCobranca& ACobranca, LinhasDoRetorno Retorno);
bool GerarRemessaCNAB400(const TcbBancoRegras& banco, TcbCobranca& ACobranca, LinhasDaRemessa& Remessa);
bool LerRetornoCNAB400(const TcbBancoRegras& banco, TcbCobranca& ACobranca, LinhasDoRetorno Retorno);

}  // namespace talvo::slip::caixa
