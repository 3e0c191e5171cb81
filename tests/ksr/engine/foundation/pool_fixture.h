#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ksr/engine/foundation/objects/autorelease_pool.h"
#include "ksr/engine/foundation/strings/ns_string.h"

/// Drains the pool after the test, so that the leak checker sees every lost reference.
class PoolFixture : public testing::Test {
protected:
    void TearDown() override { NSAutoReleasePool::performAutorelease(); }
};

inline std::string utf8Of(const NSObject* string) {
    return string != nullptr ? static_cast<const NSString*>(string)->utf8() : "(null)";
}

/// The strings of an indexed container, empty slots too.
template <class Container>
std::vector<std::string> textsOf(const Container* container) {
    std::vector<std::string> texts;
    for (int i = 0; i < container->count(); ++i) {
        texts.push_back(utf8Of(container->objectAtIndex(i)));
    }
    return texts;
}
