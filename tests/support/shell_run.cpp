/*
 * Runs the desktop shell as a child process and hands its exit code and output to the test. The
 * public run calls add their options or wrapper and all end in runBehind, which builds one shell
 * command, waits for it and reads back the redirected streams. Runs of one ShellRun share its
 * folder, so screenshot can load a picture that an earlier run left there.
 */
#include "tests/support/shell_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

namespace support {
namespace {

// Inside single quotes the shell expands nothing. A quote in the word closes the string, adds an
// escaped one and reopens it: it's becomes 'it'\''s'. The trailing space lets words be joined
// directly.
std::string quote(const std::string& word) {
    std::string result = "'";
    for (const char character : word) {
        result += character == '\'' ? "'\\''" : std::string(1, character);
    }
    return result + "' ";
}

}  // namespace

ShellRun::ShellRun(std::string mainClass, std::string library)
    : m_mainClass(std::move(mainClass)), m_library(std::move(library)) {}

ShellResult ShellRun::run(const std::vector<std::string>& options) const {
    return runBehind("", options);
}

ShellResult ShellRun::play(const std::string& script, std::vector<std::string> options) const {
    writeText(m_folder / "test.script", script);
    // The bare name is enough because runBehind enters the folder first.
    options.insert(options.end(), {"--script", "test.script"});
    return run(options);
}

ShellResult ShellRun::playFile(const std::string& name, std::vector<std::string> options) const {
    options.insert(options.end(), {"--script", sourceFolder() / "tests/scripts" / name});
    return run(options);
}

ShellResult ShellRun::runInWindow(const std::string& commands,
                                  const std::vector<std::string>& options) const {
    return runBehind(quote(sourceFolder() / "tests/support/in-window") + quote(commands), options);
}

desktop::Picture ShellRun::screenshot(const std::string& name) const {
    return desktop::loadPng(m_folder / name);
}

ShellResult ShellRun::runBehind(const std::string& wrapper,
                                const std::vector<std::string>& options) const {
    // $PWD is expanded after the cd, so it names the temporary folder.
    std::string command = "cd " + quote(m_folder.path()) + "&& XDG_DATA_HOME=\"$PWD\" " + wrapper +
                          quote(buildFolder() / "run-shell") + "-Xcheck:jni ";
    if (!m_library.empty()) {
        command += quote("-Dshell.library=" + m_library);
    }
    command += m_mainClass + " ";
    for (const std::string& option : options) {
        command += quote(option);
    }
    const int status = std::system((command + ">stdout.txt 2>stderr.txt").c_str());

    // A shell ended by a signal has no exit code and gives -1.
    ShellResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                       readText(m_folder / "stdout.txt"), readText(m_folder / "stderr.txt")};
    const std::string output = result.trace + result.errors;
    for (const char* complaint : {"WARNING", "FATAL ERROR", "Exception"}) {
        EXPECT_EQ(output.find(complaint), std::string::npos) << output;
    }
    return result;
}

}  // namespace support
