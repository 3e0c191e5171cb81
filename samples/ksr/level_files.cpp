#include "samples/ksr/level_files.h"

#include <iomanip>
#include <sstream>

#include "ksr/engine/foundation/md5.h"

namespace samples {
namespace {

std::string digestOf(const std::string& text) {
    md5::md5_context context;
    uint8_t digest[md5::kDigestSize];
    md5::md5_starts(&context);
    md5::md5_update(&context, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    md5::md5_finish(&context, digest);

    std::ostringstream digits;
    for (const int byte : digest) {
        digits << std::hex << std::setfill('0') << std::setw(2) << byte;
    }
    return digits.str();
}

}  // namespace

void writeLevels(const Folders& folders, const LevelTexts& levels) {
    std::string table;
    for (int box = 0; box < kBoxCount; ++box) {
        for (int level = 0; level < kLevelsPerBox; ++level) {
            const std::string& text = levels[levelIndex(box, level)];
            if (!text.empty()) {
                folders.writeData(levelFileName(box, level), text);
            }
            table += "U\"" + digestOf(text) + "\",\n";
        }
    }
    folders.writeTable("ksr/level_digests.inc", table);
}

}  // namespace samples
