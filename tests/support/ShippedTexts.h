// The language tables as the game ships them, for tests that build no engine over the content.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/core/Texts.h"

namespace rt::test {

inline std::optional<std::string> ReadShippedContent(const std::string& relative) {
    std::ifstream f(std::string(DRESSUP_CONTENT_DIR) + "/" + relative, std::ios::binary);
    if (!f) return std::nullopt;
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every table from the content, speaking language.
inline void LoadShippedTexts(const std::string& language = "en") {
    Texts::Load(ReadShippedContent);
    Texts::SetLanguage(language);
}

}  // namespace rt::test
