// The names file is text: the count, the capacity, then each entry's player id and name. Every
// field ends with a "%".
#include "hollin/career/saves/edited_names.h"

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/files/whole_files.h"

namespace {

constexpr char kFieldEnd = '%';
constexpr int kFirstCapacity = 150;
constexpr int kCapacityStep = 100;
/// More than the player table has rows.
constexpr int kGreatestCapacity = 2050;

// The result points into `text` and is valid only as long as that is. `used` includes the end
// mark: "150%7%" gives "150" and 4. For a last field without a mark it points one past the
// terminator, which `FieldCursor::advance` corrects.
std::string_view fieldAt(const char* text, int* used) {
    constexpr char kEnds[] = {kFieldEnd, '\0'};
    const size_t length = std::strcspn(text, kEnds);
    *used = static_cast<int>(length) + 1;
    return {text, length};
}

/// Walks the fields of a text, and never past its terminator.
class FieldCursor {
public:
    explicit FieldCursor(std::string text) : m_text(std::move(text)) {}

    bool atEnd() const { return m_position == m_text.size(); }

    // At the end of the text this reads the terminator as an empty field and returns 0.
    int number() {
        int used = 0;
        const int value = CScSaveMgr::GetNum(&m_text[m_position], &used);
        advance(used);
        return value;
    }

    std::string name() {
        char name[EditedName::kLongest + 1];
        int used = 0;
        CScSaveMgr::GetChar(&m_text[m_position], name, &used);
        advance(used);
        return name;
    }

private:
    void advance(int used) {
        m_position = std::min(m_position + static_cast<size_t>(used), m_text.size());
    }

    std::string m_text;
    size_t m_position = 0;
};

// A "%" inside a name would end its field early and shift all the fields after it. The marks are
// removed before the cut, so they do not use up any of the permitted length.
std::string storableName(std::string name) {
    name.erase(std::remove(name.begin(), name.end(), kFieldEnd), name.end());
    return name.substr(0, EditedName::kLongest);
}

// Ids are stored in 16 bits, and the cast would turn 65536 into 0, another player's id.
bool isStorableId(int id) {
    return id >= 0 && id <= UINT16_MAX;
}

}  // namespace

// Characters other than digits are skipped, so "1a2" gives 12, "-5" gives 5 and an empty field 0.
// The value is capped after each digit, which keeps the 64-bit product from overflowing.
int CScSaveMgr::GetNum(const char* text, int* used) {
    int64_t value = 0;
    for (const char digit : fieldAt(text, used)) {
        if (digit >= '0' && digit <= '9') {
            value = std::min<int64_t>(value * 10 + (digit - '0'), INT32_MAX);
        }
    }
    return static_cast<int>(value);
}

// `copy` returns the number of characters copied, which is where the terminator goes. A longer
// name is cut, but `used` still covers the whole field, so `out` needs room for `kLongest` + 1.
void CScSaveMgr::GetChar(const char* text, char* out, int* used) {
    out[fieldAt(text, used).copy(out, EditedName::kLongest)] = '\0';
}

void CScSaveMgr::InitPlayername() {
    m_editedNames.entries.clear();
    m_editedNames.capacity = 0;
}

void CScSaveMgr::ClosePlayerName() {
    m_editedNames = {};
}

// Without a file the names in memory stay. The count from the file is only an upper limit, since
// reading also stops where the text ends.
void CScSaveMgr::LoadPlayerName() {
    int size = 0;
    const KnlBuffer contents = CGsFile().LoadFile(kEditedNamesFile, &size);
    if (!contents) {
        return;
    }
    FieldCursor fields(std::string(contents.get(), contents.get() + size));
    const int count = std::min(fields.number(), kGreatestCapacity);
    const int capacity = fields.number();

    std::vector<EditedName>& entries = m_editedNames.entries;
    entries.clear();
    for (int i = 0; i < count; ++i) {
        const int id = fields.number();
        // The text ended with the id, so there is no name to go with it.
        if (fields.atEnd()) {
            break;
        }
        std::string name = fields.name();
        // Tested only after the name has been read, so that the next entry starts at the right
        // field.
        if (isStorableId(id)) {
            entries.push_back({static_cast<uint16_t>(id), std::move(name)});
        }
    }
    // The capacity is never below the number of entries read, which is itself at most 2050, so the
    // bounds of the clamp are in order.
    m_editedNames.capacity =
        std::clamp(capacity, static_cast<int>(entries.size()), kGreatestCapacity);
}

// One entry makes a text such as "1%150%12%Max%". No terminator is written; the loader goes by the
// file's size.
void CScSaveMgr::SavePlayerName() {
    std::string text = std::to_string(m_editedNames.entries.size()) + kFieldEnd +
                       std::to_string(m_editedNames.capacity) + kFieldEnd;
    for (const EditedName& entry : m_editedNames.entries) {
        text += std::to_string(entry.playerId) + kFieldEnd + entry.name + kFieldEnd;
    }
    CGsFile::Save(text.data(), kEditedNamesFile, static_cast<uint32_t>(text.size()));
}

// Renames an existing entry even when the list is full. A new one is dropped without notice if its
// id cannot be stored or 2050 entries exist.
void CScSaveMgr::SetPlayer(int id, const char* name) {
    std::vector<EditedName>& entries = m_editedNames.entries;
    for (EditedName& entry : entries) {
        if (entry.playerId == id) {
            entry.name = storableName(name);
            return;
        }
    }
    const int count = static_cast<int>(entries.size());
    if (!isStorableId(id) || count == kGreatestCapacity) {
        return;
    }
    // The capacity is a number kept for the file, while the vector grows by itself. It goes from 0
    // to 150, then to 250 when the 151st entry is added.
    if (int& capacity = m_editedNames.capacity; count >= capacity) {
        capacity = capacity == 0 ? kFirstCapacity : capacity + kCapacityStep;
    }
    entries.push_back({static_cast<uint16_t>(id), storableName(name)});
}

void CScSaveMgr::Cat() const {
    // Other applications may read the log, so the names that the user typed stay out of it.
    for (const EditedName& entry : m_editedNames.entries) {
        MC_knlPrintk("%d\n", entry.playerId);
    }
}
