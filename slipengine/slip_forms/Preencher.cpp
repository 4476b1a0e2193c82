// The four fills share one walk over the parts; where a form differs, the walk asks its model.
#include "slipengine/slip_forms/Preencher.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "slipengine/model/CodigoBarras.h"
#include "slipengine/model/Formatar.h"
#include "slipengine/model/Registro.h"
#include "slipengine/model/Titulo.h"
#include "slipengine/slip_forms/Desenho.h"
#include "slipengine/slip_forms/Logotipos.h"

namespace talvo::slip::forms {
namespace {

using TModelo = TModeloBoleto;

// An invalid date, such as a null one, gives an empty string, so an unset date leaves its box
// blank.
QString Data(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// Formats with grouped thousands and two decimals through the currency's double value; EmReais
// only adds the R$ prefix.
QString Valor(rtl::Currency v) { return rtl::FormatFloat(QStringLiteral("#,##0.00"), v.ToDouble()); }

QString EmReais(rtl::Currency v) { return rtl::FormatFloat(QStringLiteral("R$ #,##0.00"), v.ToDouble()); }

// Zero and negative amounts leave the box blank.
QString AcimaDeZero(rtl::Currency v) { return v > rtl::Currency() ? Valor(v) : QString(); }

QString Maiusculas(const QString& s) { return rtl::AnsiUpperCase(s); }

// Stands in for a code without rules, so the fill can always read a bank's slip settings through
// one pointer.
const TBoletoDoBanco kBoletoComum;

const QString kCpf = QStringLiteral("!000\\.000\\.000\\-00;0; ");
const QString kCnpj = QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; ");
const QString kCep = QStringLiteral("00000-000;0; ");

// What the slip shows, worked out before the form is touched.
struct TValores {
  // The form being filled, which need not be the bank's declared model: ImagemBoleto always fills
  // TBoleto.
  TModelo modelo;
  QString codigo;
  const TcbBancoRegras* regras;  // the bank's, or none for a code without rules
  const TBoletoDoBanco* banco;   // what its slip does its own way
  bool naoRegistrada;            // CobrancaRegistrada 0
  QString agenciaCodigo, nossoNumero, carteira, especie, usoBanco, cip;
  QStringList instrucoes;
  QString nomeBanco, digitoBanco;
  QString linhaDigitavel;
  // The barcode's module widths; empty when the engine refuses the code.
  std::vector<int> barras;
  // Taken once, so every part shows the same processing date.
  QString hoje;
};

// Refuses an empty number or one that reads as zero, such as "0000"; nothing has been set on the
// form when this runs.
void ConferirNossoNumero(const TcbTitulo& t) {
  if (t.NossoNumero.isEmpty() || rtl::StrToInt64(t.NossoNumero) == 0)
    throw rtl::Exception(QStringLiteral("Nosso Número em branco ou Inválido (%1)!").arg(t.NossoNumero));
}

// Builds the instruction lines that every part shares: the title's own lines, the generated lines
// when asked for, and the correspondent 320 lines last.
QStringList Instrucoes(const TcbTitulo& t, TModelo modelo, const TBoletoDoBanco& banco) {
  QStringList linhas;
  // Only the TBoleto form lets the bank put the title's own lines first; in every other case they
  // come after the generated lines.
  const bool antes = modelo == TModelo::Boleto && banco.InstrucoesAntesDasObservacoes;
  if (antes) linhas << t.Instrucoes.Lines();
  if (t.GeraObsevacaoPadraoVariaveis == 1) {
    if (t.DataProtesto.isValid()) linhas << QStringLiteral("Protestar em ") + Data(t.DataProtesto);
    // With no abatement date the due date is used, so an abatement line always carries a date.
    if (t.ValorAbatimento != rtl::Currency())
      linhas << QStringLiteral("Conceder abatimento de %1 para pagamento até %2")
                    .arg(EmReais(t.ValorAbatimento),
                         Data(t.DataAbatimento.isValid() ? t.DataAbatimento : t.DataVencimento));
    // The discount and interest lines drop their date phrase when the date is invalid, unlike the
    // abatement line.
    if (t.ValorDesconto != rtl::Currency())
      linhas << QStringLiteral("Conceder desconto de ") + EmReais(t.ValorDesconto) +
                    (t.DataDesconto.isValid() ? QStringLiteral(" para pagamento até ") + Data(t.DataDesconto)
                                              : QString());
    if (t.ValorMoraJuros != rtl::Currency())
      linhas << QStringLiteral("Cobrar juros de ") + EmReais(t.ValorMoraJuros) + QStringLiteral(" por dia de atraso") +
                    (t.DataMoraJuros.isValid() ? QStringLiteral(" para pagamento a partir de ") + Data(t.DataMoraJuros)
                                               : QString());
  }
  if (!antes) linhas << t.Instrucoes.Lines();
  // Correspondent 320 holds the titles in trust, whatever the bank.
  if (t.Cedente->ContaBancaria->BancoCorrespondente == u"320" && modelo != TModelo::Boleto021) {
    const TcbCedente& c = *t.Cedente;
    const TcbEndereco& e = *c.Endereco;
    if (modelo != TModelo::SemRegistro)
      linhas << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + c.RazaoSocial;
    linhas << c.RazaoSocial + QStringLiteral(" CNPJ: ") + c.NumeroCPFCGC;
    linhas << e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + e.CEP + u' ' + e.Bairro + u' ' +
                  e.Cidade + u' ' + e.Estado;
  }
  return linhas;
}

// Works out every value before any form is touched. An exception here, from the nosso número check
// or the barcode, leaves the form unchanged.
TValores Preparar(TcbTitulo& t, TModelo modelo) {
  TValores v;
  v.modelo = modelo;
  // Read through the const view of the title.
  const TcbContaBancaria& conta = *std::as_const(t).Cedente->ContaBancaria;
  v.codigo = conta.Banco.Codigo();
  v.regras = RegrasDoBoleto(t);
  v.banco = v.regras ? &v.regras->Boleto() : &kBoletoComum;
  v.naoRegistrada = t.CobrancaRegistrada == 0;
  const bool agenciaSempre = modelo == TModelo::Boleto021 || modelo == TModelo::Boleto104;
  // Example: agency 1234 and payee code 56789 give 1234/56789, or just 56789 when the bank prints
  // no agency. The 021 and 104 forms keep the agency regardless.
  v.agenciaCodigo = v.banco->CedenteSemAgencia && !agenciaSempre
                        ? t.Cedente->CodigoCedente
                        : conta.CodigoAgencia + u'/' + t.Cedente->CodigoCedente;
  ConferirNossoNumero(t);
  const bool nossoSemDigito = modelo == TModelo::SemRegistro && v.banco->Cnr && v.naoRegistrada;
  // Example: 123 with digit 4 gives 123-4 when the account prints the digit. An unregistered CNR
  // title on the unregistered form never gets the digit.
  v.nossoNumero =
      conta.ImprimirDigitoBoleto == 1 && !nossoSemDigito ? t.NossoNumero + u'-' + t.DigitoNossoNumero() : t.NossoNumero;
  v.carteira = t.Carteira;
  v.cip = conta.CIP;
  // The defaults above go to the bank's rules, which may rewrite them; species and bank use stay
  // empty unless the rules set them.
  if (v.regras) v.regras->FormatarBoleto(t, v.agenciaCodigo, v.nossoNumero, v.carteira, v.especie, v.usoBanco);
  v.instrucoes = Instrucoes(t, modelo, *v.banco);
  v.nomeBanco = conta.Banco.Nome();
  v.digitoBanco = conta.Banco.Digito();
  // One barcode feeds both the digitable line and the bar widths, so both describe the same code.
  const TcbCobCodBar codigoBarra = t.CodigoBarra();
  v.linhaDigitavel = codigoBarra.LinhaDigitavel();
  v.barras = LargurasDasBarras(codigoBarra.Codigo);
  v.hoje = Data(QDate::currentDate());
  return v;
}

// The form being filled, the title and the prepared values, with the steps of a part.
class TPreenchimento {
 public:
  // Holds references only; valores is a local of Preencher and outlives the walk.
  TPreenchimento(TFormularioBoleto& f, const TcbTitulo& t, const TValores& v) : f(f), t(t), v(v) {}

  // Order: the window title, the delivery receipt, then the receipt, registration and compensation
  // slips. The 104 form's fourth digitable line is set last.
  void Tudo() {
    // Every form except the unregistered one starts the title with a space.
    f.Titulo = (v.modelo == TModelo::SemRegistro ? QString() : QStringLiteral(" ")) + QStringLiteral("Cobrança - ") +
               t.NumeroDocumento + QStringLiteral("  ") + v.nomeBanco + QStringLiteral(" - Sacado: ") + t.Sacado.Nome;
    Entrega();
    for (TParte p : kFichas) Ficha(p);
    if (v.modelo == TModelo::Boleto104) f.Rotulo(QStringLiteral("txtLinhaDigitavel4")).Caption = v.linhaDigitavel;
  }

 private:
  TFormularioBoleto& f;
  const TcbTitulo& t;
  const TValores& v;

  const QString& Codigo() const { return v.codigo; }
  const TBoletoDoBanco& Banco() const { return *v.banco; }
  const QString& Correspondente() const { return t.Cedente->ContaBancaria->BancoCorrespondente; }
  // True only for a CNR bank's title outside registered collection.
  bool Cnr() const { return Banco().Cnr && v.naoRegistrada; }
  // The common forms print what the bank says of its boxes; the banks' own forms print theirs.
  bool Comum() const { return v.modelo == TModelo::Boleto || v.modelo == TModelo::SemRegistro; }

  void Texto(const QString& nome, const QString& texto) { f.Rotulo(nome).Caption = texto; }
  void Texto(const char* base, TParte p, const QString& texto) { Texto(NaParte(QString::fromUtf8(base), p), texto); }
  void Mostrar(const QString& nome, bool mostrar) { f.Componente(nome).Enabled = mostrar; }

  QString LocalPagamento() const {
    // Kept as typed only when the bank asks for it and the form is common; otherwise upper-cased.
    return Banco().LocalPagamentoComoEsta && Comum() ? t.LocalPagamento : Maiusculas(t.LocalPagamento);
  }
  // The bank's own currency label appears only on the common forms; everywhere else the box shows
  // R$.
  QString Moeda() const { return !Banco().Moeda.isEmpty() && Comum() ? Banco().Moeda : QStringLiteral("R$"); }

  void Cabecalho(TParte p) {
    // Parts whose design has no bank-name box skip every step on the name below.
    report::TLabel* nome = f.Tem(NaParte(QStringLiteral("txtNomeBanco"), p))
                               ? &f.Rotulo(NaParte(QStringLiteral("txtNomeBanco"), p))
                               : nullptr;
    if (nome) nome->Caption = v.nomeBanco;
    // Every logo of the part emptied, then the bank's own put back when the part has it.
    const bool guardaNome = Banco().NomeComLogo;
    QString componente;
    // Chooses which image shows the logo. TBoleto uses the bank's declared component. The 021 form
    // uses the band's first image. The 104 form uses the first image only for a bank that declares
    // 104. The unregistered form uses the declared component only when the bank keeps its name
    // beside the logo.
    switch (v.modelo) {
      case TModelo::Boleto: componente = ComponenteDoLogo(Codigo(), p); break;
      case TModelo::Boleto021: componente = ComponenteDoLogoUnico(p); break;
      case TModelo::Boleto104:
        componente = Banco().Modelo == TModelo::Boleto104 ? ComponenteDoLogoUnico(p) : QString();
        break;
      case TModelo::SemRegistro: componente = guardaNome ? ComponenteDoLogo(Codigo(), p) : QString(); break;
    }
    // Emptied first so that, when no component is chosen, the part shows no logo at all.
    for (report::TElement* e : f.Banda(p).Elements())
      if (auto* imagem = dynamic_cast<report::TImage*>(e)) imagem->Picture = QImage();
    if (!componente.isEmpty())
      f.Imagem(componente).Picture = ImagemDoLogo(v.modelo == TModelo::Boleto021 ? QStringLiteral("021") : Codigo());
    if (nome) {
      // The logo replaces the printed name unless the bank keeps both.
      if (!componente.isEmpty() && !guardaNome) nome->Caption.clear();
      // Font size precedence: the unregistered form takes the bank's size for it, and its bold
      // flag replaces the whole font with Arial 10 bold. TBoleto takes the bank's size when it is
      // nonzero. Otherwise the name gets 10 points only when no logo is shown; beside a logo it
      // keeps the design's size.
      if (v.modelo == TModelo::SemRegistro) {
        nome->Font.points = Banco().PontosDoNomeSemRegistro;
        if (Banco().NomeEmNegritoSemRegistro) nome->Font = Arial(10, true);
      } else if (Banco().PontosDoNome != 0 && v.modelo == TModelo::Boleto) {
        nome->Font.points = Banco().PontosDoNome;
      } else if (componente.isEmpty()) {
        nome->Font.points = 10;
      }
    }

    const QString legenda = NaParte(QStringLiteral("lblLocalPagamento"), p);
    // The 021 form keeps its design's caption. The legend is read after the name may have been
    // blanked, so it uses what the header actually shows.
    if (v.modelo == TModelo::Boleto104)
      Texto(legenda, QStringLiteral("Local de Pagamento"));
    else if (v.modelo != TModelo::Boleto021)
      Texto(legenda, LegendaLocalPagamento(nome ? nome->Caption : QString()));

    const QString proprio = v.regras && Comum() ? v.regras->CodigoNoBoleto(t) : QString();
    // Example: code 104 with digit 0 and no own code prints 104-0. The rules' own code is asked
    // only on the common forms.
    Texto(NaParte(QStringLiteral("txtCodigoBanco"), p), proprio.isEmpty() ? Codigo() + u'-' + v.digitoBanco : proprio);
  }

  // The first image in the band's element order, or empty when the band has none.
  QString ComponenteDoLogoUnico(TParte p) const {
    for (report::TElement* e : f.Banda(p).Elements())
      if (dynamic_cast<report::TImage*>(e)) return e->Name();
    return {};
  }

  QString LegendaLocalPagamento(const QString& nomeNoCabecalho) const {
    const QString propria = v.regras ? v.regras->LegendaLocalPagamento(t) : QString();
    if (!propria.isEmpty()) return propria;
    return QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") + nomeNoCabecalho +
           u')';
  }

  // Correspondent 707 adds a fixed suffix on every part, or only on the registration slip on the
  // 021 form. Otherwise the delivery receipt gets the plain name. The CNPJ is added on the
  // unregistered form whenever it is known, and for correspondent 637 under the same part rule as
  // 707.
  QString NomeCedente(TParte p) const {
    QString nome = Maiusculas(t.Cedente->Nome);
    // What correspondents 707 and 637 add to the payee's name, whatever the bank.
    const bool adicoes = v.modelo != TModelo::Boleto021 || p == TParte::Registro;
    if (Correspondente() == u"707" && adicoes) return nome + QStringLiteral(" / BANCO DAYCOVAL S.A");
    if (p == TParte::Entrega) return nome;
    if (v.modelo == TModelo::SemRegistro) {
      if (!t.Cedente->NumeroCPFCGC.isEmpty()) nome += QStringLiteral("      CNPJ: ") + t.Cedente->NumeroCPFCGC;
    } else if (Correspondente() == u"637" && adicoes && !t.Cedente->NumeroCPFCGC.isEmpty()) {
      nome += QStringLiteral("      CNPJ: ") + t.Cedente->NumeroCPFCGC;
    }
    return nome;
  }

  void Entrega() {
    report::TBand& banda = f.Banda(TParte::Entrega);
    // Only the aSim value prints the delivery receipt; otherwise its band is disabled and none of
    // its boxes are touched.
    banda.Enabled = t.ImprimeComprovanteEntrega == aSim;
    if (!banda.Enabled) return;
    Cabecalho(TParte::Entrega);
    // The delivery receipt's components carry the Entrega suffix directly instead of going through
    // NaParte.
    Texto(QStringLiteral("txtLocalPagamentoEntrega"), LocalPagamento());
    Texto(QStringLiteral("txtDataVencimentoEntrega"), Data(t.DataVencimento));
    Texto(QStringLiteral("txtNomeCedenteEntrega"), NomeCedente(TParte::Entrega));
    Texto(QStringLiteral("txtAgenciaCodigoCedenteEntrega"), v.agenciaCodigo);
    Texto(QStringLiteral("txtNumeroDocumentoEntrega"), t.NumeroDocumento);
    Texto(QStringLiteral("txtDataProcessamentoEntrega"), v.hoje);
    Texto(QStringLiteral("txtNossoNumeroEntrega"), v.nossoNumero);
    Texto(QStringLiteral("txtEspecieMoedaEntrega"), Moeda());
    Texto(QStringLiteral("txtValorDocumentoEntrega"), Valor(t.ValorDocumento));
    Texto(QStringLiteral("txtSacadoNomeEntrega"), Maiusculas(t.Sacado.Nome));
  }

  QString LegendaInstrucoes(TParte p) const {
    const bool sacador = t.Cedente->ContaBancaria->BoletoResponsabilidade == u"S";
    if (v.modelo == TModelo::Boleto104)
      return sacador ? (p == TParte::Registro
                            ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                            : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)"))
                     : QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)");
    return sacador ? QStringLiteral(
                         "Instruções (Todas as informações deste bloqueto são de exclusiva "
                         "responsabilidade do Sacador/Avalista.)")
                   : QStringLiteral(
                         "Instruções (Todas as informações deste bloqueto são de exclusiva "
                         "responsabilidade do beneficiário.)");
  }

  // Masked according to the person's kind; tiOutro prints the number as stored.
  QString Inscricao(const TcbPessoa& pessoa) const {
    switch (pessoa.TipoInscricao) {
      case tiPessoaFisica: return QStringLiteral("CPF: ") + FormatarMascara(kCpf, pessoa.NumeroCPFCGC);
      case tiPessoaJuridica: return QStringLiteral("CNPJ: ") + FormatarMascara(kCnpj, pessoa.NumeroCPFCGC);
      case tiOutro: break;
    }
    return pessoa.NumeroCPFCGC;
  }

  // Name top, address top, caption top, with the address line shown and hidden.
  void Beneficiario(TParte p) {
    if (v.modelo == TModelo::SemRegistro) return;
    struct Topos {
      double nome, endereco, legenda;
    };
    const struct {
      Topos com, sem;
    } posicoes[] = {{{61, 74, 63}, {71, 74, 61}}, {{59, 72, 61}, {68, 72, 59}}, {{63, 76, 65}, {72, 76, 61}}};
    const auto& pos = posicoes[p == TParte::Recibo ? 0 : p == TParte::Registro ? 1 : 2];
    // No address, or the 021 form's compensation slip, hides the address line and moves the name
    // up and left.
    const bool mostra =
        !t.Cedente->EnderecoCedente.isEmpty() && !(v.modelo == TModelo::Boleto021 && p == TParte::Compensacao);
    const Topos& topos = mostra ? pos.com : pos.sem;
    report::TLabel& endereco = f.Rotulo(NaParte(QStringLiteral("txtEnderecoCedente"), p));
    endereco.Caption = mostra ? t.Cedente->EnderecoCedente : QString();
    endereco.Enabled = mostra;
    endereco.Rect.moveTop(topos.endereco);
    report::TLabel& nome = f.Rotulo(NaParte(QStringLiteral("txtNomeCedente"), p));
    // The name shifts from left 48 to left 8 when the address is hidden.
    nome.Rect.moveTopLeft(QPointF(mostra ? 48 : 8, topos.nome));
    f.Rotulo(NaParte(QStringLiteral("lblNomeCedente"), p)).Rect.moveTop(topos.legenda);
  }

  void Ficha(TParte p) {
    // Only the registration slip can be switched off, by ImprimeFichaRegistro being other than
    // tSim; the receipt and compensation slip are always filled.
    if (p == TParte::Registro) {
      report::TBand& banda = f.Banda(p);
      banda.Enabled = t.ImprimeFichaRegistro == tSim;
      if (!banda.Enabled) return;
    }
    const TModelo m = v.modelo;
    const bool proprios = m == TModelo::Boleto021 || m == TModelo::Boleto104;  // 021 and 104 alike
    Cabecalho(p);
    report::TLabel& local = f.Rotulo(NaParte(QStringLiteral("txtLocalPagamento"), p));
    local.Caption = LocalPagamento();
    // The 104 form keeps its design's size, the 021 form uses 8 points, and the others use the
    // bank's size.
    if (m != TModelo::Boleto104) local.Font.points = m == TModelo::Boleto021 ? 8 : Banco().PontosDoLocalPagamento;
    Texto("txtDataVencimento", p, Data(t.DataVencimento));
    Texto("txtNomeCedente", p, NomeCedente(p));
    Beneficiario(p);
    Texto("txtAgenciaCodigoCedente", p, v.agenciaCodigo);
    Texto("lblInstrucoes", p, LegendaInstrucoes(p));
    // An unregistered CNR title on the unregistered form leaves the document date, species,
    // acceptance and processing date blank.
    const bool semDocumento = m == TModelo::SemRegistro && Cnr();
    Texto("txtDataDocumento", p, semDocumento ? QString() : Data(t.DataDocumento));
    Texto("txtNumeroDocumento", p, t.NumeroDocumento);
    // Only designs that have the CIP box in this part get the CIP.
    if (f.Tem(NaParte(QStringLiteral("txtCIP"), p))) Texto("txtCIP", p, v.cip);
    // The bank's fixed species wins on the common forms; otherwise the species from its rules is
    // used, which may be empty.
    Texto("txtEspecieDocumento", p,
          semDocumento                                       ? QString()
          : !Banco().EspecieDocumento.isEmpty() && !proprios ? Banco().EspecieDocumento
                                                             : v.especie);
    Texto("txtAceite", p,
          semDocumento                 ? QString()
          : t.AceiteDocumento == adSim ? QStringLiteral("S")
                                       : QStringLiteral("N"));
    Texto("txtDataProcessamento", p, semDocumento ? QString() : v.hoje);
    Texto("txtNossoNumero", p, v.nossoNumero);
    Texto("txtUsoBanco", p, v.usoBanco);
    Texto("txtEspecieMoeda", p, Moeda());
    // These boxes are always emptied, whatever the design holds.
    Texto("txtQuantidadeMoeda", p, QString());
    Texto("txtValorMoeda", p, QString());
    Texto("txtValorDocumento", p, Valor(t.ValorDocumento));
    f.Memo(NaParte(QStringLiteral("txtInstrucoes"), p)).Lines = v.instrucoes;
    // Example: when the bank's CarteiraRCR equals the title's carteira, RCR prints in its place,
    // but only on the common forms.
    const bool rcr = !Banco().CarteiraRCR.isEmpty() && v.carteira == Banco().CarteiraRCR && !proprios;
    Texto("txtCarteira", p, rcr ? QStringLiteral("RCR") : v.carteira);
    Texto("txtValorDescontoAbatimento", p, AcimaDeZero(t.DescontoAbatimento));
    Texto("txtValorCobrado", p, AcimaDeZero(t.ValorCobrado));
    Texto("txtValorMoraMultaB", p, AcimaDeZero(t.ValorOutrosCreditos));
    Texto("txtValorDescontoAbatimentoB", p, QString());
    Texto("txtValorMoraMulta", p, QString());
    Texto("txtSacadoNome", p, Maiusculas(t.Sacado.Nome));
    Texto("txtSacadoCPFCGC", p, Inscricao(t.Sacado));
    const TcbEndereco& e = *t.Sacado.Endereco;
    Texto("txtSacadoRuaNumeroComplemento", p,
          Maiusculas(e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral("   ") + e.Complemento));
    const QString quatro = QStringLiteral("    ");
    Texto("txtSacadoCEPBairroCidadeEstado", p,
          Maiusculas(FormatarMascara(kCep, e.CEP) + quatro + e.Bairro + quatro + e.Cidade + quatro + e.Estado));
    // The baixa code is blank for an unregistered CNR title on the common forms and shows the
    // nosso número elsewhere.
    Texto("txtCodigoBaixa", p, Cnr() && !proprios ? QString() : v.nossoNumero);
    // The registration slip never shows the payer-guarantor.
    if (p != TParte::Registro) Sacador(p);
    // Runs after the boxes are set, so it blanks values already written, including the two caption
    // labels.
    if (m == TModelo::Boleto && Banco().SemValoresForaDoRegistro && v.naoRegistrada) {
      for (const char* base : {"txtCarteira", "txtValorDescontoAbatimento", "txtValorCobrado", "txtValorMoraMultaB",
                               "lblOutrasDeducoes", "lblOutrosAcrescimos"})
        Texto(base, p, QString());
    }
    Extras(p);
    // The receipt's digitable line is managed only on TBoleto and the 021 form.
    if (p == TParte::Recibo && (m == TModelo::Boleto || m == TModelo::Boleto021)) LinhaNoRecibo();
    // Only the compensation slip carries the digitable line and the barcode, under the names
    // ending in 3.
    if (p == TParte::Compensacao) {
      Texto(QStringLiteral("txtLinhaDigitavel3"), v.linhaDigitavel);
      f.Barras(QStringLiteral("imgCodigoBarras3")).Widths = v.barras;
    }
  }

  void Sacador(TParte p) {
    const TcbPessoa& s = *t.SacadoAvalista;
    const bool tem = !s.Nome.isEmpty();
    // With no payer-guarantor name, its caption is emptied too.
    if (!tem) Texto("lblSacadoAvalista", p, QString());
    Texto("txtSacadoAvalistaNome", p, tem ? Maiusculas(s.Nome) : QString());
    Texto("txtSacadoAvalistaCPFCGC", p,
          tem ? QStringLiteral("CNPJ: ") + FormatarMascara(kCnpj, s.NumeroCPFCGC) : QString());
  }

  void Extras(TParte p) {
    // Suffixes 1, 2 and 3 stand for the receipt, registration and compensation slips; the parcel
    // box drops the 1, giving txtParcela, txtParcela2 and txtParcela3.
    const int i = p == TParte::Recibo ? 1 : p == TParte::Registro ? 2 : 3;
    if (v.modelo == TModelo::Boleto021)
      Texto(QStringLiteral("txtChaveASBACE%1").arg(i), QStringLiteral("CHAVE ASBACE: ") + t.ChaveASBACE);
    if (v.modelo == TModelo::SemRegistro) {
      Texto(QStringLiteral("txtParcela") + (i == 1 ? QString() : QString::number(i)), t.Parcela);
      if (p == TParte::Recibo) {
        Texto(QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), t.Cedente->Endereco->Rua);
        Texto(QStringLiteral("txtCedenteCEPEstado"), t.Cedente->Endereco->Complemento);
      }
    }
  }

  void LinhaNoRecibo() {
    // With the payee's flag at "1", the receipt shows the digitable line under the Recibo Pagador
    // caption and hides lblReciboSacado; otherwise the reverse.
    const bool linha = t.Cedente->LinhaDigitavelRecibPagador == u"1";
    Texto(QStringLiteral("txtLinhaDigitavel"), linha ? v.linhaDigitavel : QString());
    Mostrar(QStringLiteral("txtLinhaDigitavel"), linha);
    Texto(QStringLiteral("lblReciboPagador"), linha ? QStringLiteral("Recibo Pagador") : QString());
    Mostrar(QStringLiteral("lblReciboPagador"), linha);
    Mostrar(QStringLiteral("lblReciboSacado"), !linha);
  }
};

void Preencher(TcbTitulo& titulo, TFormularioBoleto& boleto, TModelo modelo) {
  // Values are worked out first, so a refusal throws before the form is touched.
  const TValores valores = Preparar(titulo, modelo);
  TPreenchimento(boleto, titulo, valores).Tudo();
}

}  // namespace

const TcbBancoRegras* RegrasDoBoleto(const TcbTitulo& titulo) {
  // The rules class is found by name: TcbBanco plus the stored code formatted at width 3. The
  // result is null when no class of that name is registered.
  return FindClass(QStringLiteral("TcbBanco") + Formatar(titulo.Cedente->ContaBancaria->Banco.Codigo(), 3));
}

std::vector<int> LargurasDasBarras(const QString& codigo) {
  const QString padrao = GerarBarras(codigo);
  std::vector<int> larguras;
  // The engine's error answer yields no widths instead of being read as a pattern.
  if (padrao == u"Erro") return larguras;
  // Example: the pattern 1001 gives widths 3, 1, 1, 3.
  for (const QChar e : padrao) larguras.push_back(e == u'1' ? 3 : 1);
  return larguras;
}

// Each public fill fixes the model for the shared walk; that is the only difference between them.
void PreencherBoleto(TcbTitulo& titulo, TBoleto& boleto) { Preencher(titulo, boleto, TModelo::Boleto); }

void PreencherBoleto021(TcbTitulo& titulo, TBoleto021& boleto) { Preencher(titulo, boleto, TModelo::Boleto021); }

void PreencherBoleto104(TcbTitulo& titulo, TBoleto104& boleto) { Preencher(titulo, boleto, TModelo::Boleto104); }

void PreencherBoletoSemRegistro(TcbTitulo& titulo, TBoletoSemRegistro& boleto) {
  Preencher(titulo, boleto, TModelo::SemRegistro);
}

}  // namespace talvo::slip::forms
