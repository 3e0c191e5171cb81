// A keymap is the cursor of a menu, on a grid of items that are counted row by row.
#pragma once

#include <cstdint>
#include <vector>

/// What the digit keys do.
enum EnumGsKeypadType : int {
    KEYPAD_NONE = 0,
    KEYPAD_DIRECTIONS = 1,  ///< 2, 4, 6 and 8 move, and 5 selects.
    KEYPAD_LIST = 2,        ///< A digit goes to its item and selects it.
    KEYPAD_GRID = 3,        ///< A digit goes to its item, and selects it when already there.
};

enum KeymapFlag : int {
    KEYMAP_WRAP_COLUMNS = 0x10,   ///< Left and right wrap round.
    KEYMAP_WRAP_ROWS = 0x20,      ///< Up and down wrap round. A list's digits move along the rows.
    KEYMAP_CARRY_TO_ROW = 0x100,  ///< Wrapping left or right also moves by a row.
    KEYMAP_CARRY_TO_COLUMN = 0x200,  ///< Wrapping up or down also moves by a column.
};

enum KeymapShape : int {
    KEYMAP_SHAPE_ROW = 1,
    KEYMAP_SHAPE_COLUMN = 2,
    KEYMAP_SHAPE_GRID = 3,
};

/// What `CGsKeymap::m_funcKeyMap` is told.
enum KeymapNotice : int {
    KEYMAP_MOVED = 1,
    KEYMAP_SELECTED = 2,
    KEYMAP_CANCELLED = 3,
};

class CGsKeymap {
public:
    struct Movable {
        bool left = false;
        bool right = false;
        bool up = false;
        bool down = false;
    };

    virtual ~CGsKeymap() = default;

    void Initialize();
    void Release() {}

    /// Sets the grid up, with the cursor on its first item.
    virtual bool MountKey(int cols, int rows, EnumGsKeypadType type, int flags,
                          bool notify = false);
    /// False, changing nothing, for a place outside the grid.
    virtual bool Reset(int col, int row);
    /// Answers the key as the caller should treat it: a digit may have become a direction or
    /// select.
    virtual int KeyPressed(int key);
    virtual void MoveDirection(int key);
    /// `depth` is 0 but for the step that a wrap carries over.
    virtual void Move(int dx, int dy, int depth);

    int item() const { return m_row * m_cols + m_col; }
    int itemCount() const { return m_cols * m_rows; }
    /// Puts the cursor on the item, or on the nearest column and row that the grid has.
    void moveToItem(int index);

    KeymapShape GetKeymapType() const;
    /// Whether such a step leaves the grid.
    bool IsHoriRolling(int dx) const { return m_col + dx < 0 || m_col + dx >= m_cols; }
    bool IsVertRolling(int dy) const { return m_row + dy < 0 || m_row + dy >= m_rows; }
    void UpdateMovableFlag();

    /// Called by the keymaps that were mounted with `notify`.
    static inline void (*m_funcKeyMap)(int notice) = nullptr;

    int m_col = 0;
    int m_row = 0;
    int m_cols = 1;
    int m_rows = 1;
    int m_previousItem = 0;  ///< Before the last key.
    bool m_moved = false;    ///< By the last key, or by a touch since.
    Movable m_movable;

protected:
    bool digitsPickItems() const { return m_type == KEYPAD_LIST || m_type == KEYPAD_GRID; }
    /// '1' is the first item and '0' the tenth.
    static int itemOfDigit(int key) { return key == '0' ? 9 : key - '1'; }

private:
    bool has(KeymapFlag flag) const { return (m_flags & flag) != 0; }
    int pressDigit(int key);
    void notify(int key) const;

    EnumGsKeypadType m_type = KEYPAD_NONE;
    int m_flags = 0;
    bool m_notify = false;
};

/// A keymap whose cursor passes over disabled items.
class CGsKeymapStatus : public CGsKeymap {
public:
    /// Enables every item.
    bool MountKey(int cols, int rows, EnumGsKeypadType type, int flags,
                  bool notify = false) override;
    int KeyPressed(int key) override;
    void MoveDirection(int key) override;
    void Release() { m_enabled.clear(); }

    bool isEnabled(int index) const;
    void setEnabled(int index, bool enabled);
    int GetEnableSize() const;
    int GetDisableSize() const { return itemCount() - GetEnableSize(); }

private:
    std::vector<bool> m_enabled;
};

/// A keymap with a window that follows the cursor.
class CGsKeymapScroll : public CGsKeymapStatus {
public:
    struct View {
        int col = 0;
        int row = 0;
        int cols = 0;
        int rows = 0;
    };

    /// Answers the key as it was given.
    int KeyPressed(int key) override;
    virtual void UpdateViewPosition();

    /// The cursor's item, counted from the window's corner.
    int itemInView() const { return (m_row - m_view.row) * m_cols + (m_col - m_view.col); }

    View m_view;
};
