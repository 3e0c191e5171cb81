// All that the message boxes know of the online client: it writes this record, and they read it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Notices {
public:
    static constexpr int kMost = 3;
    static constexpr size_t kLongest = 200;

    void clear() { m_texts.clear(); }
    /// Takes the server's bytes up to a terminator, if they have one. Notices past `kMost` are
    /// lost.
    void add(std::string_view bytes) {
        if (count() < kMost) {
            m_texts.emplace_back(bytes.substr(0, bytes.find('\0')).substr(0, kLongest));
        }
    }

    int count() const { return static_cast<int>(m_texts.size()); }
    /// Empty when there is no such notice.
    const char* text(int index) const {
        return index >= 0 && index < count() ? m_texts[index].c_str() : "";
    }

private:
    std::vector<std::string> m_texts;
};

/// The screen that handles a flag clears it.
struct OnlineStatus {
    bool done = false;
    bool error = false;
    bool noticesArrived = false;
    bool giftsArrived = false;
    bool backupExists = false;
    bool noBackup = false;
    std::string waitText;
    Notices notices;
};
