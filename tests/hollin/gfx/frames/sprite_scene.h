// A screen, assets and a log for the tests of frames. Pictures are written as rows of letters: '.'
// is transparent (or, on the screen, black) and a letter is the colour of the same number.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "formats/pza_writer.h"
#include "formats/pzd_writer.h"
#include "formats/pzf_writer.h"
#include "hollin/gfx/package/loaders.h"
#include "tests/support/hollin/all_workers.h"
#include "tests/support/hollin/hollin_screen.h"
#include "tests/support/hollin/hollin_shell.h"

void PrintTo(const TGXRECT& rect, std::ostream* out);

using Rows = std::vector<std::string>;

/// Run-length images in the colours 'a' to 'd'.
formats::RunLengthPzd imagesOf(const std::vector<Rows>& pictures);

template <class T>
Ref<T> held(T* object) {
    return Ref<T>::Adopt(object);
}

class SpriteScene : public testing::Test {
protected:
    SpriteScene();
    ~SpriteScene() override;

    /// Makes the bytes both an asset and a storage file.
    void addFile(const std::string& name, const formats::Bytes& bytes);
    void addFile(const std::string& name, const formats::SpritePart& part);

    /// Adds the file and opens a new manager on it.
    template <class Manager, class File>
    Ref<Manager> open(Manager* manager, const File& file, uint32_t source = GXPZX_SRC_RESOURCE) {
        const std::string name = "file" + std::to_string(m_fileCount++);
        addFile(name, file);
        EXPECT_TRUE(manager->SetSource(name.c_str(), source) && manager->Open());
        return held(manager);
    }

    /// What has been drawn in the screen's top-left corner, which is then cleared.
    Rows takePicture(int width, int height);

    support::HollinShell m_shell;
    support::HollinScreen m_screen;
    support::AllWorkers m_workers;
    std::vector<std::string> m_log;

private:
    int m_fileCount = 0;
};
