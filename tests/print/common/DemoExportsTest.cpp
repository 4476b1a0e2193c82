// Every print export of the library, on a fresh copy of the demo database, prints the demo documents of
// its kind: each row of the table below names an export, the host's arguments, the least number of pages
// its documents fill (a second page where the edition breaks one), and, where the demo means to show a
// refusal, the text of that refusal. An export the table leaves out, or a row of an export the library
// does not have, fails the first test.
#include "tests/print/common/DemoHost.h"

#include <QRegularExpression>
#include <set>
#include <utility>

namespace {

struct Demo {
  const char* exportacao;
  const char* argumentos;  // besides --db and the outputs
  int paginas = 1;         // at least, over every report of the call
  const char* recusa = nullptr;
};

void PrintTo(const Demo& d, std::ostream* os) { *os << d.exportacao << ' ' << d.argumentos; }

const Demo Tabela[] = {
    // Outgoing invoices and trade bills: an order's invoice; the plants' invoices an edition hands over;
    // the invoice of 40 lines, over pages or refused by the form's item limit.
    {"ex_impressao_nota_saida_quelbra", "--keys 1001"},
    {"ex_impressao_nota_saida_vostrin", "--keys 1001"},
    {"ex_impressao_nota_saida_vostrin", "--keys 1007", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_saida_palquena", "--keys 1001"},
    {"ex_impressao_nota_saida_palquena", "--keys 1007", 2},
    {"ex_impressao_nota_saida_derwalt", "--keys 1001"},
    {"ex_impressao_nota_saida_derwalt", "--keys 1007", 2},
    {"ex_impressao_nota_saida_oskaviel", "--keys 1001"},
    {"ex_impressao_nota_saida_trumbelo", "--keys 1001"},
    {"ex_impressao_nota_saida_trumbelo", "--keys 1007", 2},
    {"ex_ImpressaoNotaSaidaFendris", "--keys 1001"},
    {"ex_ImpressaoNotaSaidaFendris", "--keys 1007", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_saida_marvosk", "--keys 1001"},
    {"ex_impressao_nota_saida_marvosk", "--keys 1007", 2},
    {"ex_impressao_nota_saida_zendolo", "--keys 1001"},
    {"ex_impressao_nota_saida_zendolo", "--keys 1007", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_saida_brantelcp", "--keys 1001"},
    {"ex_impressao_nota_saida_brantelcp", "--keys 1007", 2},
    {"ex_impressao_nota_saida_brantel", "--keys 1001"},
    {"ex_impressao_nota_saida_brantel", "--keys 1010"},
    {"ex_impressao_nota_saida_brantel", "--keys 1007", 2},
    {"ex_impressao_nota_saida_sorvane_kelmo", "--keys 1001"},
    {"ex_impressao_nota_saida_sorvane_kelmo", "--keys 1007", 2},
    {"ex_impressao_nota_saida_sorvane_ruvet", "--keys 1001"},
    {"ex_impressao_nota_saida_sorvane_ruvet", "--keys 1007", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_saida_pardel", "--keys 1001"},
    {"ex_impressao_nota_saida_pardel", "--keys 1007", 2},
    {"ex_impressao_nota_saida_sorvane_tossin", "--keys 1001"},
    {"ex_impressao_nota_saida_sorvane_tossin", "--keys 1007", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_saida_sorvane_continuo", "--keys 1001"},
    {"ex_impressao_nota_saida_sorvane_continuo", "--keys 1008"},
    {"ex_impressao_nota_saida_sorvane_continuo", "--keys 1009"},
    {"ex_impressao_nota_saida_sorvane_continuo", "--keys 1007", 2},
    {"ex_impressao_nota_saida_sorvane", "--keys 1001"},
    {"ex_impressao_nota_saida_sorvane", "--keys 1008"},
    {"ex_impressao_nota_saida_sorvane", "--keys 1009"},
    {"ex_impressao_nota_saida_sorvane", "--keys 1007", 1, "A nota possui mais itens que o permitido!"},
    // Ombrela prints under the number an invoice has: one without a number is refused, a numbered one prints.
    {"ex_impressao_nota_saida_ombrela", "--keys 1001", 1, "Número de nota fiscal inválido: 0"},
    {"ex_impressao_nota_saida_ombrela", "--keys 1002"},
    {"ex_impressao_nota_saida_ombrela", "--keys 1007", 2},
    {"ex_ImpressaoNotaSaidaVirtonelNovo", "--keys 1001"},
    {"ex_ImpressaoNotaSaidaVirtonelNovo", "--keys 1007", 2},
    {"ex_impressao_nota_saida_virtonel", "--keys 1001"},
    {"ex_impressao_nota_saida_virtonel", "--keys 1007", 2},
    {"ex_impressao_nota_saida_caldrixnorte", "--keys 1001"},
    {"ex_impressao_nota_saida_caldrix", "--keys 1001"},
    {"ex_ImpressaoNotaSaidaMorvalis", "--keys 1001"},
    {"ex_ImpressaoNotaSaidaMorvalis", "--keys 1007", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_duplicata_quelbra", "--keys 1001"},
    {"ex_impressao_duplicata_palquena", "--keys 1001"},
    {"ex_impressao_duplicata_oskaviel", "--keys 1002"},
    {"ex_impressao_duplicata_virtonel", "--set 2 --keys 10011"},
    {"ex_impressao_duplicata_hostrel", "--keys 1001"},
    // Returns: a customer's return; the plants' returns an edition hands over; one longer than a page;
    // from abroad and from the SUFRAMA customer.
    {"ex_impressao_nota_devolucao_quelbra", "--keys 801"},
    {"ex_impressao_nota_devolucao_quelbra", "--keys 804", 2},
    {"ex_impressao_nota_devolucao_quelbra", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_palquena", "--keys 801"},
    {"ex_impressao_nota_devolucao_palquena", "--keys 804", 2},
    {"ex_impressao_nota_devolucao_palquena", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_derwalte", "--keys 801"},
    {"ex_impressao_nota_devolucao_derwalte", "--keys 804", 2},
    {"ex_impressao_nota_devolucao_derwalte", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_trumbelo", "--keys 801"},
    {"ex_impressao_nota_devolucao_trumbelo", "--keys 804", 2},
    {"ex_impressao_nota_devolucao_trumbelo", "--keys 805,806"},
    {"ex_ImpressaoNotaDevolucaoFendris", "--keys 801"},
    {"ex_ImpressaoNotaDevolucaoFendris", "--keys 804", 1, "A nota possui mais itens que o permitido!"},
    {"ex_ImpressaoNotaDevolucaoFendris", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_marvosk", "--keys 801"},
    {"ex_impressao_nota_devolucao_marvosk", "--keys 804", 2},
    {"ex_impressao_nota_devolucao_marvosk", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_zendolo", "--keys 801"},
    {"ex_impressao_nota_devolucao_zendolo", "--keys 804", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_devolucao_zendolo", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_brantelcp", "--keys 801"},
    {"ex_impressao_nota_devolucao_brantelcp", "--keys 807"},
    {"ex_impressao_nota_devolucao_brantelcp", "--keys 804", 2},
    // Numbered from the series-6 documents: returns on other series one at a time.
    {"ex_impressao_nota_devolucao_brantelcp", "--keys 805"},
    {"ex_impressao_nota_devolucao_brantelcp", "--keys 806"},
    {"ex_impressao_nota_devolucao_brantel", "--keys 801"},
    {"ex_impressao_nota_devolucao_brantel", "--keys 810"},
    {"ex_impressao_nota_devolucao_brantel", "--keys 804", 2},
    {"ex_impressao_nota_devolucao_brantel", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_sorvane_kelmo", "--keys 801"},
    {"ex_impressao_nota_devolucao_sorvane_kelmo", "--keys 804", 2},
    {"ex_impressao_nota_devolucao_sorvane_kelmo", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_sorvane_ruvat", "--keys 801"},
    {"ex_impressao_nota_devolucao_sorvane_ruvat", "--keys 804", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_devolucao_sorvane_ruvat", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_sorvane_pardel", "--keys 801"},
    {"ex_impressao_nota_devolucao_sorvane_pardel", "--keys 804", 2},
    {"ex_impressao_nota_devolucao_sorvane_pardel", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_sorvane_tossin", "--keys 801"},
    {"ex_impressao_nota_devolucao_sorvane_tossin", "--keys 804", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_devolucao_sorvane_tossin", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_sorvane_continuo", "--keys 801"},
    {"ex_impressao_nota_devolucao_sorvane_continuo", "--keys 808"},
    {"ex_impressao_nota_devolucao_sorvane_continuo", "--keys 804", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_devolucao_sorvane_continuo", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_sorvane", "--keys 801"},
    {"ex_impressao_nota_devolucao_sorvane", "--keys 808"},
    {"ex_impressao_nota_devolucao_sorvane", "--keys 809"},
    {"ex_impressao_nota_devolucao_sorvane", "--keys 804", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_devolucao_sorvane", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_ombrela", "--keys 801"},
    {"ex_impressao_nota_devolucao_ombrela", "--keys 804", 2},
    {"ex_impressao_nota_devolucao_ombrela", "--keys 805,806"},
    {"ex_ImpressaoNotaDevolucaoVirtonelNovo", "--keys 801"},
    {"ex_ImpressaoNotaDevolucaoVirtonelNovo", "--keys 804", 2},
    {"ex_ImpressaoNotaDevolucaoVirtonelNovo", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_virtonel", "--keys 801"},
    {"ex_impressao_nota_devolucao_virtonel", "--keys 804", 2},
    {"ex_impressao_nota_devolucao_virtonel", "--keys 805,806"},
    {"ex_impressao_nota_devolucao_caldrixnorte", "--keys 801"},
    {"ex_impressao_nota_devolucao_caldrixnorte", "--keys 804", 2},
    {"ex_impressao_nota_devolucao_caldrixnorte", "--keys 805,806"},
    {"ex_ImpressaoNotaDevolucaoMorvalis", "--keys 801"},
    {"ex_ImpressaoNotaDevolucaoMorvalis", "--keys 804", 1, "A nota possui mais itens que o permitido!"},
    {"ex_ImpressaoNotaDevolucaoMorvalis", "--keys 805,806"},
    // Standalone invoices: a hand-keyed one; those of the companies an edition hands over (3 to 7); the
    // invoice of 21 lines, over pages or refused.
    {"ex_impressao_nota_avulsa_quelbra", "--keys 2001"},
    {"ex_impressao_nota_avulsa_quelbra", "--keys 2003", 2},
    {"ex_impressao_nota_avulsa_vostrin", "--keys 2001"},
    {"ex_impressao_nota_avulsa_vostrin", "--keys 2003", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_avulsa_palquena", "--keys 2001"},
    {"ex_impressao_nota_avulsa_palquena", "--keys 2004"},
    {"ex_impressao_nota_avulsa_palquena", "--keys 2006"},
    {"ex_impressao_nota_avulsa_palquena", "--keys 2003"},
    {"ex_impressao_nota_avulsa_palquena", "--keys 2003", 2},
    {"ex_impressao_nota_avulsa_brevoca", "--keys 2001"},
    {"ex_impressao_nota_avulsa_brevoca", "--keys 2003", 2},
    {"ex_impressao_nota_avulsa_derwalt", "--keys 2001"},
    {"ex_impressao_nota_avulsa_derwalt", "--keys 2003", 2},
    {"ex_impressao_nota_avulsa_trumbelo", "--keys 2001"},
    {"ex_impressao_nota_avulsa_trumbelo", "--keys 2003", 2},
    {"ex_ImpressaoNotaAvulsaFendris", "--keys 2001"},
    {"ex_ImpressaoNotaAvulsaFendris", "--keys 2003", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_avulsa_marvosk", "--keys 2001"},
    {"ex_impressao_nota_avulsa_marvosk", "--keys 2003", 2},
    {"ex_impressao_nota_avulsa_zendolo", "--keys 2001"},
    {"ex_impressao_nota_avulsa_zendolo", "--keys 2004"},
    {"ex_impressao_nota_avulsa_zendolo", "--keys 2003", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_avulsa_brantelcp", "--keys 2001"},
    {"ex_impressao_nota_avulsa_brantelcp", "--keys 2003", 2},
    {"ex_impressao_nota_avulsa_brantel", "--keys 2001"},
    {"ex_impressao_nota_avulsa_brantel", "--keys 2005"},
    {"ex_impressao_nota_avulsa_brantel", "--keys 2003", 2},
    {"ex_impressao_nota_avulsa_sorvane_kelmo", "--keys 2001"},
    {"ex_impressao_nota_avulsa_sorvane_kelmo", "--keys 2007"},
    {"ex_impressao_nota_avulsa_sorvane_kelmo", "--keys 2008"},
    {"ex_impressao_nota_avulsa_sorvane_ruvet", "--keys 2001"},
    {"ex_impressao_nota_avulsa_sorvane_ruvet", "--keys 2003", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_avulsa_sorvane_pardel", "--keys 2001"},
    {"ex_impressao_nota_avulsa_sorvane_pardel", "--keys 2007"},
    {"ex_impressao_nota_avulsa_sorvane_pardel", "--keys 2008"},
    {"ex_impressao_nota_avulsa_sorvane_tossin", "--keys 2001"},
    {"ex_impressao_nota_avulsa_sorvane_tossin", "--keys 2003", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_avulsa_sorvane_continuo", "--keys 2001"},
    {"ex_impressao_nota_avulsa_sorvane_continuo", "--keys 2007"},
    {"ex_impressao_nota_avulsa_sorvane_continuo", "--keys 2008"},
    {"ex_impressao_nota_avulsa_sorvane", "--keys 2001"},
    {"ex_impressao_nota_avulsa_sorvane", "--keys 2007"},
    {"ex_impressao_nota_avulsa_sorvane", "--keys 2008"},
    {"ex_impressao_nota_avulsa_sorvane", "--keys 2003", 1, "A nota possui mais itens que o permitido!"},
    {"ex_impressao_nota_avulsa_ombrela", "--keys 2001"},
    {"ex_impressao_nota_avulsa_ombrela", "--keys 2003", 2},
    {"ex_ImpressaoNotaAvulsaVirtonelNovo", "--keys 2001"},
    {"ex_ImpressaoNotaAvulsaVirtonelNovo", "--keys 2003", 2},
    {"ex_impressao_nota_avulsa_virtonel", "--keys 2001"},
    {"ex_impressao_nota_avulsa_virtonel", "--keys 2003", 2},
    {"ex_impressao_nota_avulsa_hostrel", "--keys 2001"},
    {"ex_impressao_nota_avulsa_hostrel", "--keys 2003", 2},
    {"ex_ImpressaoNotaAvulsaTulvenaProsk", "--keys 2001"},
    {"ex_impressao_nota_avulsa_caldrixnorte", "--keys 2001"},
    {"ex_impressao_nota_avulsa_caldrixnorte", "--keys 2003", 2},
    {"ex_impressao_nota_avulsa_caldrix", "--keys 2001"},
    {"ex_impressao_nota_avulsa_caldrix", "--keys 2003", 2},
    {"ex_impressao_nota_avulsa_selvaro", "--keys 2001"},
    {"ex_impressao_nota_avulsa_quindar", "--keys 2001"},
    {"ex_impressao_nota_avulsa_quindar", "--keys 2004"},
    {"ex_impressao_nota_avulsa_quindar", "--keys 2003", 2},
    {"ex_ImpressaoNotaAvulsaMorvalis", "--keys 2001"},
    {"ex_ImpressaoNotaAvulsaMorvalis", "--keys 2003", 1, "A nota possui mais itens que o permitido!"},
    // Service invoices.
    {"ex_impressao_nota_saida_avulsa_servico_Tulvena", "--keys 2101,2102"},
    // Certificates and guides of an invoice of edible goods.
    {"ex_impressao_guia_transito_dunvel_alimentos", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_dunvel_alimentos", "--keys 7001"},
    {"ex_impressao_guia_transito_avulso_kostrab", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_avulso_kostrab", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_yelvaro", "--keys 7001"},
    {"ex_impressao_guia_transito_yelvaro", "--keys 7001"},
    {"ex_impressao_guia_transito_gorvin", "--keys 7001"},
    {"ex_impressao_guia_transito_halvik", "--keys 7001"},
    {"ex_impressao_guia_transito_faltero_wemblo", "--keys 7001"},
    {"ex_impressaoGuiaTransitoFaltero", "--keys 7001"},
    {"ex_impressao_guia_transito_traskel", "--keys 7001"},
    {"ex_ImpressaoGuiaTransitoSorvaneHalvik", "--keys 7001"},
    {"ex_impressao_guia_transito_sorvane_pardel", "--keys 7001"},
    {"ex_impressao_guia_transito_sorvane", "--keys 7001"},
    {"ex_ImpressaoGuiaTransitoNebrant", "--keys 7001"},
    {"ex_impressao_guia_transito_tulven", "--keys 7001"},
    {"ex_impressao_guia_transito_caldrix", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_quelbra", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_gorvin", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_drosna", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_marvosk", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_brantel", "--keys 7001"},
    {"ex_ImpressaoCertificadoSanitarioSorvaneHalvik", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_sorvane_kelmo", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_sorvane_pardel", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_sorvane", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_nebrant", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_hostrel", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_caldrixnorte", "--keys 7001"},
    {"ex_impressao_certificado_sanitario_caldrix", "--keys 7001"},
    // Bank slips on pre-printed forms: the titles of an invoice.
    {"ex_imprime_boletos_nota_saida_real", "--keys 10011,10012,10013"},
    {"ex_imprime_boletos_nota_saida_credinosp", "--keys 10011,10012,10013"},
    {"ex_imprime_boletos_nota_saida_bradesco", "--keys 10011,10012,10013"},
    {"ex_imprime_boletos_nota_saida_banco_do_brasil", "--keys 10011,10012,10013"},
    {"ex_impressao_boleto_quelbra", "--keys 10011,10012,10013"},
};

// The print exports of the built library: those that name a host form.
std::set<QString> ExportacoesDeImpressao() {
  const Saida saida = Executa({"exports"});
  EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
  std::set<QString> nomes;
  for (const QString& linha : saida.out.split('\n', Qt::SkipEmptyParts)) {
    const QStringList campos = linha.split('\t');
    if (campos.size() > 2 && !campos[2].isEmpty()) nomes.insert(campos[0]);
  }
  return nomes;
}

TEST(DemoExports, TheTableCoversEveryPrintExportAndNoOther) {
  const std::set<QString> exportacoes = ExportacoesDeImpressao();
  ASSERT_FALSE(exportacoes.empty());
  std::set<QString> cobertas;
  for (const Demo& d : Tabela) {
    cobertas.insert(QString::fromLatin1(d.exportacao));
    EXPECT_TRUE(exportacoes.count(QString::fromLatin1(d.exportacao))) << "no such export: " << d.exportacao;
  }
  for (const QString& e : exportacoes) EXPECT_TRUE(cobertas.count(e)) << "no demo documents for " << e.toStdString();
}

// Reports and pages of a cell dump: reports are separated by an empty line, a cell is
// "page TAB line TAB column TAB style TAB text".
std::set<std::pair<int, int>> PaginasComTexto(const QString& dump, int* celulas) {
  std::set<std::pair<int, int>> paginas;
  int relatorio = 0;
  *celulas = 0;
  for (const QString& registro : dump.split('\n')) {
    const QStringList campos = registro.split('\t');
    if (campos.size() < 5) {
      if (registro.isEmpty()) ++relatorio;
      continue;
    }
    if (campos.mid(4).join('\t').trimmed().isEmpty()) continue;
    ++*celulas;
    paginas.insert({relatorio, campos[0].toInt()});
  }
  return paginas;
}

class DemoExport : public ::testing::TestWithParam<Demo> {
 protected:
  QTemporaryDir pasta;
};

TEST_P(DemoExport, PrintsItsDemoDocumentsOrShowsTheRefusalItMeans) {
  const Demo& d = GetParam();
  const QString banco = pasta.filePath("demo.db");
  const QString erro = CopiaDemo(banco);
  ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
  const QString celulas = pasta.filePath("cells"), texto = pasta.filePath("text");
  const Saida saida = Executa(QStringList{"print", d.exportacao, "--db", banco, "--cells", celulas, "--text", texto} +
                              QString::fromLatin1(d.argumentos).split(' ', Qt::SkipEmptyParts));
  if (d.recusa) {
    EXPECT_EQ(saida.codigo, 3) << saida.err.toStdString();
    EXPECT_TRUE(saida.err.contains(QString::fromUtf8(d.recusa))) << saida.err.toStdString();
    return;
  }
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_FALSE(saida.err.contains("warning:")) << saida.err.toStdString();
  int placed = 0;
  const auto paginas = PaginasComTexto(QString::fromUtf8(LeArquivo(celulas)), &placed);
  // The plain-text route prints no cells, only its lines.
  if (placed == 0) {
    // A printer reset alone is no document.
    static const QRegularExpression letraOuAlgarismo(QStringLiteral("[[:alnum:]]"));
    EXPECT_TRUE(QString::fromUtf8(LeArquivo(texto)).contains(letraOuAlgarismo)) << "nothing printed\n"
                                                                                << saida.err.toStdString();
    EXPECT_EQ(d.paginas, 1) << "the plain-text route has no pages to count";
    return;
  }
  EXPECT_GE(int(paginas.size()), d.paginas) << saida.err.toStdString();
}

std::string Nome(const ::testing::TestParamInfo<Demo>& info) {
  static const QRegularExpression fora(QStringLiteral("[^A-Za-z0-9]+"));
  return QStringLiteral("%1_%2_%3")
      .arg(info.index)
      .arg(QString::fromLatin1(info.param.exportacao), QString::fromLatin1(info.param.argumentos))
      .replace(fora, QStringLiteral("_"))
      .toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryExport, DemoExport, ::testing::ValuesIn(Tabela), Nome);

}  // namespace
