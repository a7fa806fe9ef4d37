// One girl's outfit: the item number worn in each clothing slot (named in model/Slots.h; 0 means nothing).
#pragma once

#include <array>
#include <cstdint>

struct TCharacter {
    std::array<int32_t, 10> IDP{};

    template <class V>
    void Reflect(V& v) {
        v("IDP", IDP);
    }
};
