// The football game's tables. Their sources are in UTF-8, and their files in CP949.
//
// A file "Xls<name>.csv" or "Str<name>.csv" anywhere among the game's sources becomes the ".zt1"
// file of the same name, and needs no job of its own.
//
// - In a typed table each heading is a name and a type, as in `name:text15,speed:u8`. The types are
//   i8, u8, i16, u16, i32, and text with its width in bytes, terminator included. A column without
//   a type is a remark for the reader, and is left out.
// - A string table has a column `text`. With a column `index` too, its rows may skip numbers; the
//   strings between are empty.
#pragma once

#include <string>
#include <vector>

#include "formats/table_writer.h"
#include "samples/toolkit/csv.h"
#include "samples/toolkit/folders.h"

namespace samples {

/// `name` is a path among the game's sources.
Csv readCsv(const Folders& folders, const std::string& name);

/// Their texts are still in UTF-8.
formats::TypedTable typedTableOf(const Csv& csv);
std::vector<std::string> stringsOf(const Csv& csv);

/// For a table that a job makes or adds to. `name` is that of the ".zt1" file.
void writeTypedTable(const Folders& folders, const std::string& name, formats::TypedTable table);
void writeStringTable(const Folders& folders, const std::string& name,
                      std::vector<std::string> strings);

/// The job that builds every table whose source is named after it.
void buildCsvTables(const Folders& folders);

}  // namespace samples
