// Digests as text. The arithmetic has a file of its own, which the sample builder compiles too.
#include <string>

#include "ksr/engine/foundation/data/md5.h"
#include "ksr/engine/foundation/data/ns_data.h"
#include "ksr/engine/foundation/strings/ns_string.h"

NSString* getMD5(const NSData* data) {
    md5::md5_context context;
    md5::md5_starts(&context);
    if (data != nullptr) {
        md5::md5_update(&context, data->bytes.data(), data->bytes.size());
    }
    uint8_t digest[md5::kDigestSize];
    md5::md5_finish(&context, digest);

    static constexpr unichar kHexDigits[] = U"0123456789abcdef";
    std::u32string text;
    for (const uint8_t byte : digest) {
        text += kHexDigits[byte >> 4];
        text += kHexDigits[byte & 0x0F];
    }
    return NSS(text);
}

NSString* getMD5Str(const NSString* text) {
    return getMD5(text != nullptr ? text->dataUsingEncoding() : nullptr);
}
