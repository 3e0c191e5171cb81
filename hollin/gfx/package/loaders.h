// Loads sprite files the way the game wants them: run-length images and parameterised frames,
// decoded at once, with no source left open. Each loader answers an object that the caller holds,
// or null. With `asset` the paths name assets, otherwise storage files.
#pragma once

#include <cstdint>

#include "hollin/gfx/package/package_manager.h"

enum tagPZxType : int32_t {
    GXPZX_TYPE_PZD = 0,
    GXPZX_TYPE_PZF = 1,
    GXPZX_TYPE_PZA = 2,
};

/// Ends a list of animation indexes.
inline constexpr int kEndOfAniList = -1;

/// A whole package. With `keepFrameIndexes` the animations' container answers `GetAniFrameIndex`.
/// A `frameCapacity` other than 0 is the number of parts that a frame may have without a log line.
CGxPZxMgr* GsLoadPzx(const char* path, bool asset = true, bool keepFrameIndexes = false,
                     int frameCapacity = 0);
/// The same, in the colours of whole palette number `palette` of an MPL file.
CGxPZxMgr* GsLoadPzxPal(const char* path, const char* mplPath, int palette, bool asset = true,
                        bool keepFrameIndexes = false, int frameCapacity = 0);

/// One item of a package: a `CGxPZxBitmap`, a `CGxPZxFrame` or a `CGxPZxAni`, by `type`.
CGxReference* GsLoadPzxPart(const char* path, tagPZxType type, int index, bool asset);
CGxReference* GsLoadPzxPart(CGxPZxMgr* package, tagPZxType type, int index);
/// A negative `palette` leaves the MPL file unread.
CGxReference* GsLoadPzxPartMPL(const char* path, const char* mplPath, tagPZxType type, int index,
                               bool asset, int palette);

/// Animations without frames: all, or those that `animations` lists, which must be at least one.
CGxPZxMgr* GsLoadPza(const char* path, bool asset, bool keepFrameIndexes);
CGxPZxMgr* GsLoadPzaPart(const int* animations, const char* path, bool asset,
                         bool keepFrameIndexes);

/// All frames of a frame file, with their images. A negative `palette` leaves the MPL file unread.
CGxPZFMgr* GsLoadPzf(const char* pzfPath, const char* pzdPath, const char* mplPath, bool asset,
                     int palette);
/// Only the frames of the listed animations, whose indexes `manager` must have kept. The frame file
/// stays open.
CGxPZFMgr* GsLoadPzfPart(CGxPZAMgr* manager, const int* animations, const char* pzfPath,
                         const char* pzdPath, const char* mplPath, bool asset, int palette);
