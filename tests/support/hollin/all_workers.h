#pragma once

namespace support {

/// While one exists, every draw operation and screen effect has the library's worker, not just the
/// few that the game installs. Afterwards none has.
class AllWorkers {
public:
    explicit AllWorkers(int bitsPerPixel = 16);
    ~AllWorkers();
    AllWorkers(const AllWorkers&) = delete;
    AllWorkers& operator=(const AllWorkers&) = delete;

    /// Puts the blend in 256ths in the place of the one in sixteenths.
    void useFineBlend() const;

private:
    int m_bitsPerPixel;
};

}  // namespace support
