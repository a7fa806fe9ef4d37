// A node of the scene tree: name, active flag, transform, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace rt {

class Engine;

class GameObject : public Trackable {
public:
    ~GameObject() override;

    const std::string& Name() const { return name; }

    // Own flag and the effective state (own flag and every ancestor's).
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Activating runs OnCreated/OnEnabled of the subtree's components as needed; deactivating runs
    // their OnDisabled and ends their routines.
    void SetActive(bool active);

    GameObject* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Child by index, or nullptr (logged) when out of range.
    GameObject* Child(int index) const;
    int SiblingIndex() const;
    // Direct child by name among all children (active or not), or nullptr.
    GameObject* FindChild(std::string_view childName) const;
    // Descendant by relative path "a/b/c", or nullptr.
    GameObject* FindPath(std::string_view path) const;
    // Moves this object under newParent (nullptr: a root) at the end of its children.
    void SetParent(GameObject* newParent);
    // "Root/Child/..." from the root.
    std::string Path() const;

    // Survives scene loads (applies to the root of this object's tree).
    void KeepAcrossLoads();
    bool Kept() const;
    // Marks the object and its subtree for destruction at the end of the frame; it disappears from
    // finds at once and no further hooks but OnDisabled/OnDestroyed run for it.
    void Destroy();
    bool Destroying() const { return destroying; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), "");
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component, std::string typeName = "");

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying) out.push_back(t);
        return out;
    }
    // First component in this object or its active descendants (depth first).
    template <class T>
    T* FindInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& ch : children) {
            if (!includeInactive && !ch->activeSelf) continue;
            if (auto* t = ch->template FindInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // Component by registered type name, or nullptr.
    Component* GetComponentByName(std::string_view type) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }

    // Transform, relative to the parent, in screen pixels and degrees (counter-clockwise positive).
    Vec3 LocalPosition() const { return position; }
    void SetLocalPosition(Vec3 p) { position = p; }
    // Position in the screen: the parent's transform applied to the local position.
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    // Rotation about the screen normal in [0, 360): own plus all ancestors'.
    float Rotation() const;
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees) { rotation = WrapDegrees(degrees); }
    // Turns about the screen normal; a positive angle raises the rotation. Turning about the back
    // axis by a is Rotate(-a).
    void Rotate(float degrees) { rotation = WrapDegrees(rotation + degrees); }
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 s) { scale = s; }
    // Size of the object's rectangle before scale, and the pivot within it (0..1 each axis).
    Vec2 Size() const { return size; }
    void SetSize(Vec2 s) { size = s; }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 p) { pivot = p; }
    // Object space -> screen space (y up).
    Affine2D WorldMatrix() const;
    // Whether a screen point (y up) lies inside the object's rectangle.
    bool ContainsScreenPoint(Vec2 p) const;

    Engine& GetEngine() const { return *engine; }

    // Transform offsets written by the animation player on top of the scene values.
    struct AnimOffset {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
    };
    AnimOffset& Animated() { return anim; }
    const AnimOffset& Animated() const { return anim; }

private:
    friend class Engine;
    friend class SceneManager;
    friend class SceneBuilder;
    GameObject(Engine* engine, std::string name);
    void Attach(std::unique_ptr<Component> c, std::string typeName);
    GameObject* Root();
    const GameObject* Root() const;

    Engine* engine;
    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroying = false;
    bool kept = false;
    bool awake = false;  // hooks allowed (false while a scene is being built)
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    AnimOffset anim;
};

}  // namespace rt
