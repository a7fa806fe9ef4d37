/*
 * Keeps what the game registers at start-up, the makers of component types and the resets of
 * class-wide state, and answers lookups by registered name or by a component's dynamic type.
 * Registering a name again reuses its entry, and AddReset drops a function it already holds, so
 * repeated registration leaves no duplicates.
 */
#include "platform/core/Registry.h"

#include <algorithm>

namespace rt {

Registry& Registry::Global() {
    static Registry registry;
    return registry;
}

TypeInfo& Registry::Add(const std::string& name, std::function<std::unique_ptr<Component>()> make) {
    // Map entries do not move when others are added, so the returned reference stays good while a
    // TypeBuilder fills it.
    TypeInfo& info = types[name];
    info.name = name;
    info.make = std::move(make);
    return info;
}

void Registry::AddReset(void (*reset)()) {
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void Registry::ResetStatics() const {
    for (void (*reset)() : resets) reset();
}

const TypeInfo* Registry::Find(const std::string& name) const {
    auto it = types.find(name);
    return it == types.end() ? nullptr : &it->second;
}

std::string Registry::NameOf(const Component& c) const {
    auto it = names.find(std::type_index(typeid(c)));
    return it == names.end() ? std::string() : it->second;
}

std::vector<std::string> Registry::Names() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : types) out.push_back(k);
    return out;
}

const Registry::ObjectOperationInfo* Registry::ObjectOperation(const std::string& name) {
    static const std::vector<ObjectOperationInfo> ops = {
        {"SetActive", ArgKind::Bool,
         [](GameObject& o, const Value& v) { o.SetActive(ArgOf<bool>::From(v)); }},
        {"Destroy", ArgKind::None, [](GameObject& o, const Value&) { o.Destroy(); }},
    };
    for (const auto& op : ops)
        if (op.name == name) return &op;
    return nullptr;
}

}  // namespace rt
