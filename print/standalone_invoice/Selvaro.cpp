// Edition selvaro: the standalone invoice written as plain text for the dot-matrix printer, 36 lines a
// page (16 of head, 12 of items, discounts and due dates, the carried total and the lines to the next
// form, or the foot block on the last page), sent raw through the plain-text route.
#include "print/standalone_invoice/Selvaro.h"

#include "core/SharedDb.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Dialogs.h"
#include "print/common/EditionRegistry.h"
#include "print/common/ImpressoraTexto.h"
#include "print/common/Numbering.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartySources.h"
#include "print/standalone_invoice/Editions.h"

namespace talvo::avulsa::selvaro {

namespace {

const QString ESC = QString(QChar(27));
const QString DC2 = QString(QChar(18));
const int LinhasArea = 12;
const int LinhasAteOFormulario = 7;

// The text, then spaces up to the width, cut to exactly the width.
QString CompletaEspacosDireita(const QString& texto, int largura) {
  return (texto + Espacos(largura - int(texto.length()))).left(largura);
}
QString CED(const QString& texto, int largura) { return CompletaEspacosDireita(texto, largura); }
QString CEE(const QString& texto, int largura) { return CompletaEspacosEsquerda(texto, largura); }

QString Texto(db::TQuery& q, const char* campo) { return q.FieldByName(campo).AsString(); }
QString NumeroCampo(db::TQuery& q, const char* campo, const QString& mascara, int largura) {
  return CEE(rtl::FormatFloat(mascara, q.FieldByName(campo).AsFloat()), largura);
}
QString DataDe(db::TQuery& q, const char* campo) {
  const db::TField& f = q.FieldByName(campo);
  return f.IsNull() ? QString() : rtl::DateToStr(f.AsDateTime());
}

// The print as the form takes it: the lines written and the line of the form reached on this page.
struct TFormulario {
  db::TQuery& Cabecalho;
  double Numero;
  QStringList Linhas{};
  int LinhaForm = 0;   // of the form, 21 at the first line of the item area
  int LinhasArea = 0;  // written in the item area of this page

  void PulaLinhas(int n) {
    for (int k = 0; k < n; ++k) Linhas << QString();
  }
  void Cabeca();
  void Pe();
};

void TFormulario::Cabeca() {
  db::TQuery& c = Cabecalho;
  const QString documento = PedacosPorTipo(Texto(c, "CGC_CLIENTE"), Texto(c, "TIPO_PESSOA"));
  Linhas << ESC + "0" << ESC + "2" << ESC + "G"
         << ESC + DC2 + Espacos(69) + CEE(rtl::FormatFloat("#######0", Numero), 8) << ESC + "H" << QString()
         << Espacos(60) + CED(Texto(c, "CODIGO_NATUREZA_OPERACAO"), 7) << Espacos(60) + DataDe(c, "DATA_EMISSAO")
         << QString() << QString()
         << Espacos(8) + CED(Texto(c, "RAZAO_SOCIAL_CLIENTE"), 44) + Espacos(4) + Texto(c, "CEP_CLIENTE")
         << Espacos(8) + CED(Texto(c, "ENDERECO_CLIENTE"), 35) + Espacos(13) + CED(Texto(c, "BAIRRO_CLIENTE"), 17)
         << Espacos(8) + CED(Texto(c, "CIDADE_CLIENTE"), 27) + Espacos(21) + Texto(c, "UF_CLIENTE")
         << Espacos(8) + CED(documento, 23) + Espacos(24) + CED(Texto(c, "INSCRICAO_ESTADUAL_CLIENTE"), 16);
  PulaLinhas(2);
  LinhaForm = 21;
  LinhasArea = 0;
}

// The observation in three lines of 55, the invoice's total closing the third.
void TFormulario::Pe() {
  const QString obs = JuntaLinhas(Texto(Cabecalho, "OBSERVACAO_NOTA"));
  const QString total = NumeroCampo(Cabecalho, "VALOR_TOTAL", "#,###,##0.00", 12);
  if (obs.isEmpty()) {
    Linhas << QString() << QString() << Espacos(58) + total;
  } else {
    Linhas << " " + rtl::Copy(obs, 1, 55) << " " + CED(rtl::Copy(obs, 56, 55), 55)
           << " " + CED(rtl::Copy(obs, 111, 55), 55) + " " + total;
  }
}

QString LinhaItem(db::TQuery& r) {
  return " " + NumeroCampo(r, "QUANTIDADE", "#,###,##0", 8) + " " + CED(Texto(r, "DESCRICAO"), 38) + " " +
         NumeroCampo(r, "VALOR_UNITARIO", "##,###,##0.0000", 9) + "  " +
         NumeroCampo(r, "VALOR_TOTAL", "#,###,##0.00", 10);
}

QString LinhaDesconto(db::TQuery& r) {
  return "  " + CED(Texto(r, "DESCRICAO") + " (" + NumeroCampo(r, "VALOR_UNITARIO", "##0.00%", 7) + " )", 40) +
         Espacos(16) + NumeroCampo(r, "VALOR_TOTAL", "##,###,##0.00", 12);
}

QString LinhaVencimento(db::TQuery& r) {
  return Espacos(13) + Texto(r, "DESCRICAO") + "  -  " + NumeroCampo(r, "VALOR_UNITARIO", "##,###,##0.00", 12);
}

QString Valor12(double valor) { return CEE(rtl::FormatFloat("##,###,##0.00", valor), 12); }

}  // namespace

QStringList Cabecalho() {
  return {
      "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, ",
      "       NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA, ",
      "       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, ",
      "       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, ",
      "       NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS, ",
      "       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO, ",
      "       NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO, ",
      "       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE, ",
      "       NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, ",
      // The company whose sequence numbers the invoice.
      "       NOTA_SAIDA.CODIGO_EMPRESA, ",
      "       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA, ",
      "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA, ",
      "       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE,",
      "       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CGC CGC_CLIENTE, ",
      "       CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.E_MAIL, CLIENTE.FONE FONE_CLIENTE, ",
      "       CLIENTE.FAX FAX_CLIENTE, CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE CIDADE_CLIENTE, ",
      "       CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL, ",
      "       CLIENTE.ENDERECO_COBRANCA ||' '|| CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA, ",
      "       CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.CEP CEP_CLIENTE, CLIENTE.E_MAIL_COBRANCA, ",
      "       CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, ",
      "       CLIENTE.UF UF_CLIENTE, CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, ",
      "       CLIENTE.LIMITE_CREDITO, CLIENTE.PONTO_REFERENCIA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, ",
      "       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA, ",
      "       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' "
      "ELSE TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA, ",
      "       TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA, ",
      "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, ",
      "       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA, ",
      "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, ",
      "       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA, ",
      "       TRANSPORTADORA.PLACA_VEICULO, NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, ",
      "       TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO, ",
      "       TALVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO, ",
      "       TALVO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS, ",
      "       TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS, ",
      "       TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS, ",
      "       TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI ",
      "  FROM TALVO_MAT.NOTA_SAIDA, TALVO_FIN.CLIENTE, TALVO_VEN.TRANSPORTADORA, TALVO_FIN.TIPO_CLIENTE ",
      " WHERE CLIENTE.CODIGO_CLIENTE =  NOTA_SAIDA.CODIGO_CLIENTE ",
      "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA ",
      "   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+) ",
      "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0) ",
      "   AND NOTA_SAIDA.ORIGEM = 'M' ",
      // The first of the selection is the lowest key, on any engine.
      " ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
  };
}

QStringList Linhas() {
  return {
      "SELECT 'I' TIPO, I.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, I.INSS, I.IRRF, I.IPI, I.ICMS, ",
      // An item without quantity or unit value has no discount rate to work out.
      "       round( decode(i.desconto_percentual, 0, decode(i.quantidade * i.valor_unitario, 0, 0, "
      "((i.desconto_valor * 100) / (i.quantidade * i.valor_unitario))), i.desconto_percentual ) ,2) "
      "PERCENTUAL_DESCONTO, ",
      "       round( sum( decode(i.ipi_valor, 0, ((i.valor_total * i.ipi) / 100), i.ipi_valor) ) over() ,2) VALOR_IPI ",
      "  FROM TALVO_MAT.ITEM_NOTA_SERVICO I ",
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA ",
      "UNION ALL ",
      "SELECT 'D' TIPO, DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', "
      "'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **' ,'' ) DESCRICAO, ",
      "       0 QUANTIDADE, D.PERCENTUAL VALOR_UNITARIO, D.VALOR VALOR_TOTAL, 0 INSS, 0 IRRF, 0 IPI, 0 ICMS, ",
      "       0 PERCENTUAL_DESCONTO, 0 VALOR_IPI ",
      "  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D ",
      " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA ",
      "UNION ALL ",
      "SELECT 'T' TIPO, (CASE WHEN (T.DATA_VENCIMENTO IS NULL) THEN 'C/APRES' ELSE "
      "TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') END) DESCRICAO, ",
      "       0 QUANTIDADE, NVL(T.VALOR,0) VALOR_UNITARIO, 0 VALOR_TOTAL, 0 INSS, 0 IRRF, 0 IPI, 0 ICMS, ",
      "       0 PERCENTUAL_DESCONTO, 0 VALOR_IPI ",
      "  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.TITULO_RECEBER T ",
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA ",
      "   AND N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA ",
      " GROUP BY T.DATA_VENCIMENTO, T.VALOR ",
  };
}

// The rows in the order returned, twelve area lines a page: a full page with rows left carries the total
// of its items out ("A TRANSPORTAR") and the next one brings it in ("DE TRANSPORTE") and starts it
// again from zero. Every page takes its 36 lines of the form.
QStringList Impressao(db::TQuery& cabecalho, db::TQuery& linhas, double numero) {
  TFormulario f{cabecalho, numero};
  f.Cabeca();
  double totalPagina = 0;
  bool transporta = false;
  bool primeiroVencimento = true;
  for (linhas.First(); !linhas.Eof();) {
    if (transporta) {
      // Only the line after a break takes the total brought forward.
      transporta = false;
      if (totalPagina != 0) {
        f.Linhas << Espacos(7) + "DE TRANSPORTE" + Espacos(40) + Valor12(totalPagina);
        totalPagina = 0;
        ++f.LinhasArea;
        ++f.LinhaForm;
      }
    }
    ++f.LinhasArea;
    const QString tipo = Texto(linhas, "TIPO");
    if (tipo == "I") {
      f.Linhas << LinhaItem(linhas);
      totalPagina += linhas.FieldByName("VALOR_TOTAL").AsFloat();
    } else if (tipo == "D") {
      f.Linhas << LinhaDesconto(linhas);
    } else {
      if (primeiroVencimento) {
        f.Linhas << Espacos(12) + "VENCIMENTO(s):";
        primeiroVencimento = false;
        ++f.LinhasArea;
        ++f.LinhaForm;
      }
      f.Linhas << LinhaVencimento(linhas);
    }
    ++f.LinhaForm;
    linhas.Next();
    if (f.LinhasArea >= LinhasArea && !linhas.Eof()) {
      transporta = true;
      f.Linhas << ESC + DC2 + Espacos(5) + "A TRANSPORTAR" + Espacos(40) + Valor12(totalPagina);
      // The due-date heading may have taken a thirteenth line: the next form still starts where it should.
      f.PulaLinhas(LinhasAteOFormulario - (f.LinhasArea - LinhasArea));
      f.Cabeca();
    }
  }
  for (; f.LinhaForm <= 34; ++f.LinhaForm) f.PulaLinhas(1);
  f.Pe();
  for (f.LinhaForm += 6; f.LinhaForm <= 43; ++f.LinhaForm) f.PulaLinhas(1);
  return f.Linhas;
}

namespace {

bool FormularioControlado() {
  const rtl::Variant controla = LeConfiguracao("controla_formulario");
  return !controla.IsNull() && controla.AsDouble() == 0;
}

// Marks the invoice printed (with the number it took, when it took one at print) in a transaction of
// its own, under the check every printed state passes.
void GravaEstado(double chave, double numero, bool numerada) {
  GravaConferida({NotaSaidaNumerada(), chave, numero}, [&] {
    auto q = ConsultaPropria(numerada ? QStringList{"UPDATE TALVO_MAT.NOTA_SAIDA ", "   SET SITUACAO = 'I' ,",
                                                    "       SERIE = 'U' ,", "       NOTA_SAIDA = :2",
                                                    " WHERE SEQUENCIAL_NOTA_SAIDA = :1 "}
                                      : QStringList{"UPDATE TALVO_MAT.NOTA_SAIDA ", "   SET SITUACAO = 'I' ",
                                                    " WHERE SEQUENCIAL_NOTA_SAIDA = :1 "});
    q->ParamByName("1").SetAsFloat(chave);
    if (numerada) q->ParamByName("2").SetAsFloat(numero);
    q->ExecSQL();
  });
}

}  // namespace

}  // namespace talvo::avulsa::selvaro

namespace talvo {

// The first selected invoice only, as the form's print takes one at a time; the others are named to
// the user, not dropped in silence. Unless the office controls the forms, the number is bound to the
// invoice through the company's sequence before the text is written.
void ImprimeNotaAvulsaSelvaro(rtl::TComponent*, rdprint::TRDprint*) {
  namespace s = avulsa::selvaro;
  auto cabecalho = ConsultaPropria(s::Cabecalho());
  cabecalho->Open();
  if (cabecalho->IsEmpty()) return;
  const double chave = cabecalho->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
  const int empresa = cabecalho->FieldByName("CODIGO_EMPRESA").AsInteger();
  const bool numerada = !s::FormularioControlado();
  double numero = cabecalho->FieldByName("NOTA_SAIDA").AsFloat();
  if (numerada) {
    numero = NumeroNaImpressao(NotaSaidaNumerada(), chave, empresa, true).Numero;
  } else if (cabecalho->FieldByName("SITUACAO").AsString() != "I") {
    ExigeNumeroValido(numero);
  }
  auto linhas = ConsultaPropria(s::Linhas());
  linhas->ParamByName("SEQ_NOTA").SetAsFloat(chave);
  linhas->Open();
  EnviaTextoImpressora(s::Impressao(*cabecalho, *linhas, numero));
  s::GravaEstado(chave, numero, numerada);

  QStringList outras;
  for (cabecalho->Next(); !cabecalho->Eof(); cabecalho->Next())
    outras << rtl::FormatFloat("0", cabecalho->FieldByName("NOTA_SAIDA").AsFloat());
  if (!outras.isEmpty())
    ui::MessageDlg(QStringLiteral("Só a primeira nota selecionada foi impressa. Imprima em separado: %1")
                       .arg(outras.join(QStringLiteral(", "))),
                   ui::mtInformation, ui::mbOK);
}

}  // namespace talvo

TALVO_EXPORT_2(ex_impressao_nota_avulsa_selvaro, talvo::ImprimeNotaAvulsaSelvaro,
               {.ordinal = 83,
                .family = &TALVO_FORMA_NOTA_AVULSA,
                .document = &TALVO_DOCUMENTO_NOTA_AVULSA,
                .preview = talvo::Preview::None});
