#include "core/DeploymentSettings.h"

#include <QtGlobal>

namespace talvo {

DeploymentSettings ReadDeploymentSettings()
{
    return {qEnvironmentVariable("TALVO_SERVER_NAME"), qEnvironmentVariable("TALVO_USER_NAME"),
            qEnvironmentVariable("TALVO_PASSWORD"), qEnvironmentVariable("TALVO_ROLE_PASSWORD"),
            qEnvironmentVariable("TALVO_EDITION_SETTINGS")};
}

}  // namespace talvo
