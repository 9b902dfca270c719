#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The value of a key in a group of an INI-style settings file ("[Group]" lines, "key=value" lines, "#" and
// ";" comments), spaces around it trimmed; none when the group or the key is not there.
std::optional<std::string> settingsValue(std::string_view text, std::string_view group, std::string_view key);

// KDE Plasma's animation speed set to instant: AnimationDurationFactor=0 in the [KDE] group of kdeglobals.
bool kdeAsksCalmMotion(std::string_view kdeglobals);
// GTK's animations switched off: gtk-enable-animations false (or 0) in the [Settings] group of a GTK
// settings.ini, which desktops other than GNOME write.
bool gtkAsksCalmMotion(std::string_view settingsIni);

}  // namespace engine
