// Equipment files: where each piece goes in each frame of a character, and what it is made of.
#pragma once

#include <cstdint>
#include <vector>

#include "hollin/gfx/equipment/eid_format.h"
#include "hollin/gfx/equipment/equipment.h"
#include "hollin/gfx/image/pzd_manager.h"
#include "hollin/gfx/source/container_base.h"

/// An image file that pieces take their images from, under the id by which they name it.
struct EquipModule {
    static constexpr int8_t kNoPalette = -2;

    Ref<CGxPZDMgr> images;
    uint8_t id = 0;
    int8_t palette = kNoPalette;  ///< What `SetMPLPalette` gets when the module is opened.
};

using EquipModuleList = std::vector<EquipModule>;

/// The manager of the first module with that id, or null.
CGxPZDMgr* findModuleImages(const EquipModuleList& modules, int id);

class CGxEIDParser : public CGxPZxParserBase {
public:
    CGxEIDParser() : CGxPZxParserBase(kEidVersion) {}

    bool Open() override;
    void Close() override;
    /// With `check` the four bytes of the file header come first. A package has no such part.
    virtual bool DecodeHeader(bool check);

    /// The list stays the manager's.
    void SetModuleList(const EquipModuleList* modules) { m_modules = modules; }
    int GetAttributeCount() const { return m_attributeCount; }

    /// Reads the order in which `frame` draws the attributes; on failure the order is empty.
    bool InitAttrDepthOrderTable(int frame);
    void DeleteAttrDepthOrderTable() { m_depthOrder.clear(); }
    const std::vector<uint8_t>& GetAttrDepthOrderTable() const { return m_depthOrder; }

    /// With the stream at the placement section: gives `equipment` its offset, and answers its
    /// piece image. -1 when the file has no such placement.
    int GetCharConEquip(CGxEquipment* equipment, int frame, int attribute, int piece);
    /// With the stream at the piece image section: gives `equipment` the parts of `pieceImage`.
    /// False when there are none.
    bool GetEquipImage(CGxEquipment* equipment, int pieceImage);

private:
    /// The pieces of the attributes below `attribute`.
    int CountPiecesBefore(int attribute) const;
    CGxEquipment::Part ReadPart(StreamReader& reader) const;

    int m_attributeCount = 0;
    int m_frameCount = 0;
    const EquipModuleList* m_modules = nullptr;
    std::vector<uint8_t> m_depthOrder;
    std::vector<uint8_t> m_pieceCounts;  ///< By attribute.
};

class CGxEID : public CGxPZxBase {
public:
    CGxEIDParser* CreateParser() override { return EnsureParser<CGxEIDParser>(); }
    GxContentsType GetContentsType() const override { return GXPZX_CONTENTS_EID; }
    /// Pieces are not numbered through, so there is no count.
    int GetTotalContentsCount() const override { return -1; }

    /// A new piece that the caller holds. Null when it does not appear in the frame.
    CGxEquipment* GetEquipment(int frame, int attribute, int piece);
    /// Null before a source is set and after `Close`.
    CGxEIDParser* GetParser() const { return ParserAs<CGxEIDParser>(); }
};
