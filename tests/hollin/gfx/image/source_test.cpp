/*
 * Checks how bytes reach the image parsers: reference counts, streams over memory and files, the
 * reader on top of a stream, resources that attach and detach, and the header check that finds a
 * part in a package. A stream reports failure by what it returns, while a reader also remembers
 * it. A resource is attached before its stream is used, and a manager has to be opened again once
 * its resource was detached.
 */
#include <numeric>

#include "hollin/platform/mc/files.h"
#include "tests/hollin/gfx/image/image_fixture.h"

namespace {

using Source = ImageFixture;

constexpr uint32_t kSourceKinds[] = {GXPZX_SRC_RESOURCE, GXPZX_SRC_FILESTREAM,
                                     GXPZX_SRC_FILEMEMORY};

// Byte values equal their positions up to 255, so a value read back tells where it came from.
Bytes counting(size_t size) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

// The stream works on the vector's own memory, so the vector must outlive it and not reallocate.
// The size shares a word with the flag and must stay clear of its bits.
CGxStream streamOver(const Bytes& bytes) {
    return CGxStream(bytes.data(), GXSTREAM_MEMORY | static_cast<uint32_t>(bytes.size()));
}

TEST_F(Source, CountIsHoldersLessOneAndNeverWrapsBackToZero) {
    int deaths = 0;
    auto* object = new WatchedBitmap(&deaths);
    object->AddRef();
    object->ReleaseRef();
    EXPECT_EQ(deaths, 0);
    object->ReleaseRef();
    EXPECT_EQ(deaths, 1);

    // After 0x10000 calls a 16-bit count is back at 0, and the next release would delete an object
    // that lives on the stack. The count has to end up negative instead.
    WatchedBitmap popular(&deaths);
    for (int i = 0; i < 0x10000; ++i) {
        popular.AddRef();
    }
    popular.ReleaseRef();
    EXPECT_LT(popular.GetRefCount(), 0);
}

TEST_F(Source, MemorySeekStaysWithinTheBlock) {
    const struct {
        int origin, offset, result;
        uint32_t position;
    } cases[] = {
        {GXSEEK_START, 9, 0, 9},   {GXSEEK_START, 10, 1, 4},   {GXSEEK_START, -1, 1, 4},
        {GXSEEK_CURRENT, 0, 4, 4}, {GXSEEK_CURRENT, -4, 0, 0}, {GXSEEK_CURRENT, 6, 1, 4},
        {GXSEEK_END, -1, 0, 9},    {GXSEEK_END, -10, 1, 4},    {GXSEEK_END, 0, 1, 4},
    };
    // A result of 1 is a refusal and leaves the position at 4. Moving by 0 from the current place
    // returns the position itself, and the end at 10 is already out of range.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin << ", " << c.offset);
        CGxStream::Record record{nullptr, 4, 10};
        EXPECT_EQ(CGxStream::SeekMem(&record, c.origin, c.offset), c.result);
        EXPECT_EQ(record.position, c.position);
    }
}

TEST_F(Source, MemoryStreamMovesAllOrNothing) {
    Bytes block = counting(10);
    CGxStream stream = streamOver(block);
    uint8_t bytes[4] = {40, 41, 42, 43};
    EXPECT_EQ(stream.GetMemoryBuffer(8), block.data());
    EXPECT_EQ(stream.Read(bytes, 4), 0);
    EXPECT_EQ(stream.Write(bytes, 4), 0);
    EXPECT_EQ(stream.GetMemoryBuffer(3), nullptr);
    EXPECT_FALSE(stream.InitStream(bytes, 0x50000004));
    EXPECT_FALSE(stream.InitStream(bytes, 4));

    // The failed calls above have left the stream at 8. The copy starts there too, and the write
    // moves just the original, so the copy reads the two new bytes from the shared block.
    CGxStream copy(&stream);
    EXPECT_EQ(stream.Write(bytes, 2), 2);
    EXPECT_EQ(StreamReader(&copy).U16(), 40 + 41 * 256) << "the copy has its own position";
}

TEST_F(Source, OnlyTheOwnerClosesAFileOrFreesABlock) {
    addFile("data", counting(4));
    CGxStream file("data", GXSTREAM_FILE_NAME);
    CGxStream first(&file);
    CGxStream second;
    second = file;
    first.CloseStream();
    first.Detach();
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(StreamReader(&second).U16(), 0x0100);
    file.CloseStream();
    uint8_t byte = 0;
    EXPECT_LT(second.Read(&byte, 1), 0);

    const int handle = MC_fsOpen("data", MC_FILE_OPEN_READ, MC_DIR_PRIVATE);
    // This stream is gone at the end of the statement, yet the handle it was given must still be
    // open for the close below.
    EXPECT_EQ(CGxStream(&handle, GXSTREAM_FILE_HANDLE).Read(&byte, 1), 1);
    EXPECT_EQ(MC_fsClose(handle), 0);

    CGxStream owner(MC_knlCalloc(4), GXSTREAM_OWNED_MEMORY | 4);
    owner.CloseStream();
    owner.CloseStream();
    EXPECT_EQ(owner.Read(&byte, 1), 0);
}

TEST_F(Source, ReaderMayEndAtTheEndButFailsForGoodBeyondIt) {
    addFile("data", counting(10));
    for (const uint32_t kind : kSourceKinds) {
        SCOPED_TRACE(kind);
        const auto resource = makeRef<CGxPZxResource>();
        resource->SetSource("data", kind | GXPZX_PART_ALL);
        ASSERT_TRUE(resource->AttachResource());
        StreamReader reader(resource->GetStream());
        EXPECT_EQ(reader.U32(), 0x03020100u);
        EXPECT_TRUE(reader.Skip(0));
        // 4 + 6 is 10, the very end, which is still a valid place. Reading 4 bytes from 8 is not
        // possible, and afterwards even a seek to 0 fails.
        EXPECT_TRUE(reader.Skip(6));
        EXPECT_TRUE(reader.Skip(0));
        EXPECT_TRUE(reader.SeekTo(8));
        EXPECT_EQ(reader.U32(), 0u);
        EXPECT_FALSE(reader.SeekTo(0));
        // A new reader each time, since the first would fail whatever the distance.
        EXPECT_FALSE(StreamReader(resource->GetStream()).SeekTo(11));
        EXPECT_FALSE(StreamReader(resource->GetStream()).Skip(UINT32_MAX));
    }
}

TEST_F(Source, PackedBodyMustInflateToExactlyItsSize) {
    const Bytes packed = formats::deflated(counting(20));
    for (const uint32_t claimed : {20u, 19u, 21u, 0x0F000000u, UINT32_MAX}) {
        SCOPED_TRACE(claimed);
        const Bytes body =
            formats::ByteWriter().u32(claimed).u32(packed.size()).bytes(packed).data();
        CGxStream stream = streamOver(body);
        StreamReader reader(&stream);
        EXPECT_EQ(reader.PackedBody(), claimed == 20 ? counting(20) : Bytes());
        EXPECT_EQ(reader.Ok(), claimed == 20);
    }
}

TEST_F(Source, StorageFileIsReadAgainAfterADetach) {
    support::writeBytes(m_shell.privateFolder / "data", {1});
    const auto resource = makeRef<CGxPZxResource>();
    resource->SetSource("data", GXPZX_SRC_FILEMEMORY);
    ASSERT_TRUE(resource->AttachResource());
    resource->DetachResource();
    resource->DetachResource();
    support::writeBytes(m_shell.privateFolder / "data", {2});
    ASSERT_TRUE(resource->AttachResource());
    EXPECT_EQ(StreamReader(resource->GetStream()).U8(), 2);
}

TEST_F(Source, HeaderIsKnownByLetterSumAndVersion) {
    // Three part offsets in 14 bytes: part 1 leads to 13, the last byte, and part 2 to 99, which
    // is refused. Letters count by their sum, so DPZ passes for PZD while PZF is 2 too high.
    const Bytes offsets = {12, 0, 0, 0, 13, 0, 0, 0, 99, 0, 0, 0, 0, 0};
    const struct {
        tagPZxHeader header;
        int part;
        std::optional<uint32_t> position;  ///< Where an accepted file leaves the stream.
    } cases[] = {
        {{{'P', 'Z', 'D'}, 2}, 0, 0},  {{{'D', 'P', 'Z'}, 2}, 0, 0},
        {{{'P', 'Z', 'D'}, 1}, 0, {}}, {{{'P', 'Z', 'F'}, 2}, 0, {}},
        {{{'P', 'Z', 'X'}, 1}, 1, 13}, {{{'P', 'Z', 'X'}, 2}, 1, {}},
        {{{'P', 'Z', 'X'}, 1}, 2, {}}, {{{'P', 'Z', 'X'}, 1}, GXPZX_CONTENTS_EID, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        CGxStream stream = streamOver(offsets);
        const bool known = CGxPZxParserBase::CheckPZxType(&c.header, &stream, c.part, "PZD", 2);
        EXPECT_EQ(known ? stream.Tell() : std::nullopt, c.position);
    }
}

TEST_F(Source, MissingSourceFailsToOpen) {
    for (const uint32_t kind : kSourceKinds) {
        const auto manager = Manager::Adopt(GXPZDMGR_PM_PARAM_ZERO());
        EXPECT_FALSE(manager->Open());
        EXPECT_FALSE(manager->SetResource(nullptr));
        // The name is accepted although there is no such file; the failure shows at Open.
        ASSERT_TRUE(manager->SetSource("absent.pzd", kind));
        EXPECT_FALSE(manager->Open());
        EXPECT_FALSE(load(manager, 0));
    }
}

TEST_F(Source, ParserNoticesThatItsResourceWasDetached) {
    addFile(kPzd, pzd(twoSprites()));
    const auto resource = makeRef<CGxPZxResource>();
    resource->SetSource(kPzd, GXPZX_SRC_RESOURCE);
    const auto manager = Manager::Adopt(GXPZDMGR_PM_PARAM_ZERO());
    ASSERT_TRUE(manager->SetResource(resource.Get()) && manager->Open());

    resource->DetachResource();
    EXPECT_FALSE(load(manager, 0));
    // Attaching again is not enough: the manager refuses to load until it is opened anew.
    resource->AttachResource();
    EXPECT_FALSE(load(manager, 0));
    ASSERT_TRUE(manager->Open());
    EXPECT_EQ(pixelsOf(load(manager, 0)), firstSprite());
}

}  // namespace
