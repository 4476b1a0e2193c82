// TBoleto: the delivery receipt, the payer's receipt, the registration slip and the compensation slip,
// each band 718 units wide. The three lower parts share one grid of boxes, drawn here as the
// compensation slip has it; the receipt and the registration slip move it up by a unit or four.
#include "slipengine/slip_forms/DesenhoBoleto.h"

#include "slipengine/slip_forms/Logotipos.h"
#include "slipengine/slip_forms/Partes.h"

#include <algorithm>

namespace talvo::slip::forms {
namespace {

using R = QRectF;

// Caption name, caption left and top, value name and rectangle, value font and alignment.
struct TCaixa {
  // Base name of the caption; Grade turns it and valor into the part's component names with
  // NaParte.
  const char* legenda;
  // Caption left, top and width, before Grade's shift; the height is always Legenda's 11 units.
  double xl, yl, larguraLegenda;
  const char* texto;
  const char* valor;
  // Value rectangle where the compensation slip has it; its top also decides whether the box gets
  // Grade's extra dyAlto.
  R ret;
  report::TFontInfo fonte;
  report::TAlignment alinhamento;
};

// The boxes of the compensation slip from the place of payment to the write-off code.
std::vector<TCaixa> Caixas() {
  // Rebuilt on each call, so every part gets its own rows; value fonts are 8 point except due date
  // and document value, which are 9 point bold.
  const auto f8 = Arial(8), f9b = Arial(9, true);
  return {
      {"lblLocalPagamento", 2, 37, 506,
       "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)", "txtLocalPagamento",
       R(8, 47, 502, 15), f8, kEsquerda},
      {"lblDataVencimento", 514, 37, 200, "Vencimento", "txtDataVencimento", R(510, 46, 179, 16), f9b, kDireita},
      {"lblNomeCedente", 2, 65, 43, "Beneficiário", "txtNomeCedente", R(48, 63, 457, 15), f8, kEsquerda},
      {"lblAgenciaCodigoCedente", 514, 60, 200, "Agência/Código Beneficiário", "txtAgenciaCodigoCedente",
       R(510, 72, 179, 15), f8, kDireita},
      {"lblDataDocumento", 2, 85, 122, "Data do Documento", "txtDataDocumento", R(8, 96, 117, 15), f8, kCentro},
      {"lblNumeroDocumento", 127, 85, 101, "Número do Documento", "txtNumeroDocumento", R(128, 96, 103, 15), f8,
       kCentro},
      {"lblEspecieDocumento", 231, 85, 77, "Espécie Doc.", "txtEspecieDocumento", R(230, 96, 79, 15), f8, kCentro},
      {"lblAceite", 311, 85, 69, "Aceite", "txtAceite", R(310, 96, 71, 15), f8, kCentro},
      {"lblDataProcessamento", 383, 85, 128, "Data do Processamento", "txtDataProcessamento", R(381, 96, 128, 15), f8,
       kCentro},
      {"lblNossoNumero", 514, 85, 200, "Nosso Número", "txtNossoNumero", R(510, 96, 179, 15), f8, kDireita},
      {"lblUsoBanco", 2, 109, 93, "Uso do Banco", "txtUsoBanco", R(2, 120, 91, 15), f8, kCentro},
      {"lblCIP", 98, 109, 26, "CIP", "txtCIP", R(99, 120, 25, 15), f8, kCentro},
      {"lblCarteira", 127, 109, 52, "Carteira", "txtCarteira", R(128, 120, 53, 15), f8, kCentro},
      {"lblEspecieMoeda", 182, 109, 46, "Espécie", "txtEspecieMoeda", R(179, 120, 52, 15), f8, kCentro},
      {"lblQuantidadeMoeda", 231, 109, 149, "Quantidade", "txtQuantidadeMoeda", R(230, 120, 153, 15), f8, kCentro},
      {"lblValorMoeda", 383, 109, 128, "Valor", "txtValorMoeda", R(381, 120, 128, 15), f8, kCentro},
      {"lblValorDocumento", 514, 109, 200, "(=) Valor do Documento", "txtValorDocumento", R(510, 119, 179, 16), f9b,
       kDireita},
      {"lblValorDescontoAbatimento", 514, 133, 200, "(-) Desconto/Abatimento", "txtValorDescontoAbatimento",
       R(510, 144, 179, 15), f8, kDireita},
      {"lblOutrasDeducoes", 514, 157, 200, "(-) Outras Deduções", "txtValorDescontoAbatimentoB", R(510, 168, 179, 15),
       f8, kDireita},
      {"lblMoraMulta", 514, 181, 200, "(+) Mora/Multa", "txtValorMoraMulta", R(510, 191, 179, 15), f8, kDireita},
      {"lblOutrosAcrescimos", 514, 205, 200, "(+) Outros Acréscimos", "txtValorMoraMultaB", R(510, 216, 179, 15), f8,
       kDireita},
      {"lblValorCobrado", 514, 229, 200, "(=) Valor Cobrado", "txtValorCobrado", R(510, 240, 179, 15), f8, kDireita},
      {"lblSacadoCPFCGC", 516, 253, 198, "CPF/CNPJ do Pagador", "txtSacadoCPFCGC", R(528, 264, 181, 25), f8, kEsquerda},
      {"lblCodigoBaixa", 516, 282, 198, "Código de Baixa", "txtCodigoBaixa", R(528, 294, 181, 16), f8, kEsquerda},
  };
}

// Moves the rows of mais onto the end, keeping their order, which is the order the band lists its
// rows in.
void Adicionar(std::vector<TCelula>& celulas, std::vector<TCelula> mais) {
  celulas.insert(celulas.end(), std::make_move_iterator(mais.begin()), std::make_move_iterator(mais.end()));
}

// The bank header: name label, the logos over it, the framed bank code.
std::vector<TCelula> Cabecalho(TParte parte, R nome, report::TFontInfo fonteNome, R logo, R codigo,
                               report::TFontInfo fonteCodigo) {
  // The label comes first, then one logo per bank that has a component in this part, every logo on
  // the same rectangle, then the code box.
  std::vector<TCelula> c{Rotulo(NaParte(QStringLiteral("txtNomeBanco"), parte), nome, {}, fonteNome, kCentro)};
  for (const TLogotipo& l : Logotipos()) {
    const QString componente = ComponenteDoLogo(l.banco, parte);
    // An empty component name means that bank has no logo in this part, so none is added.
    if (!componente.isEmpty()) c.push_back(Logo(componente, l.banco, logo));
  }
  TCelula banco = Rotulo(NaParte(QStringLiteral("txtCodigoBanco"), parte), codigo, {}, fonteCodigo, kCentro);
  // Only left and right borders, so the code is framed by two upright strokes.
  banco.moldura.left = banco.moldura.right = true;
  c.push_back(banco);
  return c;
}

// The shared grid of a part, its tops moved by `dy` (and the three upper rows by `dyAlto` more).
std::vector<TCelula> Grade(TParte parte, double dy, double dyAlto) {
  std::vector<TCelula> c;
  for (const TCaixa& x : Caixas()) {
    // Only the value top decides. In the receipt (dy 0, dyAlto -1), txtNomeCedente has top 63, so
    // its caption moves to 64 and its value to 62, while txtDataDocumento, top 96, stays at 85 and
    // 96. The four boxes under 84 are place of payment, due date, beneficiary and agency code.
    const double d = dy + (x.ret.top() < 84 ? dyAlto : 0);
    c.push_back(Legenda(NaParte(QString::fromUtf8(x.legenda), parte), x.xl, x.yl + d, x.larguraLegenda,
                        QString::fromUtf8(x.texto)));
    c.push_back(Rotulo(NaParte(QString::fromUtf8(x.valor), parte), x.ret.translated(0, d), {}, x.fonte, x.alinhamento));
  }
  const auto n = [&](const char* base) { return NaParte(QString::fromUtf8(base), parte); };
  // The beneficiary's address sits in the upper boxes, so it takes dyAlto too; the instructions
  // and payer rows take dy only.
  Adicionar(
      c, {
             Rotulo(n("txtEnderecoCedente"), R(2, 76 + dy + dyAlto, 503, 8), {}, Arial(5)),
             Legenda(n("lblInstrucoes"), 2, 133 + dy, 508,
                     QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade "
                                    "do beneficiário.)")),
             Memo(n("txtInstrucoes"), R(8, 145 + dy, 502, 105), Arial(7), kJustificado),
             Legenda(n("lblSacado"), 1, 258 + dy, 31, QStringLiteral("Pagador")),
             Rotulo(n("txtSacadoNome"), R(32, 256 + dy, 475, 15), {}, Arial(8)),
             Rotulo(n("txtSacadoRuaNumeroComplemento"), R(32, 270 + dy, 475, 15), {}, Arial(8)),
             Rotulo(n("txtSacadoCEPBairroCidadeEstado"), R(32, 284 + dy, 475, 16), {}, Arial(8)),
         });
  return c;
}

std::vector<TCelula> Sacador(TParte parte) {
  const auto n = [&](const char* base) { return NaParte(QString::fromUtf8(base), parte); };
  return {
      Legenda(n("lblSacadoAvalista"), 2, 298, 66, QStringLiteral("Sacador / Avalista ")),
      Rotulo(n("txtSacadoAvalistaNome"), R(70, 298, 306, 11), {}, Arial(6, true)),
      Rotulo(n("txtSacadoAvalistaCPFCGC"), R(381, 298, 121, 11), {}, Arial(6, true)),
  };
}

// Full-width rules at `cheias`, right-column rules at `direita`, the verticals from `topo` (the first
// rule) to the foot.
std::vector<TCelula> Reguas(std::vector<double> cheias, std::vector<double> direita) {
  std::vector<TCelula> c;
  for (double y : cheias) c.push_back(Horizontal(0, y, 716));
  for (double y : direita) c.push_back(Horizontal(512, y, 205));
  // Needs at least seven full-width rules: 0 the top, 2 to 4 the edges of the two rows of small
  // boxes, 5 the bottom of the payer box, 6 the foot. The compensation slip's {36, 59, 84, 108,
  // 132, 252, 309} gives outer verticals 37 to 310, the right-column divider 37 to 253 and the
  // small-box dividers 85 to 133.
  const double topo = cheias[0] + 1, linha3 = cheias[2], linha4 = cheias[3], linha5 = cheias[4];
  const double caixaPagador = cheias[5], pe = cheias[6];
  // Each vertical starts one below its rule. The divider at 309 splits only the upper small row,
  // while 180 and 96 split only the lower one, where CIP and Uso do Banco meet.
  Adicionar(c, {Vertical(0, topo, pe + 1), Vertical(716, topo, pe + 1), Vertical(512, topo, caixaPagador + 1),
                Vertical(125, linha3 + 1, linha5 + 1), Vertical(229, linha3 + 1, linha5 + 1),
                Vertical(381, linha3 + 1, linha5 + 1), Vertical(309, linha3 + 1, linha4 + 1),
                Vertical(180, linha4 + 1, linha5 + 1), Vertical(96, linha4 + 1, linha5 + 2)});
  return c;
}

// The delivery receipt is 187 units high, with its own header size and its own grid. Its rules are
// set here by hand, and its rows other than the header use their names as written, without
// NaParte.
TBandaDesenho Entrega() {
  const auto legenda = [](const char* nome, double x, double y, double w, const char* texto) {
    return Legenda(QString::fromUtf8(nome), x, y, w, QString::fromUtf8(texto));
  };
  const auto valor = [](const char* nome, R r, report::TAlignment a = kEsquerda) {
    return Rotulo(QString::fromUtf8(nome), r, {}, Arial(7), a);
  };
  // Smaller header than the slips: bank name in 9 point bold, code in 16 point bold.
  TBandaDesenho b{BandaDaParte(TParte::Entrega), 187,
                  Cabecalho(TParte::Entrega, R(3, 15, 137, 16), Arial(9, true), R(4, 3, 132, 32), R(141, 7, 84, 30),
                            Arial(16, true))};
  Adicionar(b.celulas,
            {
                Rotulo(QStringLiteral("QRLabel7"), R(226, 15, 481, 19), QStringLiteral("Comprovante de Entrega"),
                       Arial(11), kDireita),
                legenda("QRLabel8", 3, 39, 294, "Beneficiário"),
                valor("txtNomeCedenteEntrega", R(3, 49, 294, 13)),
                legenda("QRLabel9", 304, 39, 135, "Agência/Código Beneficiário"),
                valor("txtAgenciaCodigoCedenteEntrega", R(304, 49, 135, 14)),
                legenda("QRLabel10", 3, 62, 291, "Pagador"),
                valor("txtSacadoNomeEntrega", R(3, 71, 291, 15)),
                legenda("QRLabel12", 304, 62, 135, "Nosso Número"),
                valor("txtNossoNumeroEntrega", R(304, 73, 137, 14)),
                legenda("QRLabel14", 3, 86, 80, "Vencimento"),
                valor("txtDataVencimentoEntrega", R(3, 98, 80, 13)),
                legenda("QRLabel16", 87, 86, 113, "N. do Documento"),
                valor("txtNumeroDocumentoEntrega", R(87, 98, 113, 13)),
                legenda("QRLabel18", 206, 86, 63, "Espécie Moeda"),
                valor("txtEspecieMoedaEntrega", R(206, 98, 63, 14), kCentro),
                legenda("QRLabel19", 304, 86, 134, "Valor do Documento"),
                valor("txtValorDocumentoEntrega", R(304, 98, 134, 14)),
                Rotulo(QStringLiteral("QRLabel30"), R(443, 39, 270, 11),
                       QStringLiteral("Motivos de não entrega(para uso da empresa entregadora)"), Arial(6), kCentro),
                legenda("QRLabel31", 445, 63, 74, "(  ) Mudou-se"),
                legenda("QRLabel32", 445, 78, 74, "(  ) Recusado"),
                legenda("QRLabel33", 445, 93, 74, "(  ) Desconhecido"),
                legenda("QRLabel34", 521, 63, 93, "(  ) Ausente"),
                legenda("QRLabel35", 521, 78, 93, "(  ) Não Procurado"),
                legenda("QRLabel36", 521, 93, 93, "(  ) Endereço insuficiente"),
                legenda("QRLabel37", 616, 63, 98, "(  ) Não existe n. indicado"),
                legenda("QRLabel38", 616, 78, 98, "(  ) Falecido"),
                legenda("QRLabel39", 616, 93, 98, "(  ) Outros(anotar no verso)"),
                legenda("QRLabel22", 3, 112, 138, "Recebi(emos) o bloqueto"),
                legenda("QRLabel23", 145, 112, 85, "Data"),
                legenda("QRLabel24", 234, 112, 200, "Assinatura"),
                legenda("QRLabel25", 442, 112, 85, "Data"),
                legenda("QRLabel26", 532, 112, 180, "Entregador"),
                legenda("lblLocalPagamentoEntrega", 3, 136, 613, "Local de Pagamento"),
                valor("txtLocalPagamentoEntrega", R(3, 148, 613, 13)),
                legenda("QRLabel28", 619, 136, 95, "Data Processamento"),
                valor("txtDataProcessamentoEntrega", R(619, 148, 90, 15)),
            });
  // Full-width rules bound the header, the three data rows, the signature row and the
  // place-of-payment row; the 441-wide rules at 61 and 84 split only the left boxes, leaving the
  // non-delivery column open.
  for (double y : {0.0, 37.0, 109.0, 134.0, 160.0}) b.celulas.push_back(Horizontal(0, y, 716));
  for (double y : {61.0, 84.0}) b.celulas.push_back(Horizontal(0, y, 441));
  // The outer verticals end at 161, one past the last rule at 160; the dotted cut line at 173 lies
  // below the frame but inside the band.
  Adicionar(b.celulas, {Vertical(0, 0, 161), Vertical(716, 0, 161), Vertical(300, 37, 110), Vertical(440, 38, 135),
                        Vertical(85, 85, 110), Vertical(203, 85, 110), Vertical(143, 110, 135), Vertical(232, 110, 135),
                        Vertical(529, 110, 135), Vertical(617, 134, 160), Pontilhado(0, 173, 716)});
  return b;
}

// Only the receipt adds these; they have fixed tops with no part shift and use their names as
// written.
std::vector<TCelula> Cheques() {
  return {
      Legenda(QStringLiteral("lblRecebidoComCheque"), 8, 310, 500,
              QStringLiteral("Recebimento através do cheque núm.                             do banco")),
      Legenda(QStringLiteral("lblRecebidoComChequeB"), 8, 319, 500,
              QStringLiteral("Esta quitação só terá validade após o pagamento do cheque pelo")),
      Legenda(QStringLiteral("lblRecebidoComChequeC"), 8, 328, 500, QStringLiteral("banco pagador.")),
  };
}

// A band of the receipt, registration or compensation slip with its bank header, `dy` from the
// compensation slip's.
TBandaDesenho Ficha(TParte p, double altura, double dy) {
  // Header positions follow dy, except that max keeps the logo's top from going above the band:
  // the registration slip's dy -4 would put it at -2, so it stays at 0.
  return {BandaDaParte(p), altura,
          Cabecalho(p, R(-1, 6 + dy, 136, 30), Arial(10, true), R(1, std::max(0.0, 2 + dy), 132, 32),
                    R(136, 6 + dy, 84, 30), Arial(18, true))};
}

TBandaDesenho Recibo() {
  const TParte p = TParte::Recibo;
  // No header shift; Grade's dyAlto -1 lifts only the four upper boxes, matching the rules at 35,
  // 58 and 83, each one above the compensation slip's.
  TBandaDesenho b = Ficha(p, 367, 0);
  Adicionar(b.celulas, {
                           Rotulo(QStringLiteral("lblReciboPagador"), R(224, 0, 481, 19),
                                  QStringLiteral("Recibo do Pagador"), Arial(10), kDireita),
                           Rotulo(QStringLiteral("lblReciboSacado"), R(225, 12, 481, 19),
                                  QStringLiteral("Recibo do Pagador"), Arial(11), kDireita),
                           Rotulo(QStringLiteral("txtLinhaDigitavel"), R(224, 17, 481, 18), {}, Arial(11), kDireita),
                       });
  Adicionar(b.celulas, Grade(p, 0, -1));
  Adicionar(b.celulas, Sacador(p));
  Adicionar(b.celulas, Cheques());
  Adicionar(b.celulas, {Legenda(QStringLiteral("lblAutenticacaoMecanica"), 516, 311, 198,
                                QStringLiteral("Autenticação mecânica"))});
  // These edits must follow Grade, whose rows they change: the document value box grows from 16 to
  // 23 units high and the memo moves from (8, 145) to (7, 144).
  b.Celula(QStringLiteral("txtValorDocumento")).ret.setHeight(23);
  b.Celula(QStringLiteral("txtInstrucoes")).ret.moveTopLeft(QPointF(7, 144));
  Adicionar(b.celulas, Reguas({35, 58, 83, 108, 132, 252, 309}, {156, 180, 204, 228}));
  // Cut line below the cheque text, which ends at 328 + 11 = 339.
  b.celulas.push_back(Pontilhado(1, 343, 721));
  return b;
}

TBandaDesenho Registro() {
  const TParte p = TParte::Registro;
  // Ficha moves the header 4 units up and Grade's dy -4 moves every grid row; with no Sacador
  // rows, this slip has no guarantor line.
  TBandaDesenho b = Ficha(p, 339, -4);
  b.celulas.push_back(Rotulo(QStringLiteral("lblFichaCaixa"), R(224, 13, 481, 19), QStringLiteral("Ficha de Registro"),
                             Arial(12), kDireita));
  Adicionar(b.celulas, Grade(p, -4, 0));
  // This slip's memo is left aligned; the receipt's and compensation slip's keep Grade's
  // justified.
  b.Celula(QStringLiteral("txtInstrucoes2")).alinhamento = kEsquerda;
  b.celulas.push_back(
      Legenda(QStringLiteral("lblAutenticacaoMecanica2"), 516, 307, 198, QStringLiteral("Autenticação mecânica")));
  Adicionar(b.celulas, Reguas({30, 55, 80, 104, 128, 248, 304}, {153, 176, 200, 224}));
  b.celulas.push_back(Pontilhado(1, 333, 721));
  return b;
}

// The reference slip: Ficha and Grade with no shift, so the coordinates in Caixas apply as
// written.
TBandaDesenho Compensacao() {
  const TParte p = TParte::Compensacao;
  TBandaDesenho b = Ficha(p, 378, 0);
  b.celulas.push_back(Rotulo(QStringLiteral("txtLinhaDigitavel3"), R(225, 16, 481, 19), {}, Arial(12), kCentro));
  Adicionar(b.celulas, Grade(p, 0, 0));
  Adicionar(b.celulas, Sacador(p));
  Adicionar(b.celulas, {
                           Legenda(QStringLiteral("lblAutenticacaoMecanica3"), 516, 311, 198,
                                   QStringLiteral("Autenticação mecânica - Ficha de Compensação")),
                           Barras(QStringLiteral("imgCodigoBarras3"), R(0, 316, 415, 49)),
                       });
  Adicionar(b.celulas, Reguas({36, 59, 84, 108, 132, 252, 309}, {156, 180, 204, 228}));
  return b;
}

}  // namespace

// Each call builds the whole design again, so every variant edits its own copy; the band order is
// the printing order.
TDesenhoBoleto DesenhoBoleto() { return {{Entrega(), Recibo(), Registro(), Compensacao()}}; }

}  // namespace talvo::slip::forms
