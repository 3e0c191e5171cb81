#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// A growable string of bytes, always followed by a zero. Positions count bytes, not characters.
class CScStr {
public:
    static constexpr int kNotFound = -1;

    CScStr() { clear(); }
    /// Null is taken for an empty text, here and below.
    CScStr(const char* text) : CScStr(viewOf(text)) {}
    CScStr(const CScStr& other) : CScStr(other.view()) {}
    CScStr& operator=(const CScStr& other);

    const char* c_str() const { return m_block.data(); }
    char* GetMemory() { return m_block.data(); }
    int size() const { return m_size; }
    /// The terminator takes one byte of it.
    int capacity() const { return static_cast<int>(m_block.size()); }
    /// 0 outside the string.
    uint8_t at(int i) const { return i >= 0 && i < m_size ? m_block[i] : 0; }
    uint8_t operator[](int i) const { return at(i); }

    void Append(char byte);
    void Append(const char* text) { appendBytes(viewOf(text)); }
    void Append(const CScStr& other) { appendBytes(other.view()); }
    /// These three take whatever `Append` takes.
    template <class Tail>
    void push_back(const Tail& tail) {
        Append(tail);
    }
    template <class Tail>
    CScStr& operator+=(const Tail& tail) {
        Append(tail);
        return *this;
    }
    template <class Tail>
    CScStr operator+(const Tail& tail) const {
        CScStr sum(*this);
        sum.Append(tail);
        return sum;
    }

    void AppendCapacity(int extra) { resize(capacity() + extra); }
    /// Sets the capacity, though never to less than the content needs.
    void resize(int capacity);
    /// Empties the string and sets its capacity.
    void assign(int capacity);
    void clear() { assign(kInitialCapacity); }

    /// Always `count` bytes long: those outside this string are zeros.
    CScStr substr(int start, int count) const;
    CScStr substr(int start) const { return substr(start, m_size - start); }

    int find(const char* text) const { return position(view().find(viewOf(text))); }
    int find(const CScStr& other) const { return position(view().find(other.view())); }
    int find(char byte) const { return position(view().find(byte)); }
    int rfind(const char* text) const { return position(view().rfind(viewOf(text))); }
    int rfind(const CScStr& other) const { return position(view().rfind(other.view())); }
    int rfind(char byte) const { return position(view().rfind(byte)); }

    /// -1, 0 or 1, by the bytes as unsigned numbers.
    int compare(const CScStr& other) const;

private:
    static constexpr int kInitialCapacity = 15;
    /// Room that is left beyond what is needed, whenever a block is sized.
    static constexpr int kSpareCapacity = 10;

    explicit CScStr(std::string_view bytes);

    static std::string_view viewOf(const char* text) { return text ? text : ""; }
    static int position(size_t found) {
        return found == std::string_view::npos ? kNotFound : static_cast<int>(found);
    }
    std::string_view view() const { return {m_block.data(), static_cast<size_t>(m_size)}; }
    void appendBytes(std::string_view bytes);

    std::vector<char> m_block;  ///< As long as the capacity, and zero from `m_size` on.
    int m_size = 0;
};
