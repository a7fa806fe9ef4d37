// Weak handles: every reference to an object or component, empty once its target is destroyed.
#pragma once

#include <memory>
#include <type_traits>

namespace rt {

// Shared by a target and all its handles; cleared when the target goes away.
struct LifeToken {
    bool alive = true;
};

// Base of everything a handle may point at (objects and components).
class Trackable {
public:
    Trackable() : token(std::make_shared<LifeToken>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { token->alive = false; }
    const std::shared_ptr<LifeToken>& Token() const { return token; }

protected:
    // Called when the target is logically destroyed (before memory is freed) so handles read empty at once.
    void Expire() { token->alive = false; }

private:
    std::shared_ptr<LifeToken> token;
};

// Copyable on any thread; dereference on the main thread only.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr(target), token(target ? target->Token() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : ptr(other.Get()), token(other.ptr ? other.token : nullptr) {
        if (!other.token || !other.token->alive) {
            ptr = nullptr;
            token.reset();
        }
    }

    T* Get() const { return token && token->alive ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        ptr = nullptr;
        token.reset();
    }

private:
    template <class U>
    friend class Handle;
    T* ptr = nullptr;
    std::shared_ptr<LifeToken> token;
};

}  // namespace rt
