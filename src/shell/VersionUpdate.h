// Writes "V:" and the application's version into the label on its own object.
#pragma once

#include "platform/core/Component.h"

class VersionUpdate : public rt::Component {
public:
    void OnFirstEnabled() override;
};

void RegisterVersionUpdate();
