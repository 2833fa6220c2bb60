#pragma once

#include "platform/AppHost.h"

namespace scene {

// Host options that load the app's scene: its URL and the registration of the
// QML modules it is built from. Callers fill in the platform services.
platform::AppHost::Options hostOptions();

} // namespace scene
