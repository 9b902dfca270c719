#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files.h"

namespace core {

inline constexpr int maxChildren = 8;
inline constexpr int childPictureCount = 8;
inline constexpr std::size_t maxChildNameLength = 20;  // letters, not bytes
inline constexpr const char* childrenFileName = "children.json";
inline constexpr const char* removedFolderName = "removed";
// What each picture shows (Images/UI/childFace1 ... 8), for lists a parent reads.
inline constexpr const char* childPictureNames[childPictureCount] = {"pig", "cow", "frog", "cat",
                                                                     "dog", "bunny", "owl", "bird"};

// One child of the family. The slot names the child's files and never changes while the child is kept.
struct Child {
    std::string name;
    int picture = 0;  // 0 ... childPictureCount - 1, no two children alike
    int slot = 1;     // 1 ... maxChildren
};

// The family on one data folder. With no children file there is one child, "Child 1", whose progress is
// the levelData.txt a single-child family always had.
struct Children {
    std::vector<Child> list{Child{"Child 1", 0, 1}};
    std::size_t current = 0;
    std::string unreadable;  // why the family file could not be read at the start; it is then never written

    const Child& playing() const { return list.at(current); }
};

// The resource file of the child's picture, as the menus draw it.
std::string pictureFileOf(const Child& child);
std::string progressFileOf(const Child& child);
std::string answerLogOf(const Child& child);
std::string answerArchiveOf(const Child& child);
// The problems that come back to the child.
std::string returnsFileOf(const Child& child);

// Reads the children file; a missing one gives the single implicit child. What could not be read is put
// in problem (the family then plays as the implicit child, and the file is not written over this run).
Children loadChildren(const engine::Files& files, std::string& problem);
engine::FileWrite saveChildren(const engine::Files& files, const Children& children);

// The name as it is kept (surrounding spaces gone), or nothing when it is empty, longer than
// maxChildNameLength letters, not UTF-8, holds a control character, or is another child's already.
std::optional<std::string> acceptedChildName(const Children& children, std::string_view typed,
                                             std::optional<std::size_t> renaming = std::nullopt);
std::optional<std::size_t> findChild(const Children& children, std::string_view name);
// The first picture no child has, and the first free slot; nothing when the family is full.
std::optional<int> freePicture(const Children& children);
std::optional<int> freeSlot(const Children& children);

// Adds a child with the first free picture and slot; the index, or nothing when the family is full or
// the name is not accepted.
std::optional<std::size_t> addChild(Children& children, std::string_view typed);

// Moves the child's files into the removed folder (each under its name and the time given) and drops the
// child from the list. Nothing is deleted. The last child cannot be removed. Returns whether it was.
bool removeChild(const engine::Files& files, Children& children, std::size_t index, const std::string& stamp);

}  // namespace core
