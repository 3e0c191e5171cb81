// Feeds every kept case to its target: each is an input that a fuzz run once found at fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

struct KeptCase {
    fuzz::Target target;
    fs::path file;
};

// A target without a folder of cases adds nothing; the check comes first because
// directory_iterator throws on a missing folder.
std::vector<KeptCase> keptCases() {
    std::vector<KeptCase> cases;
    for (const fuzz::Target& target : fuzz::targets()) {
        const fs::path folder = support::sourceFolder() / "tests/fuzz/cases" / target.name;
        if (!fs::is_directory(folder)) {
            continue;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            cases.push_back({target, entry.path()});
        }
    }
    // Directory order is unspecified, so sorting by path keeps the order of the tests the same
    // everywhere.
    std::sort(cases.begin(), cases.end(),
              [](const KeptCase& a, const KeptCase& b) { return a.file < b.file; });
    return cases;
}

// GoogleTest takes only letters, digits and underscores here: target "png_file" with "case-1.bin"
// gives "png_file_case_1". The extension is dropped, so two cases of one target must differ in
// more than that, as names have to be unique.
std::string nameOf(const testing::TestParamInfo<KeptCase>& info) {
    std::string name = std::string(info.param.target.name) + "_" + info.param.file.stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<uint8_t>(c)); },
        '_');
    return name;
}

class KeptCases : public testing::TestWithParam<KeptCase> {};

// Nothing is expected of the result: a case fails by crashing or aborting.
TEST_P(KeptCases, RunWithoutFault) {
    const fuzz::Bytes input = support::readBytes(GetParam().file);
    GetParam().target.entry(input.data(), input.size());
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptCases, testing::ValuesIn(keptCases()), nameOf);
// Without this, GoogleTest reports a failure when no case is kept.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KeptCases);

}  // namespace
