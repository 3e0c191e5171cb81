// One way to read and write a memory block or a storage file.
#pragma once

#include <cstdint>
#include <optional>

/// The top four bits of a stream word. These are not the `GXPZX_SRC_` values of a source word.
enum GxStreamKind : uint32_t {
    GXSTREAM_NONE = 0,
    GXSTREAM_MEMORY = 0x10000000,        ///< The rest of the word is the block's size.
    GXSTREAM_FILE_NAME = 0x20000000,     ///< The low 16 bits are the open mode; 0 reads.
    GXSTREAM_FILE_HANDLE = 0x30000000,   ///< The source points at an open file's `int` handle.
    GXSTREAM_OWNED_MEMORY = 0x40000000,  ///< A block of `MC_knlAlloc`'s that the stream frees.
};

enum GxSeekOrigin : int32_t {
    GXSEEK_START = 0,
    GXSEEK_CURRENT = 1,
    GXSEEK_END = 2,
};

class CGxStream {
public:
    /// The largest memory block. As a size it also stands for "unknown".
    static constexpr uint32_t kSizeMask = 0x0FFFFFFF;

    /// What the read, write and seek functions work on: a block or a file, by the stream's kind.
    struct Record {
        uint8_t* base = nullptr;
        uint32_t position = 0;
        uint32_t size = 0;
        int32_t file = -1;
    };

    CGxStream() = default;
    CGxStream(const void* source, uint32_t word) { InitStream(source, word); }
    explicit CGxStream(CGxStream* other) { Attach(other); }
    CGxStream(const CGxStream&) = delete;
    /// Attaches.
    CGxStream& operator=(CGxStream& other);
    ~CGxStream() { CloseStream(); }

    /// An unknown kind is refused and leaves the stream as it was.
    bool InitStream(const void* source, uint32_t word);
    /// Reads what `other` reads, and must not outlive it. Over memory this stream has a position
    /// of its own; over a file the two share one.
    bool Attach(CGxStream* other);
    void Detach();
    /// Leaves an attached stream alone, since what it reads belongs to the other one.
    void CloseStream();

    /// The bytes moved; when not all of them could be, 0 (memory) or an error code (file).
    int32_t Read(void* buffer, uint32_t length);
    int32_t Write(const void* buffer, uint32_t length);
    /// Moves from the current position. The result is that of `SeekMem` or `SeekHFILE`.
    int32_t Seek(int32_t offset) { return m_access->seek(&m_record, GXSEEK_CURRENT, offset); }

    /// Unlike `Seek`, these three mean the same on every kind, and the end is a valid position.
    bool SeekTo(uint32_t position);
    std::optional<uint32_t> Tell();
    std::optional<uint32_t> Size();

    bool IsValid() const { return IsFile() ? m_record.file >= 0 : m_kind != GXSTREAM_NONE; }
    bool IsFile() const { return m_kind == GXSTREAM_FILE_NAME || m_kind == GXSTREAM_FILE_HANDLE; }
    GxStreamKind GetKind() const { return m_kind; }

    /// The next `length` bytes in place. Null when there are fewer or the kind is not
    /// `GXSTREAM_MEMORY`.
    uint8_t* GetMemoryBuffer(uint32_t length);
    explicit operator uint8_t*() const;
    explicit operator void*() const { return static_cast<uint8_t*>(*this); }

    static int32_t ReadMem(Record* record, void* buffer, uint32_t length);
    static int32_t WriteMem(Record* record, const void* buffer, uint32_t length);
    /// 0 when moved and 1 when refused, which a move to the very end is too. A move by 0 from the
    /// current position answers that position.
    static int32_t SeekMem(Record* record, int32_t origin, int32_t offset);

    static int32_t ReadHFILE(Record* record, void* buffer, uint32_t length);
    static int32_t WriteHFILE(Record* record, const void* buffer, uint32_t length);
    /// The new position, or an error code.
    static int32_t SeekHFILE(Record* record, int32_t origin, int32_t offset);

private:
    struct Access {
        int32_t (*read)(Record*, void*, uint32_t);
        int32_t (*write)(Record*, const void*, uint32_t);
        int32_t (*seek)(Record*, int32_t, int32_t);
    };
    static const Access kMemoryAccess;
    static const Access kFileAccess;

    void Reset();

    Record m_record;
    GxStreamKind m_kind = GXSTREAM_NONE;
    bool m_attached = false;
    const Access* m_access = &kMemoryAccess;
};
