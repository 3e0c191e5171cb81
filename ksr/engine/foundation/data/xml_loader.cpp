/*
 * Loads a file, parses it and reports to the delegate, all within one call. The loader owns the
 * data and the document, and the delegate only borrows the tree.
 */
#include "ksr/engine/foundation/data/xml_loader.h"

void XMLDomLoader::dealloc() {
    releaseAndClear(data);
    releaseAndClear(document);
    NSObject::dealloc();
}

void XMLDomLoader::loaderFinishedWithfromwithSuccess(NSMutableData* loaded, NSString* path,
                                                     bool success) {
    XMLNode* root = nullptr;
    // A failed load leaves the earlier document in place but still reports a null root.
    if (success) {
        releaseAndClear(document);
        document = new XMLDocument;
        document->parseData(loaded);
        root = document->root;
    }
    if (delegate != nullptr) {
        // The delegate may release this loader, or load again, while it reads the tree.
        const KeepAlive tree(root);
        // Success means that a root was found, not merely that the file was read.
        delegate->xmlLoaderFinishedWithfromwithSuccess(root, path, root != nullptr);
    }
}

void XMLDomLoader::loadFromBundle(NSString* path) {
    assignRetained(data, NSData::dataWithContentsOfFile(path));
    loaderFinishedWithfromwithSuccess(data, path, data != nullptr);
}
