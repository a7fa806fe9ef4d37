// Room-item loader kept for the scenes that carry it; it does nothing.
#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"

class LoadItems : public rt::Component {
public:
    std::array<std::string, 10> NumeElementeCamera;
    int IDCamera = 0;
    static const std::array<std::string, 4> NumeCamere;

    void LoadHouseItems() {}
    void ChangeElement(int /*ID*/) {}
};

void RegisterLoadItems();
