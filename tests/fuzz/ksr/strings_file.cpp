// A strings file: its texts by locale and index.
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/resources/localized_strings.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/ksr/ksr_world.h"

namespace {
// With the -1 that the loop starts from, 41 indexes are tried in each of five locales.
constexpr int kIndexesTried = 40;
}  // namespace

FUZZ_TARGET(strings_file) {
    fuzz::KsrWorld& world = fuzz::KsrWorld::get();
    world.addFile("fuzz.xml", data, size);
    if (auto* strings = dynamic_cast<Strings*>(world.load(RESOURCE_STRINGS, U"fuzz.xml"))) {
        for (int index = -1; index < kIndexesTried; ++index) {
            // The empty locale and "zz" try the lookup with names that are not ordinary languages;
            // a null answer is accepted.
            for (const unichar* locale : {U"en", U"ru", U"de", U"", U"zz"}) {
                if (NSString* text = strings->getStringforLocale(index, NSS(locale))) {
                    fuzz::consume(static_cast<int>(text->utf8().size()));
                }
            }
            strings->getString(index);
        }
        // Resource 0 is the strings file itself, the only row in the list that load has just set.
        world.resources->getString(makeStringId(0, 3));
    }
    fuzz::KsrWorld::drain();
}
