/*
 * Checks the bank registry against a fixed table of 27 codes. Each registered rule set must carry
 * its row's name, and TcbBanco must give the same name from the code. Generating and reading files
 * must be refused or allowed as the row's Arquivos says. A last test checks that registering twice
 * still leaves one entry per code, in table order.
 */
#include "Mensagem.h"
#include "platform/rtl/Exceptions.h"
#include "slipengine/model/Registro.h"
#include "slipengine/model/Titulo.h"

#include <gtest/gtest.h>

namespace talvo::slip {
namespace {

using teste::Mensagem;

// Holds a bank's three-digit code, the name its rules and TcbBanco must report, and which file
// operations are expected to be refused.
struct LinhaBanco {
  const char* codigo;
  const char* nome;
  Arquivos arquivos;
};

// The bank table as the slips and files name the banks.
const LinhaBanco kTabela[] = {
    {"001", "Banco do Brasil SA", Arquivos::Recusa},
    {"004", "BANCO DO NORDESTE", Arquivos::Recusa},
    {"021", "BANESTES", Arquivos::Recusa},
    {"033", "Santander", Arquivos::Recusa},
    {"104", "Caixa Econ. Federal", Arquivos::Cnab},
    {"212", " Banco Original S/A", Arquivos::Recusa},
    {"224", "BANCO FIBRA", Arquivos::Nenhum},
    {"237", "BRADESCO S.A.", Arquivos::Nenhum},
    {"246", "ABC do Brasil", Arquivos::Recusa},
    {"275", "Banco Real S.A.", Arquivos::Recusa},
    {"329", "QI SCD", Arquivos::Nenhum},
    {"341", "Banco Itaú S.A.", Arquivos::Cnab},
    {"347", "SUDAMERIS", Arquivos::RecusaRetornoComoRemessa},
    {"356", "Banco Real ABN AMRO", Arquivos::Recusa},
    {"399", "HSBC", Arquivos::Recusa},
    {"409", "UNIBANCO", Arquivos::Recusa},
    {"422", "Banco Safra", Arquivos::Recusa},
    {"453", "BANCO RURAL", Arquivos::Recusa},
    {"457", "UY3", Arquivos::Nenhum},
    {"479", "Bank Boston", Arquivos::Recusa},
    {"604", "BANCO INDUSTRIAL DO BRASIL", Arquivos::RecusaRetornoComoRemessa},
    {"643", "Banco Pine S/A", Arquivos::Recusa},
    {"653", "Banco Indusval S. A. - Voiter", Arquivos::Cnab},
    {"707", "DAYCOVAL", Arquivos::Nenhum},
    {"745", "CITIBANK", Arquivos::Recusa},
    {"748", "SICREDI", Arquivos::Nenhum},
    {"756", "SICOOB", Arquivos::Nenhum},
};

// Lets gtest print a row by its code, so a failing case names the bank.
void PrintTo(const LinhaBanco& linha, std::ostream* os) { *os << linha.codigo; }

class TabelaDeBancos : public testing::TestWithParam<LinhaBanco> {
 protected:
  void SetUp() override { RegistraBancos(); }
  const TcbBancoRegras& Regras() const {
    // Looks the rules up by the class name "TcbBanco" plus the code, e.g. TcbBanco237. A missing
    // entry throws, so the test fails naming the code instead of dereferencing null.
    const TcbBancoRegras* regras = FindClass(QStringLiteral("TcbBanco") + GetParam().codigo);
    if (!regras) throw rtl::Exception(QStringLiteral("sem regras para %1").arg(GetParam().codigo));
    return *regras;
  }
};

TEST_P(TabelaDeBancos, TheRulesAndTheBankNameTheBankOfTheCode) {
  // Names are compared exactly after UTF-8 decoding, so accents and the leading space in the 212
  // row must match.
  EXPECT_EQ(Regras().GetNomeBanco(), QString::fromUtf8(GetParam().nome));
  TcbBanco banco;
  banco.SetCodigo(GetParam().codigo);
  EXPECT_EQ(banco.Nome(), QString::fromUtf8(GetParam().nome));
}

TEST_P(TabelaDeBancos, ArquivosRemessaERetorno) {
  const LinhaBanco& linha = GetParam();
  const QString sufixo = QStringLiteral(" para o banco %1 - %2").arg(linha.codigo, QString::fromUtf8(linha.nome));
  const auto remessa = [&] { return Regras().ArquivoIndisponivel(Operacao::GerarRemessa); };
  const auto retorno = [&] { return Regras().ArquivoIndisponivel(Operacao::LerRetorno); };
  // Recusa refuses both operations. RecusaRetornoComoRemessa also refuses reading, but with a
  // message that says remessa instead of retorno.
  switch (linha.arquivos) {
    case Arquivos::Recusa:
    case Arquivos::RecusaRetornoComoRemessa:
      EXPECT_EQ(Mensagem(remessa), "Geração de arquivo remessa não está disponível" + sufixo);
      EXPECT_EQ(Mensagem(retorno), QStringLiteral("Processamento de arquivo %1 não está disponível")
                                           .arg(linha.arquivos == Arquivos::Recusa ? "retorno" : "remessa") +
                                       sufixo);
      break;
    case Arquivos::Nenhum:
      // For Nenhum, neither call may yield a value that tests true.
      EXPECT_FALSE(remessa());
      EXPECT_FALSE(retorno());
      break;
    // For these rows reading is not checked.
    case Arquivos::Cnab:
      // Until the bank's CNAB files are written, the operations say so.
      EXPECT_EQ(Mensagem(remessa),
                QStringLiteral("A geração de arquivo remessa para o banco %1 não está disponível").arg(linha.codigo));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Bancos, TabelaDeBancos, testing::ValuesIn(kTabela));

TEST(RegistroDeBancos, RegistraOs27BancosDaTabelaUmaVez) {
  // The second call must add nothing: the list still holds each table code once, in the table's
  // order.
  RegistraBancos();
  RegistraBancos();
  QStringList codigos;
  for (const LinhaBanco& linha : kTabela) codigos.append(linha.codigo);
  QStringList registrados = BancosRegistrados();
  registrados.removeAll(QStringLiteral("990"));  // the tests' own bank, when registered
  EXPECT_EQ(registrados, codigos);
}

}  // namespace
}  // namespace talvo::slip
