// What the registry knows of a component type: its fields and its operations, with their setters and calls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ArgOf.h"
#include "platform/core/Component.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Value.h"

namespace rt {

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::vector<std::string> enumNames;
    std::function<void(Component&, const Value&)> call;
};

struct FieldInfo {
    std::string name;
    // Sets the field from a scene value; false and a message in error when the value does not fit.
    std::function<bool(Component&, const Value&, LoadContext&, std::string& error)> set;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    const FieldInfo* Field(const std::string& n) const;
    const OperationInfo* Operation(const std::string& n) const;
};

}  // namespace rt
