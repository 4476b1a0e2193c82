#pragma once
// A report shaped like the bank slip: A4, margins 10/5/10/0 mm, four stacked bands.
#include "platform/report/Band.h"
#include "platform/report/Elements.h"
#include "platform/report/Report.h"

namespace report {

struct SlipLikeReport {
  SlipLikeReport() {
    form.MarginsMm = QMarginsF(10, 5, 10, 0);
    receipt = new TBand(&form, "QRBandComprovanteEntrega", 187);
    payer = new TBand(&form, "QRSubDetail1", 367);
    registration = new TBand(&form, "QRFichaRegistro", 339);
    compensation = new TBand(&form, "bandDetalhe", 378);
    for (TBand* band : {receipt, payer, registration, compensation})
      new TLabel(band, "title" + band->Name(), QRectF(224, 13, 481, 19), band->Name(), {"Arial", 12});
  }
  TReport form;
  TBand* receipt;
  TBand* payer;
  TBand* registration;
  TBand* compensation;
};

}  // namespace report
