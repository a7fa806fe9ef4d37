/*
 * Maintains a node's place in the scene tree and works out its screen transform from its chain of
 * parents. Nodes are owned by unique_ptr lists, either a parent's children or the engine's roots,
 * and reparenting moves that pointer between lists. Activation, detaching and destruction are
 * handed to EngineInternals, with the destroying and awake flags deciding whether a request goes
 * through. World transforms are composed anew on each call.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/EngineInternals.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace rt {

GameObject::GameObject(Engine* engine, std::string name) : engine(engine), name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    if (!destroying) EngineInternals::OnActiveChanged(*engine, *this);
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Info("child " + std::to_string(index) + " of " + Path() + " does not exist");
        return nullptr;
    }
    return children[static_cast<std::size_t>(index)].get();
}

// Siblings that are being destroyed still count here and in Child(), although FindChild skips
// them.
int GameObject::SiblingIndex() const {
    const auto& list = parent ? parent->children : engine->Roots();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& c : children)
        if (!c->destroying && c->name == childName) return c.get();
    return nullptr;
}

// Takes one name per step: "a/b" looks up "a", then "b" below it. An empty path gives this object
// itself, and the first name not found ends the walk with nullptr.
GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        current = current->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

// The local transform is kept, not the place on screen: with plain transforms, an object at local
// x 10 moved under a parent at x 100 shows at 110.
void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent) return;
    if (destroying) {
        // Moved out, it would outlive its teardown half torn down.
        Log::Info(Path() + " is being destroyed and keeps its parent");
        return;
    }
    for (GameObject* p = newParent; p; p = p->parent)
        if (p == this) return;  // never under its own subtree
    // From here until a branch below stores it, self is the sole owner, so returning in between
    // would free this object.
    std::unique_ptr<GameObject> self = EngineInternals::Detach(*engine, *this);
    if (!self) return;
    parent = newParent;
    if (newParent) {
        newParent->children.push_back(std::move(self));
    } else {
        EngineInternals::AddRoot(*engine, std::move(self));
    }
    // The new ancestors may change the effective active state. While a scene is being built this
    // is skipped, as hooks are not allowed yet.
    if (awake) EngineInternals::OnActiveChanged(*engine, *this);
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

GameObject* GameObject::Root() {
    GameObject* r = this;
    while (r->parent) r = r->parent;
    return r;
}

const GameObject* GameObject::Root() const {
    const GameObject* r = this;
    while (r->parent) r = r->parent;
    return r;
}

// The flag sits on the current root, so an object later moved to another tree follows that tree's
// flag.
void GameObject::KeepAcrossLoads() { Root()->kept = true; }
bool GameObject::Kept() const { return Root()->kept; }

void GameObject::Destroy() {
    if (destroying) return;
    EngineInternals::ScheduleDestroy(*engine, *this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, std::string typeName) {
    Component* raw = component.get();
    Attach(std::move(component), std::move(typeName));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c, std::string type) {
    c->object = this;
    c->typeName = type.empty() ? Registry::Global().NameOf(*c) : std::move(type);
    components.push_back(std::move(c));
    // On an object that is inactive or not yet awake, the component is only stored.
    if (awake && activeInHierarchy && !destroying) EngineInternals::ActivateComponents(*engine, *this);
}

Component* GameObject::GetComponentByName(std::string_view type) const {
    for (const auto& c : components)
        if (!c->destroying && c->typeName == type) return c.get();
    return nullptr;
}

Affine2D GameObject::WorldMatrix() const {
    const Vec2 p{position.x + anim.position.x, position.y + anim.position.y};
    const Vec2 s{scale.x * anim.scale.x, scale.y * anim.scale.y};
    Affine2D local = Affine2D::Make(p, rotation + anim.rotation, s);
    return parent ? parent->WorldMatrix() * local : local;
}

// Leaves out this object's own animation offset, while those of its ancestors count through the
// parent's matrix. SetPosition inverts the same matrix, so the two agree; z is passed through
// untouched.
Vec3 GameObject::Position() const {
    if (!parent) return position;
    const Vec2 w = parent->WorldMatrix().Apply({position.x, position.y});
    return {w.x, w.y, position.z};
}

void GameObject::SetPosition(Vec3 p) {
    if (!parent) {
        position = p;
        return;
    }
    const Vec2 l = parent->WorldMatrix().Inverse().Apply({p.x, p.y});
    position = {l.x, l.y, p.z};
}

// Sums scene rotations only, without animation offsets, unlike WorldMatrix. For example, 350 under
// a parent at 20 gives 10.
float GameObject::Rotation() const {
    float r = rotation;
    for (const GameObject* p = parent; p; p = p->parent) r += p->rotation;
    return WrapDegrees(r);
}

// Testing in object space takes care of rotation and scale. The origin there is the pivot: a width
// of 100 with pivot 0.5 covers -50 up to, but not including, 50, so touching rectangles do not
// share an edge.
bool GameObject::ContainsScreenPoint(Vec2 p) const {
    const Vec2 local = WorldMatrix().Inverse().Apply(p);
    const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
    return local.x >= left && local.x < left + size.x && local.y >= bottom && local.y < bottom + size.y;
}

}  // namespace rt
