// TBoleto104, TBoleto021 and TBoletoSemRegistro: TBoleto's four bands, order and grid, with what each
// form does otherwise.
#include "slipengine/slip_forms/DesenhoBoleto.h"

#include "slipengine/model/Registro.h"
#include "slipengine/slip_forms/Partes.h"

namespace talvo::slip::forms {
namespace {

using R = QRectF;

// Printing order; it indexes the per-part logo name arrays below, so the two orders must agree.
constexpr TParte kPartes[] = {TParte::Entrega, TParte::Recibo, TParte::Registro, TParte::Compensacao};

TBandaDesenho& Banda(TDesenhoBoleto& d, TParte p) { return d.Banda(BandaDaParte(p)); }

QString N(const char* base, TParte p) { return NaParte(QString::fromUtf8(base), p); }

bool EhLogo(const TCelula& c) { return c.tipo == TTipoCelula::Logo; }

// The bank keeps its name beside its logo, and so its logo on the unregistered form.
bool NomeComLogo(const QString& banco) {
  // Looks the bank's rules up by class name, TcbBanco plus the code; a bank with no such class
  // counts as not keeping its name.
  const TcbBancoRegras* regras = FindClass(QStringLiteral("TcbBanco") + banco);
  return regras && regras->Boleto().NomeComLogo;
}

// A vertical rule of the grid, found by its left.
bool EhVertical(const TCelula& c, double x) {
  // Upright rule whose left is x; one is added to both sides because qFuzzyCompare does not match
  // at zero, so x = 0 still works.
  return c.tipo == TTipoCelula::Regua && c.ret.width() < c.ret.height() && qFuzzyCompare(c.ret.left() + 1, x + 1);
}

// The part's only logo, placed where the header's logos are.
void UmLogo(TBandaDesenho& b, const QString& nome, const QString& banco) {
  // Cabecalho puts every logo on one rectangle, so the last one found gives the place; with no
  // logo the new one gets an empty QRectF.
  QRectF onde;
  for (const TCelula& c : b.celulas)
    if (EhLogo(c)) onde = c.ret;
  b.RemoverSe(EhLogo);
  b.celulas.push_back(Logo(nome, banco, onde));
}

void Legendas(TDesenhoBoleto& d, const std::vector<std::pair<const char*, const char*>>& textos) {
  // Only the parts in kFichas are changed; Celula throws when a part lacks one of the captions, so
  // every base name must exist there.
  for (TParte p : kFichas)
    for (const auto& [base, texto] : textos) Banda(d, p).Celula(N(base, p)).texto = QString::fromUtf8(texto);
}

void SemCIP(TDesenhoBoleto& d) {
  for (TParte p : kFichas) {
    TBandaDesenho& b = Banda(d, p);
    b.Remover(N("lblCIP", p));
    b.Remover(N("txtCIP", p));
    // Its divider at 96 goes too, so Uso do Banco's box reaches the next rule, at 125 in TBoleto.
    b.RemoverSe([](const TCelula& c) { return EhVertical(c, 96); });
  }
}

}  // namespace

TDesenhoBoleto DesenhoBoleto104() {
  TDesenhoBoleto d = DesenhoBoleto();
  const char* logos[] = {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"};
  // Each part keeps a single logo, of bank 104, under the name at the same index.
  for (int i = 0; i < 4; ++i) UmLogo(Banda(d, kPartes[i]), QString::fromUtf8(logos[i]), QStringLiteral("104"));
  Legendas(d, {{"lblLocalPagamento", "Local de Pagamento"},
               {"lblEspecieMoeda", "Espécie Moeda"},
               {"lblQuantidadeMoeda", "Quantidade Moeda "},
               {"lblValorMoeda", "xValor"},
               {"lblValorDescontoAbatimento", "(-) Desconto"},
               {"lblMoraMulta", "(+) Mora/Multa/Juros"},
               {"lblOutrasDeducoes", "(-) Outras Deduções/Abatimentos"}});
  SemCIP(d);
  for (TParte p : kFichas) {
    TBandaDesenho& b = Banda(d, p);
    // The freed CIP width goes to the upper and lower rows: Número do Documento and Carteira move
    // left to 113 and 114, and their divider moves from 125 to 110.
    b.Celula(N("txtDataDocumento", p)).ret.setWidth(100);
    b.Celula(N("lblDataDocumento", p)).ret.setWidth(106);
    for (const char* base : {"NumeroDocumento", "Carteira"}) {
      b.Celula(N((QStringLiteral("lbl") + QString::fromUtf8(base)).toUtf8().constData(), p)).ret.moveLeft(114);
      b.Celula(N((QStringLiteral("txt") + QString::fromUtf8(base)).toUtf8().constData(), p)).ret.moveLeft(113);
    }
    b.Celula(N("lblEspecieMoeda", p)).ret.moveLeft(173);
    // Widened 3 units toward the left: (179, 120, 52, 15) becomes left 172, right 227, width 55.
    b.Celula(N("txtEspecieMoeda", p)).ret = b.Celula(N("txtEspecieMoeda", p)).ret.adjusted(-7, 0, -4, 0);
    for (TCelula& c : b.celulas) {
      if (EhVertical(c, 125))
        c.ret.moveLeft(110);
      else if (EhVertical(c, 180))
        c.ret.moveLeft(168);
    }
    TCelula& memo = b.Celula(N("txtInstrucoes", p));
    memo.ret.setWidth(500);
    memo.fonte = Arial(6);
    memo.alinhamento = kEsquerda;
  }

  TBandaDesenho& recibo = Banda(d, TParte::Recibo);
  // Taller to hold the memo at 343..379 and the new cut line at 380, which replaces the one at 343
  // removed below.
  recibo.altura = 390;
  recibo.Remover(QStringLiteral("lblReciboSacado"));
  recibo.Remover(QStringLiteral("txtLinhaDigitavel"));
  TCelula& titulo = recibo.Celula(QStringLiteral("lblReciboPagador"));
  titulo.ret = R(581, 1, 125, 19);
  titulo.fonte = Arial(9);
  recibo.celulas.push_back(Rotulo(QStringLiteral("txtLinhaDigitavel4"), R(224, 16, 481, 19), {}, Arial(12), kCentro));
  TCelula sac = Memo(QStringLiteral("QRMemo1"), R(43, 343, 633, 36), Arial(7), kCentro);
  sac.texto = QStringLiteral(
      "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
      "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\n"
      "Ouvidoria: 0800 725 7474 - caixa.gov.br");
  recibo.celulas.push_back(sac);
  recibo.RemoverSe([](const TCelula& c) { return c.tipo == TTipoCelula::Pontilhado; });
  recibo.celulas.push_back(Pontilhado(1, 380, 721));

  TBandaDesenho& compensacao = Banda(d, TParte::Compensacao);
  compensacao.altura = 380;
  compensacao.Celula(QStringLiteral("imgCodigoBarras3")).ret = R(21, 316, 413, 50);
  return d;
}

TDesenhoBoleto DesenhoBoleto021() {
  TDesenhoBoleto d = DesenhoBoleto();
  const char* logos[] = {"imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2",
                         "imgNomeBancoBanestes3"};
  for (int i = 0; i < 4; ++i) {
    TBandaDesenho& b = Banda(d, kPartes[i]);
    UmLogo(b, QString::fromUtf8(logos[i]), QStringLiteral("021"));
    b.Remover(N("txtNomeBanco", kPartes[i]));
  }
  const struct {
    TParte parte;
    // Each memo shrinks from 105 so the key label sits just under it: the receipt memo runs to 144
    // + 96 = 240, the registration one to 141 + 96 = 237 with the key at 236, and the compensation
    // one to 145 + 95 = 240 with the key at 239.
    double topoChave, alturaMemo;
  } fichas[] = {{TParte::Recibo, 240, 96}, {TParte::Registro, 236, 96}, {TParte::Compensacao, 239, 95}};
  for (int i = 0; i < 3; ++i) {
    TBandaDesenho& b = Banda(d, fichas[i].parte);
    b.Celula(N("txtInstrucoes", fichas[i].parte)).ret.setHeight(fichas[i].alturaMemo);
    b.celulas.push_back(Rotulo(QStringLiteral("txtChaveASBACE%1").arg(i + 1), R(5, fichas[i].topoChave, 504, 12),
                               QStringLiteral("CHAVE ASBACE"), Arial(6, true)));
  }
  return d;
}

TDesenhoBoleto DesenhoBoletoSemRegistro() {
  TDesenhoBoleto d = DesenhoBoleto();
  // Only logos of banks that keep their name beside the logo remain; the name label stays in every
  // part.
  for (TParte p : kPartes) Banda(d, p).RemoverSe([](const TCelula& c) { return EhLogo(c) && !NomeComLogo(c.banco); });
  Legendas(d, {{"lblNomeCedente", "Cedente"},
               {"lblAgenciaCodigoCedente", "Agência/Código Cedente"},
               {"lblSacado", "Sacado"},
               {"lblSacadoCPFCGC", "CPF/CNPJ do Sacado"},
               {"lblDataDocumento", "Data de Emissão"},
               {"lblInstrucoes",
                "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do cedente.)"}});
  TBandaDesenho& entrega = Banda(d, TParte::Entrega);
  entrega.Celula(QStringLiteral("QRLabel8")).texto = QStringLiteral("Cedente");
  entrega.Celula(QStringLiteral("QRLabel9")).texto = QStringLiteral("Agência/Código Cedente");
  entrega.Celula(QStringLiteral("QRLabel10")).texto = QStringLiteral("Sacado");
  SemCIP(d);
  for (TParte p : kFichas) {
    TBandaDesenho& b = Banda(d, p);
    b.Remover(N("txtEnderecoCedente", p));
    // Uso do Banco takes the width CIP left: starting at 2, it reaches 119.
    b.Celula(N("txtUsoBanco", p)).ret.setWidth(117);
    b.Celula(N("lblUsoBanco", p)).ret.setWidth(117);
    // Recovers the part's shift from the due-date value, 46 in the compensation slip: receipt 45
    // gives -1, registration 42 gives -4.
    const double dy = b.Celula(N("txtDataVencimento", p)).ret.top() - 46;
    const QString sufixo = p == TParte::Recibo     ? QString()
                           : p == TParte::Registro ? QStringLiteral("2")
                                                   : QStringLiteral("3");
    // 607 - 88 = 519, so the parcel box takes the left of the due-date box. The due date moves
    // right to 608 and 615, and a rule at 603 divides the two from 37 + dy to 60 + dy.
    b.celulas.push_back(
        Legenda(QStringLiteral("lblParcela") + sufixo, 607 - 88, 37 + dy, 80, QStringLiteral("Parcela")));
    b.celulas.push_back(
        Rotulo(QStringLiteral("txtParcela") + sufixo, R(519, 46 + dy, 78, 17), {}, Arial(9, true), kCentro));
    TCelula& legenda = b.Celula(N("lblDataVencimento", p));
    legenda.ret.moveLeft(608);
    legenda.ret.setWidth(100);
    TCelula& vencimento = b.Celula(N("txtDataVencimento", p));
    vencimento.ret = R(615, 46 + dy, 98, 17);
    vencimento.alinhamento = kCentro;
    b.celulas.push_back(Vertical(603, 37 + dy, 60 + dy));
  }

  TBandaDesenho& recibo = Banda(d, TParte::Recibo);
  recibo.altura = 388;
  recibo.Remover(QStringLiteral("lblReciboPagador"));
  recibo.Remover(QStringLiteral("txtLinhaDigitavel"));
  // Opens 30 units under the upper boxes for the beneficiary's address rows at 86 and 100 and the
  // rule at 113.
  recibo.Descer(84, 30);
  // A rule crossing 84 keeps its top, so Descer left it in place and it is lengthened instead: the
  // outer verticals 36..310 become 36..340 and the right-column divider 36..253 becomes 36..283.
  for (TCelula& c : recibo.celulas)  // the frame's verticals grow with it
    if (c.tipo == TTipoCelula::Regua && c.ret.top() < 84 && c.ret.bottom() > 84) c.ret.setHeight(c.ret.height() + 30);
  TCelula& titulo = recibo.Celula(QStringLiteral("lblReciboSacado"));
  titulo.texto = QStringLiteral("Recibo do Sacado");
  titulo.ret = R(406, 14, 296, 19);
  // Widened 5 units to the left, so that the title fits the box whole.
  recibo.celulas.push_back(Rotulo(QStringLiteral("QRLabel5"), R(220, 14, 290, 19),
                                  QStringLiteral("CNR - COBRANÇA NÃO REGISTRADA"), Arial(12), kDireita));
  recibo.celulas.push_back(
      Rotulo(QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), R(8, 86, 475, 15), {}, Arial(8)));
  recibo.celulas.push_back(Rotulo(QStringLiteral("txtCedenteCEPEstado"), R(8, 100, 475, 15), {}, Arial(8)));
  recibo.celulas.push_back(Legenda(QStringLiteral("lbUsoBanco"), 516, 86, 198, QStringLiteral("Para Uso do Banco")));
  recibo.celulas.push_back(Horizontal(0, 113, 716));
  return d;
}

}  // namespace talvo::slip::forms
