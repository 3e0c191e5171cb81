/*
 * Makes the game's table files from CSV sources and from tables that other jobs hand over.
 * `buildCsvTables` walks the sources, and `buildCsvTable` picks the kind of table by the start of
 * the file's name. Texts stay in UTF-8 until `writeTypedTable` or `writeStringTable` converts
 * them, just before the file is written.
 */
#include "samples/hollin/tables/table_builder.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "formats/text_encoding.h"

namespace samples {
namespace {

std::string toCp949(const std::string& text) {
    return formats::encodeText("CP949", text);
}

formats::Cell toCp949(const formats::Cell& cell) {
    const auto* text = std::get_if<std::string>(&cell);
    return text ? toCp949(*text) : cell;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

/// Runs `work`, and puts `place` before what the writers have to say against its input.
template <class Work>
auto blaming(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::invalid_argument& problem) {
        // The new exception is no `invalid_argument`, so an enclosing `blaming` lets it pass and
        // only the innermost place is named.
        throw std::runtime_error(place + ": " + problem.what());
    }
}

ColumnType columnTypeOf(const std::string& heading) {
    static const std::map<std::string, ColumnType> kNumberTypes = {{"i8", COLUMN_I8},
                                                                   {"u8", COLUMN_U8},
                                                                   {"i16", COLUMN_I16},
                                                                   {"u16", COLUMN_U16},
                                                                   {"i32", COLUMN_I32}};
    const std::string text = "text";
    // Takes what follows the last colon, so "name:text15" becomes a text column of 15 bytes.
    const std::string type = heading.substr(heading.rfind(':') + 1);
    if (startsWith(type, text)) {
        return formats::textColumn(std::atoi(type.c_str() + text.size()));
    }
    const auto found = kNumberTypes.find(type);
    if (found == kNumberTypes.end()) {
        throw std::invalid_argument("\"" + heading + "\" needs a type such as u8, i16 or text20");
    }
    return found->second;
}

formats::Cell readCell(const Csv& csv, size_t row, const std::string& heading, ColumnType type) {
    const formats::Cell cell = type > COLUMN_TEXT_BASE ? formats::Cell(csv.text(row, heading))
                                                       : formats::Cell(csv.number(row, heading));
    try {
        // The width counts bytes in CP949, so the converted text is checked: seven Hangul
        // syllables take 14 bytes there, but 21 in UTF-8. The cell is returned unconverted,
        // because `writeTypedTable` converts it later and must not do so twice.
        formats::checkCell(type, toCp949(cell));
    } catch (const std::invalid_argument& problem) {
        csv.fail(row, "column \"" + heading + "\": " + problem.what());
    }
    return cell;
}

size_t columnsNamed(const Csv& csv, const std::string& heading) {
    return std::count(csv.columns().begin(), csv.columns().end(), heading);
}

void buildCsvTable(const Folders& folders, const std::filesystem::path& source) {
    const std::string stem = source.stem();
    // Reads only when called, so a CSV with another start to its name is passed over unread. Its
    // problems are reported under the source's name, as it runs before the writers' own `blaming`.
    const auto read = [&] { return Csv(source, folders.readSource(source)); };
    if (startsWith(stem, "Xls")) {
        writeTypedTable(folders, stem + ".zt1", typedTableOf(read()));
    } else if (startsWith(stem, "Str")) {
        writeStringTable(folders, stem + ".zt1", stringsOf(read()));
    }
}

}  // namespace

formats::TypedTable typedTableOf(const Csv& csv) {
    formats::TypedTable table;
    // All rows exist from the start, because the table is filled column by column.
    table.rows.resize(csv.rowCount());
    for (const std::string& heading : csv.columns()) {
        if (heading.find(':') == std::string::npos) {
            continue;
        }
        // Cells are fetched by heading, which could not tell two such columns apart.
        if (columnsNamed(csv, heading) > 1) {
            throw std::invalid_argument("two columns are named \"" + heading + "\"");
        }
        table.columns.push_back(columnTypeOf(heading));
        for (size_t row = 0; row < csv.rowCount(); ++row) {
            table.rows[row].push_back(readCell(csv, row, heading, table.columns.back()));
        }
    }
    return table;
}

std::vector<std::string> stringsOf(const Csv& csv) {
    const bool numbered = columnsNamed(csv, "index") > 0;
    std::vector<std::string> strings;
    for (size_t row = 0; row < csv.rowCount(); ++row) {
        if (numbered) {
            const int index = csv.number(row, "index");
            // Refuses repeated and negative indexes as well as falling ones. After index 0, an
            // index of 3 grows the list to three strings, two of them empty, and the text then
            // lands at 3.
            if (index < static_cast<int>(strings.size())) {
                csv.fail(row, "the indexes must rise from row to row");
            }
            strings.resize(index);
        }
        strings.push_back(csv.text(row, "text"));
    }
    return strings;
}

Csv readCsv(const Folders& folders, const std::string& name) {
    return Csv(name, folders.readSource(name));
}

// The table is taken by value, so converting its cells leaves the caller's texts in UTF-8.
void writeTypedTable(const Folders& folders, const std::string& name, formats::TypedTable table) {
    blaming(name, [&] {
        for (std::vector<formats::Cell>& row : table.rows) {
            for (formats::Cell& cell : row) {
                cell = toCp949(cell);
            }
        }
        folders.writeData(name, formats::writeZt1(formats::writeGxl(table)));
    });
}

void writeStringTable(const Folders& folders, const std::string& name,
                      std::vector<std::string> strings) {
    blaming(name, [&] {
        for (std::string& text : strings) {
            text = toCp949(text);
        }
        folders.writeData(name, formats::writeZt1(formats::writeGst(strings)));
    });
}

void buildCsvTables(const Folders& folders) {
    const std::filesystem::path root = folders.sourcePath("");
    // The order of the walk is unspecified, so no table may rely on another being built first. The
    // folder does not enter the output's name, so stems must be unique among all folders.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".csv") {
            const std::filesystem::path source = entry.path().lexically_relative(root);
            blaming(source, [&] { buildCsvTable(folders, source); });
        }
    }
}

}  // namespace samples
