/*
 * Defines the virtual destructor out of line; it does nothing beyond the default.
 */
#include "platform/soap/Remotable.h"

namespace soap {

TRemotable::~TRemotable() = default;

}  // namespace soap
