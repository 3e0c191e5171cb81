/*
 * Turns rows of letters into run-length images and turns the drawn screen back into such rows, so
 * a test states input and result alike. Files go to the asset store and the private folder under
 * one name. Meanwhile a log sink gathers the marked lines.
 */
#include "tests/hollin/gfx/frames/sprite_scene.h"

#include <fstream>

#include "desktop/standin/standin.h"

void PrintTo(const TGXRECT& rect, std::ostream* out) {
    *out << '(' << rect.x << ", " << rect.y << ", " << rect.w << ", " << rect.h << ')';
}

// The palette's colours are the letters' own codes, so 'b' is stored as index 1 and drawn as the
// value 'b'. Each picture needs at least one row, as rows[0] gives the width.
formats::RunLengthPzd imagesOf(const std::vector<Rows>& pictures) {
    formats::RunLengthPzd file;
    file.palette = {'a', 'b', 'c', 'd'};
    for (const Rows& rows : pictures) {
        formats::IndexedImage image{
            static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
        for (const std::string& row : rows) {
            for (const char letter : row) {
                image.pixels.push_back(letter == '.' ? formats::kTransparent : letter - 'a');
            }
        }
        file.images.push_back({image});
    }
    return file;
}

SpriteScene::SpriteScene() {
    // Keeps only lines that begin with ":::".
    standin::setLogSink([this](const std::string&, const std::string& text) {
        if (text.rfind(":::", 0) == 0) {
            m_log.push_back(text);
        }
    });
}

SpriteScene::~SpriteScene() {
    // The sink holds this object's address, so it must go before m_log does.
    standin::setLogSink(nullptr);
}

void SpriteScene::addFile(const std::string& name, const formats::Bytes& bytes) {
    m_shell.addAsset(name, support::JavaBytes(bytes.begin(), bytes.end()));
    std::ofstream(m_shell.privateFolder / name, std::ios::binary)
        << std::string(bytes.begin(), bytes.end());
}

void SpriteScene::addFile(const std::string& name, const formats::SpritePart& part) {
    addFile(name, formats::writeStandAlone(part));
}

Rows SpriteScene::takePicture(int width, int height) {
    Rows rows(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel16 pixel = m_screen.at(x, y);
            rows[y] += pixel == 0 ? '.' : static_cast<char>(pixel);
        }
    }
    // Clears the whole screen, not just the part read.
    m_screen.fill(0);
    return rows;
}
