/*
 * Picks a country code: the device's own if set, else that of the system's first preferred locale,
 * or "US" if that gives none.
 */
#include "engine/device.h"

#include <SDL.h>

namespace engine {

std::string systemCountryCode() {
    std::string country = "US";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language && locales[0].country) country = locales[0].country;
        SDL_free(locales);
    }
    return country;
}

std::string countryCodeOf(const DeviceInfo& device) { return device.countryCode ? *device.countryCode : systemCountryCode(); }

}  // namespace engine
