// A placeholder of a texture-compression check, without behaviour.
#pragma once

#include "platform/core/Component.h"

class TestCompression : public rt::Component {};

void RegisterTestCompression();
