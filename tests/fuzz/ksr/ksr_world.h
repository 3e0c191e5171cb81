// What the puzzle library needs around it to read and draw: made once for a whole fuzz run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ksr/engine/resources/resource_mgr.h"
#include "tests/support/ksr/level_stage.h"

class XMLNode;

namespace fuzz {

/// A started engine with a level stage on blank pictures, and a resource manager of its own that
/// loads the rows it is given. The library's log is dropped.
class KsrWorld {
public:
    static KsrWorld& get();

    /// Makes the bytes the data file of that name.
    void addFile(const std::string& name, const uint8_t* data, size_t size);
    /// Loads a row of one resource; null when it does not load.
    NSObject* load(ResourceType type, const unichar* path);
    /// The root of the bytes as XML, autoreleased; null when they hold none.
    static XMLNode* parse(const uint8_t* data, size_t size);
    /// Frees what the input left in the autorelease pool.
    static void drain();

    support::LevelStage stage;
    ResourceMgr* resources = nullptr;  ///< Owned.

private:
    KsrWorld();
    ResEntry m_row;
};

}  // namespace fuzz
