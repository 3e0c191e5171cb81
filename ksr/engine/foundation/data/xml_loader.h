// Reads an XML data file and hands its tree to a delegate.
#pragma once

#include "ksr/engine/foundation/data/ns_data.h"
#include "ksr/engine/foundation/data/xml_document.h"

class XMLDomLoaderDelegate {
public:
    /// On failure, which includes a file without a root element, `root` is null. Otherwise it
    /// lives until the loader's next load or its end, unless the delegate retains it.
    virtual void xmlLoaderFinishedWithfromwithSuccess(XMLNode* root, NSString* path,
                                                      bool success) = 0;

protected:
    ~XMLDomLoaderDelegate() = default;
};

class XMLDomLoader : public NSObject {
public:
    XMLDomLoader* init() override { return this; }
    void dealloc() override;

    virtual void loaderFinishedWithfromwithSuccess(NSMutableData* loaded, NSString* path,
                                                   bool success);
    /// Nothing is loaded from the network on this platform, so these two have no effect.
    virtual void turnOnCache() {}
    virtual void load(NSString* /*url*/) {}
    /// Calls the delegate before it returns.
    virtual void loadFromBundle(NSString* path);

    NSData* data = nullptr;
    XMLDocument* document = nullptr;
    XMLDomLoaderDelegate* delegate = nullptr;
};

/// The loader of the level editor's server. With no network loading it never reports anything.
class XMLSaxLoader : public NSObject {
public:
    XMLSaxLoader* init() override { return this; }

    virtual void loaderFinishedWithfromwithSuccess(NSMutableData* /*loaded*/, NSString* /*path*/,
                                                   bool /*success*/) {}
    virtual void turnOnCache() {}
    virtual void load(NSString* /*url*/) {}

    NSObject* delegate = nullptr;
};
