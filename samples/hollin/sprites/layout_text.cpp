/*
 * Turns layout text into a flat list of commands. `readLines` splits a file into words and notes
 * their places; `Unroller` fills in variables, carries out loops, macros and includes, and appends
 * the lines that remain to `commands`. `Expression` works out numbers from a table of names, which
 * `names` and `define` lines fill along the way. The commands share that table and evaluate their
 * words only when asked, so after `readLayout` they see each name's last value.
 */
#include "samples/hollin/sprites/layout_text.h"

#include <cctype>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "samples/hollin/sprites/theme.h"

namespace samples {
namespace {

namespace fs = std::filesystem;

bool isNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

// Parses by recursive descent, one method for each strength of binding: `sum` calls `product`,
// which calls `factor`, and all of them move `m_next` forward, so `2+3*4` gives 14. At the end of
// the text `m_text[m_next]` is the null character, which matches none of the tests, so no length
// checks are needed. Spaces are not skipped. Text and names are held by reference and have to
// outlive the object.
class Expression {
public:
    Expression(const std::string& text, const Names& names) : m_text(text), m_names(names) {}

    int value() {
        const int result = sum();
        // Anything left over, as in `3)`, makes the whole text invalid.
        if (m_next != m_text.size()) {
            fail();
        }
        return result;
    }

private:
    bool take(char character) { return m_text[m_next] == character && ++m_next; }

    int sum() {
        int result = product();
        while (m_text[m_next] == '+' || m_text[m_next] == '-') {
            const int sign = m_text[m_next++] == '+' ? 1 : -1;
            // Adding up as it goes keeps the order from left to right: `7-2-1` is 4.
            result += sign * product();
        }
        return result;
    }

    int product() {
        int result = factor();
        while (m_text[m_next] == '*' || m_text[m_next] == '/' || m_text[m_next] == '%') {
            const char operation = m_text[m_next++];
            const int operand = factor();
            // Zero is refused as a divisor but allowed in a multiplication.
            if (operand == 0 && operation != '*') {
                fail();
            }
            result = operation == '*'   ? result * operand
                     : operation == '/' ? result / operand
                                        : result % operand;
        }
        return result;
    }

    int factor() {
        // The minus takes only the next factor, so `-7/2` divides -7 by 2 and gives -3.
        if (take('-')) {
            return -factor();
        }
        if (take('(')) {
            const int result = sum();
            return take(')') ? result : fail();
        }
        std::string word;
        while (isNameCharacter(m_text[m_next])) {
            word += m_text[m_next++];
        }
        if (!word.empty() && std::isdigit(word[0])) {
            return std::stoi(word, nullptr, word.compare(0, 2, "0x") == 0 ? 16 : 10);
        }
        return m_names.count(word) != 0 ? m_names.at(word) : fail();
    }

    // Never returns; the `int` lets it stand as a branch of a conditional expression.
    [[noreturn]] int fail() const {
        throw std::invalid_argument("\"" + m_text + "\" is not a number, or has an unknown name");
    }

    const std::string& m_text;
    const Names& m_names;
    size_t m_next = 0;
};

std::ifstream open(const fs::path& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::invalid_argument("cannot read " + path.string());
    }
    return file;
}

/// Takes every `NAME = value` of a header, enumerator or constant, whose value it can work out.
void readNames(const fs::path& header, Names& names) {
    std::ifstream file = open(header);
    for (std::string line; std::getline(file, line);) {
        line = line.substr(0, line.find("//"));
        const size_t equals = line.find(" = ");
        // To be taken, a value has to end in a comma or semicolon on the same line.
        const size_t end = line.find_first_of(",;", equals);
        if (equals == std::string::npos || end == std::string::npos) {
            continue;
        }
        // The name is the word just before the equals sign: `constexpr int kWidth = 4 * 8;` sets
        // `kWidth` to 32. Joining the value's words below removes the spaces that `Expression`
        // would refuse.
        const size_t start = line.rfind(' ', equals - 1) + 1;
        std::string value;
        std::istringstream words(line.substr(equals + 2, end - equals - 2));
        for (std::string word; words >> word;) {
            value += word;
        }
        try {
            // Names found so far can be used here, so a value may build on earlier ones.
            const int number = Expression(value, names).value();
            names[line.substr(start, equals - start)] = number;
        } catch (const std::logic_error&) {
            // Not a plain number, so a layout that uses the name is told that it is unknown.
        }
    }
}

struct Word {
    std::string text;
    bool quoted = false;
};

struct Line {
    std::string place;
    std::vector<Word> words;
};

using Lines = std::vector<Line>;
using Variables = std::map<std::string, std::string>;

std::vector<Word> splitWords(const std::string& text) {
    std::vector<Word> words;
    std::istringstream stream(text);
    // A `#` starts a comment only at the beginning of a word; within a word or quotes it is
    // ordinary text.
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        // The quote is looked for before reading, because `std::quoted` strips it.
        Word word{"", stream.peek() == '"'};
        stream >> std::quoted(word.text);
        words.push_back(word);
    }
    return words;
}

Lines readLines(const fs::path& path) {
    Lines lines;
    std::ifstream file = open(path);
    std::string text;
    // Blank lines are counted but not kept, so places match the file and each `Line` has a first
    // word, which `commandOf` and `takeBody` rely on.
    for (int number = 1; std::getline(file, text); ++number) {
        if (std::vector<Word> words = splitWords(text); !words.empty()) {
            lines.push_back({path.string() + ":" + std::to_string(number), std::move(words)});
        }
    }
    return lines;
}

// Replaces `$name` by its value, taking the longest run of name characters: `$team_index` looks
// for `team_index`, not for `team`. An unknown name stays as written, `$` included, and inserted
// values are not searched again.
std::string substitute(const std::string& text, const Variables& variables) {
    std::string result;
    for (size_t next = 0; next < text.size();) {
        size_t end = next + 1;
        while (text[next] == '$' && isNameCharacter(text[end])) {
            ++end;
        }
        const auto found = variables.find(text.substr(next + 1, end - next - 1));
        result += found != variables.end() ? found->second : text.substr(next, end - next);
        next = end;
    }
    return result;
}

bool opensBlock(const std::string& verb) {
    return verb == "for" || verb == "each" || verb == "macro";
}

// Carries out the lines of one layout. Names and macros last for the whole run, across included
// files, while variables are handed down from call to call and end with their block or macro.
class Unroller {
public:
    explicit Unroller(fs::path root) : m_root(std::move(root)) {}

    void run(const Lines& lines, const Variables& variables) {
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            const LayoutCommand command = commandOf(*line, variables);
            atPlaceOf(command, [&] {
                if (opensBlock(command.verb)) {
                    // The body is still unsubstituted, so each pass of a loop fills in its own
                    // values. `takeBody` moves `line` to the "end", and the step of the loop goes
                    // past it.
                    runBlock(command, takeBody(line, lines.end()), variables);
                } else {
                    runLine(command);
                }
            });
        }
    }

    std::vector<LayoutCommand> commands;

private:
    struct Macro {
        std::vector<std::string> parameters;
        Lines body;
    };

    LayoutCommand commandOf(const Line& line, const Variables& variables) const {
        LayoutCommand command{
            line.place, substitute(line.words[0].text, variables), {}, {}, m_names};
        for (size_t i = 1; i < line.words.size(); ++i) {
            const std::string& text = line.words[i].text;
            // Options are split off before substitution, so an `=` that comes from a variable does
            // not make one. A quoted word is never an option.
            const size_t equals = line.words[i].quoted ? std::string::npos : text.find('=');
            if (equals == std::string::npos) {
                command.words.push_back(substitute(text, variables));
            } else {
                command.options[text.substr(0, equals)] =
                    substitute(text.substr(equals + 1), variables);
            }
        }
        return command;
    }

    /// Leaves `line` on the block's "end".
    static Lines takeBody(Lines::const_iterator& line, Lines::const_iterator last) {
        const auto first = ++line;
        for (int depth = 1; line != last; ++line) {
            // Inner blocks raise the depth, so their "end" does not close the outer one.
            depth += opensBlock(line->words[0].text) - (line->words[0].text == "end");
            if (depth == 0) {
                return {first, line};
            }
        }
        throw std::invalid_argument("this block has no \"end\"");
    }

    // `variables` is a copy, so the loop's own variables do not reach the lines after the block.
    void runBlock(const LayoutCommand& command, const Lines& body, Variables variables) {
        const std::string& name = command.word(0);
        if (command.verb == "macro") {
            m_macros[name] = {{command.words.begin() + 1, command.words.end()}, body};
        } else if (command.verb == "for") {
            // Both limits are included: `for i 1 3` runs three times, `for i 3 1` not at all.
            for (int value = command.number(1); value <= command.number(2); ++value) {
                variables[name] = std::to_string(value);
                run(body, variables);
            }
        } else {
            for (size_t i = 1; i < command.words.size(); ++i) {
                variables[name] = command.words[i];
                variables[name + "_index"] = std::to_string(i - 1);
                run(body, variables);
            }
        }
    }

    void runLine(const LayoutCommand& command) {
        if (command.verb == "names") {
            readNames(m_root / command.word(0), *m_names);
        } else if (command.verb == "define") {
            (*m_names)[command.word(0)] = command.number(1);
        } else if (command.verb == "include") {
            // The included file gets none of the variables, but the names and macros it sets
            // remain for the lines that follow.
            run(readLines(m_root / command.word(0)), {});
        } else if (const auto macro = m_macros.find(command.verb); macro != m_macros.end()) {
            // The body sees its parameters and none of the variables around the call. They are
            // filled by position, and a missing one makes `word` throw.
            Variables arguments;
            for (size_t i = 0; i < macro->second.parameters.size(); ++i) {
                arguments[macro->second.parameters[i]] = command.word(i);
            }
            run(macro->second.body, arguments);
        } else {
            commands.push_back(command);
        }
    }

    fs::path m_root;
    // Shared with the commands, which keep the table alive once the unroller is gone.
    std::shared_ptr<Names> m_names = std::make_shared<Names>();
    std::map<std::string, Macro> m_macros;
};

}  // namespace

const std::string& LayoutCommand::word(size_t index) const {
    if (index >= words.size()) {
        throw std::invalid_argument("\"" + verb + "\" needs more values");
    }
    return words[index];
}

Color LayoutCommand::colour(size_t index) const {
    return theme::colourNamed(word(index));
}

std::string LayoutCommand::option(const std::string& name, const std::string& otherwise) const {
    return has(name) ? options.at(name) : otherwise;
}

double LayoutCommand::option(const std::string& name, double otherwise) const {
    if (!has(name)) {
        return otherwise;
    }
    const std::string& text = options.at(name);
    // Without a point the text is whole-number arithmetic, so `7/2` gives 3, while `3.5` is read
    // as it stands.
    return text.find('.') != std::string::npos ? std::stod(text) : evaluate(text);
}

Color LayoutCommand::option(const std::string& name, Color otherwise) const {
    return has(name) ? theme::colourNamed(options.at(name)) : otherwise;
}

int LayoutCommand::evaluate(const std::string& expression) const {
    return Expression(expression, *names).value();
}

std::vector<LayoutCommand> readLayout(const fs::path& file, const fs::path& root) {
    // A new unroller for each layout, so names and macros do not carry over from one to the next.
    Unroller unroller(root);
    unroller.run(readLines(file), {});
    return unroller.commands;
}

}  // namespace samples
