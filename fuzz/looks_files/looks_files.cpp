// Any bytes as the album or the characters file: the look store reads, restores, appends and deletes
// without a crash, and a file it writes reads back. The same bytes as a look file brought back: one that
// is taken is a look the game could have written.
#include <cstdint>
#include <string>

#include "dressup/CharacterInit.h"
#include "dressup/DressupTypes.h"
#include "looks/LooksTypes.h"
#include "looks/SerilizeElements.h"
#include "model/LookFile.h"
#include "model/WearingRules.h"
#include "platform/core/JsonRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/memory/MemoryDataFolder.h"
#include "support/Check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetEcho(false);
    RegisterDressupTypes();
    RegisterLooksTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    rt::memory::MemoryDataFolder folder;
    rt::Service<rt::DataFolder>::Set(&folder);
    rt::Registry::Global().ResetStatics();
    for (int n = 0; n < 4; ++n) CharacterInit::ResetChar(n);  // as the dress-up scene starts
    folder.WriteAllText(SerilizeElements::AlbumPath(), bytes);
    folder.WriteAllText(SerilizeElements::CharactersPath(), bytes);

    SerilizeElements::LoadCharacter();
    const auto album = SerilizeElements::LoadData();
    SerilizeElements::DeleteElement(static_cast<int>(size % 13) - 1);
    SerilizeElements looks;
    looks.SaveDataAddElement();
    SerilizeElements::SaveCharacterS();
    folder.FinishWrites();
    // Both files are now the store's own writing: each reads back as the same records.
    for (const std::string& path : {SerilizeElements::AlbumPath(), SerilizeElements::CharactersPath()}) {
        FUZZ_CHECK(folder.FileExists(path));
        const std::string text = folder.Files().at(path);
        const auto again = rt::json::Deserialize<Serilizer>(text);
        FUZZ_CHECK(rt::json::Serialize(again) == text);
        if (path == SerilizeElements::CharactersPath()) FUZZ_CHECK(again.Poze.size() == 4u);
    }
    std::string why;
    if (const auto look = LookFile::Read(bytes, why)) {
        FUZZ_CHECK(WearingRules::Keeps(*look));
        std::string again;
        const auto back = LookFile::Read(LookFile::Text(*look), again);
        FUZZ_CHECK(back && back->IDP == look->IDP);
    } else {
        FUZZ_CHECK(!why.empty());
    }
    (void)album;
    rt::Service<rt::DataFolder>::Set(nullptr);
    return 0;
}
