/*
 * Turns the carousel's JSON fields into a CarouselRecord, first the common picture size and then
 * the rows in file order, which matters because the last row has a special role.
 */
#include "content/carousel_rows.h"

namespace content {

CarouselRecord readCarousel(const FieldReader& fields) {
    CarouselRecord record;
    auto size = fields.record("pictureSize");
    record.pictureWidth = size.number("width");
    record.pictureHeight = size.number("height");
    for (const auto& row : fields.records("rows")) {
        CarouselRow entry;
        entry.levelID = row.whole("levelID");
        entry.world = row.text("world");
        entry.picture = row.text("picture");
        entry.offset = row.point("offset");
        entry.name = row.text("name");
        entry.title = row.text("title");
        entry.voice = row.text("voice");
        entry.z = row.point("z");
        auto eyelids = row.record("eyelids");
        // Filled by position, so the values must follow the member order of EyelidsRecord: image,
        // width, height, then the point.
        entry.eyelids = {eyelids.text("image"), eyelids.number("width"), eyelids.number("height"),
                         {eyelids.number("x"), eyelids.number("y")}};
        record.rows.push_back(std::move(entry));
    }
    return record;
}

}  // namespace content
