// The texts of one strings file, by locale and by index.
//
// The root's attribute "locales" lists the file's locale codes. Each child of the root is one
// string, and holds an element named after each locale in which it has a text.
#pragma once

#include "ksr/engine/foundation/objects/ns_object.h"

class DynamicArray;
class NSMutableDictionary;
class NSString;
class XMLNode;

class LocaleSet : public NSObject {
public:
    LocaleSet* init() override;
    void dealloc() override;

    DynamicArray* strings = nullptr;
};

class Strings : public NSObject {
public:
    /// Null for a null root.
    virtual Strings* initWithXML(XMLNode* root);
    void dealloc() override;

    /// In the current locale if the file lists it, else in English or the file's only locale.
    /// Null when that locale has no such text: a single text never falls back to another locale.
    virtual NSString* getString(int index);
    virtual NSString* getStringforLocale(int index, NSString* code);
    virtual void parseXML(XMLNode* root);

private:
    void addLocales(NSString* codeList);
    LocaleSet* setOf(NSString* code) const;

    NSMutableDictionary* locales = nullptr;
    LocaleSet* defaultSet = nullptr;  ///< Held by `locales`.
};
