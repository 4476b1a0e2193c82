/*
 * Builds, once, the list of registered banks whose rules declare a logo. It answers which
 * component holds the logo in each part by scanning that list. It loads the pictures from the
 * deployment's folder or from the compiled resources and keeps each one it has read.
 */
#include "slipengine/slip_forms/Logotipos.h"

#include "slipengine/model/Registro.h"

#include <QDir>
#include <QFile>
#include <map>

// The placeholders are compiled into the library; naming their initialiser keeps them linked from a
// static archive too.
static void RegistrarLogotipos() {
  // The static's initialiser runs only once, so the resource is registered at most once however
  // many pictures are loaded.
  static const int registrados = [] {
    Q_INIT_RESOURCE(logotipos);
    return 1;
  }();
  (void)registrados;
}

namespace talvo::slip::forms {

const std::vector<TLogotipo>& Logotipos() {
  static const std::vector<TLogotipo> logotipos = [] {
    RegistraBancos();
    std::vector<TLogotipo> comLogo;
    for (const QString& codigo : BancosRegistrados()) {
      const TLogotipoDoBanco& logotipo = FindClass(QStringLiteral("TcbBanco") + codigo)->Boleto().Logotipo;
      if (logotipo.Tem()) comLogo.push_back({codigo, logotipo});
    }
    return comLogo;
  }();
  return logotipos;
}

QString ComponenteDoLogo(const QString& banco, TParte parte) {
  for (const TLogotipo& l : Logotipos()) {
    if (l.banco != banco) continue;
    switch (parte) {
      case TParte::Entrega: return l.componentes.Entrega;
      case TParte::Recibo: return l.componentes.Recibo;
      case TParte::Registro: return l.componentes.Registro;
      case TParte::Compensacao: return l.componentes.Compensacao;
    }
  }
  return {};
}

QImage ImagemDoLogo(const QString& banco) {
  static std::map<QString, QImage> lidas;
  const QString pasta = qEnvironmentVariable("TALVO_SLIP_LOGOS");
  // The folder is part of the key, so changing TALVO_SLIP_LOGOS while running reads the pictures
  // again instead of reusing the old ones.
  const QString chave = pasta + u'|' + banco;
  const auto it = lidas.find(chave);
  if (it != lidas.end()) return it->second;
  QImage imagem;
  if (!pasta.isEmpty()) imagem.load(QDir(pasta).filePath(banco + QStringLiteral(".png")));
  if (imagem.isNull()) {
    RegistrarLogotipos();
    imagem.load(QStringLiteral(":/slipengine/slip_forms/logos/%1.png").arg(banco));
  }
  imagem.setText(QStringLiteral("banco"), banco);
  // A null picture is cached too, so a bank that has neither file is not looked for again.
  return lidas[chave] = imagem;
}

}  // namespace talvo::slip::forms
