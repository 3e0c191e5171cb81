#pragma once

#include <list>

class NSObject;

/// A doubly linked list that does not retain its objects. Removing what is not there does nothing.
class List {
    using Nodes = std::list<NSObject*>;

public:
    /// It may be stepped from the first node to the end position, and back.
    class Iterator {
    public:
        Iterator& operator++() { return *this += 1; }
        Iterator& operator--() { return *this -= 1; }
        Iterator& operator+=(int steps);
        Iterator& operator-=(int steps) { return *this += -steps; }
        bool operator!=(const Iterator& other) const { return m_node != other.m_node; }
        NSObject* operator*() const { return *m_node; }

    private:
        friend class List;
        explicit Iterator(Nodes::const_iterator node) : m_node(node) {}

        Nodes::const_iterator m_node;
    };

    void push_back(NSObject* object) { m_nodes.push_back(object); }
    void push_front(NSObject* object) { m_nodes.push_front(object); }
    void pop_back() { erase(size() - 1); }
    void pop_front() { erase(begin()); }
    /// Before the iterator's node.
    void insert(Iterator position, NSObject* object) { m_nodes.insert(position.m_node, object); }
    void erase(unsigned index) { erase((*this)[index]); }
    void erase(Iterator position);
    void concatenate(const List& other);
    void clear() { m_nodes.clear(); }

    unsigned size() const { return static_cast<unsigned>(m_nodes.size()); }
    /// The node at an index, or the end position.
    Iterator operator[](unsigned index) const;
    /// Null at the end position.
    NSObject* getObj(Iterator position) const { return position != end() ? *position : nullptr; }
    Iterator begin() const { return Iterator(m_nodes.begin()); }
    Iterator end() const { return Iterator(m_nodes.end()); }

private:
    Nodes m_nodes;
};
