/*
 * Decides from the build's store, and for one store also the device model, whether the game counts
 * as running on a remote device.
 */
#include "core/device_profile.h"

namespace core {

bool fireTvFlag(const BuildRecord& version, const std::string& deviceModel) {
    if (version.appStore == Store::amazonFireTV) return true;
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    return version.appStore == Store::amazon && deviceModel.rfind("AFT", 0) == 0;
}

bool isRemoteDevice(const MyData& myData, const BuildRecord& version) {
    return myData.isFireTV || version.appStore == Store::ouya;
}

}  // namespace core
