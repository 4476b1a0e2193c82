// The certificate and guide exports called by the reference host on its demo database: the host opens
// the form's queries and the report, calls the export and closes the report.
#include "tests/print/common/DemoHost.h"

namespace {

class EndToEnd : public DemoHost {
 protected:
  QString Celulas() const { return DemoHost::Celulas("cells.txt"); }

  Saida Imprime(const QString& exportacao, const QString& chaves, const QStringList& extra = {}) {
    return Executa(QStringList{"print", exportacao, "--db", Banco(), "--keys", chaves, "--cells", Celulas()} + extra);
  }
  // The cell dump's rows: page, line, column, styles, text, cell name.
  QList<QStringList> Registros() const {
    QFile arquivo(Celulas());
    QList<QStringList> registros;
    if (!arquivo.open(QIODevice::ReadOnly)) return registros;
    for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split('\n', Qt::SkipEmptyParts))
      registros << linha.split('\t');
    return registros;
  }
  QString Texto(int linha, int coluna, int pagina = 1) const {
    for (const QStringList& r : Registros())
      if (r.size() >= 5 && r[0].toInt() == pagina && r[1].toInt() == linha && r[2].toInt() == coluna) return r[4];
    return {};
  }
};

TEST_F(EndToEnd, TheCertificateOfTheDemoInvoicePrintsItsProductsOnePerRow) {
  const Saida saida = Imprime(
      "ex_impressao_certificado_sanitario_sorvane", "7001",
      {"--form", "edGrau1=4", "--form", "AdrockDateTimeEdit3=14:30", "--form", "Memo1=Carga lacrada na expedição."});
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  // the two items of one product make one row
  EXPECT_EQ(Texto(16, 8), "Alcatra bovina");
  EXPECT_EQ(Texto(17, 8), "Contrafilé bovino");
  EXPECT_EQ(Texto(17, 80).trimmed(), "1.014,000");
  EXPECT_EQ(Texto(17, 103).trimmed(), "50,00");
  EXPECT_EQ(Texto(19, 8), "Picanha bovina");
  EXPECT_EQ(Texto(20, 8), QString(120, u'x'));
  EXPECT_EQ(Texto(33, 8), "Carga lacrada na expedição.");
  EXPECT_EQ(Texto(35, 30), "1201");
  EXPECT_EQ(Texto(35, 80).trimmed(), "2.515,200");
  EXPECT_EQ(Texto(35, 122), "4 GRAUS");
  EXPECT_EQ(Texto(39, 37), "SORVANE");
  EXPECT_EQ(Texto(39, 106), "Casa de Carnes São Jorge Ltda");
  EXPECT_EQ(Texto(41, 49), "SIF - 1234");
  EXPECT_EQ(Texto(43, 106), "Curitiba - PR");
  EXPECT_EQ(Texto(45, 49), "14:30:00");
  EXPECT_EQ(Texto(47, 99), "03");
  EXPECT_FALSE(Texto(50, 150).isEmpty());  // the host's report is wide enough for the year
  for (const QStringList& r : Registros()) EXPECT_EQ(r[0], "1");
}

TEST_F(EndToEnd, TheGuidePrintsSeries3AndTheInedibleInvoiceItsOwnForm) {
  Saida saida = Imprime("ex_impressao_guia_transito_sorvane", "7001", {"--form", "edSerie=1"});
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_EQ(Texto(36, 60), "3");
  EXPECT_EQ(Texto(17, 8), "Alcatra bovina");

  saida = Imprime("ex_impressao_certificado_sanitario_sorvane", "7002");
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_EQ(Texto(19, 8), "Sebo bovino");
  EXPECT_EQ(Texto(34, 30), "1202");
}

// Invoice 7003 of the branch has the number 1201 too, and only tallow: each invoice keeps its own form
// (7001 the edible one, above).
TEST_F(EndToEnd, InvoicesOfOneNumberAtTwoCompaniesKeepTheirOwnForms) {
  const Saida saida = Imprime("ex_impressao_certificado_sanitario_sorvane", "7003");
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_EQ(Texto(19, 8), "Sebo bovino");
  EXPECT_EQ(Texto(34, 30), "1201");
}

// The continuation family and the prints over the body blocks on the demo invoice: its four rows, the
// closing row and the memo, the footer's invoice number and totals.
TEST_F(EndToEnd, TheContinuationAndBodyBlockEditionsPrintTheDemoInvoice) {
  struct Caso {
    const char* exportacao;
    int primeira, colunaDescricao;
    int linhaMemo, colunaMemo;
    QString memo;  // as printed
    int linhaNotas, colunaNotas;
  };
  for (const Caso& caso :
       {Caso{"ex_impressao_certificado_sanitario_caldrix", 11, 9, 16, 9, "Carga lacrada.", 24, 22},
        Caso{"ex_impressao_certificado_sanitario_hostrel", 11, 9, 16, 9, "Obs:Carga lacrada." + QString(108, u'X'), 24,
             22},
        Caso{"ex_impressao_guia_transito_faltero_wemblo", 11, 2, 16, 10, "Carga lacrada.", 24, 20},
        Caso{"ex_impressao_guia_transito_gorvin", 15, 7, 19, 7, "OBS: Carga lacrada." + QString(131, u'*'), 38, 25},
        // the demo bills by "METODO_C": quelbra from line 13, ten columns to the left
        Caso{"ex_impressao_certificado_sanitario_quelbra", 13, 5, 18, 5, "Carga lacrada.", 23, 24}}) {
    const Saida saida = Imprime(caso.exportacao, "7001", {"--form", "Memo1=Carga lacrada."});
    ASSERT_EQ(saida.codigo, 0) << caso.exportacao << saida.err.toStdString();
    EXPECT_EQ(Texto(caso.primeira, caso.colunaDescricao), "Alcatra bovina") << caso.exportacao;
    EXPECT_EQ(Texto(caso.primeira + 1, caso.colunaDescricao), "Contrafilé bovino") << caso.exportacao;
    EXPECT_EQ(Texto(caso.linhaMemo, caso.colunaMemo), caso.memo) << caso.exportacao;
    EXPECT_EQ(Texto(caso.linhaNotas, caso.colunaNotas), "1201") << caso.exportacao;
    for (const QStringList& r : Registros()) EXPECT_EQ(r[0], "1") << caso.exportacao;
  }
}

// The asterisk-filled editions on the demo invoice: its four rows, the memo's strip after them, rows of
// asterisks to the end of the body area, and the footer's invoice number, on one page.
TEST_F(EndToEnd, TheAsteriskFilledEditionsFillTheBodyAreaOfTheDemoInvoice) {
  struct Caso {
    const char* exportacao;
    QStringList extra;
    int primeira, linhas, coluna, largura;
    int linhaNotas, colunaNotas;
  };
  for (const Caso& caso :
       {Caso{"ex_impressao_certificado_sanitario_yelvaro", {}, 14, 16, 5, 132, 31, 22},
        Caso{"ex_impressao_guia_transito_yelvaro", {}, 14, 16, 5, 132, 31, 22},
        Caso{"ex_impressao_certificado_sanitario_avulso_kostrab", {}, 14, 10, 5, 132, 24, 20},
        Caso{"ex_impressao_guia_transito_avulso_kostrab", {"--form", "SeletorLayout=1"}, 16, 12, 8, 128, 29, 32},
        Caso{"ex_impressao_guia_transito_avulso_kostrab", {"--form", "SeletorLayout=0"}, 15, 9, 8, 128, 25, 25},
        Caso{"ex_impressao_certificado_sanitario_dunvel_alimentos", {}, 12, 11, 7, 130, 24, 25},
        Caso{"ex_impressao_guia_transito_dunvel_alimentos", {}, 12, 12, 13, 125, 24, 33},
        Caso{"ex_impressao_certificado_sanitario_nebrant", {}, 15, 10, 4, 132, 25, 22},
        Caso{"ex_ImpressaoGuiaTransitoNebrant", {}, 15, 10, 4, 133, 26, 19}}) {
    const std::string nome = (caso.exportacao + QStringLiteral(" ") + caso.extra.join(' ')).toStdString();
    const Saida saida = Imprime(caso.exportacao, "7001", QStringList{"--form", "Memo1=Carga lacrada."} + caso.extra);
    ASSERT_EQ(saida.codigo, 0) << nome << saida.err.toStdString();
    EXPECT_EQ(Texto(caso.primeira, caso.coluna), "Alcatra bovina") << nome;
    EXPECT_EQ(Texto(caso.primeira + 1, caso.coluna), "Contrafilé bovino") << nome;
    const QString obs = "OBS: Carga lacrada.";
    EXPECT_EQ(Texto(caso.primeira + 4, caso.coluna), obs + QString(caso.largura - obs.size(), u'*')) << nome;
    for (int linha = caso.primeira + 5; linha < caso.primeira + caso.linhas; ++linha)
      EXPECT_EQ(Texto(linha, caso.coluna), QString(caso.largura, u'*')) << nome << " line " << linha;
    EXPECT_EQ(Texto(caso.primeira + caso.linhas, caso.coluna), "") << nome;
    EXPECT_EQ(Texto(caso.linhaNotas, caso.colunaNotas), "1201") << nome;
    for (const QStringList& r : Registros()) EXPECT_EQ(r[0], "1") << nome;
  }
}

// Every certificate and guide export of the library, as the host lists them, prints the demo invoice's
// products; the guide of edition halvik through the form's variant item query, which opens each row with
// the product's S.I.F. code.
TEST_F(EndToEnd, EveryCertificateAndGuideExportPrintsTheDemoInvoice) {
  const Saida lista = Executa({"exports"});
  ASSERT_EQ(lista.codigo, 0) << lista.err.toStdString();
  QStringList exportacoes;
  for (const QString& linha : lista.out.split('\n', Qt::SkipEmptyParts)) {
    const QStringList campos = linha.split('\t');
    if (campos.size() > 2 && campos[2] == "TF_Rel_Nota_Avulsa_Certificado_Inspecao") exportacoes << campos[0];
  }
  ASSERT_TRUE(exportacoes.contains("ex_impressao_guia_transito_halvik"));
  for (const QString& exportacao : exportacoes) {
    const Saida saida = Imprime(exportacao, "7001", {"--form", "Memo1=Carga lacrada."});
    ASSERT_EQ(saida.codigo, 0) << exportacao.toStdString() << " " << saida.err.toStdString();
    QStringList textos;
    for (const QStringList& r : Registros()) textos << r.value(4);
    for (const char* produto : {"Alcatra bovina", "Contrafilé bovino", "Picanha bovina"})
      EXPECT_TRUE(textos.contains(produto)) << exportacao.toStdString() << ": " << produto;
  }
  // Halvik's rows from line 15, each opened by the product's code and the company's S.I.F. number.
  ASSERT_EQ(Imprime("ex_impressao_guia_transito_halvik", "7001").codigo, 0);
  QStringList linhas;
  for (int linha = 15; linha <= 18; ++linha) linhas << Texto(linha, 7) + " " + Texto(linha, 20);
  EXPECT_EQ(linhas, (QStringList{"10203/1234 Alcatra bovina", "10101/1234 Contrafilé bovino",
                                 "10207/1234 Costela bovina", "10102/1234 Picanha bovina"}));
}

TEST_F(EndToEnd, AnInvoiceWithoutProductsIsRefusedAndNothingIsWritten) {
  // 1001 is an outgoing invoice, not yet printed: the form finds no item row
  const Saida saida = Imprime("ex_impressao_certificado_sanitario_sorvane", "1001");
  EXPECT_EQ(saida.codigo, 3);
  EXPECT_TRUE(saida.err.contains("Não há produtos para imprimir!")) << saida.err.toStdString();
  EXPECT_TRUE(Registros().isEmpty());
}

TEST_F(EndToEnd, TheFormTakesOneInvoiceAndItsOwnMembers) {
  struct Caso {
    QStringList argumentos;
    QString erro;
  };
  for (const Caso& caso : {Caso{{"--keys", "7001,7002"}, "--keys takes one key"},
                           Caso{{"--keys", "7001", "--form", "Q_Relatorio=x"}, "has no member Q_Relatorio"},
                           Caso{{"--keys", "7001", "--form", "AdrockDateTimeEdit3=25:99"}, "time of day"}}) {
    const Saida saida = Executa(
        QStringList{"print", "ex_impressao_certificado_sanitario_sorvane", "--db", Banco(), "--cells", Celulas()} +
        caso.argumentos);
    EXPECT_EQ(saida.codigo, 2) << caso.erro.toStdString();
    EXPECT_TRUE(saida.err.contains(caso.erro)) << saida.err.toStdString();
  }
}

}  // namespace
