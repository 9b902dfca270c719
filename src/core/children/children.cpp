/*
 * Keeps the list of children and the files that belong to each. loadChildren and saveChildren move
 * the list between memory and the children file, and the functions between them and removeChild
 * check names and hand out pictures and slots. A slot decides the file names, so it ties a child
 * to stored progress, answers and returns. addChild changes only the list in memory and the caller
 * must save it; removeChild moves files as well, but does not write the children file either.
 */
#include "core/children/children.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace core {

namespace {

constexpr std::uintmax_t childrenFileLimit = 64 * 1024;

// The number of letters (code points) of valid UTF-8 without control characters, or nothing.
std::optional<std::size_t> letterCount(std::string_view text) {
    std::size_t letters = 0;
    for (std::size_t i = 0; i < text.size(); ++letters) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes the letter takes; 0 marks a byte that cannot start
        // one. For C3 A9, C3 >> 5 is 6, so the length is 2 and the pair counts as one letter.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A letter cut off at the end is refused here, before the loop below would read past the
        // text.
        if (length == 0 || i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return std::nullopt;
        }
        if (lead < 0x20 || lead == 0x7F) return std::nullopt;
        i += length;
    }
    return letters;
}

// Strips spaces and tabs only. Blank text gives an empty string, which acceptedChildName then
// refuses for having no letters.
std::string trimmed(std::string_view text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Ignores case byte by byte, so "anna" and "Anna" are the same name. The casts matter because
// tolower is undefined for negative char values.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Checks the presence and type of the three values and the ranges of picture and slot. The name's
// form is left to loadChildren.
std::optional<Child> childFrom(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto name = entry.find("name"), picture = entry.find("picture"), slot = entry.find("slot");
    if (name == entry.end() || !name->is_string() || picture == entry.end() || !picture->is_number_integer() ||
        slot == entry.end() || !slot->is_number_integer()) {
        return std::nullopt;
    }
    Child child{name->get<std::string>(), picture->get<int>(), slot->get<int>()};
    bool fits = child.picture >= 0 && child.picture < childPictureCount && child.slot >= 1 && child.slot <= maxChildren;
    return fits ? std::optional(child) : std::nullopt;
}

// Whether no two children share a name, a picture or a slot.
bool allDistinct(const std::vector<Child>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t k = i + 1; k < list.size(); ++k) {
            if (sameName(list[i].name, list[k].name) || list[i].picture == list[k].picture || list[i].slot == list[k].slot) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::string pictureFileOf(const Child& child) { return "Images/UI/childFace" + std::to_string(child.picture + 1) + ".png"; }

// Slot 1 has the name without a number, slot 3 gives levelData-3.txt. Since the slot and not the
// name is used, renaming a child leaves the files attached.
std::string progressFileOf(const Child& child) {
    return child.slot == 1 ? "levelData.txt" : "levelData-" + std::to_string(child.slot) + ".txt";
}

std::string answerLogOf(const Child& child) { return "answers-" + std::to_string(child.slot) + ".jsonl"; }

std::string returnsFileOf(const Child& child) { return "returns-" + std::to_string(child.slot) + ".json"; }

std::string answerArchiveOf(const Child& child) {
    return "answers-" + std::to_string(child.slot) + ".archive.jsonl";
}

// Takes all of the file or none of it: one bad entry gives the implicit child, not a shorter
// family. problem is written only on failure, so the caller must pass it in empty.
Children loadChildren(const engine::Files& files, std::string& problem) {
    Children children;
    auto read = files.readDocumentFile(childrenFileName, childrenFileLimit);
    if (read.outcome == engine::FileRead::Outcome::missing) return children;
    if (read.outcome == engine::FileRead::Outcome::refused) {
        problem = std::string(childrenFileName) + ": " + read.reason;
        return children;
    }
    auto json = nlohmann::json::parse(read.text, nullptr, false);
    auto list = json.is_object() ? json.find("children") : json.end();
    if (list == json.end() || !list->is_array() || list->empty() || list->size() > maxChildren) {
        problem = std::string(childrenFileName) + ": not a list of 1 to 8 children";
        return children;
    }
    std::vector<Child> found;
    for (const auto& entry : *list) {
        auto child = childFrom(entry);
        // Against an empty family acceptedChildName judges the form alone; clashes between the
        // children are found by allDistinct below.
        if (!child || !acceptedChildName(Children{{}, 0}, child->name)) {
            problem = std::string(childrenFileName) + ": a child without a valid name, picture and slot";
            return children;
        }
        found.push_back(*child);
    }
    if (!allDistinct(found)) {
        problem = std::string(childrenFileName) + ": two children share a name, a picture or a slot";
        return children;
    }
    // Only the list comes from the file. current stays 0, and a caller that wants another child
    // playing sets it afterwards.
    children.list = std::move(found);
    return children;
}

// Writes the list without current or unreadable. It does not look at unreadable, so the caller has
// to make sure that an unreadable file is not replaced; keepFamily does.
engine::FileWrite saveChildren(const engine::Files& files, const Children& children) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& child : children.list) {
        list.push_back({{"name", child.name}, {"picture", child.picture}, {"slot", child.slot}});
    }
    nlohmann::ordered_json file = {{"children", list}};
    return files.writeDocument(childrenFileName, file.dump(1) + "\n");
}

std::optional<std::string> acceptedChildName(const Children& children, std::string_view typed,
                                             std::optional<std::size_t> renaming) {
    std::string name = trimmed(typed);
    auto letters = letterCount(name);
    if (!letters || *letters == 0 || *letters > maxChildNameLength) return std::nullopt;
    for (std::size_t i = 0; i < children.list.size(); ++i) {
        // An empty renaming equals no index, so a new name is compared with every child. When
        // renaming, the child's own entry is passed over, which lets "anna" become "Anna".
        if (i != renaming && sameName(children.list[i].name, name)) return std::nullopt;
    }
    return name;
}

// Gives a position in the list, which holds only until a child is removed. The match ignores
// surrounding spaces and the case sameName ignores.
std::optional<std::size_t> findChild(const Children& children, std::string_view name) {
    std::string wanted = trimmed(name);
    for (std::size_t i = 0; i < children.list.size(); ++i) {
        if (sameName(children.list[i].name, wanted)) return i;
    }
    return std::nullopt;
}

// The lowest free number wins: with pictures 0 and 2 taken the answer is 1.
std::optional<int> freePicture(const Children& children) {
    for (int picture = 0; picture < childPictureCount; ++picture) {
        auto taken = [&](const Child& child) { return child.picture == picture; };
        if (std::none_of(children.list.begin(), children.list.end(), taken)) return picture;
    }
    return std::nullopt;
}

// Gaps are filled first, so with slots 1 and 3 in use a new child gets 2 and with it whatever
// files bear that number.
std::optional<int> freeSlot(const Children& children) {
    for (int slot = 1; slot <= maxChildren; ++slot) {
        auto taken = [&](const Child& child) { return child.slot == slot; };
        if (std::none_of(children.list.begin(), children.list.end(), taken)) return slot;
    }
    return std::nullopt;
}

std::optional<std::size_t> addChild(Children& children, std::string_view typed) {
    auto name = acceptedChildName(children, typed);
    auto picture = freePicture(children);
    auto slot = freeSlot(children);
    // Everything is settled before the list is touched, so a refusal leaves the family as it was.
    if (!name || !picture || !slot || children.list.size() >= static_cast<std::size_t>(maxChildren)) return std::nullopt;
    children.list.push_back(Child{*name, *picture, *slot});
    return children.list.size() - 1;
}

bool removeChild(const engine::Files& files, Children& children, std::size_t index, const std::string& stamp) {
    if (children.list.size() <= 1 || index >= children.list.size()) return false;
    const Child& child = children.list[index];
    const std::string record = nlohmann::json{{"name", child.name}, {"picture", child.picture}, {"slot", child.slot}}.dump();
    // The note is written before anything moves, so a failure here changes none of the child's
    // files. returningChild later reads it to learn the name, picture and slot.
    if (!files.writeDocument(std::string(removedFolderName) + "/" + stamp + "-child.json", record + "\n")) return false;
    // The progress goes last: a move that fails leaves the child's levels where the game reads them.
    for (const auto& name : {returnsFileOf(child), answerArchiveOf(child), answerLogOf(child), progressFileOf(child)}) {
        // A child who has not played yet may lack some of these files; that is no failure.
        if (!files.documentExists(name)) continue;
        std::string aside = std::string(removedFolderName) + "/" + stamp + "-" + name;
        // Files moved before the failure stay in the removed folder, and the list still holds the
        // child.
        if (!files.moveDocument(name, aside)) return false;
    }
    // child refers into this list, so the erase has to come after its last use.
    children.list.erase(children.list.begin() + static_cast<std::ptrdiff_t>(index));
    if (children.current >= children.list.size() || children.current == index) children.current = 0;
    else if (children.current > index) --children.current;
    return true;
}

}  // namespace core
