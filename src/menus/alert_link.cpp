#include "menus/alert_link.h"

#include "core/device_profile.h"
#include "core/save_data.h"
#include "level/text_objects.h"
#include "menus/store_links.h"

namespace menus {

namespace {
constexpr int noThanksButton = 1;
constexpr int rateButton = 3;
}  // namespace

void alertLinkNew(core::Game& game, const core::AlertLinkValues& values, const std::string& url) {
    core::SavedData& saved = game.savedData;
    double limit = values.frequency * values.iterations;
    if (saved.showPopupAt == 0) saved.showPopupAt = values.frequency;
    saved.appOpenNum += 1;
    if (saved.appOpenNum != saved.showPopupAt || saved.appOpenNum > limit) return;
    // Asking to rate with no page to rate on would offer a button that opens nothing.
    if (url.empty()) return;

    // On a touch device a child may be the one who answers, and an answer is no press-and-hold: the store
    // stays shut there and the parents rate from their menu, behind the hold.
    const bool answerMayOpenStore = core::isRemoteDevice(game.myData, game.version);
    engine::AlertRequest alert{values.title, values.description, {values.noButton, values.remindButton, values.yesButton}};
    alert.font = level::fontName(game);
    alert.onChoice = [&game, limit, url, answerMayOpenStore](int choice) {
        if (choice != noThanksButton && choice != rateButton) return;  // "remind me later"
        game.savedData.appOpenNum = limit + 1;
        core::save(game);
        if (choice == rateButton && answerMayOpenStore) openAppStoreURL(game, url);
    };
    game.rt.showAlert(std::move(alert));
    saved.showPopupAt += values.frequency;
}

}  // namespace menus
