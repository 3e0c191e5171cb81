/*
 * Paints the artworks in parallel, writes each sheet as an image file and collects an XML
 * description of it. An artwork is painted for its own id and again for its twin, if it has one.
 * The descriptions wait in an array of futures indexed by id, so the table comes out in the order
 * of the ids, whichever task ends first.
 */
#include "samples/ksr/picture_files.h"

#include <future>
#include <sstream>
#include <stdexcept>

#include "ksr/game/shell/catalogue/catalogue.h"

namespace samples {
namespace {

// Both lists are flat, with a comma after every number: four numbers for a quad in the first and
// two in the second, in the same order of quads.
void describeQuads(std::ostream& xml, const Sheet& sheet) {
    xml << "<quads>";
    for (const SheetQuad& quad : sheet.quads) {
        const PixelBox& box = quad.box;
        xml << box.x << ',' << box.y << ',' << box.width << ',' << box.height << ',';
    }
    xml << "</quads><offsets>";
    for (const SheetQuad& quad : sheet.quads) {
        xml << quad.offsetX << ',' << quad.offsetY << ',';
    }
    xml << "</offsets>";
    if (sheet.preCutWidth > 0) {
        xml << "<preCutWidth>" << sheet.preCutWidth << "</preCutWidth><preCutHeight>"
            << sheet.preCutHeight << "</preCutHeight>";
    }
}

std::string describe(const CatalogueRow& row, const Sheet& sheet) {
    std::ostringstream xml;
    xml << "<info format='" << row.format << "' filter='" << row.smooth << "'";
    // Without quads the element closes at once, which is also how a picture without artwork is
    // described.
    if (sheet.quads.empty()) {
        return xml.str() + "/>";
    }
    if (const auto& font = sheet.font) {
        xml << " charoff='" << font->characterGap << "' lineoff='" << font->lineGap << "' space='"
            << font->spaceWidth << "' yoff='" << font->offsetY << "'";
    }
    xml << '>';
    describeQuads(xml, sheet);
    if (sheet.font) {
        xml << "<chars><![CDATA[" << sheet.font->characters << "]]></chars><kerning></kerning>";
    }
    return xml.str() + "</info>";
}

void checkSheet(const CatalogueRow& row, const Sheet& sheet) {
    if (sheet.quads.size() != static_cast<size_t>(row.quadCount)) {
        throw std::runtime_error(row.file + " needs " + std::to_string(row.quadCount) +
                                 " quads, not " + std::to_string(sheet.quads.size()));
    }
    // The two sides must agree: a font row without a layout fails, and so does a layout on any
    // other row.
    if (sheet.font.has_value() != (row.type == RESOURCE_FONT)) {
        throw std::runtime_error(row.file + ": fonts, and only fonts, need a FontLayout");
    }
}

/// Returns the description.
std::string writePicture(const Folders& folders, const Artwork& artwork, const CatalogueRow& row) {
    // The id is the artwork's, but the quad count comes from the row, which may be the twin's.
    SheetOrder order{artwork.id, row.quadCount};
    if (row.highResolution) {
        order.scaleX = kHighResolutionScale;
        order.scaleY = row.highResolutionScaleY;
    }
    const Sheet sheet = artwork.paint(order);
    checkSheet(row, sheet);
    // Only the exact extension ".jpeg" selects JPEG; any other name gets PNG data.
    const bool isJpeg = std::filesystem::path(row.file).extension() == ".jpeg";
    folders.writeData(row.file, isJpeg ? encodeJpeg(sheet.raster) : encodePng(sheet.raster));
    return describe(row, sheet);
}

}  // namespace

void writePictures(const Folders& folders, const std::vector<Artwork>& artworks) {
    const Catalogue& rows = resourceCatalogue();
    std::array<std::future<std::string>, kResourceCount> descriptions;
    for (const Artwork& artwork : artworks) {
        for (const int id : {artwork.id, rows.at(artwork.id).twin}) {
            if (id != kNoResource) {
                // `id` is copied because the loop goes on to change it. The rest is used by
                // reference, which holds because a future from `std::async` waits for its task
                // when it is destroyed.
                descriptions[id] = std::async(std::launch::async, [&, id] {
                    return writePicture(folders, artwork, rows[id]);
                });
            }
        }
    }

    const Sheet unpainted{Raster(0, 0)};
    std::string table;
    for (int id = 0; id < kResourceCount; ++id) {
        if (rows[id].isPicture()) {
            // `get` throws again what the task threw, and then no table is written.
            const std::string xml =
                descriptions[id].valid() ? descriptions[id].get() : describe(rows[id], unpainted);
            // A raw string literal leaves the quotes in the XML unescaped.
            table += "UR\"xml(" + xml + ")xml\",\n";
        } else {
            // Other resources keep an empty entry, so that an id still serves as the index.
            table += "nullptr,\n";
        }
    }
    folders.writeTable("ksr/picture_descriptions.inc", table);
}

}  // namespace samples
