/*
 * Lays out the letters and four wide keys in the dialog and gives the same actions to the key
 * focus, so a tap and a pick run the same code. Letters, space and delete edit the entry and then
 * call changed; done and cancel are the caller's own functions. The keys hold the entry by
 * reference, so it must outlive them.
 */
#include "menus/letter_grid.h"

#include <cctype>

#include "menus/key_focus.h"
#include "menus/page_button.h"

namespace menus {

namespace {

constexpr int gridLettersPerRow = 9;
constexpr double gridKeySpacing = 36;
constexpr double gridRowSpacing = 26;
constexpr double gridFirstRowY = 164;
constexpr double gridWideKeyWidth = 80;
constexpr double gridWideKeySpacing = 92;

std::string typedForm(const engine::TextEntry& entry, char letter) {
    const std::string& text = entry.text();
    // After "Anna " a B stays B; after "Ann" an A becomes a.
    bool startsWord = text.empty() || text.back() == ' ';
    return std::string(1, startsWord ? letter : static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
}

}  // namespace

void buildLetterGrid(core::Game& game, engine::Group& dialog, engine::TextEntry& entry, std::function<void()> changed,
                     std::function<void()> done, std::function<void()> cancel) {
    std::vector<core::KeyStop> stops;
    // Half of the eight gaps, 144, lies on either side of the middle. J, index 9, opens the second
    // row at y 190, and Z, index 25, stands eighth in the third at y 216.
    const double left = game.screen.halfW - gridKeySpacing * (gridLettersPerRow - 1) / 2;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const int index = letter - 'A';
        engine::Point at{left + gridKeySpacing * (index % gridLettersPerRow), gridFirstRowY + gridRowSpacing * (index / gridLettersPerRow)};
        auto type = [&entry, changed, letter] {
            entry.add(typedForm(entry, letter));
            changed();
        };
        auto key = pageButton(game, dialog, {std::string(1, letter), std::string("letter") + letter, at, 30, 22}, type);
        stops.push_back({key, type, {}});
    }
    auto space = [&entry, changed] {
        // No space goes in first or right after another; changed is called either way.
        if (!entry.text().empty() && entry.text().back() != ' ') entry.add(" ");
        changed();
    };
    auto erase = [&entry, changed] {
        entry.removeLast();
        changed();
    };
    struct Wide {
        const char* label;
        const char* name;
        std::function<void()> press;
        engine::Color plate;
    };
    const Wide wide[]{{"space", "letterSpace", space, actionBlue},
                      {"delete", "letterDelete", erase, actionBlue},
                      {"done", "letterDone", std::move(done), doneGreen},
                      {"cancel", "letterCancel", std::move(cancel), quietGrey}};
    // A fourth row, set 4 lower than the letter spacing gives: 164 + 78 + 4 = 246.
    const double y = gridFirstRowY + gridRowSpacing * 3 + 4;
    const double first = game.screen.halfW - gridWideKeySpacing * 1.5;
    for (std::size_t i = 0; i < std::size(wide); ++i) {
        ButtonLook look{wide[i].label, wide[i].name, {first + gridWideKeySpacing * static_cast<double>(i), y}, gridWideKeyWidth, 24, wide[i].plate};
        auto key = pageButton(game, dialog, look, wide[i].press);
        stops.push_back({key, wide[i].press, {}});
    }
    setKeyStops(game, game.menus.childrenPage.focus, *game.menus.childrenPage.group, std::move(stops));
}

}  // namespace menus
