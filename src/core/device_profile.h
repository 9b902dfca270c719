#pragma once

#include <string>

#include "core/version.h"
#include "engine/device.h"

namespace core {

// The shared flag record; the entry module sets isFireTV.
struct MyData {
    bool isFireTV = false;
};

bool fireTvFlag(const BuildRecord& version, const std::string& deviceModel);
// A remote device has no on-screen back button, parents button or promotion; it shows a hand cursor.
bool isRemoteDevice(const MyData& myData, const BuildRecord& version);

}  // namespace core
