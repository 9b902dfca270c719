/*
 * Decodes one UTF-8 character at a time: the lead byte gives the length and the top bits, and each
 * continuation byte adds six more.
 */
#include "engine/utf8.h"

namespace engine {

std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

Utf8Character readUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = utf8SequenceLength(lead);
    if (length <= 1 || at + length > text.size()) return {lead, 1};
    constexpr unsigned char leadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t code = lead & leadBits[length];
    for (std::size_t k = 1; k < length; ++k) {
        if (!isUtf8Continuation(text[at + k])) return {lead, 1};
        // For E2 82 AC the code goes from 0x2 to 0x82 to 0x20AC, the euro sign.
        code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    return {code, length};
}

}  // namespace engine
