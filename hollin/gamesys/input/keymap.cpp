#include "hollin/gamesys/input/keymap.h"

#include <algorithm>

#include "hollin/gamesys/input/keys.h"
#include "hollin/gamesys/maths/game_maths.h"

namespace {

/// The code that the hook hears of as a cancellation. No key of this platform sends it.
constexpr int kCancelKey = 3;

/// 0 when there are no places at all.
int clampToCount(int position, int count) {
    return std::max(0, std::min(position, count - 1));
}

int wrapToCount(int position, int count) {
    return count > 0 ? clampToCount((position + count) % count, count) : 0;
}

/// The start of a window of `size` places, moved just far enough to show `position`.
int follow(int start, int size, int position) {
    if (position < start) {
        return position;
    }
    return position >= start + size ? position - size + 1 : start;
}

}  // namespace

void CGsKeymap::Initialize() {
    *this = CGsKeymap();
}

bool CGsKeymap::MountKey(int cols, int rows, EnumGsKeypadType type, int flags, bool notify) {
    m_cols = cols;
    m_rows = rows;
    m_type = type;
    m_flags = flags;
    Reset(0, 0);
    m_notify = notify;
    return true;
}

bool CGsKeymap::Reset(int col, int row) {
    if (col < 0 || col >= m_cols || row < 0 || row >= m_rows) {
        return false;
    }
    m_col = col;
    m_row = row;
    return true;
}

int CGsKeymap::KeyPressed(int key) {
    const int col = m_col;
    const int row = m_row;
    m_previousItem = clampToCount(item(), itemCount());

    int result = key;
    if (isDigitKey(key)) {
        result = pressDigit(key);
    } else if (key >= MC_KEY_RIGHT && key <= MC_KEY_UP) {
        MoveDirection(key);
    }

    UpdateMovableFlag();
    m_moved = m_col != col || m_row != row;
    notify(key);
    return result;
}

int CGsKeymap::pressDigit(int key) {
    if (m_type == KEYPAD_DIRECTIONS) {
        const int converted = navigationKeyOf(key);
        MoveDirection(converted);
        return converted;
    }
    if (!digitsPickItems() || itemOfDigit(key) >= itemCount()) {
        return key;
    }
    const int step = itemOfDigit(key) - m_previousItem;
    if (m_type == KEYPAD_LIST && has(KEYMAP_WRAP_ROWS)) {
        Move(0, step, 0);
    } else {
        Move(step, 0, 0);
    }
    // On a grid the digit selects whenever the cursor stays: its own item, or one that the
    // clamp to the row's end cannot reach.
    return m_type == KEYPAD_LIST || item() == m_previousItem ? MC_KEY_SELECT : key;
}

void CGsKeymap::notify(int key) const {
    if (!m_notify || !m_funcKeyMap) {
        return;
    }
    if (key == kCancelKey) {
        m_funcKeyMap(KEYMAP_CANCELLED);
        return;
    }
    if (key == MC_KEY_SELECT) {
        m_funcKeyMap(KEYMAP_SELECTED);
    }
    if (m_moved) {
        m_funcKeyMap(KEYMAP_MOVED);
    }
}

void CGsKeymap::MoveDirection(int key) {
    Move((key == MC_KEY_RIGHT) - (key == MC_KEY_LEFT), (key == MC_KEY_DOWN) - (key == MC_KEY_UP),
         0);
}

void CGsKeymap::Move(int dx, int dy, int depth) {
    if (has(KEYMAP_WRAP_COLUMNS) && IsHoriRolling(dx)) {
        m_col = wrapToCount(m_col + dx, m_cols);
        if (has(KEYMAP_CARRY_TO_ROW) && m_rows > 1 && depth == 0) {
            Move(0, Sgn(dx), depth + 1);
        }
    } else {
        m_col = clampToCount(m_col + dx, m_cols);
    }

    if (has(KEYMAP_WRAP_ROWS) && IsVertRolling(dy)) {
        m_row = wrapToCount(m_row + dy, m_rows);
        if (has(KEYMAP_CARRY_TO_COLUMN) && m_cols > 1 && depth == 0) {
            Move(Sgn(dy), 0, depth + 1);
        }
    } else {
        m_row = clampToCount(m_row + dy, m_rows);
    }
}

void CGsKeymap::moveToItem(int index) {
    if (m_cols > 0) {
        m_col = clampToCount(index % m_cols, m_cols);
        m_row = clampToCount(index / m_cols, m_rows);
    }
}

KeymapShape CGsKeymap::GetKeymapType() const {
    if (m_cols < 2) {
        return KEYMAP_SHAPE_COLUMN;
    }
    return m_rows < 2 ? KEYMAP_SHAPE_ROW : KEYMAP_SHAPE_GRID;
}

void CGsKeymap::UpdateMovableFlag() {
    m_movable.left = has(KEYMAP_WRAP_COLUMNS) || m_col > 0;
    m_movable.right = has(KEYMAP_WRAP_COLUMNS) || m_col < m_cols - 1;
    m_movable.up = has(KEYMAP_WRAP_ROWS) || m_row > 0;
    m_movable.down = has(KEYMAP_WRAP_ROWS) || m_row < m_rows - 1;
}

bool CGsKeymapStatus::MountKey(int cols, int rows, EnumGsKeypadType type, int flags, bool notify) {
    m_enabled.assign(static_cast<size_t>(std::max(cols, 0) * std::max(rows, 0)), true);
    return CGsKeymap::MountKey(cols, rows, type, flags, notify);
}

int CGsKeymapStatus::KeyPressed(int key) {
    if (isDigitKey(key) && digitsPickItems() && !isEnabled(itemOfDigit(key))) {
        return key;
    }
    return CGsKeymap::KeyPressed(key);
}

void CGsKeymapStatus::MoveDirection(int key) {
    const int start = item();
    // As many steps as there are items reach all that this direction can reach.
    for (int steps = 0; steps < itemCount(); ++steps) {
        CGsKeymap::MoveDirection(key);
        if (isEnabled(item())) {
            return;
        }
    }
    moveToItem(start);
}

bool CGsKeymapStatus::isEnabled(int index) const {
    return static_cast<size_t>(index) < m_enabled.size() && m_enabled[index];
}

void CGsKeymapStatus::setEnabled(int index, bool enabled) {
    if (static_cast<size_t>(index) < m_enabled.size()) {
        m_enabled[index] = enabled;
    }
}

int CGsKeymapStatus::GetEnableSize() const {
    return static_cast<int>(std::count(m_enabled.begin(), m_enabled.end(), true));
}

int CGsKeymapScroll::KeyPressed(int key) {
    CGsKeymapStatus::KeyPressed(key);
    UpdateViewPosition();
    return key;
}

void CGsKeymapScroll::UpdateViewPosition() {
    m_view.col = follow(m_view.col, m_view.cols, m_col);
    m_view.row = follow(m_view.row, m_view.rows, m_row);
}
