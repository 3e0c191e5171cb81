// The comparison of records: a run that differs from the other build's, or that has nothing to
// be compared with there, fails.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <cstdlib>
#include <optional>

#include "tests/cross_processor/run_record.h"
#include "tests/support/files.h"

namespace support {
namespace {

/// Points GAMES_OTHER_BUILD at a folder for the scope, and collects the failures of `finish`.
class OtherBuild {
public:
    OtherBuild() {
        if (const char* before = std::getenv(kVariable)) {
            // Copied into a string, because the setenv below may invalidate the pointer that
            // getenv returned.
            m_before = before;
        }
        setenv(kVariable, m_folder.path().c_str(), 1);
    }
    // Restores the variable, or removes it if it was not set before, so that later tests in this
    // process compare with the build they were meant to.
    ~OtherBuild() {
        if (m_before) {
            setenv(kVariable, m_before->c_str(), 1);
        } else {
            unsetenv(kVariable);
        }
    }

    // The path must match the one that `RunRecord` forms for a record of this name under the other
    // build's folder.
    void write(const std::string& name, const std::string& text) {
        writeText(m_folder / "cross_processor" / (name + ".txt"), text);
    }

    std::string failuresOf(const RunRecord& record) {
        testing::TestPartResultArray failures;
        {
            // While this object lives, failures on this thread go into the array instead of
            // failing the running test. The inner block ends the interception before the messages
            // are read.
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            record.finish();
        }
        std::string all;
        for (int i = 0; i < failures.size(); ++i) {
            all += failures.GetTestPartResult(i).message() + std::string("\n");
        }
        return all;
    }

private:
    static constexpr const char* kVariable = "GAMES_OTHER_BUILD";
    TemporaryFolder m_folder;
    std::optional<std::string> m_before;
};

TEST(RunRecord, MatchesOnlyTheSameValuesUnderTheSameNames) {
    OtherBuild other;
    other.write("record_check", "same: 1\nchanged: 2\nonly there: 3\n");
    RunRecord record("record_check");
    record.add("same", "1");
    record.add("changed", "4");
    // The explicit type picks the digest overload, which writes eight hexadecimal digits.
    record.add("only here", uint32_t{0xbeef});
    const std::string failures = other.failuresOf(record);
    // "changed" is 4 in this run and 2 in the other file, and "only here" has no counterpart
    // there, so each gets a message of its own. "same" agrees and must not be mentioned.
    EXPECT_THAT(failures, testing::HasSubstr("changed: 4 here, 2 in"));
    EXPECT_THAT(failures, testing::HasSubstr("only here: 0000beef here, nothing in"));
    EXPECT_THAT(failures, testing::Not(testing::HasSubstr("same:")));

    // The other file now holds what the record holds, and the same record, finished a second time,
    // passes.
    other.write("record_check", "same: 1\nchanged: 4\nonly here: 0000beef\n");
    EXPECT_EQ(other.failuresOf(record), "");
    EXPECT_EQ(readText(buildFolder() / "cross_processor" / "record_check.txt"),
              "same: 1\nchanged: 4\nonly here: 0000beef\n");
}

TEST(RunRecord, FailsWhenTheOtherBuildHasNotRun) {
    // The new temporary folder holds no record, so `finish` stops at the missing file.
    OtherBuild other;
    RunRecord record("record_check_alone");
    record.add("value", "1");
    EXPECT_THAT(other.failuresOf(record), testing::HasSubstr("has left no"));
}

}  // namespace
}  // namespace support
