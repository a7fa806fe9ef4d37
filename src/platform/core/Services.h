// Service locator: the app wires one implementation per service interface; tests wire doubles.
#pragma once

#include <cassert>

namespace rt {

// Holds one implementation pointer per interface type. Set by the app or a test on the main thread
// before the first frame; read from anywhere afterwards. The pointer is not owned.
template <class T>
class Service {
public:
    static T* Get() { return instance; }
    static T& Require() {
        assert(instance && "service not wired");
        return *instance;
    }
    static void Set(T* impl) { instance = impl; }

private:
    static inline T* instance = nullptr;
};

}  // namespace rt
