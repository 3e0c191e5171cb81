/*
 * Turns the box layouts into the game's level files, a solution script for each level, and a table
 * of digests. Every box is read and counted before its levels are written. The table is written
 * last, once all boxes have succeeded.
 */
#include "samples/ksr/level_files.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "ksr/engine/foundation/data/md5.h"
#include "ksr/game/shell/catalogue/boxes.h"
#include "samples/ksr/levels/box_file.h"
#include "samples/ksr/levels/level_xml.h"
#include "samples/ksr/levels/solution_script.h"

namespace samples {
namespace {

std::string digestOf(const std::string& text) {
    md5::md5_context context;
    uint8_t digest[md5::kDigestSize];
    md5::md5_starts(&context);
    md5::md5_update(&context, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    md5::md5_finish(&context, digest);

    std::ostringstream digits;
    // Read as int, since a uint8_t would be printed as a character. The width applies to one
    // output only and is set each time, so 10 gives 0a.
    for (const int byte : digest) {
        digits << std::hex << std::setfill('0') << std::setw(2) << byte;
    }
    return digits.str();
}

std::vector<LevelDesign> levelsOfBox(const Folders& folders, int box) {
    // Files are numbered from 1, so box 0 is read from box_1.layout.
    const std::string source = "levels/box_" + std::to_string(box + 1) + ".layout";
    std::vector<LevelDesign> levels = readBox(source, folders.readSource(source));
    // The caller indexes up to kLevelsPerBox, so any other count stops the run here.
    if (levels.size() != kLevelsPerBox) {
        throw std::runtime_error(source + " lists " + std::to_string(levels.size()) +
                                 " levels, but a box holds " + std::to_string(kLevelsPerBox));
    }
    return levels;
}

}  // namespace

void writeLevels(const Folders& folders) {
    std::string table;
    for (int box = 0; box < kBoxCount; ++box) {
        const std::vector<LevelDesign> levels = levelsOfBox(folders, box);
        for (int level = 0; level < kLevelsPerBox; ++level) {
            const std::filesystem::path file = levelFileName(box, level);
            const std::string xml = levelXmlOf(levels[level]);
            folders.writeData(file, xml);
            folders.writeData("solutions/" + file.stem().string() + ".script",
                              solutionScriptOf(levels[level]));
            // The digest is taken from the very text that was written, and the rows follow box,
            // then level.
            table += "U\"" + digestOf(xml) + "\",\n";
        }
    }
    folders.writeTable("ksr/level_digests.inc", table);
}

}  // namespace samples
