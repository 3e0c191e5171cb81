/*
 * Reads, writes and seeks in files and memory blocks through one interface. InitStream takes the
 * kind from the high bits of a word and picks a table of access functions, which then work on a
 * small record of handle, base, size and position. A stream may also attach to another by copying
 * its record; it then uses the same source without owning it, so the owner must stay open
 * meanwhile.
 */
#include "hollin/gfx/source/stream.h"

#include <algorithm>

#include "hollin/platform/mc/files.h"
#include "hollin/platform/mc/kernel.h"

namespace {

constexpr uint32_t kOpenModeMask = 0xFFFF;
constexpr int32_t kSeekDone = 0;
constexpr int32_t kSeekRefused = 1;

bool fits(const CGxStream::Record& record, uint32_t length) {
    // Subtracting avoids the overflow that position + length could have; it relies on the position
    // never passing the size.
    return length <= record.size - record.position;
}

std::optional<uint32_t> positionOrNothing(int32_t result) {
    return result >= 0 ? std::optional<uint32_t>(result) : std::nullopt;
}

}  // namespace

const CGxStream::Access CGxStream::kMemoryAccess = {ReadMem, WriteMem, SeekMem};
const CGxStream::Access CGxStream::kFileAccess = {ReadHFILE, WriteHFILE, SeekHFILE};

// Assignment attaches to the other stream and does not copy its contents.
CGxStream& CGxStream::operator=(CGxStream& other) {
    Attach(&other);
    return *this;
}

bool CGxStream::InitStream(const void* source, uint32_t word) {
    const auto kind = static_cast<GxStreamKind>(word & ~kSizeMask);
    if (source == nullptr || kind == GXSTREAM_NONE || kind > GXSTREAM_OWNED_MEMORY) {
        return false;
    }
    CloseStream();
    // CloseStream leaves attached streams, borrowed handles and borrowed memory as they are, so
    // their old state is cleared here.
    Reset();
    m_kind = kind;
    if (kind == GXSTREAM_FILE_NAME) {
        // For a file name the low 16 bits carry the open mode, and 0 means reading.
        const auto mode = static_cast<int>(word & kOpenModeMask);
        m_record.file = MC_fsOpen(static_cast<const char*>(source),
                                  mode != 0 ? mode : MC_FILE_OPEN_READ, MC_DIR_PRIVATE);
    } else if (kind == GXSTREAM_FILE_HANDLE) {
        // The handle stays the caller's: CloseStream closes only files that were opened by name.
        m_record.file = *static_cast<const int*>(source);
    } else {
        m_record.base = static_cast<uint8_t*>(const_cast<void*>(source));
        m_record.size = word & kSizeMask;
    }
    m_access = IsFile() ? &kFileAccess : &kMemoryAccess;
    return IsValid();
}

bool CGxStream::Attach(CGxStream* other) {
    if (other == nullptr || other == this) {
        return other == this;
    }
    CloseStream();
    // The position is copied too. Memory streams then move independently, while file streams share
    // one handle and with it one file position.
    m_record = other->m_record;
    m_kind = other->m_kind;
    m_access = other->m_access;
    m_attached = true;
    return true;
}

void CGxStream::Detach() {
    if (m_attached) {
        Reset();
    }
}

void CGxStream::CloseStream() {
    if (m_attached) {
        return;
    }
    if (m_kind == GXSTREAM_FILE_NAME) {
        if (IsValid()) {
            MC_fsClose(m_record.file);
        }
        Reset();
    } else if (m_kind == GXSTREAM_OWNED_MEMORY) {
        MC_knlFree(m_record.base);
        Reset();
    }
}

int32_t CGxStream::Read(void* buffer, uint32_t length) {
    return m_access->read(&m_record, buffer, length);
}

int32_t CGxStream::Write(const void* buffer, uint32_t length) {
    return m_access->write(&m_record, buffer, length);
}

bool CGxStream::SeekTo(uint32_t position) {
    const std::optional<uint32_t> size = Size();
    // The end itself is a valid position here: with 10 bytes, 10 is accepted and 11 is not.
    // SeekMem refuses 10, which is why memory positions are set directly below.
    if (!size || position > *size) {
        return false;
    }
    if (IsFile()) {
        return SeekHFILE(&m_record, GXSEEK_START, static_cast<int32_t>(position)) >= 0;
    }
    m_record.position = position;
    return true;
}

std::optional<uint32_t> CGxStream::Tell() {
    return IsValid() ? positionOrNothing(Seek(0)) : std::nullopt;
}

std::optional<uint32_t> CGxStream::Size() {
    const std::optional<uint32_t> position = Tell();
    if (!position) {
        return std::nullopt;
    }
    if (!IsFile()) {
        return m_record.size;
    }
    // A file's size is found by seeking to its end, so the old position must be restored before
    // answering.
    const int32_t size = SeekHFILE(&m_record, GXSEEK_END, 0);
    const int32_t back = SeekHFILE(&m_record, GXSEEK_START, static_cast<int32_t>(*position));
    return back >= 0 ? positionOrNothing(size) : std::nullopt;
}

uint8_t* CGxStream::GetMemoryBuffer(uint32_t length) {
    // Only borrowed memory is handed out. The pointer leads into the block itself, and the
    // position moves on as if the bytes had been read.
    if (m_kind != GXSTREAM_MEMORY || !fits(m_record, length)) {
        return nullptr;
    }
    uint8_t* bytes = m_record.base + m_record.position;
    m_record.position += length;
    return bytes;
}

CGxStream::operator uint8_t*() const {
    return m_kind == GXSTREAM_MEMORY ? m_record.base : nullptr;
}

int32_t CGxStream::ReadMem(Record* record, void* buffer, uint32_t length) {
    // A read is whole or not at all: with 10 bytes and position 8, asking for 3 gives 0 and leaves
    // the position at 8.
    if (!fits(*record, length)) {
        return 0;
    }
    std::copy_n(record->base + record->position, length, static_cast<uint8_t*>(buffer));
    record->position += length;
    return static_cast<int32_t>(length);
}

int32_t CGxStream::WriteMem(Record* record, const void* buffer, uint32_t length) {
    if (!fits(*record, length)) {
        return 0;
    }
    std::copy_n(static_cast<const uint8_t*>(buffer), length, record->base + record->position);
    record->position += length;
    return static_cast<int32_t>(length);
}

// The result has two meanings: offset 0 from the current position answers that position, and other
// calls answer 0 when done or 1 when refused. With size 10 and position 4, moving on by 3 gives 0
// and position 7, while moving on by 6 gives 1 and stays at 4.
int32_t CGxStream::SeekMem(Record* record, int32_t origin, int32_t offset) {
    // 64 bits keep the sums below from wrapping, so the range check sees the true target.
    int64_t target = offset;
    if (origin == GXSEEK_CURRENT) {
        if (offset == 0) {
            return static_cast<int32_t>(record->position);
        }
        target += record->position;
    } else if (origin == GXSEEK_END) {
        target += record->size;
        // From the end, not even the first byte can be reached.
        if (record->size == kSizeMask || target == 0) {
            return kSeekRefused;
        }
    } else if (origin != GXSEEK_START) {
        return kSeekRefused;
    }
    if (target < 0 || target >= record->size) {
        return kSeekRefused;
    }
    record->position = static_cast<uint32_t>(target);
    return kSeekDone;
}

int32_t CGxStream::ReadHFILE(Record* record, void* buffer, uint32_t length) {
    return MC_fsRead(record->file, buffer, static_cast<int>(length));
}

int32_t CGxStream::WriteHFILE(Record* record, const void* buffer, uint32_t length) {
    return MC_fsWrite(record->file, buffer, static_cast<int>(length));
}

int32_t CGxStream::SeekHFILE(Record* record, int32_t origin, int32_t offset) {
    return MC_fsSeek(record->file, offset, origin);
}

void CGxStream::Reset() {
    m_record = {};
    m_kind = GXSTREAM_NONE;
    m_attached = false;
    // The access table is never left null, so a read on an emptied stream finds size 0 and gives
    // 0.
    m_access = &kMemoryAccess;
}
