#include "print/common/ContinuationPage.h"

#include "core/TextRoutines.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"

namespace talvo {

bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (total <= 0 && !transporte.MesmoZerado) return false;
  rd.Imp(linha, transporte.ColunaSaida, transporte.TextoSaida + rtl::FormatFloat(transporte.MascaraSaida, total));
  return true;
}

bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (total <= 0 && !transporte.MesmoZerado) return false;
  rd.Imp(linha, transporte.ColunaEntrada, transporte.TextoEntrada + rtl::FormatFloat(transporte.MascaraEntrada, total));
  return true;
}

TPaginacao::TPaginacao(const TLinhaFonte& fonte, const TAreaContinua& area, std::function<void()> cabecalho)
    : fonte_(fonte), area_(area), cabecalho_(std::move(cabecalho)), linha_(area.LinhaAntes) {}

int TPaginacao::Proxima() {
  ++linha_;
  if (++naPagina_ <= area_.Capacidade) return linha_;
  rdprint::TRDprint& rd = fonte_.Documento.RD;
  // A form may strike out a box on the carried-out line: the amount carried stays readable over it.
  ImprimeTabela(area_.Riscados, fonte_);
  ImprimeATransportar(rd, linha_, area_.Transporte, total_);
  rd.NovaPagina();
  ++folha_;
  if (cabecalho_) cabecalho_();
  linha_ = area_.LinhaAntes + 1;
  ImprimeDeTransporte(rd, linha_, area_.Transporte, total_);
  naPagina_ = 2;
  return ++linha_;
}

QString RotuloFolha(const TRotuloFolha& rotulo, int folha, int folhas) {
  if (folhas <= 1) return {};
  return rotulo.Texto + rtl::FormatFloat(rotulo.Mascara, folha) + rotulo.Separador +
         rtl::FormatFloat(rotulo.Mascara, folhas) + (folha < folhas ? rotulo.Continua : QString());
}

bool ImprimeRotuloFolha(rdprint::TRDprint& rd, const TRotuloFolha& rotulo, int folha, int folhas) {
  const QString texto = RotuloFolha(rotulo, folha, folhas);
  if (texto.isEmpty()) return false;
  rd.Imp(rotulo.Linha, rotulo.Coluna, texto);
  return true;
}

TCelula Riscado(int linha, int coluna, int largura, QChar caractere) {
  return {linha, coluna, Literal(RepeteCaractere(caractere, largura))};
}

}  // namespace talvo
