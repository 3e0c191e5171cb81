// A jointed footballer in one pose, seen from one side.
#pragma once

#include <vector>

#include "samples/hollin/footballers/pose.h"
#include "samples/hollin/footballers/relief.h"

namespace samples {

class Figure {
public:
    /// `direction` is in eighths of a turn: 0 faces the viewer, 2 left, 4 away.
    Figure(const Pose& pose, int direction);

    /// All but hair and sparks. The face is part of the arms' layer, whose palettes are the skins.
    Relief body() const;
    /// The head with that hair, whose blobs are placed from the head's middle.
    Relief withHair(const std::vector<Blob>& hair) const;
    Relief withSparks() const;

private:
    Relief m_bare;
    Joint m_head;
    std::vector<Blob> m_sparks;
};

}  // namespace samples
