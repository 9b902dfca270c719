#pragma once

namespace core {

// How the child plays right now. A remote build has only keys; a touch build on a computer also has a
// keyboard and controllers, and the child may change hands at any moment.
struct InputMode {
    bool keysInUse = false;  // a touch build: a key was pressed after the last touch or mouse move
};

}  // namespace core
