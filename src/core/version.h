#pragma once

#include "core/store.h"

namespace core {

// The build record: which store or device family this build serves. Its addresses live in the settings
// record, so that one record holds every link the game can open.
struct BuildRecord {
    Store appStore = Store::desktop;
};

}  // namespace core
