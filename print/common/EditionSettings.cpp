#include "print/common/EditionSettings.h"

#include "core/DeploymentSettings.h"

#include <QSettings>

namespace talvo {

QString TextoDaEdicao(const QString& edicao, const QString& chave) {
  const QString arquivo = ReadDeploymentSettings().editionSettings;
  if (arquivo.isEmpty()) return {};
  QSettings settings(arquivo, QSettings::IniFormat);
  return settings.value(edicao + '/' + chave).toString();
}

}  // namespace talvo
