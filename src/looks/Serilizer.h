// The body of both save files: an ordered list of outfit records (album oldest first, or the four girls).
#pragma once

#include <memory>
#include <vector>

#include "model/TCharacter.h"

struct Serilizer {
    std::vector<std::shared_ptr<TCharacter>> Poze;

    template <class V>
    void Reflect(V& v) {
        v("Poze", Poze);
    }
};
