// A widget of the fixture tree; the core may not see it.
#pragma once
