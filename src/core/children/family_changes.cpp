/*
 * Carries out changes to the family for the parents' pages and words the reasons when one fails.
 * An empty optional means success in the functions that return a message. keepFamily is the gate
 * for a changed list: it saves, reads back and only then replaces game.children.
 * removeChildFromFamily calls it before moving files, under a stamp such as removalStamp makes.
 * returningChild works the other way, matching the notes in the removed folder with files that are
 * back in the data folder.
 */
#include "core/children/family_changes.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/save_data.h"
#include "engine/local_time.h"
#include "engine/text_entry.h"

namespace core {

namespace {

// Without the cast, a byte of a non-ASCII letter could be negative where char is signed and would
// pass for a control character.
bool holdsControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

std::string removalStamp(const Game& game) {
    using namespace std::chrono;
    std::int64_t wall = game.rt.wallClockSeconds();
    // The offset is added to the clock and the result split as if it were UTC. A wall time of
    // 90061 with offset 3600 is 93661, one day and 7261 seconds, so the stamp is 19700102-020101.
    sys_seconds local{seconds(wall + engine::utcOffsetAt(wall))};
    auto day = floor<days>(local);
    year_month_day date{day};
    hh_mm_ss time{local - day};
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02ld%02ld%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return stamp;
}

namespace {

bool hasWaitingFiles(const Game& game, int slot) {
    // File names depend on the slot alone, so an otherwise blank child is enough to ask for them.
    Child child{"", 0, slot};
    const auto& files = game.rt.files();
    return files.documentExists(progressFileOf(child)) || files.documentExists(answerLogOf(child));
}

bool slotFree(const Children& children, int slot) {
    return std::none_of(children.list.begin(), children.list.end(), [&](const Child& child) { return child.slot == slot; });
}

// Checks only that the three values are there with the right types; returningChild checks the
// ranges of picture and slot.
std::optional<Child> noteOf(const Game& game, const std::string& file) {
    auto read = game.rt.files().readDocumentFile(file, 4096);
    auto json = nlohmann::json::parse(read.text, nullptr, false);
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string() || !json.contains("slot") ||
        !json["slot"].is_number_integer() || !json.contains("picture") || !json["picture"].is_number_integer()) {
        return std::nullopt;
    }
    return Child{json["name"].get<std::string>(), json["picture"].get<int>(), json["slot"].get<int>()};
}

}  // namespace

// Lets acceptedChildName decide, then narrows down the cause by elimination. The order of the
// tests matters, since each message relies on the earlier causes being ruled out.
std::optional<std::string> childNameProblem(const Children& children, std::string_view typed,
                                            std::optional<std::size_t> renaming) {
    if (acceptedChildName(children, typed, renaming)) return std::nullopt;
    const bool blank = typed.find_first_not_of(" \t") == std::string_view::npos;
    if (engine::utf8Length(typed) && blank) return std::string("Type a name first.");
    if (!engine::utf8Length(typed) || holdsControl(typed)) return std::string("A name can hold letters, spaces and marks, but not that.");
    // With no other children a clash is impossible, so a refusal now means the length. If the name
    // passes here, only another child's name can have been the obstacle.
    Children alone{{}, 0, {}};
    auto kept = acceptedChildName(alone, typed);
    if (!kept) return "A name has at most " + std::to_string(maxChildNameLength) + " letters.";
    return "Another child is already called " + *kept + ".";
}

// game.children is replaced only at the very end, so each early return leaves the family in memory
// untouched.
std::optional<std::string> keepFamily(Game& game, const Children& changed) {
    if (!game.children.unreadable.empty()) {
        return "The family file could not be read when the game started (" + game.children.unreadable +
               "), so it is left as it is. Nothing was changed.";
    }
    auto written = saveChildren(game.rt.files(), changed);
    if (!written) return "The family file could not be written (" + written.reason + "). Nothing was changed.";
    std::string problem;
    Children readBack = loadChildren(game.rt.files(), problem);
    bool same = problem.empty() && readBack.list.size() == changed.list.size();
    for (std::size_t i = 0; same && i < changed.list.size(); ++i) {
        // Compared exactly, unlike sameName, so a change in letter case also counts as a
        // difference.
        const Child &a = readBack.list[i], &b = changed.list[i];
        same = a.name == b.name && a.picture == b.picture && a.slot == b.slot;
    }
    if (!same) {
        // What is on disk now is not the family the game holds: the family as it was is written back.
        saveChildren(game.rt.files(), game.children);
        return "The family file did not read back as written" + (problem.empty() ? std::string() : " (" + problem + ")") +
               ". Nothing was changed.";
    }
    // The file holds neither of these, so they are carried over; otherwise the first child would
    // become the playing one after each change.
    readBack.current = changed.current;
    readBack.unreadable = game.children.unreadable;
    game.children = std::move(readBack);
    return std::nullopt;
}

std::optional<std::string> removeChildFromFamily(Game& game, std::size_t index, const std::string& stamp) {
    if (game.children.list.size() <= 1 || index >= game.children.list.size()) {
        return std::string("The last child of the family stays.");
    }
    // Copies, not references: keepFamily replaces game.children, and the old list is still needed
    // to move the files and to undo.
    const Children before = game.children;
    const Child leaving = before.list[index];
    Children after = before;
    after.list.erase(after.list.begin() + static_cast<std::ptrdiff_t>(index));
    // The playing child keeps their place as the list closes up: with current 3, removing index 1
    // gives 2. If the playing child leaves, the first one takes over.
    after.current = before.current == index ? 0 : before.current - (before.current > index ? 1 : 0);
    // The family file goes first: once it no longer names the child, the files can move without a child
    // being left with their progress gone.
    if (auto problem = keepFamily(game, after)) return problem;
    // removeChild needs a list that still holds the child at this index, which the game's own no
    // longer does. This copy is dropped afterwards.
    Children moving = before;
    if (!removeChild(game.rt.files(), moving, index, stamp)) {
        keepFamily(game, before);
        return "Not all of " + leaving.name + "'s files could be moved to the folder \"" + removedFolderName + "\"; " +
               leaving.name + " stays. Whatever moved is kept there.";
    }
    // Only a change of player needs other progress loaded; otherwise the game already holds the
    // right child's.
    if (before.current == index) loadPlayingChild(game);
    return std::nullopt;
}

// The steps undo the naming in removeChild: 20270102-154000-levelData-2.txt becomes
// levelData-2.txt again, the name that slot 2 looks for.
std::string bringingBackText(const Game& game, const std::string& name, const std::string& stamp) {
    const std::string folder = game.rt.files().documentsDir().string();
    return "Nothing is deleted: " + name + "'s files are in the folder\n" + folder + "/" + removedFolderName +
           "\nand their names begin with " + stamp + "-.\nTo bring " + name + " back:\n1. Close the game.\n2. Move those files back into " +
           folder + ".\n3. Take \"" + stamp + "-\" off the front of each name.\n4. Start the game and add " + name +
           " again on this page.";
}

// Only proposes the child; adding them to the family is up to the caller. The notes are tried from
// the last to the first, and the first that meets all conditions wins.
std::optional<Child> returningChild(const Game& game, std::string_view name) {
    auto notes = game.rt.files().documentsStartingWith(std::string(removedFolderName) + "/");
    for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
        if (!note->ends_with("-child.json")) continue;
        auto child = noteOf(game, *note);
        // The typed name is trimmed but must otherwise equal the note's, case included. A name
        // that is not acceptable gives an empty optional, which matches no note.
        if (!child || child->name != acceptedChildName(Children{{}, 0, {}}, name) || child->slot < 1 || child->slot > maxChildren) {
            continue;
        }
        // Both are needed: a slot in use would give two children the same files, and without
        // waiting files there is no progress or log to return to.
        if (!slotFree(game.children, child->slot) || !hasWaitingFiles(game, child->slot)) continue;
        bool pictureTaken = std::any_of(game.children.list.begin(), game.children.list.end(),
                                        [&](const Child& other) { return other.picture == child->picture; });
        // A free picture exists here: slots are distinct and lie within 1 to 8, so a free slot
        // means at most seven children for eight pictures.
        if (pictureTaken || child->picture < 0 || child->picture >= childPictureCount) child->picture = *freePicture(game.children);
        child->name = *acceptedChildName(game.children, name);
        return child;
    }
    return std::nullopt;
}

}  // namespace core
