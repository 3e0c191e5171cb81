// Reads a layout file into plain commands: names are looked up, loops and macros unrolled. The
// language is described in samples/hollin/art/README.md.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "samples/toolkit/canvas.h"

namespace samples {

using Names = std::map<std::string, int>;

/// One line. What is wrong with it throws `std::invalid_argument`.
class LayoutCommand {
public:
    std::string place;  ///< File and line.
    std::string verb;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
    std::shared_ptr<const Names> names;

    const std::string& word(size_t index) const;
    int number(size_t index) const { return evaluate(word(index)); }
    Color colour(size_t index) const;

    bool has(const std::string& option) const { return options.count(option) != 0; }
    std::string option(const std::string& name, const std::string& otherwise) const;
    double option(const std::string& name, double otherwise) const;
    Color option(const std::string& name, Color otherwise) const;

    /// Whole numbers and names, joined by + - * / % and brackets.
    int evaluate(const std::string& expression) const;
};

/// `root` is the folder from which the file names the headers whose enumerators it uses.
std::vector<LayoutCommand> readLayout(const std::filesystem::path& file,
                                      const std::filesystem::path& root);

/// Runs `work`, and puts the command's place before its complaint.
template <class Work>
void atPlaceOf(const LayoutCommand& command, Work work) {
    try {
        work();
    } catch (const std::logic_error& problem) {
        throw std::runtime_error(command.place + ": " + problem.what());
    }
}

}  // namespace samples
