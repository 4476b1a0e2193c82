#include "platform/soap/TypeInfo.h"

namespace soap {

void TComplexType::IndexMembers()
{
    FIndex.clear();
    for (int i = 0; i < int(Members.size()); ++i)
        FIndex.insert(Members[i].Name, i);
}

}  // namespace soap
