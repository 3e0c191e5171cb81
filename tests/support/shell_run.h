// Runs a game in the real desktop shell: a JVM that checks every JNI call, and real OpenGL ES.
#pragma once

#include <string>
#include <vector>

#include "desktop/native/picture.h"
#include "tests/support/files.h"

namespace support {

inline constexpr const char* kFootballShell = "com.torvane.lattix.FootballShell";
inline constexpr const char* kPuzzleShell = "com.morvanta.ksr.PuzzleShell";

struct ShellResult {
    int exitCode = 0;
    std::string trace;   ///< Standard output.
    std::string errors;  ///< Standard error.
};

/// A warning of -Xcheck:jni fails the current test. The shell runs in a temporary folder.
class ShellRun {
public:
    /// `library` names a test's own library to load in place of the game's.
    explicit ShellRun(std::string mainClass, std::string library = "");

    ShellResult run(const std::vector<std::string>& options) const;
    /// Plays the lines as the file "test.script".
    ShellResult play(const std::string& script, std::vector<std::string> options = {}) const;
    /// Plays a file below tests/scripts/.
    ShellResult playFile(const std::string& name, std::vector<std::string> options = {}) const;
    /// Starts the shell in a window on a display of its own, and beside it the shell commands of
    /// tests/support/in-window, which says what they can use. Then closes the shell.
    ShellResult runInWindow(const std::string& commands,
                            const std::vector<std::string>& options = {}) const;

    const TemporaryFolder& folder() const { return m_folder; }
    desktop::Picture screenshot(const std::string& name) const;

private:
    ShellResult runBehind(const std::string& wrapper,
                          const std::vector<std::string>& options) const;

    std::string m_mainClass;
    std::string m_library;
    TemporaryFolder m_folder;
};

}  // namespace support
