/*
 * Turns scene files from the content roots into live object trees, and reports mistakes in a file
 * instead of stopping at them. LoadScene reads the text, then parses it and decodes its pictures
 * on a worker; Update polls that worker and swaps the scene in. LoadNow and LoadFromText parse on
 * the calling thread. These paths meet in Instantiate, where a SceneBuilder first builds the
 * objects and then sets component fields, because a field may name an object that comes later in
 * the file. Only after that does the old scene go and the new one wake.
 */
#include "platform/core/Scenes.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "platform/core/EngineInternals.h"
#include "platform/core/FileText.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace rt {
namespace {

// The largest offset, up or down, that a placeholder such as "${i+5}" may carry; SubstituteVar
// leaves one with a larger offset as plain text.
constexpr long long MaxSubstitutionOffset = 1'000'000'000;

// A whole number from lo to hi, checked before it becomes an int.
std::optional<int> ToWholeInRange(const Value& v, int lo, int hi) {
    if (!v.IsNumber()) return std::nullopt;
    const double d = v.AsNumber();
    // The range test is negated as a whole so that NaN, which fails both comparisons, is refused
    // too.
    if (!(d >= lo && d <= hi) || std::floor(d) != d) return std::nullopt;
    return static_cast<int>(d);
}

// Objects a node expands to, with nested repeats multiplied, saturating just above limit.
std::size_t ExpandedObjects(const Value& node, std::size_t limit) {
    // The walk copies nothing, so Admit can price a node before any of it is built.
    std::size_t copies = 1;
    if (const Value* rep = node.Find("repeat")) {
        const Value* c = rep->IsObject() ? rep->Find("count") : rep;
        const auto n = c ? ToWholeInRange(*c, 1, 1000) : std::nullopt;
        if (!n) return 0;  // refused with its own error
        copies = static_cast<std::size_t>(*n);
    }
    // Counts the node itself plus what its children expand to, for one copy of the node.
    std::size_t each = 1;
    if (const Value* kids = node.Find("children"); kids && kids->IsArray())
        for (const Value& child : kids->Items()) {
            if (child.IsObject()) each += ExpandedObjects(child, limit);
            // Leaving as soon as the limit is passed keeps the sum small, however many children
            // follow.
            if (each > limit) return limit + 1;
        }
    // Dividing instead of multiplying avoids overflow. With limit 10 and 4 copies, 11 / 4 is 2: 3
    // objects a copy are over and give 11, while 2 objects a copy give 8.
    return each > (limit + 1) / copies ? limit + 1 : copies * each;
}

// Values and string bytes in v: what one copy of it costs.
std::size_t CopyCost(const Value& v) {
    // The value itself counts 1, and strings and keys add their bytes: {"a": "bc"} costs 1 for the
    // object, 1 for the key and 3 for the string, 5 in all.
    std::size_t cost = 1;
    switch (v.GetKind()) {
        case Value::Kind::String: cost += v.AsString().size(); break;
        case Value::Kind::Array:
            for (const auto& item : v.Items()) cost += CopyCost(item);
            break;
        case Value::Kind::Object:
            for (const auto& [key, item] : v.Members()) cost += key.size() + CopyCost(item);
            break;
        default: break;
    }
    return cost;
}

// Replaces "${var}", "${var+n}" and "${var-n}" by k with the offset applied. With var "i" and k 2,
// "a${i+1}b" becomes "a3b". The search matches only the start of a placeholder, so "${index}" is
// found too, but its inner part "ndex" has no sign in front and the text stays as written.
std::string SubstituteVar(const std::string& s, const std::string& var, int k) {
    const std::string open = "${" + var;
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t at = s.find(open, pos);
        if (at == std::string::npos) break;
        const std::size_t close = s.find('}', at);
        // A placeholder that is not closed ends the search; the text from pos on is appended
        // unchanged after the loop.
        if (close == std::string::npos) break;
        const std::string inner = s.substr(at + open.size(), close - at - open.size());
        long long offset = 0;
        bool ok = inner.empty();
        if (!inner.empty() && (inner[0] == '+' || inner[0] == '-')) {
            // std::stoll throws on a lone sign and on a number too big for long long, and stops
            // quietly at the first character that is no digit; comparing used with the length
            // refuses "+1x".
            try {
                std::size_t used = 0;
                offset = std::stoll(inner, &used);
                // Far beyond any index, and k + offset cannot overflow.
                ok = used == inner.size() && std::llabs(offset) <= MaxSubstitutionOffset;
            } catch (...) {
                ok = false;
            }
        }
        out += s.substr(pos, at - pos);
        out += ok ? std::to_string(static_cast<long long>(k) + offset) : s.substr(at, close - at + 1);
        // Goes on behind the placeholder, so inserted text is not searched again.
        pos = close + 1;
    }
    out += s.substr(pos);
    return out;
}

// Rewrites string values at any depth; keys, numbers and booleans stay as they are. Placeholders
// of another variable survive, so "${j}" passes through an outer repeat over "i" and is filled in
// when the inner node expands. If both repeats use the same variable, the outer one has already
// replaced it by then.
Value Substitute(const Value& v, const std::string& var, int k) {
    switch (v.GetKind()) {
        case Value::Kind::String: return Value::String(SubstituteVar(v.AsString(), var, k));
        case Value::Kind::Array: {
            Value out = Value::Array();
            for (const auto& item : v.Items()) out.Items().push_back(Substitute(item, var, k));
            return out;
        }
        case Value::Kind::Object: {
            Value out = Value::Object();
            for (const auto& [key, item] : v.Members()) out.Members().emplace_back(key, Substitute(item, var, k));
            return out;
        }
        default: return v;
    }
}

// Resolves the object paths in component fields while a scene is being built. The new roots are
// not in the engine yet, so they are searched here first; of the engine's own roots only the kept
// ones count, so a field cannot end up pointing into the scene being left. It holds a reference to
// the caller's roots and must not outlive them.
class SceneContext : public LoadContext {
public:
    SceneContext(Engine& engine, std::vector<std::unique_ptr<GameObject>>& roots) : engine(engine), roots(roots) {}
    GameObject* ResolveObject(const std::string& path) override {
        const auto slash = path.find('/');
        // Without a slash, find gives npos and substr takes the whole path, which then names a
        // root.
        const std::string first = path.substr(0, slash);
        const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
        for (auto& r : roots)
            if (r->Name() == first) {
                // Roots may share a name, so a path that leads nowhere under one root is tried
                // under the next.
                GameObject* o = rest.empty() ? r.get() : r->FindPath(rest);
                if (o) return o;
            }
        for (auto& r : engine.Roots())
            if (r->Name() == first && r->Kept()) {
                GameObject* o = rest.empty() ? r.get() : r->FindPath(rest);
                if (o) return o;
            }
        return nullptr;
    }
    Resources& GetResources() override { return engine.GetResources(); }

private:
    Engine& engine;
    std::vector<std::unique_ptr<GameObject>>& roots;
};

// A component whose fields still wait to be set. Both pointers are borrowed: the component belongs
// to its object, and entry points into a node that has to stay alive and in place until SetFields
// has run.
struct PendingComponent {
    Component* component;
    const Value* entry;
    std::string objectPath;
    std::string type;
};

}  // namespace

// Builds one scene file in two passes: Expand and Build for each top node, then a single SetFields
// when all roots exist. The budget counters and the list of pending components grow over the whole
// file, so each file needs its own builder.
class SceneBuilder {
public:
    SceneBuilder(Engine& engine, std::string file, SceneReport& report) : engine(engine), file(std::move(file)), report(report) {}

    void Error(const std::string& path, const std::string& comp, const std::string& field, const std::string& msg) {
        report.errors.push_back({file, path, comp, field, msg});
    }

    // Expands a node with "repeat" into its copies. A file may expand to at most MaxSceneObjects
    // objects and copy at most MaxSceneCopyCost values and bytes; a node that would pass either is
    // refused whole, before anything is copied.
    std::vector<Value> Expand(const Value& node, const std::string& parentPath) {
        const Value* n = node.Find("name");
        const std::string path = parentPath + "/" + (n && n->IsString() ? n->AsString() : "?");
        const Value* rep = node.Find("repeat");
        if (!rep) {
            if (!Admit(node, path)) return {};
            return {node};
        }
        std::vector<Value> out;
        std::optional<int> count;
        int columns = 0;
        std::string var = "i";
        Vec2 step, rowStep;
        if (rep->IsNumber()) {
            count = ToWholeInRange(*rep, 1, 1000);
        } else if (rep->IsObject()) {
            if (auto* c = rep->Find("count")) count = ToWholeInRange(*c, 1, 1000);
            if (auto* v = rep->Find("var"); v && v->IsString()) var = v->AsString();
            if (auto* c = rep->Find("columns")) {
                // Zero, negative or more than the count all mean one row.
                if (!c->IsNumber() || !std::isfinite(c->AsNumber()) || std::floor(c->AsNumber()) != c->AsNumber()) {
                    Error(path, "", "repeat", "expected whole columns");
                    return {};
                }
                if (c->AsNumber() >= 1 && c->AsNumber() <= 1000) columns = static_cast<int>(c->AsNumber());
            }
            // Gives false only for a pair of numbers that do not fit a float. A missing key, or a
            // value that is not a pair of numbers, leaves the step at its default of 0, 0.
            auto readVec = [&](const char* key, Vec2& into) {
                const Value* s = rep->Find(key);
                if (!s) return true;
                if (!s->IsArray() || s->Items().size() != 2) return true;
                const auto x = s->Items()[0].ToFloat(), y = s->Items()[1].ToFloat();
                if (s->Items()[0].IsNumber() && s->Items()[1].IsNumber() && (!x || !y)) return false;
                if (x && y) into = {*x, *y};
                return true;
            };
            if (!readVec("step", step) || !readVec("rowStep", rowStep)) {
                Error(path, "", "repeat", "step out of range");
                return {};
            }
        }
        // Also reached when "repeat" is neither a number nor an object, or is an object without a
        // count.
        if (!count) {
            Error(path, "", "repeat", "expected a count from 1 to 1000");
            return {};
        }
        if (!Admit(node, path)) return {};
        // With one row, k / columns stays 0 for all copies, so rowStep has no effect.
        if (columns <= 0 || columns > *count) columns = *count;
        out.reserve(static_cast<std::size_t>(*count));
        for (int k = 0; k < *count; ++k) {
            Value copy = Value::Object();
            // The name goes through Substitute like any other string, so "Slot${i+1}" gives Slot1,
            // Slot2 and so on, and paths can tell the copies apart.
            for (const auto& [key, item] : node.Members())
                if (key != "repeat") copy.Members().emplace_back(key, Substitute(item, var, k));
            Vec2 base;
            if (const Value* p = copy.Find("position"); p && p->IsArray() && p->Items().size() >= 2) {
                // An out-of-range position is reported by Build; the copies start from 0 then.
                const auto x = p->Items()[0].ToFloat(), y = p->Items()[1].ToFloat();
                if (x && y) base = {*x, *y};
            }
            // Fills a grid row by row. With 3 columns, step (10, 0), rowStep (0, -20) and a base
            // of (0, 0), copy 4 is in column 4 % 3 = 1 of row 4 / 3 = 1 and lands at (10, -20).
            const float x = base.x + static_cast<float>(k % columns) * step.x + static_cast<float>(k / columns) * rowStep.x;
            const float y = base.y + static_cast<float>(k % columns) * step.y + static_cast<float>(k / columns) * rowStep.y;
            copy.Set("position", Value::Array({Value::Number(x), Value::Number(y)}));
            out.push_back(std::move(copy));
        }
        return out;
    }

    // Counts a node's expansion against the file's budget; false (with one error) when it does not fit.
    bool Admit(const Value& node, const std::string& path) {
        // After the first refusal the rest of the file is turned away silently, so the report
        // holds one budget error and not one for each remaining node.
        if (overBudget) return false;
        const std::size_t objectsLeft = MaxSceneObjects - objects;
        // Prices the whole subtree with its nested repeats, so a node too big for the file is
        // refused at its top and not halfway through building it.
        const std::size_t need = ExpandedObjects(node, objectsLeft);
        std::size_t copies = 1;
        if (const Value* rep = node.Find("repeat")) {
            const Value* c = rep->IsObject() ? rep->Find("count") : rep;
            if (const auto n = c ? ToWholeInRange(*c, 1, 1000) : std::nullopt) copies = static_cast<std::size_t>(*n);
        }
        const std::size_t costLeft = MaxSceneCopyCost - copyCost;
        const std::size_t each = CopyCost(node);
        // The copy cost is compared by division for the same reason as in ExpandedObjects: copies
        // * each could overflow. Passing this test means copies * each is at most costLeft.
        if (need > objectsLeft || each > costLeft / copies) {
            overBudget = true;
            Error(path, "", need > objectsLeft ? "repeat" : "",
                  "the file expands to more than " + std::to_string(need > objectsLeft ? MaxSceneObjects : MaxSceneCopyCost) +
                      (need > objectsLeft ? " objects" : " values and bytes") + "; this object and the rest of the file are left out");
            return false;
        }
        // Children count again when their own Expand admits them; only this level's copies count here.
        objects += copies;
        copyCost += copies * each;
        return true;
    }

    // Objects admitted so far. Admit adds only what fits, so this stays at or below
    // MaxSceneObjects and the unsigned subtraction there cannot wrap.
    std::size_t objects = 0;
    // Values and bytes copied so far, held at or below MaxSceneCopyCost in the same way.
    std::size_t copyCost = 0;
    bool overBudget = false;

    // One object of the scene file and everything under it; field values are set later (SetFields), once
    // every object a reference may name exists.
    std::unique_ptr<GameObject> Build(const Value& node, const std::string& parentPath, GameObject* parent) {
        std::string name = "(unnamed)";
        if (const Value* n = node.Find("name"); n && n->IsString()) name = n->AsString();
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        if (!node.Find("name")) Error(path, "", "name", "every object needs a name");
        std::unique_ptr<GameObject> obj = EngineInternals::NewObject(engine, name);
        obj->parent = parent;
        CheckObjectKeys(node, path);
        ReadTransform(node, path, *obj);
        ReadActive(node, path, *obj);
        // Components come before children, so SetFields later reaches an object's own components
        // before those of the objects below it.
        AddComponents(node, path, *obj);
        BuildChildren(node, path, *obj);
        return obj;
    }

    void CheckObjectKeys(const Value& node, const std::string& path) {
        // A key that a function of this builder starts to read has to be added here as well, or
        // files that use it are reported although the key works. "comment" is accepted and
        // otherwise ignored.
        static const char* known[] = {"name", "active", "position", "rotation", "scale", "size", "pivot", "components",
                                      "children", "repeat", "comment"};
        for (const auto& [key, v] : node.Members()) {
            bool isKnown = false;
            for (const char* k : known) isKnown = isKnown || key == k;
            if (!isKnown) Error(path, "", key, "unknown object key");
        }
    }

    // Reads key as minN to maxN numbers into out; a missing key leaves out as it is.
    void ReadNumbers(const Value& node, const std::string& path, const char* key, std::size_t minN, std::size_t maxN,
                     float* out) {
        const Value* v = node.Find(key);
        if (!v) return;
        if (!v->IsArray() || v->Items().size() < minN || v->Items().size() > maxN) {
            Error(path, "", key, "expected an array of " + std::to_string(minN) + " to " + std::to_string(maxN) + " numbers");
            return;
        }
        // This pass only checks. A bad entry anywhere in the array therefore leaves the caller's
        // defaults whole instead of half overwritten.
        for (std::size_t i = 0; i < v->Items().size(); ++i) {
            if (!v->Items()[i].IsNumber()) {
                Error(path, "", key, "entries must be numbers");
                return;
            }
            if (!v->Items()[i].ToFloat()) {
                Error(path, "", key, "number out of range");
                return;
            }
        }
        // Each ToFloat is known to hold a value by now, so it can be dereferenced directly. out
        // must have room for maxN floats.
        for (std::size_t i = 0; i < v->Items().size(); ++i) {
            out[i] = *v->Items()[i].ToFloat();
        }
    }

    void ReadTransform(const Value& node, const std::string& path, GameObject& obj) {
        // These defaults stand for a key that is missing or refused: at the origin, unscaled, 100
        // by 100, pivot in the middle. A position of two numbers leaves the third at 0.
        float pos[3] = {0, 0, 0}, scl[2] = {1, 1}, sz[2] = {100, 100}, pv[2] = {0.5f, 0.5f};
        ReadNumbers(node, path, "position", 2, 3, pos);
        ReadNumbers(node, path, "scale", 2, 2, scl);
        ReadNumbers(node, path, "size", 2, 2, sz);
        ReadNumbers(node, path, "pivot", 2, 2, pv);
        obj.position = {pos[0], pos[1], pos[2]};
        obj.scale = {scl[0], scl[1]};
        obj.size = {sz[0], sz[1]};
        obj.pivot = {pv[0], pv[1]};
        if (const Value* r = node.Find("rotation")) {
            // The stored angle is in [0, 360): a rotation of -90 becomes 270.
            if (const auto degrees = r->ToFloat()) obj.rotation = WrapDegrees(*degrees);
            else Error(path, "", "rotation", "expected a number of degrees");
        }
    }

    void ReadActive(const Value& node, const std::string& path, GameObject& obj) {
        if (const Value* a = node.Find("active")) {
            // Anything but a boolean is reported and leaves the object's own default in place.
            if (a->IsBool()) obj.activeSelf = a->AsBool();
            else Error(path, "", "active", "expected true or false");
        }
    }

    // Creates the listed components and remembers their entries for SetFields.
    void AddComponents(const Value& node, const std::string& path, GameObject& obj) {
        const Value* comps = node.Find("components");
        if (!comps) return;
        if (!comps->IsArray()) {
            Error(path, "", "components", "expected an array");
            return;
        }
        for (const Value& entry : comps->Items()) {
            const Value* type = entry.IsObject() ? entry.Find("type") : nullptr;
            // A faulty entry is skipped by itself; the object and its other components are still
            // made.
            if (!type || !type->IsString()) {
                Error(path, "", "type", "a component needs a \"type\" string");
                continue;
            }
            const TypeInfo* info = Registry::Global().Find(type->AsString());
            if (!info) {
                Error(path, type->AsString(), "", "unknown component type");
                continue;
            }
            Component* c = obj.AddComponent(info->make(), info->name);
            // The address of entry is kept, not a copy, so the node handed to Build must not move
            // or die before SetFields. Callers see to that by building from expandedKeep.
            pendingComponents.push_back({c, &entry, path, info->name});
        }
    }

    // Builds the children, each "repeat" node expanded into its copies.
    void BuildChildren(const Value& node, const std::string& path, GameObject& obj) {
        const Value* kids = node.Find("children");
        if (!kids) return;
        if (!kids->IsArray()) {
            Error(path, "", "children", "expected an array");
            return;
        }
        for (const Value& child : kids->Items()) {
            if (!child.IsObject()) {
                Error(path, "", "children", "children must be objects");
                continue;
            }
            for (const Value& expanded : Expand(child, path)) {
                // The vector from Expand lives only as long as this loop, while pendingComponents
                // keeps pointers into the node. Hence a copy on the heap: its address stays the
                // same when the nested Build calls make expandedKeep grow.
                expandedKeep.push_back(std::make_unique<Value>(expanded));
                obj.children.push_back(Build(*expandedKeep.back(), path, &obj));
            }
        }
    }

    // Call once, after the last Build: fields are set in file order, and a path to an object not
    // built yet would not resolve. A field that fails is reported and the remaining ones are still
    // set.
    void SetFields(LoadContext& ctx) {
        for (const PendingComponent& p : pendingComponents) {
            // Find cannot fail here, since AddComponents took this name from a registered type.
            const TypeInfo* info = Registry::Global().Find(p.type);
            for (const auto& [key, v] : p.entry->Members()) {
                if (key == "type" || key == "comment") continue;
                // Handled before the registry is asked, so a registered field called "enabled"
                // would never be reached from a scene.
                if (key == "enabled") {
                    if (v.IsBool()) p.component->SetEnabled(v.AsBool());
                    else Error(p.objectPath, p.type, key, "expected true or false");
                    continue;
                }
                const FieldInfo* field = info->Field(key);
                if (!field) {
                    Error(p.objectPath, p.type, key, "unknown field");
                    continue;
                }
                std::string err;
                bool ok = false;
                // A setter may fail by returning false or by throwing; either way it becomes an
                // error of this one field, and the scene goes on loading.
                try {
                    ok = field->set(*p.component, v, ctx, err);
                } catch (const std::exception& e) {
                    err = e.what();
                }
                if (!ok) Error(p.objectPath, p.type, key, err.empty() ? "bad value" : err);
            }
        }
    }

    // Owns the expanded nodes that pendingComponents points into, so it has to live until
    // SetFields is done.
    std::vector<std::unique_ptr<Value>> expandedKeep;
    std::vector<PendingComponent> pendingComponents;

private:
    Engine& engine;
    std::string file;
    SceneReport& report;
};

namespace {

Value ReadParse(const std::string& text, std::string& error, bool& ok) {
    // When parsing fails the result is a default Value, so callers have to look at ok and not at
    // the value.
    std::optional<Value> v = ParseValue(text, &error);
    ok = v.has_value();
    return ok ? std::move(*v) : Value();
}

// The repeats around a node: their variables and counts, outermost first.
using Repeats = std::vector<std::pair<std::string, int>>;

// A field string as each copy of the repeats around it reads it; budget bounds the copies.
void AddCopies(const std::string& s, const Repeats& repeats, std::size_t at, std::vector<std::string>& out,
               std::size_t& budget) {
    if (budget == 0) return;
    // A string with no placeholder left is added once, not once for each copy. Under i with 3
    // copies and j with 2, "A${i}" gives 3 paths and "A${i}${j}" gives 6.
    if (at == repeats.size() || s.find("${") == std::string::npos) {
        out.push_back(s);
        --budget;
        return;
    }
    // Substitutes the outermost variable first, the same order in which Expand works down the
    // tree, so the paths match those the built scene will ask for.
    for (int k = 0; k < repeats[at].second && budget > 0; ++k)
        AddCopies(SubstituteVar(s, repeats[at].first, k), repeats, at + 1, out, budget);
}

// Strings of one field value: the value itself or the items of a list.
void AddStrings(const Value& v, const Repeats& repeats, std::vector<std::string>& out, std::size_t& budget) {
    if (v.IsString()) AddCopies(v.AsString(), repeats, 0, out, budget);
    else if (v.IsArray())
        for (const Value& item : v.Items())
            if (item.IsString()) AddCopies(item.AsString(), repeats, 0, out, budget);
}

// Every sprite path the fields of a parsed scene name, copies of "repeat" nodes included. Runs on the
// loader's worker: it only reads the tree and the registry, which is complete before the first load.
// Each node is visited once; budget bounds the paths a hostile file of nested repeats can make.
void CollectPictures(const Value& node, Repeats repeats, std::vector<std::string>& out, std::size_t& budget) {
    if (budget == 0) return;
    if (const Value* rep = node.Find("repeat")) {
        std::optional<int> count;
        std::string var = "i";
        if (rep->IsNumber()) count = ToWholeInRange(*rep, 1, 1000);
        if (rep->IsObject()) {
            if (const Value* c = rep->Find("count")) count = ToWholeInRange(*c, 1, 1000);
            if (const Value* v = rep->Find("var"); v && v->IsString()) var = v->AsString();
        }
        // repeats is this call's own copy, so the new entry holds for this node and those below
        // it, not for its siblings. A refused count becomes 0: Expand will drop the node, and
        // paths with a placeholder yield nothing here.
        repeats.emplace_back(var, count.value_or(0));
    }
    if (const Value* comps = node.Find("components"); comps && comps->IsArray()) {
        for (const Value& entry : comps->Items()) {
            const Value* type = entry.IsObject() ? entry.Find("type") : nullptr;
            const TypeInfo* info = type && type->IsString() ? Registry::Global().Find(type->AsString()) : nullptr;
            // Passed over silently on the worker; AddComponents reports an unknown type when the
            // scene is built.
            if (!info) continue;
            for (const auto& [key, v] : entry.Members())
                if (const FieldInfo* f = info->Field(key); f && f->pictures) AddStrings(v, repeats, out, budget);
        }
    }
    if (const Value* kids = node.Find("children"); kids && kids->IsArray())
        for (const Value& child : kids->Items())
            if (child.IsObject()) CollectPictures(child, repeats, out, budget);
}

}  // namespace

// Empty parts are left out. With all of them set, a line reads "scenes/Menu.json: Canvas/Wheel
// [Wheelspeen] .Pers: unknown field".
std::string SceneError::ToString() const {
    std::string s = file;
    if (!objectPath.empty()) s += ": " + objectPath;
    if (!component.empty()) s += " [" + component + "]";
    if (!field.empty()) s += " ." + field;
    return s + ": " + message;
}

std::string SceneReport::ToString() const {
    std::string s;
    for (const auto& e : errors) s += e.ToString() + "\n";
    return s;
}

SceneManager::SceneManager(Engine& engine) : engine(engine) {}

SceneManager::~SceneManager() {
    // The worker holds a plain pointer to the engine's resources, so it has to end before they can
    // go.
    if (pending.valid()) pending.wait();
}

std::optional<std::string> SceneManager::ReadContentFile(const std::string& relativePath) const {
    // Refuses two dots anywhere in the path, even inside a file name.
    if (relativePath.find("..") != std::string::npos) return std::nullopt;
    for (const auto& root : engine.Options().contentRoots) {
        const std::filesystem::path p = std::filesystem::path(root) / relativePath;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(p, ec)) continue;
        std::string error;
        // The first root that has the file decides: if it cannot be read, later roots are not
        // tried, unlike in ReadSceneFiles.
        auto text = ReadFileText(p.string(), MaxTextFileBytes, error);
        if (!text) Log::Error("content file not read: " + error);
        return text;
    }
    return std::nullopt;
}

// Collects the scene's file from each root that has a readable one, in root order, so that
// ParseFirstSound can fall back from a damaged file to the next.
std::vector<SceneManager::SceneFile> SceneManager::ReadSceneFiles(const std::string& name) const {
    std::vector<SceneFile> files;
    const std::string relative = "scenes/" + name + ".json";
    if (relative.find("..") != std::string::npos) return files;
    for (const auto& root : engine.Options().contentRoots) {
        const std::filesystem::path p = std::filesystem::path(root) / relative;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(p, ec)) continue;
        std::string error;
        auto text = ReadFileText(p.string(), MaxTextFileBytes, error);
        if (!text) {
            Log::Error("content file not read: " + error);
            continue;
        }
        files.push_back({p.string(), std::move(*text)});
    }
    return files;
}

// Takes the first file that parses and has an "objects" array. It also runs on the load's worker,
// so it works only on its arguments and stores its messages in skipped; LogSkipped writes them
// once the result has been handed over.
SceneManager::Parsed SceneManager::ParseFirstSound(const std::string& name, const std::vector<SceneFile>& files) {
    Parsed p;
    p.name = name;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string error;
        bool ok = false;
        Value v = ReadParse(files[i].text, error, ok);
        if (ok) {
            const Value* objects = v.Find("objects");
            if (objects && objects->IsArray()) {
                p.value = std::move(v);
                // Clears what an earlier, damaged file left behind.
                p.error.clear();
                return p;
            }
            error = "no \"objects\" array";
        }
        p.error = error;
        // The last file is the built-in one: its errors are the scene's own and reported as such.
        if (i + 1 < files.size()) {
            p.skipped.push_back("scene file " + files[i].label + " cannot be played (" + error + "); playing " +
                                files[i + 1].label + " instead");
        } else {
            // A last file that parses but lacks the array is still passed on, and Instantiate then
            // reports the missing "objects". Without a value it reports the parse error instead.
            p.value = ok ? std::optional<Value>(std::move(v)) : std::nullopt;
        }
    }
    return p;
}

void SceneManager::LogSkipped(const Parsed& p) {
    for (const std::string& line : p.skipped) Log::Error(line);
}

bool SceneManager::LoadBuildList() {
    auto text = ReadContentFile("scenes/build.json");
    if (!text) {
        Log::Error("scene build list \"scenes/build.json\" not found");
        return false;
    }
    std::string err;
    auto v = ParseValue(*text, &err);
    const Value* list = v ? v->Find("scenes") : nullptr;
    if (!list || !list->IsArray()) {
        Log::Error("scene build list is damaged: " + (err.empty() ? std::string("no \"scenes\" array") : err));
        return false;
    }
    // The old list is dropped only once the new one has been found good, so a failed reload keeps
    // it. Entries that are not strings take up no index.
    buildList.clear();
    for (const auto& item : list->Items())
        if (item.IsString()) buildList.push_back(item.AsString());
    return true;
}

int SceneManager::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < buildList.size(); ++i)
        if (buildList[i] == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::LoadScene(int index) {
    if (index < 0 || index >= static_cast<int>(buildList.size())) {
        Log::Info("scene " + std::to_string(index) + " is not in the build list");
        return false;
    }
    return LoadScene(buildList[static_cast<std::size_t>(index)]);
}

namespace {

// Created on first use, so a hint can be registered during static initialisation, whatever order
// that runs in.
std::map<std::string, SceneManager::PictureHint>& PictureHints() {
    static std::map<std::string, SceneManager::PictureHint> hints;
    return hints;
}

}  // namespace

// A second hint for the same scene replaces the first.
void SceneManager::HintPictures(const std::string& scene, PictureHint hint) { PictureHints()[scene] = std::move(hint); }

bool SceneManager::LoadScene(const std::string& name) {
    // A true result means only that loading has begun; mistakes inside the file appear in the log
    // when Update swaps the scene.
    if (IndexOf(name) < 0) {
        Log::Info("scene \"" + name + "\" is not in the build list");
        return false;
    }
    std::vector<SceneFile> files = ReadSceneFiles(name);
    if (files.empty()) {
        Log::Info("scene file for \"" + name + "\" not found");
        return false;
    }
    // A newer request wins: the result of the earlier one is dropped when pending is assigned.
    // Waiting first keeps two workers from decoding at the same time.
    if (pending.valid()) pending.wait();
    // -1 means that Update has not yet seen this load finished.
    uploadFrames = -1;
    Resources* resources = &engine.GetResources();
    std::vector<std::string> hinted;
    // The hint is called here, on the caller's thread; the worker gets only the finished list of
    // paths.
    if (auto it = PictureHints().find(name); it != PictureHints().end() && it->second) hinted = it->second();
    // The worker also decodes the scene's pictures, so the frame that swaps only uploads them; the swap
    // waits for both (in a deterministic run too, where it happens at the end of this frame).
    pending = std::async(std::launch::async, [name, files = std::move(files), resources, hinted = std::move(hinted)] {
        Parsed p = ParseFirstSound(name, files);
        if (p.value) {
            // Hinted paths go first and do not use up the budget, which limits only the paths
            // collected from the scene.
            std::vector<std::string> pictures = hinted;
            std::size_t budget = MaxSceneObjects;
            if (const Value* objects = p.value->Find("objects"); objects && objects->IsArray())
                for (const Value& node : objects->Items())
                    if (node.IsObject()) CollectPictures(node, {}, pictures, budget);
            resources->Predecode(pictures);
        }
        return p;
    });
    // Said when the load starts, so a play script can tell the frame a scene change was asked for.
    Log::Info("Loading scene \"" + name + "\"");
    return true;
}

void SceneManager::Update() {
    if (!pending.valid()) return;
    // A deterministic run swaps at the end of the frame that asked, so the frame of the swap never
    // depends on how fast the worker was.
    if (!engine.Deterministic() || swapAsPlayed) {
        // A wait of zero seconds only asks whether the worker is done, so the frame is not held
        // up.
        if (pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // The swap frame only builds the scene: its pictures become textures over the frames before it, at
        // the end of each (a second at most). The first frame after the load finished always waits, since
        // its pictures may have come after that frame's uploads; and the swap comes a frame after the one
        // that made the last of them, so that no frame both makes textures and builds the scene.
        if (uploadFrames < 0 || (engine.PicturesWaiting() > 0 && uploadFrames < MaxUploadFrames)) {
            ++uploadFrames;
            uploadedLast = true;
            return;
        }
        // With no pictures waiting, the first call after the load finishes takes uploadFrames from
        // -1 to 0, the second takes it to 1 here, and the third swaps. Once uploadFrames reaches
        // MaxUploadFrames neither test holds the swap back, and the scene is built even if
        // pictures still wait.
        if (uploadedLast && uploadFrames < MaxUploadFrames) {
            ++uploadFrames;
            uploadedLast = false;
            return;
        }
    }
    uploadFrames = -1;
    // In a deterministic run this blocks until the worker is done. get also empties pending, and
    // it does so before Instantiate, so a component that asks for another scene as it wakes starts
    // a new load that nothing here overwrites.
    Parsed p = pending.get();
    LogSkipped(p);
    SceneReport report = Instantiate(p.name, p.value, p.error, true);
    if (!report.Ok()) Log::Error("scene \"" + p.name + "\" loaded with errors:\n" + report.ToString());
}

SceneReport SceneManager::LoadNow(const std::string& name) {
    // The build list is not consulted here, so a scene outside it can be loaded this way.
    const std::vector<SceneFile> files = ReadSceneFiles(name);
    if (files.empty()) {
        SceneReport r;
        r.errors.push_back({"scenes/" + name + ".json", "", "", "", "file not found"});
        return r;
    }
    Parsed p = ParseFirstSound(name, files);
    LogSkipped(p);
    if (p.value) {
        // The decoding thread takes the scene's pictures in the scene's order (about the order they are
        // drawn in) while this thread builds the scene; the first frame decodes what that thread has not
        // reached yet, and what the frame does not show comes last, mostly after its present.
        std::vector<std::string> pictures;
        std::size_t budget = MaxSceneObjects;
        if (const Value* objects = p.value->Find("objects"); objects && objects->IsArray())
            for (const Value& node : objects->Items())
                if (node.IsObject()) CollectPictures(node, {}, pictures, budget);
        engine.GetResources().PredecodeLater(pictures);
    }
    return Instantiate(name, p.value, p.error, true);
}

SceneReport SceneManager::LoadFromText(const std::string& text, const std::string& fileLabel, bool replace) {
    std::string err;
    bool ok = false;
    // No file is read, but fileLabel is treated as a scene name: label "x" shows up in errors as
    // "scenes/x.json" and becomes the current scene name.
    Value v = ReadParse(text, err, ok);
    return Instantiate(fileLabel, ok ? std::optional<Value>(std::move(v)) : std::nullopt, err, replace);
}

SceneReport SceneManager::Instantiate(const std::string& name, const std::optional<Value>& value,
                                      const std::string& parseError, bool replace) {
    SceneReport report;
    const std::string file = "scenes/" + name + ".json";
    // Both early returns come before anything is destroyed, so a file that cannot be used leaves
    // the running scene as it was.
    if (!value) {
        report.errors.push_back({file, "", "", "", "cannot parse: " + parseError});
        return report;
    }
    const Value* objects = value->Find("objects");
    if (!objects || !objects->IsArray()) {
        report.errors.push_back({file, "", "", "objects", "expected an \"objects\" array"});
        return report;
    }
    SceneBuilder builder(engine, file, report);
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const Value& node : objects->Items()) {
        if (!node.IsObject()) {
            report.errors.push_back({file, "", "", "objects", "objects must be objects"});
            continue;
        }
        for (const Value& expanded : builder.Expand(node, "")) {
            builder.expandedKeep.push_back(std::make_unique<Value>(expanded));
            roots.push_back(builder.Build(*builder.expandedKeep.back(), "", nullptr));
        }
    }
    // Made after the loop, when roots is complete, so a field of the first object can name the
    // last one.
    SceneContext ctx(engine, roots);
    builder.SetFields(ctx);
    // The old scene goes only when the new one is fully built. The new roots are handed to the
    // engine after this call, which keeps them out of what it destroys.
    if (replace) EngineInternals::DestroySceneObjects(engine);
    std::vector<Handle<GameObject>> added;
    for (auto& r : roots) {
        // Taken before the move, which leaves r empty.
        added.emplace_back(r.get());
        EngineInternals::AddRoot(engine, std::move(r));
    }
    // Set before the objects wake, so code that runs then already sees the new name; a scene added
    // without replace changes it too.
    currentName = name;
    // A second loop, so that all roots are in the engine before the first one wakes. Waking one
    // object may destroy another, which is why they are held by handles and checked again here.
    for (auto& h : added)
        if (GameObject* o = h.Get()) EngineInternals::Awaken(engine, *o);
    return report;
}

void SceneManager::ReleaseUnreferencedAssets() { engine.GetResources().ReleaseUnused(); }

}  // namespace rt
