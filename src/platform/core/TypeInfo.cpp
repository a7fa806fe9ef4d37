/*
 * Finds a type's fields and operations by exact name.
 */
#include "platform/core/TypeInfo.h"

namespace rt {

// The result points into fields, so growing that vector invalidates it.
const FieldInfo* TypeInfo::Field(const std::string& n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::Operation(const std::string& n) const {
    // Among duplicate names the first wins.
    for (const auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

}  // namespace rt
