/*
 * Holds requests until AnswerAll.
 */
#include "platform/memory/FakePermissions.h"

namespace rt::memory {

void FakePermissions::RequestPermission(const std::string& name, std::function<void()> onAllow,
                                        std::function<void()> onDeny) {
    requested.push_back(name);
    waiting.push_back(Request{name, std::move(onAllow), std::move(onDeny)});
}

void FakePermissions::AnswerAll(bool allow) {
    std::vector<Request> answering;
    // Swapped out, so a request made inside a callback waits for the next AnswerAll.
    answering.swap(waiting);
    for (Request& r : answering) {
        if (allow) {
            // Granted before onAllow runs, so HasPermission is already true inside it.
            held.insert(r.name);
        }
        auto& fn = allow ? r.onAllow : r.onDeny;
        if (fn) {
            fn();
        }
    }
}

}  // namespace rt::memory
