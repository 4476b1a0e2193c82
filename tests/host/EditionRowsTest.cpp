// The edition rows of the built library: what the host picks each export's form and document by.
#include "host/Commands.h"
#include "host/EditionRows.h"
#include "host/HostForms.h"
#include "host/Library.h"
#include "platform/rtl/Exceptions.h"
#include "talvo/Version.h"

#include <gtest/gtest.h>
#include <QSet>

namespace {

const QString Plugin = QStringLiteral(TEST_PLUGIN_PATH);

TEST(EditionRows, NamesAndOrdinalsAreUniqueOverTheBuiltLibrary) {
  const std::vector<host::EditionRow> rows = host::EditionRows(host::DefaultLibraryPath());
  ASSERT_FALSE(rows.empty());
  const QStringList exported = host::ExportedFunctions(host::DefaultLibraryPath());
  QSet<QString> names;
  QSet<int> ordinals;
  for (const host::EditionRow& row : rows) {
    EXPECT_FALSE(names.contains(row.name)) << row.name.toStdString();
    EXPECT_FALSE(ordinals.contains(row.ordinal)) << row.name.toStdString() << " " << row.ordinal;
    names << row.name;
    ordinals << row.ordinal;
    EXPECT_TRUE(exported.contains(row.name)) << row.name.toStdString();
    // The host builds the form each row names.
    EXPECT_NO_THROW(host::FormKindFor(row.name, row)) << row.form.toStdString();
  }
  // Every print export of the library declares its row.
  for (const QString& name : exported) {
    const bool print =
        name.startsWith(u"ex_impressao") || name.startsWith(u"ex_Impressao") || name.startsWith(u"ex_imprime");
    EXPECT_TRUE(!print || names.contains(name)) << name.toStdString();
  }
}

// `talvoprint exports` lists every export of the built library with its ordinal, those of the host
// protocol and of the billing form too; an edition's line goes on with its row.
TEST(ExportOrdinals, TheExportsCommandListsEveryOrdinal) {
  QString out, err;
  QTextStream o(&out), e(&err);
  ASSERT_EQ(host::Run({QStringLiteral("exports")}, {o, e}), host::ExitDone) << err.toStdString();
  QMap<QString, QStringList> lines;
  const QStringList all = out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(all.isEmpty());
  EXPECT_EQ(all[0], QStringLiteral("# libtalvoprint %1 (%2)").arg(TALVO_VERSION, host::DefaultLibraryPath()));
  for (const QString& line : all.mid(1)) {
    const QStringList fields = line.split(u'\t');
    lines.insert(fields[0], fields.mid(1));
  }
  QStringList exported = host::ExportedFunctions(host::DefaultLibraryPath());
  exported.sort();
  EXPECT_EQ(lines.keys(), exported);
  for (const QString& name : exported) {
    ASSERT_TRUE(lines.contains(name)) << name.toStdString();
    bool ordinal = false;
    lines[name].value(0).toInt(&ordinal);
    EXPECT_TRUE(ordinal) << name.toStdString() << ": " << lines[name].join(u' ').toStdString();
  }
  EXPECT_EQ(lines.value(QStringLiteral("DBSync")), QStringList{QStringLiteral("116")});
  EXPECT_EQ(lines.value(QStringLiteral("LibExit")), QStringList{QStringLiteral("117")});
  EXPECT_EQ(lines.value(QStringLiteral("Ex_F_ManutencaoEspecieCobrancaPedidos")), QStringList{QStringLiteral("4")});
  const auto quelbra =
      host::EditionRowFor(host::DefaultLibraryPath(), QStringLiteral("ex_impressao_nota_saida_quelbra"));
  ASSERT_TRUE(quelbra);
  EXPECT_EQ(lines.value(quelbra->name).mid(0, 2),
            (QStringList{QString::number(quelbra->ordinal), QStringLiteral("TF_Nota_Faturada")}));
}

TEST(EditionRows, ReadFromTheLibraryFile) {
  const auto row = host::EditionRowFor(Plugin, QStringLiteral("ex_impressao_nota_avulsa_teste"));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->ordinal, 1);
  EXPECT_EQ(row->form, "TF_Nota_Avulsa");
  EXPECT_EQ(row->kind, "nota fiscal avulsa");
  EXPECT_EQ(row->table, "TALVO_MAT.NOTA_SAIDA");
  EXPECT_EQ(row->column, "SEQUENCIAL_NOTA_SAIDA");
  EXPECT_EQ(row->keySet, 0);
  // An export without a row gets no form, whatever its name says.
  EXPECT_FALSE(host::EditionRowFor(Plugin, QStringLiteral("ex_test_print")));
  EXPECT_THROW(host::FormKindFor(QStringLiteral("ex_test_print"), std::nullopt), rtl::Exception);
}

}  // namespace
