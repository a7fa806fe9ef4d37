// The application facts the game ships (its content settings), for a rig's in-memory app facts.
#pragma once

#include "platform/desktop/DesktopAppInfo.h"
#include "platform/memory/RecordingAppInfo.h"

namespace rt::test {

// Read as the desktop reads them, so the tests see the facts of the one settings file.
inline void UseShippedFacts(memory::RecordingAppInfo& app) {
    desktop::DesktopAppInfo shipped(DRESSUP_CONTENT_DIR "/settings.json", true);
    app.identifier = shipped.Identifier();
    app.productName = shipped.ProductName();
    app.settings = shipped.Settings();
}

}  // namespace rt::test
