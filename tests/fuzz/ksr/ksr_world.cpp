/*
 * Keeps one engine alive for the whole run and feeds it one input at a time. Bytes go in either as
 * a named file that a one-row resource list then loads, or straight to the XML parser. What they
 * leave in the autorelease pool stays until drain, so a target calls that last.
 */
#include "tests/fuzz/ksr/ksr_world.h"

#include "desktop/standin/standin.h"
#include "ksr/engine/foundation/data/ns_data.h"
#include "ksr/engine/foundation/data/xml_document.h"
#include "ksr/engine/foundation/objects/autorelease_pool.h"
#include "ksr/engine/foundation/strings/ns_string.h"

namespace fuzz {

KsrWorld& KsrWorld::get() {
    // Made at the first call and never deleted, so no engine teardown runs at exit.
    static KsrWorld* world = new KsrWorld;
    return *world;
}

KsrWorld::KsrWorld() {
    standin::setLogSink([](const std::string&, const std::string&) {});
    resources = (new ResourceMgr)->init();
    drain();
}

void KsrWorld::addFile(const std::string& name, const uint8_t* data, size_t size) {
    stage.shell.files[name] = support::JavaBytes(data, data + size);
}

NSObject* KsrWorld::load(ResourceType type, const unichar* path) {
    // The list is handed over as a pointer, so the row is a member and outlives this call. Each
    // load overwrites it.
    m_row = {NSS(path), type, nullptr};
    resources->setResList(&m_row, 1);
    NSObject* loaded = resources->loadResource(0);
    return loaded;
}

XMLNode* KsrWorld::parse(const uint8_t* data, size_t size) {
    NSData* bytes = autoreleased(new NSData)->initWithBytes(data, static_cast<int>(size));
    return XMLDocument::rootOfData(bytes);
}

void KsrWorld::drain() {
    NSAutoReleasePool::performAutorelease();
}

}  // namespace fuzz
