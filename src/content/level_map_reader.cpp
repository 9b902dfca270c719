/*
 * Reads the parts of a level map, namely walks, the introduction and pictures, from JSON records
 * into their structs. Required fields that are missing add a problem line through the reader,
 * while optional ones take a default or stay empty.
 */
#include "content/record_readers.h"

namespace content {

namespace {

// Only the fields that the chosen animType uses are read. The rest stay 0 and are not reported as
// missing, so a "hop" needs height and frequency but no degrees.
CharAnim readCharAnim(const FieldReader& fields) {
    CharAnim anim;
    anim.animType = fields.text("animType");
    if (anim.animType == "hop") {
        anim.height = fields.number("height");
        anim.frequency = fields.number("frequency");
    } else if (anim.animType == "wobble") {
        anim.degrees = fields.number("degrees");
        anim.frequency = fields.number("frequency");
    } else if (anim.animType == "follow") {
        anim.smoothing = fields.number("smoothing");
    } else if (anim.animType != "none") {
        fields.problem("animType \"" + anim.animType + "\" is not hop, wobble, follow or none");
    }
    return anim;
}

}  // namespace

WalkRecord readWalkRecord(const FieldReader& fields) {
    WalkRecord walk;
    // start, finish, charAnim and repeats stay empty when left out, so later code can tell an
    // absent field from a zero.
    walk.start = fields.optionalPoint("start");
    walk.finish = fields.optionalPoint("finish");
    walk.textOffset = fields.has("textOffset") ? fields.point("textOffset") : engine::Point{};
    if (auto anim = fields.optionalRecord("charAnim")) walk.charAnim = readCharAnim(*anim);
    walk.time = fields.number("time", 0);
    walk.snapto = fields.whole("snapto", 0);
    walk.smoothing = fields.number("smoothing", 0);
    // The has test comes first because whole would report a missing field and turn it into 0.
    if (fields.has("repeats")) walk.repeats = fields.whole("repeats");
    walk.origpath = fields.points("origpath");
    return walk;
}

Instructions readInstructions(const FieldReader& fields) {
    Instructions intro;
    intro.line1 = fields.text("line1");
    intro.line2 = fields.text("line2");
    intro.line3 = fields.text("line3");
    intro.scale = fields.number("scale");
    intro.spacing = fields.number("spacing");
    intro.offsetX = fields.number("offsetX");
    // The one field of the introduction that may be left out.
    intro.offsetY = fields.number("offsetY", 0);
    intro.showTime = fields.number("showTime");
    return intro;
}

MapPicture readMapPicture(const FieldReader& fields) {
    return {fields.text("image"), fields.number("width"), fields.number("height")};
}

}  // namespace content
