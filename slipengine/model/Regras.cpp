/*
 * Gives a bank's rules their default behaviour, which is to refuse: each slip operation throws an
 * rtl::Exception whose Portuguese text names the operation and the bank, so a bank class overrides
 * only what it supports. MensagensDe pairs each operation with two texts. The first is for a bank
 * code with no rules, and RecusarBanco fills it with the code it is passed. The second is for a
 * known bank lacking the operation, and Indisponivel fills it with the object's own code.
 * GerarRemessa and LerRetorno go through ArquivoIndisponivel, which reads arquivos_ first.
 */
#include "slipengine/model/Regras.h"

#include "platform/rtl/Exceptions.h"

namespace talvo::slip {
namespace {

struct Mensagens {
  const char* semBanco;     // no rules for the code
  const char* semOperacao;  // rules that lack the operation
};

// The slip operations share one semBanco text and the file operations another; only semOperacao
// names the exact operation.
Mensagens MensagensDe(Operacao operacao) {
  switch (operacao) {
    case Operacao::Nome: return {"O banco %1 não está disponível", "O nome do banco %1 não está disponível"};
    case Operacao::DigitoNossoNumero:
      return {"Os boletos para o banco %1 não estão disponíveis",
              "O cálculo do dígito do nosso número para o banco %1 não está disponível"};
    case Operacao::CodigoBarra:
      return {"Os boletos para o banco %1 não estão disponíveis",
              "A geração de código de barras para títulos do banco %1 não está disponível"};
    case Operacao::FormatarBoleto:
      return {"Os boletos para o banco %1 não estão disponíveis",
              "A formatação do boleto para o banco %1 não está disponível"};
    case Operacao::GerarRemessa:
      return {"Processamento de arquivos remessa / retorno para o banco %1 não está disponível",
              "A geração de arquivo remessa para o banco %1 não está disponível"};
    case Operacao::LerRetorno:
      return {"Processamento de arquivos remessa / retorno para o banco %1 não está disponível",
              "O processamento de arquivo retorno do banco %1 não está disponível"};
  }
  return {};
}

}  // namespace

void TcbBancoRegras::RecusarBanco(Operacao operacao, const QString& codigo) {
  throw rtl::Exception(QString::fromUtf8(MensagensDe(operacao).semBanco).arg(codigo));
}

void TcbBancoRegras::Indisponivel(Operacao operacao) const {
  throw rtl::Exception(QString::fromUtf8(MensagensDe(operacao).semOperacao).arg(codigo_));
}

QString TcbBancoRegras::CalcularDigitoNossoNumero(const TcbTitulo&) const { Indisponivel(Operacao::DigitoNossoNumero); }

QString TcbBancoRegras::GetCampoLivreCodigoBarra(const TcbTitulo&) const { Indisponivel(Operacao::CodigoBarra); }

void TcbBancoRegras::FormatarBoleto(const TcbTitulo&, QString&, QString&, QString&, QString&, QString&) const {
  Indisponivel(Operacao::FormatarBoleto);
}

bool TcbBancoRegras::ArquivoIndisponivel(Operacao operacao) const {
  const bool remessa = operacao == Operacao::GerarRemessa;
  switch (arquivos_) {
    case Arquivos::Recusa:
    // The two refusing settings give the same text for GerarRemessa and differ only for
    // LerRetorno; this refusal carries both the code and the name, as %1 and %2.
    case Arquivos::RecusaRetornoComoRemessa: {
      const QString formato =
          remessa ? QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
          : arquivos_ == Arquivos::Recusa
              ? QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2")
              : QStringLiteral("Processamento de arquivo remessa não está disponível para o banco %1 - %2");
      throw rtl::Exception(formato.arg(codigo_, nome_));
    }
    case Arquivos::Nenhum: return false;
    // A Cnab bank that reaches this point has not overridden the operation, and it gets the
    // operation's own refusal instead of the code-and-name one.
    case Arquivos::Cnab: break;
  }
  Indisponivel(operacao);
}

// Returns False only for Nenhum; every other arquivos_ setting throws.
bool TcbBancoRegras::GerarRemessa(TcbCobranca&, LinhasDaRemessa&) const {
  return ArquivoIndisponivel(Operacao::GerarRemessa);
}

bool TcbBancoRegras::LerRetorno(TcbCobranca&, LinhasDoRetorno) const {
  return ArquivoIndisponivel(Operacao::LerRetorno);
}

}  // namespace talvo::slip
