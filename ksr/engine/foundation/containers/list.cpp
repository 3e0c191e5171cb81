/*
 * Turns an index past the last node into the end position, which `erase` ignores; `pop_back` on an
 * empty list relies on this.
 */
#include "ksr/engine/foundation/containers/list.h"

#include <iterator>

List::Iterator& List::Iterator::operator+=(int steps) {
    std::advance(m_node, steps);
    return *this;
}

void List::erase(Iterator position) {
    if (position != end()) {
        m_nodes.erase(position.m_node);
    }
}

// Splices in a copy, so `other` keeps its nodes.
void List::concatenate(const List& other) {
    m_nodes.splice(m_nodes.end(), Nodes(other.m_nodes));
}

List::Iterator List::operator[](unsigned index) const {
    return index < size() ? begin() += static_cast<int>(index) : end();
}
