/*
 * Looks up one customer text of an edition. Each call reads the deployment settings again and
 * opens the INI file they name, then returns the value under "edicao/chave". An unset file name
 * gives empty text. A named file that cannot be opened, or cannot be parsed as INI, raises
 * rtl::Exception.
 */
#include "print/common/EditionSettings.h"

#include "core/DeploymentSettings.h"
#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QSettings>

namespace talvo {

QString TextoDaEdicao(const QString& edicao, const QString& chave) {
  const QString arquivo = ReadDeploymentSettings().editionSettings;
  if (arquivo.isEmpty()) return {};
  // A file named that cannot be read would print every customer text empty without a word.
  QFile legivel(arquivo);
  if (!legivel.open(QIODevice::ReadOnly))
    throw rtl::Exception(
        QStringLiteral("Não foi possível ler o arquivo dos textos das edições %1 (TALVO_EDITION_SETTINGS): %2")
            .arg(arquivo, legivel.errorString()));
  QSettings settings(arquivo, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError)
    throw rtl::Exception(
        QStringLiteral("O arquivo dos textos das edições %1 (TALVO_EDITION_SETTINGS) não está no formato INI.")
            .arg(arquivo));
  // A missing key yields an invalid QVariant, whose text is empty.
  return settings.value(edicao + '/' + chave).toString();
}

}  // namespace talvo
