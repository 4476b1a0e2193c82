#include "platform/soap/TypeInfo.h"

namespace soap {

void TComplexType::IndexMembers() const {
  // Members are only ever appended.
  for (; FIndexed < Members.size(); ++FIndexed) FIndex.insert(Members[FIndexed].Name, int(FIndexed));
}

}  // namespace soap
