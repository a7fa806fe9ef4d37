/*
 * Turns a look into JSON text and reads one back through a chain of checks. Read goes from size to
 * syntax, shape, number range and finally game rules, and each step relies on the ones before it.
 * The first failure fills why and returns nothing, so a partly read look never reaches the caller;
 * on success why is left untouched.
 */
#include "model/LookFile.h"

#include "model/Roster.h"
#include "model/Slots.h"
#include "model/Wardrobe.h"
#include "model/WearingRules.h"
#include "platform/core/JsonRecords.h"

std::string LookFile::Text(const TCharacter& look) { return rt::json::Serialize(look); }

std::optional<TCharacter> LookFile::Read(std::string_view text, std::string& why) {
    if (text.size() > MaxBytes) {
        why = "it is larger than " + std::to_string(MaxBytes) + " bytes";
        return std::nullopt;
    }
    rt::Value root;
    try {
        rt::json::Limits limits;
        limits.maxDepth = 4;
        root = rt::json::Parse(text, limits);
    } catch (const rt::json::JsonError& e) {
        why = std::string("it is not JSON (") + e.what() + ")";
        return std::nullopt;
    }
    // The member count is tested before Members()[0] is touched, and exactly ten items keep the
    // loop below inside IDP.
    if (!root.IsObject() || root.Members().size() != 1 || root.Members()[0].first != "IDP" ||
        !root.Members()[0].second.IsArray() || root.Members()[0].second.Items().size() != 10) {
        why = "it is not an object holding only \"IDP\" with ten slots";
        return std::nullopt;
    }
    TCharacter look;
    const auto& slots = root.Members()[0].second.Items();
    for (std::size_t s = 0; s < slots.size(); ++s) {
        try {
            look.IDP[s] = rt::json::ToInt32(slots[s], "IDP[" + std::to_string(s) + "]");
        } catch (const rt::json::JsonError&) {
            why = "slot " + std::to_string(s) + " is not a whole number";
            return std::nullopt;
        }
    }
    if (look.IDP[Slot::None] != 0) {
        why = "slot 0 holds " + std::to_string(look.IDP[Slot::None]);
        return std::nullopt;
    }
    for (int s = Slot::FirstCategory; s <= Slot::LastCategory; ++s) {
        const int id = look.IDP[static_cast<std::size_t>(s)];
        // An empty slot is allowed: 0 and 12 pass, while 13 or -1 is refused.
        if (id != 0 && !Wardrobe::IsItem(id)) {
            why = "slot " + std::to_string(s) + " holds item " + std::to_string(id) + ", which does not exist";
            return std::nullopt;
        }
    }
    if (!Roster::IsCharacter(look.IDP[Slot::Wearer])) {
        why = "slot 9 names girl " + std::to_string(look.IDP[Slot::Wearer]) + ", who is not in the roster";
        return std::nullopt;
    }
    // Each item can be valid alone and still fail here, such as dress 3 together with top 5.
    if (!WearingRules::Keeps(look)) {
        why = "it puts on garments that exclude each other";
        return std::nullopt;
    }
    return look;
}
