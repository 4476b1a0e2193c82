/*
 * Maps a bank code to the names of its logo components on each part of the slip, and loads the
 * bank's logo image. ComponenteDoLogo and ImagemDoLogo both key on the three-digit code. The image
 * comes from the folder named by TALVO_SLIP_LOGOS when that folder holds the file, and from the
 * compiled-in resources otherwise. Each loaded image is kept for the life of the process.
 */
#include "billing/slipengine/forms/Logotipos.h"

#include <QDir>
#include <QFile>
#include <map>

// The placeholders are compiled into the library; naming their initialiser keeps them linked from a
// static archive too.
static void RegistrarLogotipos() {
  // The lambda runs only on the first call, so the resources are registered once however often
  // logos are loaded.
  static const int registrados = [] {
    Q_INIT_RESOURCE(logotipos);
    return 1;
  }();
  (void)registrados;
}

namespace talvo::slip::forms {

const std::vector<TLogotipo>& Logotipos() {
  static const std::vector<TLogotipo> logotipos = {
      {QStringLiteral("033"), QStringLiteral("Santander"), true},
      {QStringLiteral("212"), QStringLiteral("Original"), true},
      {QStringLiteral("224"), QStringLiteral("Fibra"), false},
      {QStringLiteral("246"), QStringLiteral("ABC"), true},
      {QStringLiteral("329"), QStringLiteral("QI"), true},
      {QStringLiteral("341"), QStringLiteral("Itau"), true},
      {QStringLiteral("356"), QStringLiteral("Real"), true},
      {QStringLiteral("399"), QString(), true},
      {QStringLiteral("457"), QStringLiteral("UY3"), true},
      {QStringLiteral("604"), QStringLiteral("Industrial"), true},
      {QStringLiteral("643"), QStringLiteral("Pine"), true},
      {QStringLiteral("653"), QStringLiteral("Voiter"), true},
      {QStringLiteral("707"), QStringLiteral("Daycoval"), false},
      {QStringLiteral("748"), QStringLiteral("Sicredi"), true},
      {QStringLiteral("756"), QStringLiteral("Sicoob"), true},
  };
  return logotipos;
}

QString ComponenteDoLogo(const QString& banco, TParte parte) {
  for (const TLogotipo& l : Logotipos()) {
    if (l.banco != banco) continue;
    const QString& p = l.palavra;
    switch (parte) {
      // Only rows with naEntrega true have a logo on the delivery part; the others get an empty
      // name.
      case TParte::Entrega: return l.naEntrega ? QStringLiteral("imgNomeBancoEntrega") + p : QString();
      case TParte::Recibo:
        return QStringLiteral("imgNomeBanco") + p +
               (p == u"Daycoval" || p == u"Fibra" || p == u"Pine" ? QStringLiteral("1") : QString());
      case TParte::Registro:
        return p == u"Fibra" ? QStringLiteral("imgNomebancoFibra2") : QStringLiteral("imgNomeBanco") + p + u'2';
      // The 399 row has an empty word, so it gives "imgNomeBanco03" here, "imgNomeBanco" on the
      // receipt and "imgNomeBanco2" on the register part.
      case TParte::Compensacao: return QStringLiteral("imgNomeBanco") + (p.isEmpty() ? QStringLiteral("0") : p) + u'3';
    }
  }
  // A code that is not in the table gets an empty name for every part.
  return {};
}

QImage ImagemDoLogo(const QString& banco) {
  static std::map<QString, QImage> lidas;
  const QString pasta = qEnvironmentVariable("TALVO_SLIP_LOGOS");
  const QString chave = pasta + u'|' + banco;
  const auto it = lidas.find(chave);
  // The result is stored even when no image was found, so a later call with the same folder and
  // bank reads no files.
  if (it != lidas.end()) return it->second;
  QImage imagem;
  if (!pasta.isEmpty()) imagem.load(QDir(pasta).filePath(banco + QStringLiteral(".png")));
  if (imagem.isNull()) {
    RegistrarLogotipos();
    imagem.load(QStringLiteral(":/billing/slipengine/forms/logos/%1.png").arg(banco));
  }
  imagem.setText(QStringLiteral("banco"), banco);
  return lidas[chave] = imagem;
}

}  // namespace talvo::slip::forms
