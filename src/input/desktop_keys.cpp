#include "input/desktop_keys.h"

#include <algorithm>
#include <map>

#include "input/relay_key_maps.h"
#include "input/simulator_controller.h"

namespace input {

namespace {

// Keyboard: arrows move, Enter and Space pick, Escape and Backspace go back, Y replays, M is the menu key.
// Controller: the d-pad and left stick move, A picks, B goes back, Y replays, Start is the menu key.
const std::map<std::string, DesktopKey>& desktopKeys() {
    static const std::map<std::string, DesktopKey> keys{
        {"up", {"up", 19}},           {"down", {"down", 20}},        {"left", {"left", 21}},
        {"right", {"right", 22}},     {"return", {"buttonA", 23}},   {"space", {"buttonA", 23}},
        {"escape", {"buttonB", 4}},   {"backspace", {"buttonB", 4}}, {"y", {"buttonY", 100}},
        {"m", {"menu", 82}},          {"buttonA", {"buttonA", 96}},  {"buttonB", {"buttonB", 97}},
        {"buttonX", {"buttonX", 99}}, {"buttonY", {"buttonY", 100}}, {"buttonStart", {"menu", 82}},
    };
    return keys;
}

bool isBackKey(const std::string& keyName) { return keyName == "escape" || keyName == "backspace" || keyName == "buttonB"; }

void toControllerName(engine::KeyEvent& event) {
    if (const DesktopKey* key = desktopKey(event.keyName)) event.keyName = key->controllerName;
}

// The relay reads key codes, so a desktop key takes its remote's code; any other key gets none, so that a
// keyboard code that happens to equal a remote code (R is Android's menu code) is not relayed.
void toRemoteCode(engine::KeyEvent& event) {
    const DesktopKey* key = desktopKey(event.keyName);
    event.nativeKeyCode = key ? key->remoteKeyCode : 0;
}

}  // namespace

const DesktopKey* desktopKey(const std::string& keyName) {
    auto found = desktopKeys().find(keyName);
    return found == desktopKeys().end() ? nullptr : &found->second;
}

const std::vector<std::string>& knownKeyNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = simulatorKeyNames();
        for (const auto& [name, key] : desktopKeys()) all.push_back(name);
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }();
    return names;
}

void loadDesktopKeys(core::Game& game) {
    bool simulator = game.rt.device().isSimulator;
    bool remoteCodes = game.myData.isFireTV &&
                       relayMapFor(game.rt.device().platformName, true) == RelayMap::fireTv;
    bool controllerNames = !game.myData.isFireTV && game.version.appStore == core::Store::ouya;
    game.rt.events().setKeyTranslator([simulator, remoteCodes, controllerNames](engine::KeyEvent& event) {
        // The simulator's keys already carry controller names: they stay as it names them.
        std::string simulated = simulator ? simulatorKeyName(event.keyName) : event.keyName;
        bool renamed = simulated != event.keyName;
        event.keyName = simulated;
        if (remoteCodes) toRemoteCode(event);
        if (controllerNames && !renamed) toControllerName(event);
    });
    if (game.isRemote()) return;
    game.rt.events().addKeyListener([&game](const engine::KeyEvent& event) {
        if (!isBackKey(event.keyName)) return false;
        if (event.phase == engine::KeyPhase::down) core::callHook(game.hooks.backButton);
        return true;
    });
}

}  // namespace input
