// MD5 digests (RFC 1321).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class NSData;
class NSString;

namespace md5 {

inline constexpr size_t kBlockSize = 64;
inline constexpr size_t kDigestSize = 16;

struct md5_context {
    uint64_t total = 0;  ///< Bytes fed so far.
    std::array<uint32_t, 4> state{};
    std::array<uint8_t, kBlockSize> buffer{};
};

void md5_starts(md5_context* context);
void md5_update(md5_context* context, const uint8_t* bytes, size_t length);
void md5_finish(md5_context* context, uint8_t digest[kDigestSize]);
void md5_process(md5_context* context, const uint8_t block[kBlockSize]);

}  // namespace md5

/// 32 lowercase hexadecimal digits, autoreleased. Null counts as no bytes.
NSString* getMD5(const NSData* data);
/// The digest of the text's UTF-8 bytes.
NSString* getMD5Str(const NSString* text);
