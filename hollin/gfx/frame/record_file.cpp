/*
 * Opens files made of counted, indexed records and positions a reader at any one of them. Opening
 * reads the header, the index table and, for a packed file, the whole body, which is then kept
 * unpacked in memory. Subclasses decode single records through `OpenRecord`, and the container can
 * keep the index list each one produced.
 */
#include "hollin/gfx/frame/record_file.h"

bool RecordFileParser::Open() {
    if (!CGxPZxParserBase::Open()) {
        return false;
    }
    if (IsOpen()) {
        return true;
    }
    // The order is that of the file: the header gives the count that sizes the index table and the
    // type byte that tells whether a packed body follows.
    if (!DecodeHeader(true) || !ReadIndexTable(m_count) || (IsPacked() && !UnpackBody())) {
        return false;
    }
    MarkOpened();
    return true;
}

void RecordFileParser::Close() {
    CGxPZxParserBase::Close();
    m_type = 0;
    m_count = 0;
    // Assigning a new vector gives the memory back, which `clear` would not.
    m_records = std::vector<uint8_t>();
}

bool RecordFileParser::ReadTypeAndCount() {
    StreamReader reader = Reader();
    m_type = reader.U8();
    m_count = reader.U16();
    return reader.Require(m_count > 0);
}

bool RecordFileParser::UncompressAllData() {
    StreamReader reader = Reader();
    m_records = reader.PackedBody();
    return reader.Ok();
}

bool RecordFileParser::UnpackBody() {
    const CGxStream* stream = GetStream();
    return stream && stream->IsFile() ? UncompressAllDataFromFILE() : UncompressAllDataFromBAR();
}

// The reader works through `stream`, so the caller must keep that object alive as long as the
// reader.
StreamReader RecordFileParser::OpenRecord(int index, CGxStream& stream) {
    const std::optional<uint32_t> offset = ReadIndexEntry(index);
    if (!offset) {
        return StreamReader(nullptr);
    }
    // Offsets in a packed file count from the start of the unpacked body; otherwise they apply to
    // the parser's own stream.
    if (IsPacked()) {
        stream.InitStream(m_records.data(),
                          GXSTREAM_MEMORY | static_cast<uint32_t>(m_records.size()));
    } else {
        stream.Attach(GetStream());
    }
    StreamReader reader(&stream);
    reader.SeekTo(*offset);
    return reader;
}

int RecordContainer::GetTotalContentsCount() const {
    return IsOpen() ? ParserAs<RecordFileParser>()->GetCount() : 0;
}

void RecordContainer::KeepIndexes(int record, int count) {
    if (m_keepIndexes) {
        // Resizing to the same count leaves the lists already kept intact. `record` must be below
        // the count, which callers check before decoding.
        m_keptLists.resize(GetTotalContentsCount());
        m_keptLists[record].assign(m_indexBuffer.begin(), m_indexBuffer.begin() + count);
    }
}

int RecordContainer::GetKeptIndex(int record, int entry) const {
    // The cast turns a negative number into a huge one, so one comparison rejects both ends. A
    // record not decoded yet has an empty list and also ends in -1.
    if (!m_keepIndexes || static_cast<size_t>(record) >= m_keptLists.size()) {
        return -1;
    }
    const std::vector<uint16_t>& list = m_keptLists[record];
    return static_cast<size_t>(entry) < list.size() ? list[entry] : -1;
}
