// Any bytes as the preferences file, and any values set through the store: what the writer writes reads
// back as the same values, bit for bit, and nothing is set aside.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/memory/MemoryDataFolder.h"
#include "support/Check.h"

namespace {

const std::string File = "/data/Preferences.json";

// The store with its values in view.
class Probe : public rt::desktop::FilePreferences {
public:
    using FilePreferences::FilePreferences;
    Values All() {
        std::lock_guard lock(mutex);
        return values;
    }
};

// Saves prefs, reads the file into a fresh store and checks every key of expected there.
void CheckReadsBack(rt::memory::MemoryDataFolder& folder, rt::desktop::FilePreferences& prefs,
                    const std::vector<std::pair<std::string, std::uint32_t>>& floats,
                    const std::vector<std::pair<std::string, std::int32_t>>& ints) {
    FUZZ_CHECK(prefs.Save());
    folder.FinishWrites();
    const std::size_t filesBefore = folder.Files().size();
    rt::desktop::FilePreferences again(folder);
    FUZZ_CHECK(folder.Files().size() == filesBefore);  // not set aside as damaged
    for (const auto& [key, bits] : floats) {
        FUZZ_CHECK(again.HasKey(key));
        const float f = again.GetFloat(key, 0.f);
        std::uint32_t got = 0;
        std::memcpy(&got, &f, sizeof got);
        if (got != bits) std::fprintf(stderr, "%s: wrote bits %08x, read %08x\n", key.c_str(), bits, got);
        FUZZ_CHECK(got == bits);
    }
    for (const auto& [key, value] : ints) FUZZ_CHECK(again.GetInt(key, 0) == value);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        // The bytes as a file: whatever loads is saved and loads again as the same values.
        rt::memory::MemoryDataFolder folder;
        folder.WriteAllText(File, std::string_view(reinterpret_cast<const char*>(data), size));
        Probe prefs(folder);
        if (folder.FileExists(File)) {  // not set aside as damaged
            const auto loaded = prefs.All();
            prefs.SetInt("FuzzMark", 1);  // so that the store writes
            FUZZ_CHECK(prefs.Save());
            folder.FinishWrites();
            Probe again(folder);
            FUZZ_CHECK(folder.FileExists(File));
            auto reread = again.All();
            reread.erase("FuzzMark");
            auto expected = loaded;
            expected.erase("FuzzMark");
            FUZZ_CHECK(reread.size() == expected.size());
            for (const auto& [key, value] : expected) {
                const auto it = reread.find(key);
                FUZZ_CHECK(it != reread.end() && it->second.index() == value.index());
                if (const float* f = std::get_if<float>(&value))
                    FUZZ_CHECK(std::memcmp(f, &std::get<float>(it->second), sizeof(float)) == 0);
                else
                    FUZZ_CHECK(std::get<std::int32_t>(value) == std::get<std::int32_t>(it->second));
            }
        }
    }
    {
        // The bytes as values: 4 bytes make a float or an int under its own key.
        rt::memory::MemoryDataFolder folder;
        rt::desktop::FilePreferences prefs(folder);
        std::vector<std::pair<std::string, std::uint32_t>> floats;
        std::vector<std::pair<std::string, std::int32_t>> ints;
        for (std::size_t at = 0; at + 5 <= size && floats.size() + ints.size() < 64; at += 5) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, data + at + 1, sizeof bits);
            const std::string key = "k" + std::to_string(at);
            if (data[at] & 1) {
                float f = 0;
                std::memcpy(&f, &bits, sizeof f);
                if (!std::isfinite(f)) continue;  // refused by the store
                prefs.SetFloat(key, f);
                floats.emplace_back(key, bits);
            } else {
                std::int32_t i = 0;
                std::memcpy(&i, &bits, sizeof i);
                prefs.SetInt(key, i);
                ints.emplace_back(key, i);
            }
        }
        CheckReadsBack(folder, prefs, floats, ints);
    }
    return 0;
}
