/*
 * Packs the recorded walks of all levels into one binary string and reads them back. pack writes a
 * body of levels and walks, then puts a header in front with the magic and hashes of the source
 * text and the body. unpack checks the header before it reads the body, and returns nothing if any
 * check or read fails. Writer and Reader mirror each other: the format has no field names, so each
 * put needs a get of the same width at the same place. Values are stored as their bytes in memory,
 * so the byte order is the machine's own.
 */
#include "content/path_pack.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace content::path_pack {

namespace {

// Changes whenever the layout below or the fields of a walk change, so that an older file is not read.
constexpr char magic[8] = {'H', 'L', 'P', 'A', 'T', 'H', 'S', '2'};

std::uint64_t hashOf(const char* bytes, std::size_t size) {
    // FNV-1a: enough to tell a changed or damaged file, and quick over a few hundred kilobytes.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) {
        // The cast matters where char is signed: a byte above 127 would otherwise be widened with
        // its high bits set and give another hash. The multiplication is meant to wrap at 64 bits.
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::uint64_t hashOf(const std::string& text) { return hashOf(text.data(), text.size()); }

class Writer {
public:
    // Copies the value's bytes as they lie in memory, which is why the type must be trivially
    // copyable. Texts and points take the overloads below. Callers cast integers to a fixed width
    // first, since the width written is that of the type passed.
    template <class Value>
    void put(Value value) {
        static_assert(std::is_trivially_copyable_v<Value>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void put(const std::string& text) {
        // The length goes first, in four bytes, because the text has no end mark and may hold any
        // byte.
        put(static_cast<std::uint32_t>(text.size()));
        bytes_ += text;
    }
    void put(engine::Point point) {
        put(point.x);
        put(point.y);
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads what Writer wrote; once a read runs past the end every later read fails too.
class Reader {
public:
    Reader(const char* bytes, std::size_t size) : at_(bytes), end_(bytes + size) {}

    template <class Value>
    bool get(Value& value) {
        static_assert(std::is_trivially_copyable_v<Value>);
        // Compares with the bytes left before moving, so at_ never passes end_. On failure the
        // value is left untouched.
        if (static_cast<std::size_t>(end_ - at_) < sizeof value) return fail();
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool get(std::string& text) {
        std::uint32_t size = 0;
        if (!get(size) || static_cast<std::size_t>(end_ - at_) < size) return fail();
        text.assign(at_, size);
        at_ += size;
        return true;
    }
    bool get(engine::Point& point) { return get(point.x) && get(point.y); }
    // A count of entries that each take at least entrySize bytes: never more than the bytes left allow.
    bool count(std::uint32_t& entries, std::size_t entrySize) {
        // With 40 bytes left and 16 bytes an entry, 2 entries are accepted and 3 refused. Callers
        // can therefore resize to the count without a damaged one asking for a huge amount of
        // memory.
        return get(entries) && entries <= static_cast<std::size_t>(end_ - at_) / entrySize ? true : fail();
    }
    // ok_ is needed as well, because a failed read also leaves at_ at the end.
    bool atEnd() const { return ok_ && at_ == end_; }

private:
    bool fail() {
        ok_ = false;
        // With nothing left to read, each later get fails by its own length test.
        at_ = end_;
        return false;
    }

    const char* at_;
    const char* end_;
    bool ok_ = true;
};

// One bit for each optional field of a walk; start and finish without the others give 1 + 2 = 3.
enum Present : std::uint8_t { hasStart = 1, hasFinish = 2, hasCharAnim = 4, hasRepeats = 8 };

// The byte of flags comes first, since getWalk must know which optional fields follow. Any change
// of order here has to be made in getWalk too.
void putWalk(Writer& out, const WalkRecord& walk) {
    out.put(static_cast<std::uint8_t>((walk.start ? hasStart : 0) | (walk.finish ? hasFinish : 0) |
                                      (walk.charAnim ? hasCharAnim : 0) | (walk.repeats ? hasRepeats : 0)));
    if (walk.start) out.put(*walk.start);
    if (walk.finish) out.put(*walk.finish);
    out.put(walk.textOffset);
    if (walk.charAnim) {
        out.put(walk.charAnim->animType);
        // All four numbers are written whatever the animType is, so the reader needs no cases.
        for (double value : {walk.charAnim->height, walk.charAnim->frequency, walk.charAnim->degrees, walk.charAnim->smoothing})
            out.put(value);
    }
    out.put(walk.time);
    out.put(static_cast<std::int32_t>(walk.snapto));
    out.put(walk.smoothing);
    if (walk.repeats) out.put(static_cast<std::int32_t>(*walk.repeats));
    out.put(static_cast<std::uint32_t>(walk.origpath.size()));
    for (const auto& point : walk.origpath) out.put(point);
}

// Most results of get are ignored on purpose: a failure sticks, so the count of points fails after
// it and the walk is refused.
bool getWalk(Reader& in, WalkRecord& walk) {
    std::uint8_t present = 0;
    if (!in.get(present)) return false;
    engine::Point point;
    if (present & hasStart) walk.start = in.get(point) ? std::optional(point) : std::nullopt;
    if (present & hasFinish) walk.finish = in.get(point) ? std::optional(point) : std::nullopt;
    in.get(walk.textOffset);
    if (present & hasCharAnim) {
        CharAnim anim;
        in.get(anim.animType);
        for (double* value : {&anim.height, &anim.frequency, &anim.degrees, &anim.smoothing}) in.get(*value);
        walk.charAnim = anim;
    }
    std::int32_t whole = 0;
    in.get(walk.time);
    walk.snapto = in.get(whole) ? whole : 0;
    in.get(walk.smoothing);
    if (present & hasRepeats) walk.repeats = in.get(whole) ? whole : 0;
    std::uint32_t points = 0;
    if (!in.count(points, 2 * sizeof(double))) return false;
    walk.origpath.resize(points);
    // A failure here is not returned, but it still shows in atEnd, which unpack asks last.
    for (auto& entry : walk.origpath) in.get(entry);
    return true;
}

void putWalks(Writer& out, const std::vector<WalkRecord>& walks) {
    out.put(static_cast<std::uint32_t>(walks.size()));
    for (const auto& walk : walks) putWalk(out, walk);
}

bool getWalks(Reader& in, std::vector<WalkRecord>& walks) {
    std::uint32_t count = 0;
    // Each walk takes at least its byte of flags, so 1 is a lower bound that holds for the
    // shortest walk.
    if (!in.count(count, 1)) return false;
    walks.resize(count);
    for (auto& walk : walks)
        if (!getWalk(in, walk)) return false;
    return true;
}

// The header: the magic, the hash of the source text, then the hash of the body that follows.
constexpr std::size_t headerSize = sizeof magic + 2 * sizeof(std::uint64_t);

}  // namespace

// The body is built first because the header carries its hash. The map is walked in key order, so
// the same levels give the same bytes.
std::string pack(const std::map<std::string, LevelWalks>& levels, const std::string& sourceText) {
    Writer body;
    body.put(static_cast<std::uint32_t>(levels.size()));
    for (const auto& [key, walks] : levels) {
        body.put(key);
        putWalks(body, walks.waypoints);
        putWalks(body, walks.starPaths);
    }
    Writer header;
    for (char c : magic) header.put(c);
    header.put(hashOf(sourceText));
    header.put(hashOf(body.bytes()));
    return header.bytes() + body.bytes();
}

std::optional<std::map<std::string, LevelWalks>> unpack(const std::string& packed, const std::string& sourceText) {
    // The size test comes before memcmp and the header reads, which need all 24 bytes: 8 of magic
    // and two hashes of 8.
    if (packed.size() < headerSize || std::memcmp(packed.data(), magic, sizeof magic) != 0) return std::nullopt;
    Reader header(packed.data() + sizeof magic, headerSize - sizeof magic);
    std::uint64_t sourceHash = 0, bodyHash = 0;
    header.get(sourceHash);
    header.get(bodyHash);
    const char* body = packed.data() + headerSize;
    std::size_t bodySize = packed.size() - headerSize;
    // The first hash ties the pack to the source text it was made from: once that text changes,
    // the pack is refused. The second finds a body that was cut or altered.
    if (sourceHash != hashOf(sourceText) || bodyHash != hashOf(body, bodySize)) return std::nullopt;
    Reader in(body, bodySize);
    std::uint32_t count = 0;
    if (!in.count(count, 1)) return std::nullopt;
    std::map<std::string, LevelWalks> levels;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key;
        LevelWalks walks;
        if (!in.get(key) || !getWalks(in, walks.waypoints) || !getWalks(in, walks.starPaths)) return std::nullopt;
        levels[key] = std::move(walks);
    }
    // Bytes left over mean that the body does not match this layout, so the result is dropped even
    // though each read succeeded.
    if (!in.atEnd()) return std::nullopt;
    return levels;
}

}  // namespace content::path_pack
