#pragma once

/// A range-for over the objects of an indexed container, as `T*`, passing over empty slots.
///
/// It goes by index and asks for the count at every step, so the loop's body may change the
/// container. The container itself must outlive the loop.
template <class T, class Container>
class ObjectRange {
public:
    struct End {};

    class Iterator {
    public:
        explicit Iterator(const Container& container) : m_container(container) { skipEmptySlots(); }

        T* operator*() const { return static_cast<T*>(m_container.objectAtIndex(m_index)); }
        bool operator!=(End) const { return m_index < m_container.count(); }
        Iterator& operator++() {
            ++m_index;
            skipEmptySlots();
            return *this;
        }

    private:
        void skipEmptySlots() {
            while (*this != End{} && m_container.objectAtIndex(m_index) == nullptr) {
                ++m_index;
            }
        }

        const Container& m_container;
        int m_index = 0;
    };

    explicit ObjectRange(const Container& container) : m_container(container) {}

    Iterator begin() const { return Iterator(m_container); }
    End end() const { return {}; }

private:
    const Container& m_container;
};

/// Typed access for a container with `count` and `objectAtIndex`. The caller knows the type.
template <class Container>
class TypedAccess {
public:
    template <class T>
    T* at(int index) const {
        return static_cast<T*>(self().objectAtIndex(index));
    }

    /// `for (Star* star : stars->each<Star>())`
    template <class T>
    ObjectRange<T, Container> each() const {
        return ObjectRange<T, Container>(self());
    }

private:
    const Container& self() const { return static_cast<const Container&>(*this); }
};
