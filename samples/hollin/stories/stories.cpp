/*
 * Turns the commands of a story into the rows of the game's event tables. A `Story` first gives
 * every script its row, then applies the commands in their order. Verbs such as `event`, `script`
 * and `case` move the cursors `m_row`, `m_column` and `m_condition`, and the verbs after them
 * write where these point, so a command's meaning depends on what came before it. `buildStories`
 * reads both stories before it writes either.
 */
#include "samples/hollin/stories/stories.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "hollin/career/events/event_tables.h"
#include "samples/hollin/sprites/layout_text.h"
#include "samples/hollin/tables/table_builder.h"

namespace samples {
namespace {

using formats::Cell;
using Row = std::vector<Cell>;

// A row holds its steps first, as pairs of opcode and argument, and from `kFollowUpColumn` on one
// pair of follow-up and argument for each choice.
constexpr size_t kScriptColumns = kFollowUpColumn + 2 * kMostChoices;
constexpr size_t kDialogueLetters = 72;
constexpr size_t kRollLetters = 60;
/// The lines of my league from this one on go into its second dialogue table.
constexpr int kFirstTableLines = 60;

struct StoryFiles {
    std::string source;
    std::string prefix;  ///< Of the event tables' names.
    std::string characters;
    // The fixed height of the script table. It must exceed the highest row in use, counting the
    // parameter row behind an ending.
    size_t scriptRows;
    bool hasSecondDialogue;
};

/// The game breaks lines between any two letters.
std::string wrapped(const std::string& text, size_t letters) {
    std::istringstream words(text);
    std::string result;
    size_t used = 0;
    // `used` is the length of the current line in bytes, and the loop adds each word after its
    // body has run. With 10 letters, "one two three four" becomes "one two!Nthree four": "three"
    // would make 13, while "four" makes exactly 10. A longer word stays whole on a line of its
    // own.
    for (std::string word; words >> word; used += word.size()) {
        if (used > 0) {
            const bool fits = used + 1 + word.size() <= letters;
            result += fits ? " " : "!N";
            used = fits ? used + 1 : 0;
        }
        result += word;
    }
    return result;
}

// Answers a copy, so that a map written out in the call itself may be passed.
template <class Value>
Value lookUp(const std::map<std::string, Value>& known, const std::string& word) {
    const auto found = known.find(word);
    if (found == known.end()) {
        throw std::invalid_argument("unknown: " + word);
    }
    return found->second;
}

formats::TypedTable tableOf(std::vector<Row> rows) {
    constexpr int kTextBytes = 80;
    formats::TypedTable table;
    // The first row decides the type of each column, so there must be one, and the rows after it
    // must hold the same kinds of cells; `at` throws for an empty table.
    for (const Cell& cell : rows.at(0)) {
        table.columns.push_back(
            std::holds_alternative<int>(cell) ? COLUMN_I32 : formats::textColumn(kTextBytes));
    }
    table.rows = std::move(rows);
    return table;
}

class Story {
public:
    Story(const Folders& folders, StoryFiles files) : m_files(std::move(files)) {
        const std::vector<LayoutCommand> commands =
            readLayout(folders.sourcePath(m_files.source),
                       std::filesystem::canonical(folders.sourcePath("../..")));
        // Must come before the commands are applied, since `goto`, `choose` and `case` may name
        // scripts that stand further down in the story.
        placeScripts(commands);
        for (const LayoutCommand& command : commands) {
            atPlaceOf(command, [&] { apply(command); });
        }
    }

    void write(const Folders& folders) const {
        const auto table = [&](const std::string& name, const std::vector<Row>& rows) {
            writeTypedTable(folders, "Xls" + m_files.prefix + name + ".zt1", tableOf(rows));
        };
        table("_condition", m_events);
        table("_list", m_scripts);
        table("_reward", m_rewards);
        table("_input", m_choices);
        table("_Selector", m_cases);
        table("_match", {{0}});  // The game loads it, and reads nothing.
        writeTypedTable(folders, m_files.characters, tableOf(m_names));
        writeStringTable(folders, "Str" + m_files.prefix + "_scenario.zt1", m_lines[0]);
        if (m_files.hasSecondDialogue) {
            writeStringTable(folders, "Str" + m_files.prefix + "_scenario2.zt1", m_lines[1]);
        }
    }

    const std::vector<Row>& speakers() const { return m_speakers; }

private:
    static bool startsScript(const LayoutCommand& command) {
        return command.verb == "event" || command.verb == "script";
    }

    // Reserves all rows that the story fixes before it hands out others, so that a script fixed
    // late cannot land on a row already given away. The rest take the lowest free rows from 1 on:
    // with one script fixed at row 1, rows 1 and 2 are taken and the next script gets 3. A script
    // without `row` has no free row behind it, so a `roll` belongs in one that has it.
    void placeScripts(const std::vector<LayoutCommand>& commands) {
        // The row after a placed script is kept free, for an ending's parameters.
        std::set<int> taken;
        for (const LayoutCommand& command : commands) {
            if (startsScript(command) && command.has("row")) {
                const int row = m_rowOf[command.word(0)] =
                    command.evaluate(command.options.at("row"));
                taken.insert({row, row + 1});
            }
        }
        int next = 1;
        for (const LayoutCommand& command : commands) {
            if (startsScript(command) && !command.has("row")) {
                while (taken.count(next) != 0) {
                    ++next;
                }
                m_rowOf[command.word(0)] = next++;
            }
        }
        m_scripts.assign(m_files.scriptRows, Row(kScriptColumns, STEP_NONE));
    }

    void apply(const LayoutCommand& command) {
        using Action = void (Story::*)(const LayoutCommand&);
        static const std::map<std::string, Action> kActions = {
            {"character", &Story::addCharacter}, {"event", &Story::beginEvent},
            {"script", &Story::beginScript},     {"case", &Story::beginCase},
            {"if", &Story::addCondition},        {"choose", &Story::addChoice},
            {"roll", &Story::addRoll},           {"reward", &Story::addReward},
            {"nickname", &Story::addNickname}};
        static const std::map<std::string, StepOpcode> kSteps = {
            {"scene", STEP_BACKGROUND},     {"left", STEP_LEFT_PORTRAIT},
            {"right", STEP_RIGHT_PORTRAIT}, {"payday", STEP_PAYDAY},
            {"select", STEP_SELECTOR},      {"g_points", STEP_G_POINTS}};
        static const std::map<std::string, StepOpcode> kLines = {{"left_says", STEP_LEFT_LINE},
                                                                 {"right_says", STEP_RIGHT_LINE},
                                                                 {"narrate", STEP_NARRATION}};
        // Plain steps take an optional number, with 0 for none, and spoken lines take the id that
        // `addLine` gives their text. A verb found nowhere makes `lookUp` throw.
        if (kSteps.count(command.verb) != 0) {
            addStep(kSteps.at(command.verb), command.words.empty() ? 0 : command.number(0));
        } else if (kLines.count(command.verb) != 0) {
            addStep(kLines.at(command.verb), addLine(wrapped(command.word(0), kDialogueLetters)));
        } else if (command.verb == "goto") {
            setFollowUp(0, FOLLOW_SCRIPT, lookUp(m_rowOf, command.word(0)));
        } else if (command.verb == "hub") {
            setFollowUp(0, FOLLOW_HUB, 0);
        } else {
            (this->*lookUp(kActions, command.verb))(command);
        }
    }

    void addCharacter(const LayoutCommand& command) {
        // `m_speakers` has a row for each portrait and a column for each character. The column is
        // the count of names so far, so the name may be added only after this loop. Portraits not
        // given stay `kNoPicture`.
        for (size_t word = 1; word < command.words.size(); ++word) {
            m_speakers.at(word - 1).at(m_names.size()) = command.number(word);
        }
        m_names.push_back({command.word(0)});
    }

    void beginScript(const LayoutCommand& command) {
        m_row = m_rowOf.at(command.word(0));
        m_column = 0;
    }

    void beginEvent(const LayoutCommand& command) {
        beginScript(command);
        const std::string& often = command.word(1);
        Row event(EVENT_COLUMN_KEEPS_COUNT + 1, 0);
        // The two columns together tell the three words apart: "once" gives limit 1 and keeps its
        // count, "yearly" gives limit 1 without keeping it, and "always" has limit 0.
        event[EVENT_COLUMN_LIMIT] = lookUp<int>({{"once", 1}, {"yearly", 1}, {"always", 0}}, often);
        // An event enters `m_eventOf` only further down, so `after` can name earlier events but
        // not this one.
        event[EVENT_COLUMN_PREREQUISITE] =
            command.has("after") ? lookUp(m_eventOf, command.options.at("after")) : kNoEvent;
        event[EVENT_COLUMN_SCRIPT] = m_row;
        event[EVENT_COLUMN_KEEPS_COUNT] = often == "yearly" ? 0 : 1;
        m_eventOf[command.word(0)] = static_cast<int>(m_events.size());
        m_events.push_back(event);
        expectConditions(m_events, EVENT_COLUMN_CONDITIONS);
    }

    void beginCase(const LayoutCommand& command) {
        // The script stands in the last column, behind the conditions. `m_row` stays as it was.
        m_cases.emplace_back(kSelectorScriptColumn + 1, 0).back() =
            lookUp(m_rowOf, command.word(0));
        expectConditions(m_cases, 0);
    }

    // Points into the stored row itself, so call it once the row is in its table, and do not let
    // that row grow while conditions are being added.
    void expectConditions(std::vector<Row>& rows, int firstColumn) {
        m_condition = rows.back().data() + firstColumn;
        m_conditionsLeft = kConditionsPerRow;
    }

    void addCondition(const LayoutCommand& command) {
        // The count starts at 0, so an `if` before the first event or case is refused too. Each
        // condition fills three cells: "5 above 3" writes 5, `EVENT_GREATER` and 3.
        if (m_conditionsLeft-- <= 0) {
            throw std::invalid_argument("no room for a condition");
        }
        *m_condition++ = command.number(0);
        *m_condition++ = lookUp<int>({{"is", EVENT_EQUAL},
                                      {"above", EVENT_GREATER},
                                      {"below", EVENT_LESS},
                                      {"not", EVENT_UNEQUAL}},
                                     command.word(1));
        *m_condition++ = command.number(2);
    }

    void addStep(StepOpcode opcode, int argument) {
        // Keeps the steps out of the follow-up columns. As `m_column` moves by two, this covers
        // the argument as well only while `kFollowUpColumn` is even.
        if (m_column >= kFollowUpColumn) {
            throw std::invalid_argument("no room for a step");
        }
        m_scripts.at(m_row)[m_column++] = opcode;
        m_scripts.at(m_row)[m_column++] = argument;
    }

    // `goto`, `hub` and the rewards all use choice 0, so the last of them in a script wins.
    void setFollowUp(size_t choice, FollowUp followUp, int argument) {
        m_scripts.at(m_row).at(kFollowUpColumn + 2 * choice) = followUp;
        m_scripts.at(m_row).at(kFollowUpColumn + 2 * choice + 1) = argument;
    }

    int addLine(const std::string& text) {
        const bool second = m_files.hasSecondDialogue && m_lines[0].size() == kFirstTableLines;
        m_lines[second].push_back(text);
        return static_cast<int>(m_lines[second].size()) - 1 + (second ? kSecondDialogueId : 0);
    }

    void addChoice(const LayoutCommand& command) {
        // The size before the row is added is the index of that row, so this step comes first. The
        // words are pairs of a text and a script: four words fill texts 0 and 1 and the follow-ups
        // of the same numbers.
        addStep(STEP_CHOICE, static_cast<int>(m_choices.size()));
        Row& texts = m_choices.emplace_back(kMostChoices, std::string());
        for (size_t choice = 0; 2 * choice < command.words.size(); ++choice) {
            texts.at(choice) = command.word(2 * choice);
            setFollowUp(choice, FOLLOW_SCRIPT, lookUp(m_rowOf, command.word(2 * choice + 1)));
        }
    }

    void addRoll(const LayoutCommand& command) {
        std::string text;
        for (const std::string& paragraph : command.words) {
            text += wrapped(paragraph, kRollLetters) + "!N!N";
        }
        addStep(STEP_ENDING_ROLL, 0);
        // The step itself carries no argument, because the text's id and the bonus lie in the row
        // below. The whole roll is a single entry of the dialogue table.
        m_scripts.at(m_row + 1)[kEndingTextColumn] = addLine(text + "!CThe End");
        m_scripts.at(m_row + 1)[kEndingBonusColumn] =
            command.evaluate(command.option("bonus", std::string("0")));
    }

    Row& newReward(const std::string& nickname) {
        // Taken before the row is added, so that the size is its index. Cells that the caller
        // leaves alone stay -1.
        setFollowUp(0, FOLLOW_REWARD, static_cast<int>(m_rewards.size()));
        m_rewards.emplace_back(2 * kRewardPairs, -1).emplace_back(nickname);
        return m_rewards.back();
    }

    void addNickname(const LayoutCommand& command) {
        newReward(command.word(0))[0] = REWARD_NICKNAME;
    }

    void addReward(const LayoutCommand& command) {
        Row& reward = newReward("");
        for (size_t word = 0; word < command.words.size(); ++word) {
            reward.at(word) = command.number(word);
        }
    }

    StoryFiles m_files;
    std::map<std::string, int> m_rowOf;
    std::map<std::string, int> m_eventOf;
    std::vector<Row> m_events;
    std::vector<Row> m_scripts;
    std::vector<Row> m_rewards;
    std::vector<Row> m_choices;
    std::vector<Row> m_cases;
    std::vector<Row> m_names;
    std::vector<Row> m_speakers{kPortraitsPerSpeaker, Row(kSpeakerCount, kNoPicture)};
    std::vector<std::string> m_lines[2];
    int m_row = 0;
    int m_column = 0;
    Cell* m_condition = nullptr;
    int m_conditionsLeft = 0;
};

}  // namespace

void buildStories(const Folders& folders) {
    const Story myLeague(folders, {"stories/my_league.story", "Event", "XlsChar_List.zt1",
                                   ENDING_PLAYER_ILL + 2, true});
    const Story season(folders, {"stories/season.story", "Season_Event", "XlsSeason_Char_List.zt1",
                                 SCRIPT_GOAL_MISSED + 1, false});
    // Both stories share one portrait table, so their characters must have the same pictures in
    // the same order. The check runs before anything is written.
    if (myLeague.speakers() != season.speakers()) {
        throw std::runtime_error("the two stories list different portraits");
    }
    myLeague.write(folders);
    season.write(folders);
    writeTypedTable(folders, "XlsUnion_List.zt1", tableOf(myLeague.speakers()));
}

}  // namespace samples
