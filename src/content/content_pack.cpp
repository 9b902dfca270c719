/*
 * Converts walks and games to a compact byte string and back. Both directions go through the same
 * visit functions: Writer appends the fields visit hands it, and Reader fills them in the same
 * order. packWith puts a header in front of the body, holding a magic, a layout mark and hashes of
 * the source text and the body. unpackWith checks all of these before it decodes, and returns
 * nothing on a mismatch, so the caller must supply the current source text for reading as well as
 * for writing.
 */
#include "content/content_pack.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace content::content_pack {

namespace {

// One list of the fields of each record serves writing and reading, so the two cannot disagree.
template <class Io> void visit(Io& io, engine::Point& p) { io(p.x); io(p.y); }
// The order of the io calls is the byte order of the file, with no names or tags stored. Adding,
// dropping or moving a call therefore changes the format, and a field left out is lost in writing
// and keeps its default in reading.
template <class Io> void visit(Io& io, CharAnim& a) { io(a.animType); io(a.height); io(a.frequency); io(a.degrees); io(a.smoothing); }
template <class Io> void visit(Io& io, WalkRecord& w) {
    io(w.start); io(w.finish); io(w.textOffset); io(w.charAnim); io(w.time); io(w.snapto); io(w.smoothing); io(w.repeats);
    io(w.origpath);
}
template <class Io> void visit(Io& io, LevelWalks& l) { io(l.waypoints); io(l.starPaths); }
template <class Io> void visit(Io& io, NumberOrRandom& n) { io(n.isRandom); io(n.value); }
template <class Io> void visit(Io& io, QuestionPart& p) { io(p.form); io(p.number); io(p.name); }
template <class Io> void visit(Io& io, QuestionLines& q) { io(q.line1); io(q.line2); io(q.scale); io(q.offsetY); io(q.spacing); io(q.offsetX); }
template <class Io> void visit(Io& io, EquationPlacement& e) { io(e.scale); io(e.offsetY); io(e.offsetX); }
template <class Io> void visit(Io& io, CardOptions& c) {
    io(c.scale); io(c.offsetX); io(c.offsetY); io(c.startRange); io(c.endRange); io(c.answerRange); io(c.category);
}
template <class Io> void visit(Io& io, MatchingOptions& m) { io(m.showMe); io(m.layout); io(m.numRandom); }
template <class Io> void visit(Io& io, EquationsOptions& e) {
    io(e.sign); io(e.numBlanks); io(e.choiceOneBlank); io(e.choiceTwoBlank); io(e.answerBlank); io(e.numChoices);
    io(e.choicesRandom); io(e.dotsOffsetX); io(e.dotsOffsetY); io(e.scale);
}
template <class Io> void visit(Io& io, CountingOptions& c) { io(c.rowNum); io(c.columnNum); io(c.spacing); io(c.startNum); io(c.skip); }
template <class Io> void visit(Io& io, SequenceOptions& s) {
    io(s.numChoices); io(s.startNum); io(s.numItems); io(s.skip); io(s.patternLength); io(s.blankLocation);
    io(s.itemsScale); io(s.itemsSpacing);
}
template <class Io> void visit(Io& io, QuestionsOptions& q) {
    io(q.questionType1); io(q.questionType2); io(q.numAnswers); io(q.numChoices); io(q.scattered); io(q.imageCount);
    io(q.skip);
}
template <class Io> void visit(Io& io, GameRecord& g) {
    io(g.gameType); io(g.nextWaypoint); io(g.grayBGY); io(g.question); io(g.equation); io(g.cards); io(g.matching);
    io(g.equations); io(g.counting); io(g.sequence); io(g.questions);
}
template <class Io> void visit(Io& io, LevelGames& l) { io(l.games); }

// The header: the magic, the layout mark, the hash of the source text, then the hash of the body.
struct Header {
    std::uint64_t layout = 0;
    std::uint64_t source = 0;
    std::uint64_t body = 0;
};
// Three 64-bit values, which headerSize counts by hand; another field here needs a change there
// too.
template <class Io> void visit(Io& io, Header& h) { io(h.layout); io(h.source); io(h.body); }

constexpr std::uint64_t fnvOffset = 14695981039346656037ull;
constexpr std::uint64_t fnvPrime = 1099511628211ull;

// A field added to a record almost always changes the size of one, and with it this mark: a compact file
// written with another layout of the records is then not read.
constexpr std::size_t recordSizes[] = {
    sizeof(engine::Point), sizeof(CharAnim),       sizeof(WalkRecord),       sizeof(NumberOrRandom),
    sizeof(QuestionPart),  sizeof(QuestionLines),  sizeof(EquationPlacement), sizeof(CardOptions),
    sizeof(MatchingOptions), sizeof(EquationsOptions), sizeof(CountingOptions), sizeof(SequenceOptions),
    sizeof(QuestionsOptions), sizeof(GameRecord)};
// Folds the sizes in array order into one number at build time. A new record type that is visited
// belongs in recordSizes too, or a change of its size need not alter the mark.
constexpr std::uint64_t layoutMark = [] {
    std::uint64_t mark = fnvOffset;
    for (std::size_t size : recordSizes) mark = (mark ^ size) * fnvPrime;
    return mark;
}();

// Appends values to a byte string. Numbers and enums go in as they lie in memory, so a pack suits
// machines with the same byte order and type sizes. Strings, vectors and maps are preceded by a
// 32-bit count, optionals by a bool, and other types are passed to visit, which calls back here
// for each field.
class Writer {
public:
    template <class Value>
    void operator()(const Value& value) {
        if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>) {
            bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else {
            // visit takes a non-const reference because Reader has to fill the same fields.
            visit(*this, const_cast<Value&>(value));  // writing only reads the fields
        }
    }
    void operator()(const std::string& text) {
        (*this)(static_cast<std::uint32_t>(text.size()));
        bytes_ += text;
    }
    template <class Value>
    void operator()(const std::optional<Value>& value) {
        (*this)(value.has_value());
        // An empty optional is just the flag; no room is kept for the value.
        if (value) (*this)(*value);
    }
    template <class Value>
    void operator()(const std::vector<Value>& values) {
        (*this)(static_cast<std::uint32_t>(values.size()));
        for (const auto& value : values) (*this)(value);
    }
    template <class Value>
    void operator()(const std::map<std::string, Value>& entries) {
        (*this)(static_cast<std::uint32_t>(entries.size()));
        for (const auto& [key, value] : entries) {
            (*this)(key);
            (*this)(value);
        }
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads what Writer wrote. Once a read runs past the end, it and every later read fail.
class Reader {
public:
    Reader(const char* bytes, std::size_t size) : at_(bytes), end_(bytes + size) {}

    template <class Value>
    void operator()(Value& value) {
        if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>) {
            // Checked before the copy, so a short input leaves the value unchanged and puts the
            // reader into its failed state.
            if (left() < sizeof value) return fail();
            std::memcpy(&value, at_, sizeof value);
            at_ += sizeof value;
        } else {
            visit(*this, value);
        }
    }
    void operator()(std::string& text) {
        // Starts at 0, so a failed read of the size leaves an empty text rather than an unset
        // length. The counts below start at 0 for the same reason.
        std::uint32_t size = 0;
        (*this)(size);
        if (left() < size) return fail();
        text.assign(at_, size);
        at_ += size;
    }
    template <class Value>
    void operator()(std::optional<Value>& value) {
        bool present = false;
        (*this)(present);
        // The value is created in place and then filled; without the flag the target stays as it
        // was constructed.
        if (present) (*this)(value.emplace());
    }
    template <class Value>
    void operator()(std::vector<Value>& values) {
        // Every entry takes a byte at least: a damaged count cannot ask for more than the bytes left.
        std::uint32_t count = 0;
        (*this)(count);
        // With 12 bytes left, a count of 13 fails here, before resize would allocate anything.
        if (left() < count) return fail();
        values.resize(count);
        for (auto& value : values) (*this)(value);
    }
    template <class Value>
    void operator()(std::map<std::string, Value>& entries) {
        std::uint32_t count = 0;
        (*this)(count);
        if (left() < count) return fail();
        // Stops at the first failure, since further rounds would only add entries from empty keys;
        // the partial map is discarded later through readWhole.
        for (std::uint32_t i = 0; i < count && ok_; ++i) {
            std::string key;
            (*this)(key);
            (*this)(entries[key]);
        }
    }
    // Bytes left over count as failure too, as they mean that the reader and the data disagree
    // about the layout.
    bool readWhole() const { return ok_ && at_ == end_; }

private:
    std::size_t left() const { return static_cast<std::size_t>(end_ - at_); }
    void fail() {
        ok_ = false;
        // Leaves no bytes, so later reads of numbers fail by the ordinary length test without
        // looking at ok_.
        at_ = end_;
    }

    const char* at_;
    const char* end_;
    bool ok_ = true;
};

std::uint64_t hashOf(const char* bytes, std::size_t size) {
    // FNV-1a over eight bytes at a step, each step's bits mixed down: enough to tell a changed or damaged
    // file, and quick over a few hundred kilobytes.
    std::uint64_t hash = fnvOffset ^ size;
    auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * fnvPrime;
        // Multiplication carries changes only towards higher bits, so the upper half is folded
        // back into the lower one.
        hash ^= hash >> 32;
    };
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        // Copied rather than read through a cast pointer, because the bytes need not be aligned
        // for a 64-bit value.
        std::memcpy(&word, bytes + at, sizeof word);
        mix(word);
    }
    // Takes the 0 to 7 bytes that remain: 20 bytes make two whole words and a tail of 4. The tail
    // is mixed in even when it is empty, so writing and checking follow the same steps.
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + at, size - at);
    mix(tail);
    return hash;
}

std::uint64_t hashOf(const std::string& text) { return hashOf(text.data(), text.size()); }

using Magic = char[8];
// The two magics differ, so a pack of walks given to unpackGames is refused before its header is
// read.
constexpr Magic pathsMagic = {'H', 'L', 'P', 'A', 'T', 'H', 'S', '3'};
constexpr Magic gamesMagic = {'H', 'L', 'G', 'A', 'M', 'E', 'S', '1'};

// 8 bytes of magic and 3 * 8 of header values, 32 in all; the body starts right after them.
constexpr std::size_t headerSize = sizeof(Magic) + 3 * sizeof(std::uint64_t);

template <class Records>
std::string packWith(const Magic& magic, const Records& records, const std::string& sourceText) {
    // The body is written first because the header needs its hash.
    Writer body;
    body(records);
    Writer header;
    for (char c : magic) header(c);
    header(Header{layoutMark, hashOf(sourceText), hashOf(body.bytes())});
    return header.bytes() + body.bytes();
}

template <class Records>
std::optional<Records> unpackWith(const Magic& magic, const std::string& packed, const std::string& sourceText) {
    // The length test has to come first: it guarantees that the magic and the header can be read
    // within bounds.
    if (packed.size() < headerSize || std::memcmp(packed.data(), magic, sizeof(Magic)) != 0) return std::nullopt;
    Header header;
    Reader(packed.data() + sizeof(Magic), headerSize - sizeof(Magic))(header);
    const char* body = packed.data() + headerSize;
    std::size_t bodySize = packed.size() - headerSize;
    // The tests run from cheap to costly, and the body is hashed only when layout and source text
    // already match.
    if (header.layout != layoutMark || header.source != hashOf(sourceText) || header.body != hashOf(body, bodySize))
        return std::nullopt;
    Records records;
    Reader in(body, bodySize);
    in(records);
    // Even with matching hashes the body must decode exactly to its end, or the records are
    // dropped.
    if (!in.readWhole()) return std::nullopt;
    return records;
}

}  // namespace

std::string pack(const Walks& walks, const std::string& sourceText) { return packWith(pathsMagic, walks, sourceText); }
std::string pack(const Games& games, const std::string& sourceText) { return packWith(gamesMagic, games, sourceText); }

// The two readers need names of their own, as they differ only in return type and so could not be
// overloads the way pack is.
std::optional<Walks> unpackWalks(const std::string& packed, const std::string& sourceText) {
    return unpackWith<Walks>(pathsMagic, packed, sourceText);
}

std::optional<Games> unpackGames(const std::string& packed, const std::string& sourceText) {
    return unpackWith<Games>(gamesMagic, packed, sourceText);
}

}  // namespace content::content_pack
