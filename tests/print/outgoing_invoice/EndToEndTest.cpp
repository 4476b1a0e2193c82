// The outgoing-invoice exports called by the reference host on its demo database, as the application
// calls them: numbers, states, refusals, and two workstations at once.
#include "tests/print/common/DemoHost.h"

#include <QRegularExpression>
#include <set>

namespace {

class EndToEnd : public DemoHost {
 protected:
  QStringList Imprime(const QString& chaves, const QStringList& extra = {}, const QString& celulas = "cells.txt") {
    return QStringList{"print",         "ex_ImpressaoNotaSaidaFendris", "--db", Banco(), "--keys", chaves, "--cells",
                       Celulas(celulas)} +
           extra;
  }
};

TEST_F(EndToEnd, HostNumberRunsOnForPrintedInvoicesAndStandsStillInPreview) {
  const QStringList numero = {"--form", "NotaInformada=500", "--form", "ProximaNota=500"};
  Saida previa = Executa(Imprime("1001,1003,1004", numero + QStringList{"--preview"}, "previa.txt"));
  ASSERT_EQ(previa.codigo, 0) << previa.err.toStdString();
  EXPECT_EQ(Textos("previa.txt", 1, 127), (QStringList{"000500", "000500", "000500"}));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND ORIGEM IS NULL"), "8");

  Saida impressa = Executa(Imprime("1001,1003,1004", numero));
  ASSERT_EQ(impressa.codigo, 0) << impressa.err.toStdString();
  EXPECT_EQ(Textos("cells.txt", 1, 127), (QStringList{"000500", "000501", "000502"}));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE NOTA_SAIDA IN (500, 501, 502) AND SITUACAO = 'I'"),
            "3");
}

// The editions that ask the host form's own print dialog, which has no preview box for --preview to
// tick. Quelbra previews through the form's print component and writes nothing, as printing it
// numbers it and marks it printed. The others mark their invoices printed after a preview too: a
// preview of theirs is refused before the call, brantel's whatever company its list stands on.
TEST_F(EndToEnd, APreviewOfTheFormsOwnDialogEditionsNeverEndsInAPrintedInvoice) {
  const auto estado = [&] {
    return Sql("SELECT COALESCE(NOTA_SAIDA, 0) || SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = "
               "1001") +
           " " + Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
  };
  const auto imprime = [&](const char* exportacao, bool previa) {
    QStringList argumentos = {"print", exportacao, "--db", Banco(), "--keys", "1001", "--cells", Celulas("previa.txt")};
    if (previa) argumentos << "--preview";
    QFile::remove(Celulas("previa.txt"));
    return Executa(argumentos);
  };

  Saida saida = imprime("ex_impressao_nota_saida_quelbra", true);
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_GT(QFileInfo(Celulas("previa.txt")).size(), 0) << "the page was previewed";
  EXPECT_EQ(estado(), "0N 1237");

  Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6 WHERE SEQUENCIAL_NOTA_SAIDA = 1001");
  for (const char* exportacao : {"ex_impressao_nota_saida_caldrix", "ex_impressao_nota_saida_ombrela",
                                 "ex_impressao_nota_saida_oskaviel", "ex_impressao_nota_saida_brantel"}) {
    saida = imprime(exportacao, true);
    EXPECT_EQ(saida.codigo, 2) << exportacao;  // refused as a usage error, before the call
    EXPECT_TRUE(saida.err.contains("marks its invoices printed after a preview")) << saida.err.toStdString();
    EXPECT_FALSE(QFile::exists(Celulas("previa.txt"))) << exportacao;
    EXPECT_EQ(estado(), "0N 1237") << exportacao;
  }
  Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 1001");

  // Printed, quelbra numbers the invoice and marks it.
  saida = imprime("ex_impressao_nota_saida_quelbra", false);
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_EQ(estado(), "1238I 1238");
  // Brantel's own company asks brantel's own set-up, and marks the invoice printed after its preview.
  saida = imprime("ex_impressao_nota_saida_brantel", true);
  EXPECT_TRUE(saida.err.contains("marks its invoices printed after a preview")) << saida.err.toStdString();
  EXPECT_EQ(estado(), "1238I 1238");
}

// A print that sends only a plain-text file to the printer has no preview: refused before the call.
TEST_F(EndToEnd, APreviewOfAPlainTextPrintIsRefusedBeforeTheCall) {
  const Saida saida = Executa({"print", "ex_impressao_duplicata_quelbra", "--db", Banco(), "--keys", "1003",
                               "--preview", "--cells", Celulas("previa.txt")});
  EXPECT_EQ(saida.codigo, 2);
  EXPECT_TRUE(saida.err.contains("has no preview")) << saida.err.toStdString();
  EXPECT_FALSE(QFile::exists(Celulas("previa.txt")));
}

// What the print writes back into the host form is reported after the call: the running number and
// the amount in words of the last invoice.
TEST_F(EndToEnd, TheMembersWrittenBackAreReported) {
  const Saida saida = Executa({"print", "ex_impressao_nota_saida_sorvane", "--db", Banco(), "--keys", "1001", "--cells",
                               Celulas("sorvane.txt")});
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  const QStringList linhas = saida.out.split('\n', Qt::SkipEmptyParts);
  EXPECT_TRUE(linhas.contains("ProximaNota=1238")) << saida.out.toStdString();
  const QStringList extenso = linhas.filter(QRegularExpression("^EditExtenso1=."));
  ASSERT_EQ(extenso.size(), 1) << saida.out.toStdString();
  EXPECT_TRUE(extenso[0].contains("REAIS", Qt::CaseInsensitive)) << extenso[0].toStdString();
}

TEST_F(EndToEnd, TwoWorkstationsNeverPrintTheSameNumber) {
  QProcess* primeira = Inicia(Imprime("1001,1003", {}, "a.txt"));
  QProcess* segunda = Inicia(Imprime("1004", {}, "b.txt"));
  const Saida a = Termina(primeira);
  const Saida b = Termina(segunda);
  ASSERT_EQ(a.codigo, 0) << a.err.toStdString();
  ASSERT_EQ(b.codigo, 0) << b.err.toStdString();
  const QStringList numeros = Textos("a.txt", 1, 127) + Textos("b.txt", 1, 127);
  ASSERT_EQ(numeros.size(), 3);
  EXPECT_EQ(std::set<QString>(numeros.begin(), numeros.end()), (std::set<QString>{"001238", "001239", "001240"}));
  EXPECT_EQ(Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "1240");
}

// Eight workstations at once give one number of the host's to eight unprinted invoices (copies of
// invoice 1001), ten rounds, a number a round: one invoice takes it, each of the others is refused naming
// that one, and nothing of theirs is written.
TEST_F(EndToEnd, EightWorkstationsGivingOneHostNumberBindItToOneInvoice) {
  const QString colunas =
      "NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_FORNECEDOR, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_LANCAMENTO, ID_PROPRIEDADE_RURAL, "
      "CODIGO_NATUREZA_OPERACAO, ORIGEM, SITUACAO, ESPECIE, SERIE, DATA_EMISSAO, DATA_SAIDA, HORA_SAIDA, "
      "TOTAL_PRODUTOS, VALOR_TOTAL, VALOR_IPI, DESCONTO, DESCONTO_VALOR, FRETE, DESPESAS_ACESSORIAS, TIPO_FRETE, "
      "PLACA_VEICULO, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, PESO_BRUTO, PESO_LIQUIDO, PRORROGACAO_VENCIMENTO, "
      "OBSERVACOES, OBSERVACOES_LIVROS_FISCAIS, OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS, SELO_FISCAL, "
      "VALOR_ICMS_FRETE, ALIQUOTA_FRETE, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA, DESCONTO_PROMOCIONAL, "
      "UF, ID_NOTA_FISCAL";
  constexpr int Estacoes = 8;
  for (int rodada = 0; rodada < 10; ++rodada) {
    SCOPED_TRACE(rodada);
    const int numero = 6000 + rodada;
    std::vector<int> chaves;
    for (int i = 0; i < Estacoes; ++i) {
      chaves.push_back(9000 + rodada * 10 + i);
      ASSERT_EQ(Executa({"sql", "--db", Banco(),
                         QString("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, %1) SELECT %2, %1 FROM "
                                 "TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1001")
                             .arg(colunas)
                             .arg(chaves.back())})
                    .codigo,
                0);
    }
    const QStringList informada = {"--form", QString("NotaInformada=%1").arg(numero), "--form",
                                   QString("ProximaNota=%1").arg(numero)};
    std::vector<QProcess*> processos;
    for (int i = 0; i < Estacoes; ++i)
      processos.push_back(Inicia(Imprime(QString::number(chaves[i]), informada, QString("estacao%1.txt").arg(i))));
    std::vector<Saida> saidas;
    for (QProcess* processo : processos) saidas.push_back(Termina(processo));

    const QStringList detentores = Coluna(QString("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA "
                                                  "WHERE CODIGO_EMPRESA = 1 AND NOTA_SAIDA = %1")
                                              .arg(numero));
    ASSERT_FALSE(detentores.isEmpty()) << "nobody holds the number";
    ASSERT_EQ(detentores.size(), 1) << detentores.join(',').toStdString();
    const QString detentor = detentores[0];
    const QString refusal =
        QString("O número %1 já pertence à nota %2 da empresa 1: nenhum número foi emitido.").arg(numero).arg(detentor);
    for (int i = 0; i < Estacoes; ++i) {
      const QString chave = QString::number(chaves[i]);
      const QString estado = Sql(QString("SELECT COALESCE(NOTA_SAIDA, 0) || SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE "
                                         "SEQUENCIAL_NOTA_SAIDA = %1")
                                     .arg(chave));
      if (chave == detentor) {
        EXPECT_EQ(saidas[i].codigo, 0) << saidas[i].err.toStdString();
        EXPECT_EQ(estado, QString("%1I").arg(numero));
        continue;
      }
      EXPECT_EQ(saidas[i].codigo, 3) << chave.toStdString();
      EXPECT_TRUE(saidas[i].err.contains(refusal)) << saidas[i].err.toStdString();
      EXPECT_EQ(estado, "0N") << chave.toStdString();
      EXPECT_EQ(Sql(QString("SELECT COUNT(*) FROM TALVO_FIN.CONTA_CORRENTE_ENTIDADE WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                        .arg(chave)),
                "0");
    }
  }
}

TEST_F(EndToEnd, InvoiceBeyondTheItemLinesIsRefusedAndTheEarlierOneStaysPrinted) {
  // Provisional numbers put invoice 1001 first.
  ASSERT_EQ(Executa({"sql", "--db", Banco(),
                     "UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = SEQUENCIAL_NOTA_SAIDA - 1000 "
                     "WHERE SEQUENCIAL_NOTA_SAIDA IN (1001, 1005)"})
                .codigo,
            0);
  const Saida saida = Executa(Imprime("1001,1005"));
  EXPECT_EQ(saida.codigo, 3);
  EXPECT_TRUE(saida.err.contains("A nota possui mais itens que o permitido!")) << saida.err.toStdString();
  EXPECT_EQ(Sql("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1001"), "I");
  EXPECT_NE(Sql("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1005"), "I");
}

TEST_F(EndToEnd, EachEditionRefusesTheLineAfterItsLastWithExitThree) {
  struct Caso {
    const char* exportacao;
    int linhas;
  };
  for (const Caso& caso :
       {Caso{"ex_ImpressaoNotaSaidaMorvalis", 13}, Caso{"ex_impressao_nota_saida_sorvane_tossin", 20},
        Caso{"ex_impressao_nota_saida_sorvane_ruvet", 18}}) {
    for (int linhas : {caso.linhas, caso.linhas + 1}) {
      // Invoice 1001 with only description rows and no freight.
      for (const char* sql : {"DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = 1001",
                              "UPDATE TALVO_MAT.NOTA_SAIDA SET FRETE = 0 WHERE SEQUENCIAL_NOTA_SAIDA = 1001"})
        ASSERT_EQ(Executa({"sql", "--db", Banco(), sql}).codigo, 0) << sql;
      for (int i = 0; i < linhas; ++i)
        ASSERT_EQ(Executa({"sql", "--db", Banco(),
                           QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, "
                                   "SEQUENCIAL_NOTA_SAIDA, DESCRICAO) VALUES (%1, 1001, 'LINHA')")
                               .arg(900000 + i)})
                      .codigo,
                  0);
      const QString antes = Sql("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1001");
      const Saida saida = Executa(
          {"print", caso.exportacao, "--db", Banco(), "--keys", "1001", "--preview", "--cells", Celulas("limite.txt")});
      if (linhas == caso.linhas) {
        EXPECT_EQ(saida.codigo, 0) << caso.exportacao << saida.err.toStdString();
        continue;
      }
      EXPECT_EQ(saida.codigo, 3) << caso.exportacao;
      EXPECT_TRUE(saida.err.contains("A nota possui mais itens que o permitido!")) << caso.exportacao;
      EXPECT_EQ(Sql("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1001"), antes);
    }
  }
}

TEST_F(EndToEnd, AnInvoiceOverTheItemLinesTakesNoNumberAndDoesNotComeOut) {
  const Saida saida = Executa(Imprime("1005"));
  EXPECT_EQ(saida.codigo, 3);
  EXPECT_EQ(
      Sql("SELECT COALESCE(NOTA_SAIDA, 0) || SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1005"),
      "0N");
  EXPECT_EQ(Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "1237");
  if (QFile::exists(Celulas("cells.txt"))) {
    EXPECT_TRUE(Textos("cells.txt", 1, 127).isEmpty());
  }
  // The next invoice gets the next number.
  ASSERT_EQ(Executa(Imprime("1001")).codigo, 0);
  EXPECT_EQ(Textos("cells.txt", 1, 127), QStringList{"001238"});
}

TEST_F(EndToEnd, AFailedOutputLeavesTheInvoiceUnprintedWithItsNumber) {
  const Saida saida =
      Executa({"print", "ex_impressao_nota_saida_zendolo", "--db", Banco(), "--keys", "1004", "--printer", "nosuch"});
  EXPECT_EQ(saida.codigo, 1);
  EXPECT_TRUE(saida.err.contains("Nenhum documento foi marcado como impresso.")) << saida.err.toStdString();
  EXPECT_EQ(Sql("SELECT NOTA_SAIDA || SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1004"), "1238N");
  ASSERT_EQ(Executa(Imprime("1004")).codigo, 0);
  EXPECT_EQ(Textos("cells.txt", 1, 127), QStringList{"001238"});
  EXPECT_EQ(Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "1238");
}

TEST_F(EndToEnd, EveryEditionPrintsTheDemoInvoice) {
  for (const char* exportacao : {"ex_ImpressaoNotaSaidaFendris", "ex_impressao_nota_saida_zendolo",
                                 "ex_impressao_nota_saida_vostrin", "ex_ImpressaoNotaSaidaMorvalis",
                                 "ex_impressao_nota_saida_sorvane_tossin", "ex_impressao_nota_saida_sorvane_ruvet"}) {
    const Saida saida = Executa({"print", exportacao, "--db", Banco(), "--keys", "1001", "--preview", "--cells",
                                 Celulas(QString(exportacao) + ".txt")});
    EXPECT_EQ(saida.codigo, 0) << exportacao << saida.err.toStdString();
    QFile arquivo(Celulas(QString(exportacao) + ".txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << exportacao;
    EXPECT_TRUE(QString::fromUtf8(arquivo.readAll()).contains("001238")) << exportacao;
  }
}

// Edition sorvane: the host's list stands on the first key; its company decides the form of the call.
TEST_F(EndToEnd, SorvaneHandsTheCallToThePlantOfTheListsInvoice) {
  Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 4 WHERE SEQUENCIAL_NOTA_SAIDA = 1002");
  // Company 4 under the list: both invoices on the tossin form, then the silent abort.
  Saida saida = Executa({"print", "ex_impressao_nota_saida_sorvane", "--db", Banco(), "--keys", "1002,1001", "--cells",
                         Celulas("planta.txt")});
  EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_TRUE(saida.err.contains("silent abort")) << saida.err.toStdString();
  EXPECT_EQ(Textos("planta.txt", 3, 120), (QStringList{"001234", "001238"}));
  EXPECT_TRUE(Textos("planta.txt", 4, 98).isEmpty());
  EXPECT_EQ(Sql("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1001"), "I");

  // Company 1 under the list: the edition's own form.
  Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'N', NOTA_SAIDA = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 1001");
  saida = Executa({"print", "ex_impressao_nota_saida_sorvane", "--db", Banco(), "--keys", "1001", "--cells",
                   Celulas("propria.txt")});
  EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_TRUE(saida.err.isEmpty()) << saida.err.toStdString();
  EXPECT_EQ(Textos("propria.txt", 4, 98), QStringList{"001239"});
}

}  // namespace

// The editions that read the host's key list: a list that is not one is refused before anything runs,
// an empty one prints nothing; nothing is written either way.
TEST_F(EndToEnd, KeyListEditionsRefuseWhatIsNoListOfNumbers) {
  const QString impressas =
      "SELECT COUNT(*) || '/' || SUM(NVL(NOTA_SAIDA, 0)) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'";
  const QString antes = Sql(impressas);
  for (const char* exportacao : {"ex_impressao_nota_saida_virtonel", "ex_ImpressaoNotaSaidaVirtonelNovo",
                                 "ex_impressao_nota_saida_derwalt", "ex_impressao_nota_saida_palquena"}) {
    for (const char* lista : {"12; drop", "a,b", "", "1001) OR (1=1"}) {
      SCOPED_TRACE(testing::Message() << exportacao << " [" << lista << "]");
      const Saida saida = Executa({"print", exportacao, "--db", Banco(), "--keys", "1001", "--form",
                                   QStringLiteral("NotasSelecionadas=%1").arg(lista), "--cells", Celulas("lista.txt")});
      if (QString(lista).isEmpty()) {
        EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
      } else {
        EXPECT_EQ(saida.codigo, 3) << saida.err.toStdString();
        EXPECT_TRUE(saida.err.contains("Lista de notas selecionadas inválida")) << saida.err.toStdString();
      }
      if (QFile::exists(Celulas("lista.txt"))) {
        EXPECT_TRUE(Textos("lista.txt", 2, 63).isEmpty());
      }
      EXPECT_EQ(Sql(impressas), antes);
    }
  }
}

// The standalone service invoices of the demo as the application prints them: its form's datasets
// prepared for the chosen invoices, all of them in one report, the second running on to a second page,
// and each electronic invoice marked, in a preview as well.
class ServicoTulvena : public DemoHost {
 protected:
  Saida Imprime(const QStringList& extra = {}) {
    return Executa(QStringList{"print", "ex_impressao_nota_saida_avulsa_servico_Tulvena", "--db", Banco(), "--keys",
                               "2102,2101", "--cells", Celulas("cells.txt")} +
                   extra);
  }
  QString Marcadas() { return Sql("SELECT COUNT(*) FROM TALVO_NFE.NOTA_FISCAL WHERE SITUACAO = 'A'"); }
};

TEST_F(ServicoTulvena, TheDemoInvoicesInOneReportEachOneMarked) {
  ASSERT_EQ(Marcadas(), "0");
  const Saida saida = Imprime();
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  // The head on each page, the second invoice's on two; the totals once per invoice.
  EXPECT_EQ(Textos("cells.txt", 13, 140), (QStringList{"586", "587", "587"}));
  EXPECT_EQ(Textos("cells.txt", 54, 150), (QStringList{"  2.916,00", "  2.360,00"}));
  // The last item's third row and its values on the second invoice's second page.
  EXPECT_EQ(Textos("cells.txt", 22, 150).last(), "    380,00");
  EXPECT_EQ(Textos("cells.txt", 18, 13), (QStringList{"04.252.011/0001-10", "123.456.789-09", "123.456.789-09"}));
  EXPECT_EQ(Marcadas(), "2");
}

// The edition marks its electronic invoices after a preview as after a print: refused before the call.
TEST_F(ServicoTulvena, APreviewIsRefusedBeforeTheCall) {
  const Saida saida = Imprime({"--preview"});
  EXPECT_EQ(saida.codigo, 2);
  EXPECT_TRUE(saida.err.contains("marks its invoices printed after a preview")) << saida.err.toStdString();
  EXPECT_EQ(Marcadas(), "0");
}
