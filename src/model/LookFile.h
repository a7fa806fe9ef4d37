// A look as a file of its own, beside its exported picture: the outfit record as compact JSON,
// {"IDP":[ten integers]}, slot 9 naming the girl. Read strictly: a file brought back from outside
// changes nothing unless it is a look this game could have written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/TCharacter.h"

struct LookFile {
    // Far more than a look file ever holds (about 40 bytes); a larger file is refused unread.
    static constexpr std::size_t MaxBytes = 4096;

    static std::string Text(const TCharacter& look);
    // The look in text, or nothing with the reason in why: not JSON, not one object holding exactly
    // "IDP" with ten integers, slot 0 not 0, an item that does not exist, a girl outside the roster, or
    // garments the wearing rules keep apart.
    static std::optional<TCharacter> Read(std::string_view text, std::string& why);
};
