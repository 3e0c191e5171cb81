/*
 * Turns a strings file into one `LocaleSet` per locale code, each holding its texts by index. The
 * sets must be made before the texts are read, because a text whose locale has no set is skipped.
 * A lookup first chooses a set and then reads the index from it, so a missing set and a missing
 * text both give null.
 */
#include "ksr/engine/resources/localized_strings.h"

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/application_settings.h"
#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/data/xml_node.h"

namespace {

NSString* currentLocale() {
    ApplicationSettings* settings = Application::sharedAppSettings();
    return settings != nullptr ? settings->getString(APP_SETTING_LOCALE) : nullptr;
}

NSString* textOf(const LocaleSet* set, int index) {
    return set != nullptr ? set->strings->at<NSString>(index) : nullptr;
}

}  // namespace

LocaleSet* LocaleSet::init() {
    strings = (new DynamicArray)->init();
    return this;
}

void LocaleSet::dealloc() {
    releaseAndClear(strings);
    NSObject::dealloc();
}

Strings* Strings::initWithXML(XMLNode* root) {
    if (root == nullptr) {
        return nullptr;
    }
    locales = (new NSMutableDictionary)->init();
    parseXML(root);
    return this;
}

void Strings::dealloc() {
    releaseAndClear(locales);
    NSObject::dealloc();
}

NSString* Strings::getString(int index) {
    // With a single locale the app's setting is not even asked for, since the default set is the
    // only one.
    const LocaleSet* current = locales->count() > 1 ? setOf(currentLocale()) : nullptr;
    return textOf(current != nullptr ? current : defaultSet, index);
}

NSString* Strings::getStringforLocale(int index, NSString* code) {
    return textOf(setOf(code), index);
}

void Strings::parseXML(XMLNode* root) {
    if (NSString* codeList = root->stringAttr(U"locales")) {
        addLocales(codeList);
    }
    for (int index = 0; index < root->childs()->count(); ++index) {
        for (XMLNode* translation : root->childs()->at<XMLNode>(index)->childs()->each<XMLNode>()) {
            if (LocaleSet* set = setOf(translation->name)) {
                // The index is the string's place under the root, so it stays the same in each
                // locale even where some translations are absent.
                set->strings->setObjectAt(translation->text, index);
            }
        }
    }
}

void Strings::addLocales(NSString* codeList) {
    const NSArray* codes = codeList->componentsSeparatedByString(U",");
    for (NSString* code : codes->each<NSString>()) {
        // A code listed twice keeps its first set.
        if (setOf(code) == nullptr) {
            locales->setObjectforKey(autoreleased(new LocaleSet)->init(), code);
        }
        // A list such as "fr,de" sets no default, so `getString` gives null there for any other
        // locale.
        if (codes->count() == 1 || stringsEqual(code, U"en")) {
            defaultSet = setOf(code);
        }
    }
}

LocaleSet* Strings::setOf(NSString* code) const {
    return static_cast<LocaleSet*>(locales->objectForKey(code));
}
