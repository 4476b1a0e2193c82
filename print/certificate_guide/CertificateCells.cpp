/*
 * Builds the cell sources of the certificate and guide prints: each TFonte is a closure that,
 * given a TLinhaFonte, reads the form through the document's reference to the host's variable, the
 * query's current row, an edition text or the clock, and returns the cell's text. Everything is
 * read when the cell is evaluated, not when the source is built, so page totals and flags show
 * their values at that moment. Juntos, OuDiversos, MarcaOu and AlinhadoADireita wrap other
 * sources, and the bool functions serve as conditions that choose between cells.
 */
#include "print/certificate_guide/CertificateCells.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionSettings.h"

namespace talvo::certificado {

namespace {

// Both helpers assume the line's document is a TCertificadoImpresso; the static_cast does not
// check it.
TFormulario& Form(const TLinhaFonte& l) { return static_cast<const TCertificadoImpresso&>(l.Documento).Form(); }
const TCertificadoImpresso& Documento(const TLinhaFonte& l) {
  return static_cast<const TCertificadoImpresso&>(l.Documento);
}

}  // namespace

// A pointer to member lets one function serve any edit of the form, as in
// TextoDe(&TFormulario::edSerie).
TFonte TextoDe(host::TEdit* TFormulario::*edit) {
  return [edit](const TLinhaFonte& l) { return (Form(l).*edit)->Text; };
}

TFonte SerieDaGuia() {
  return [](const TLinhaFonte& l) {
    const QString serie = Form(l).edSerie->Text;
    // Only the exact text "1" is replaced; " 1", an empty series or any other text prints as
    // typed.
    return serie == u"1" ? QStringLiteral("3") : serie;
  };
}

TFonte TotalPesoPagina() {
  return [](const TLinhaFonte& l) { return rtl::FormatFloat(",0.000", Form(l).TotalPeso); };
}

TFonte TotalQuantidadePagina() {
  return [](const TLinhaFonte& l) { return rtl::FormatFloat(",0.00", Form(l).TotalQuantidade); };
}

TFonte Temperatura() {
  return [](const TLinhaFonte& l) {
    const TFormulario& form = Form(l);
    // The test is on the exact text "0", so "00" or " 0" still prints, followed by a blank and
    // edGrau2's text.
    return form.edGrau1->Text == u"0" ? QString() : form.edGrau1->Text + u' ' + form.edGrau2->Text;
  };
}

TFonte TemperaturaSempre() {
  return [](const TLinhaFonte& l) {
    const TFormulario& form = Form(l);
    return form.edGrau1->Text + u' ' + form.edGrau2->Text;
  };
}

TFonte ConsignatarioInicial() {
  return [](const TLinhaFonte& l) { return Documento(l).Consignatario; };
}

TFonte EmbarcadorInicial() {
  return [](const TLinhaFonte& l) { return Documento(l).Embarcador; };
}

TFonte SifDigitadoOuDaConsulta() {
  return [](const TLinhaFonte& l) {
    const QString digitado = Form(l).EdtSif->Text;
    // Blanks alone count as nothing typed and give the SIF column; any other text is printed
    // untrimmed.
    return QStringLiteral("SIF - ") +
           (rtl::Trim(digitado).isEmpty() ? l.Registro.FieldByName("SIF").AsString() : digitado);
  };
}

TFonte SifDaConsulta() {
  return [](const TLinhaFonte& l) { return QStringLiteral("SIF - ") + l.Registro.FieldByName("SIF").AsString(); };
}

TCondicao SerieUm() {
  return [](const TLinhaFonte& l) { return Form(l).edSerie->Text == u"1"; };
}

TFonte DaEdicao(const QString& edicao, const QString& chave) {
  return [edicao, chave](const TLinhaFonte&) { return TextoDaEdicao(edicao, chave); };
}

TFonte MeioTransporte() {
  return [](const TLinhaFonte& l) {
    const TFormulario& form = Form(l);
    return form.edMeioTransporte->Text.isEmpty() ? QStringLiteral("ROD: ") + form.edPlaca->Text
                                                 : form.edMeioTransporte->Text;
  };
}

TFonte HoraLacre(const QString& semHora) {
  return [semHora](const TLinhaFonte& l) {
    const rtl::TDateTime hora = Form(l).AdrockDateTimeEdit3->Time;
    // A time equal to 0 prints semHora, which is empty by default.
    return hora == 0 ? semHora : rtl::FormatDateTime(rtl::FormatSettings().LongTimeFormat, hora);
  };
}

TFonte HoraLacreSempre() {
  return [](const TLinhaFonte& l) {
    return rtl::FormatDateTime(rtl::FormatSettings().LongTimeFormat, Form(l).AdrockDateTimeEdit3->Time);
  };
}

TFonte Juntos(std::vector<TFonte> partes) {
  return [partes = std::move(partes)](const TLinhaFonte& l) {
    QString texto;
    // An empty list gives an empty text.
    for (const TFonte& parte : partes) texto += parte(l);
    return texto;
  };
}

TFonte OuDiversos(TFonte fonte) {
  return [fonte = std::move(fonte)](const TLinhaFonte& l) {
    // The flag is read when the cell is printed, so the text follows whatever the form holds at
    // that moment.
    return Form(l).ConsignatariosDiversos ? QStringLiteral("DIVERSOS") : fonte(l);
  };
}

TFonte Vias() {
  return [](const TLinhaFonte& l) {
    const host::TEdit& vias = *Form(l).edVias;
    // The edit's name goes with its text to ValorNumerico; the mask "00" pads to two digits, so 3
    // prints "03".
    return rtl::FormatFloat("00", ValorNumerico(vias.Text, vias.Name()));
  };
}

TTabela LinhaDeItem(int descricao, int peso, int quantidade, int natureza, int largPeso, int largQtd) {
  // Only weight and quantity get a width and right alignment; description and nature take width 0
  // and print as they are.
  return {
      {"produto.descricao", 0, descricao, Campo("DESCRICAO"), 0, TAjuste::Nenhum, Estilo17cpp},
      {"produto.peso", 0, peso, Valor("PESO", ",0.000"), largPeso, TAjuste::AlinhaDireita, Estilo17cpp},
      {"produto.quantidade", 0, quantidade, Valor("QUANTIDADE", ",0.00"), largQtd, TAjuste::AlinhaDireita, Estilo17cpp},
      {"produto.natureza", 0, natureza, Campo("NATUREZA_VOLUME"), 0, TAjuste::Nenhum, Estilo17cpp},
  };
}

TFonte OrigemComSif() {
  return Juntos({Campo("ESTABELECIMENTO_ORIGEM"), Literal("- S.I.F "), TextoDe(&TFormulario::EdtSif)});
}

TFonte CidadeComVirgula() { return Juntos({AlinhadoADireita(Campo("CIDADE"), 24), Literal(",")}); }
TFonte CidadeDaEmpresa() { return Campo("CIDADE"); }
TFonte NomeDaEmpresa() { return Campo("REMETENTE"); }

TFonte NumeroDoFormulario(double TFormulario::*campo, const QString& mascara) {
  return [campo, mascara](const TLinhaFonte& l) { return rtl::FormatFloat(mascara, Form(l).*campo); };
}

TFonte MarcaOu(TFonte padrao) {
  return [padrao = std::move(padrao)](const TLinhaFonte& l) {
    const QString marca = l.Registro.FieldByName("MARCA").AsString();
    return rtl::Trim(marca).isEmpty() ? padrao(l) : marca;
  };
}

TFonte SifDaMarcaOuDaOrigem() {
  // OrigemComSif is built once, when this source is made, and the copy captured here serves every
  // evaluation.
  return [origem = OrigemComSif()](const TLinhaFonte& l) {
    if (!DadosDaEmpresa(l)) return origem(l);
    return l.Registro.FieldByName("MARCA").AsString() + QStringLiteral(" - S.I.F ") +
           l.Registro.FieldByName("SIF").AsString();
  };
}

// Only the test trims the edits; what is appended is the text as typed.
TFonte TransporteRodoviario() {
  return [](const TLinhaFonte& l) {
    const QString meio = Form(l).edMeioTransporte->Text;
    const QString placa = Form(l).edPlaca->Text;
    const bool comMeio = !rtl::Trim(meio).isEmpty(), comPlaca = !rtl::Trim(placa).isEmpty();
    QString texto;
    // Traced: with the company's data, means "X" and plate "ABC" give "RODOVIARIO - X - ABC";
    // without it, "X" alone gives "X", the plate alone gives "RODOVIARIO - ABC", and neither gives
    // an empty text.
    if (DadosDaEmpresa(l)) {
      texto = QStringLiteral("RODOVIARIO");
      if (comMeio) texto += QStringLiteral(" - ") + meio;
    } else if (comMeio) {
      texto = meio;
    }
    if (comPlaca) {
      if (texto.isEmpty()) texto = QStringLiteral("RODOVIARIO");
      texto += QStringLiteral(" - ") + placa;
    }
    return texto;
  };
}

bool DadosDaEmpresa(const TLinhaFonte& l) {
  // Reads the current row of Q_Verifica_Imprime_Dados at each call; any value other than exactly
  // 1, 0 included, means no company data.
  return Form(l).Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO").AsFloat() == 1;
}
bool SemDadosDaEmpresa(const TLinhaFonte& l) { return !DadosDaEmpresa(l); }
bool Diversos(const TLinhaFonte& l) { return Form(l).ConsignatariosDiversos; }
bool UmConsignatario(const TLinhaFonte& l) { return !Diversos(l); }

TRelogio& Relogio() {
  // Initialised to rtl::Date once; because a reference is returned, a test can assign another
  // function, and every date source calls through it at evaluation time.
  static TRelogio relogio = rtl::Date;
  return relogio;
}

TFonte Hoje(const QString& formato) {
  return [formato](const TLinhaFonte&) { return rtl::FormatDateTime(formato, Relogio()()); };
}

TFonte MesDeHoje() {
  // The month comes from the decomposed date and is narrowed to quint8 for NomeMes;
  // MesExtensoDeHoje does the same with MesExtenso.
  return [](const TLinhaFonte&) { return NomeMes(quint8(DecompoeDataHora(Relogio()()).Mes)); };
}

TFonte MesExtensoDeHoje() {
  return [](const TLinhaFonte&) { return MesExtenso(quint8(DecompoeDataHora(Relogio()()).Mes)); };
}

TFonte DataDoCampo(const QString& campo, const QString& formato) {
  return [campo, formato](const TLinhaFonte& l) {
    return rtl::FormatDateTime(formato, l.Registro.FieldByName(campo).AsDateTime());
  };
}

TFonte MesExtensoDoCampo(const QString& campo) {
  return [campo](const TLinhaFonte& l) {
    return MesExtenso(quint8(DecompoeDataHora(l.Registro.FieldByName(campo).AsDateTime()).Mes));
  };
}

TFonte AlinhadoADireita(TFonte fonte, int largura) {
  return [fonte = std::move(fonte), largura](const TLinhaFonte& l) { return AlinhaDireita(fonte(l), largura); };
}

}  // namespace talvo::certificado
