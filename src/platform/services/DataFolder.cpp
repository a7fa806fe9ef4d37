#include "platform/services/DataFolder.h"

namespace rt {

std::string DataFolder::PathCombine(std::string_view a, std::string_view b) {
    if (a.empty() || (!b.empty() && b.front() == '/')) {
        return std::string(b);
    }
    std::string out(a);
    while (!b.empty() && b.front() == '/') {
        b.remove_prefix(1);
    }
    if (out.back() != '/') {
        out += '/';
    }
    out += b;
    return out;
}

}  // namespace rt
