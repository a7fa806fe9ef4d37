// One girl's outfit: the item number worn in each clothing slot (1 hair .. 8 necklace), slot 9 the wearer of a saved look.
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
