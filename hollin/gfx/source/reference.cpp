/*
 * Counts holders beyond the first: a release at 0 deletes, and a negative count ignores everything
 * but ForceRelease, which zeroes it first.
 */
#include "hollin/gfx/source/reference.h"

void CGxReference::AddRef() {
    if (m_refCount >= 0) {
        m_refCount = m_refCount < INT16_MAX ? static_cast<int16_t>(m_refCount + 1) : INT16_MIN;
    }
}

void CGxReference::ReleaseRef() {
    if (m_refCount > 0) {
        --m_refCount;
    } else if (m_refCount == 0) {
        delete this;
    }
}

void CGxReference::ForceRelease() {
    m_refCount = 0;
    ReleaseRef();
}
