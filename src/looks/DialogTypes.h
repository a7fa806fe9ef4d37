// The kinds of native alert dialog the game asks for: a stored photo, a saved look, a delete question.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class DialogTypes : std::int32_t { Photo = 0, Rate = 1, Delete = 2 };

// Member names in order of value, as scenes write them.
inline const std::vector<std::string>& DialogTypeNames() {
    static const std::vector<std::string> names = {"Photo", "Rate", "Delete"};
    return names;
}
