/*
 * Turns the table of menu texts into one XML file with a `<string>` for each row and, inside it,
 * an element for each language. The row count and the numbering are compared with what the game
 * expects, and the file is written once, after the last row.
 */
#include "samples/ksr/menu_string_file.h"

#include <algorithm>
#include <stdexcept>

#include "ksr/game/shell/catalogue/catalogue.h"
#include "ksr/game/shell/catalogue/menu_strings.h"
#include "samples/toolkit/csv.h"

namespace samples {
namespace {

const std::string kSource = "menu_strings.csv";

std::string translation(const Csv& table, size_t row, const std::string& language) {
    std::string text = table.text(row, language);
    if (text.empty()) {
        table.fail(row, "the text for " + language + " is missing");
    }
    // A "|" in the table stands for a line break. CDATA lets "&" and "<" stay as they are.
    std::replace(text.begin(), text.end(), '|', '\n');
    return "<" + language + "><![CDATA[" + text + "]]></" + language + ">";
}

}  // namespace

void writeMenuStrings(const Folders& folders) {
    const Csv table(kSource, folders.readSource(kSource));
    if (table.rowCount() != kMenuStringCount) {
        throw std::runtime_error(kSource + " needs " + std::to_string(kMenuStringCount) + " rows");
    }
    std::string xml = "<strings locales=\"en,ru,de,fr\">\n";
    for (size_t row = 0; row < table.rowCount(); ++row) {
        // The number has to equal the row's index from 0, so that a row inserted or moved by
        // mistake is noticed.
        if (table.number(row, "number") != static_cast<int>(row)) {
            table.fail(row, "its number should be " + std::to_string(row));
        }
        xml += "<string>";
        for (const char* language : {"en", "ru", "de", "fr"}) {
            xml += translation(table, row, language);
        }
        xml += "</string>\n";
    }
    folders.writeData(resourceCatalogue()[STRINGS_MENU].file, xml + "</strings>\n");
}

}  // namespace samples
