#include "ksr/engine/foundation/data/xml_document.h"

#include <tinyxml.h>

#include <string>

#include "ksr/engine/foundation/data/ns_data.h"

namespace {

/// TinyXML's UTF-8 mode steps over a whole sequence at a lead byte, even one that is cut short.
constexpr size_t kTerminatorLength = 4;

/// Owned by the caller.
NSString* newString(const char* utf8) {
    return (new NSString)->initWithUtf8(utf8);
}

void copyAttributes(const TiXmlElement& element, XMLNode* node) {
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        node->attributes()->setObjectforKey(NSString::stringWithUtf8(attribute->Value()),
                                            NSString::stringWithUtf8(attribute->Name()));
    }
}

/// Of a text that comments split, only the last piece counts.
NSString* newLastText(const TiXmlElement& element) {
    for (const TiXmlNode* child = element.LastChild(); child != nullptr;
         child = child->PreviousSibling()) {
        if (child->ToText() != nullptr) {
            return newString(child->Value());
        }
    }
    return nullptr;
}

/// Owned by the caller.
XMLNode* parseXmlElement(const TiXmlElement& element) {
    XMLNode* node = (new XMLNode)->init();
    node->name = newString(element.Value());
    copyAttributes(element, node);
    for (const TiXmlElement* child = element.FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        XMLNode* childNode = parseXmlElement(*child);
        node->childs()->addObject(childNode);
        childNode->release();
    }
    if (node->childs()->count() == 0) {
        node->text = newLastText(element);
    }
    return node;
}

}  // namespace

XMLNode* XMLDocument::rootOfData(const NSData* data) {
    XMLDocument* document = autoreleased(new XMLDocument);
    document->parseData(data);
    return document->root;
}

void XMLDocument::dealloc() {
    releaseAndClear(root);
    NSObject::dealloc();
}

void XMLDocument::parseData(const NSData* data) {
    releaseAndClear(root);
    if (data == nullptr) {
        return;
    }
    std::string text(data->bytes.begin(), data->bytes.end());
    text.append(kTerminatorLength, '\0');
    TiXmlDocument parsed;
    // Left to guess, TinyXML cuts character references to one byte unless there is a declaration.
    parsed.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (const TiXmlElement* element = parsed.FirstChildElement()) {
        root = parseXmlElement(*element);
    }
}
