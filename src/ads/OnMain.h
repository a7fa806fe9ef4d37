// How an ads SDK event, raised on the SDK's thread, reaches its component: posted to the main queue of the
// component's engine, the component's handler runs there, and only while the component exists and the ad
// that raised the event is still the one it holds (a replaced ad's late event changes nothing).
#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/Handle.h"
#include "platform/core/MainThreadQueue.h"

template <class C, class Ad>
class OnMain {
public:
    // Main thread, when the handlers are attached. `current` is where the component keeps its ad (a member or
    // a class-wide value); it is read again on the main thread when an event arrives.
    OnMain(C& component, const std::shared_ptr<Ad>& current)
        : queue(&rt::MainQueue()), self(&component), ad(current), current(&current) {}

    // The SDK's handler for one event: called on any thread, it hands `handler` and a copy of the event's
    // arguments to the main thread.
    template <class... Args>
    auto operator()(void (C::*handler)(Args...)) const {
        return [queue = queue, self = self, ad = ad, current = current, handler](Args... args) {
            queue->Post(self, [self, ad, current, handler, ... copies = std::decay_t<Args>(args)] {
                C* component = self.Get();
                if (std::shared_ptr<Ad> a = ad.lock(); component && a && a == *current) (component->*handler)(copies...);
            });
        };
    }

private:
    rt::MainThreadQueue* queue;
    rt::Handle<C> self;
    std::weak_ptr<Ad> ad;
    const std::shared_ptr<Ad>* current;
};
