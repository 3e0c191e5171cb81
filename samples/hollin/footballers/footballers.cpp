/*
 * Draws each frame of the clips once and sorts its pixels into layers, which are then written as
 * frames, images and palettes. buildFootballers finds the pose for a frame and makes a Figure;
 * addFrame hands the Figure's pictures to each LayerFiles, which numbers the images and answers
 * whether it has anything to show. Those answers become the frame's row in the table of layers.
 * The looks of a layer share its frames and differ just in palette and shape.
 */
#include "samples/hollin/footballers/footballers.h"

#include <map>
#include <stdexcept>

#include "formats/mpl_writer.h"
#include "formats/pzf_writer.h"
#include "samples/hollin/footballers/clips.h"
#include "samples/hollin/footballers/figure.h"
#include "samples/hollin/footballers/wardrobe.h"
#include "samples/hollin/tables/table_builder.h"

namespace samples {
namespace {

/// The body's layers share no pixel; hair and sparks are drawn over them.
constexpr eImageKind kBackToFront[] = {IMAGE_LEGS, IMAGE_SOCKS, IMAGE_SHORTS,        IMAGE_SHIRT,
                                       IMAGE_ARMS, IMAGE_HEAD,  IMAGE_SPECIAL_EFFECT};
constexpr int kNoLayer = -1;

/// The files of one layer. All its looks share the frames, so an image has the same number and the
/// same box in each of them.
class LayerFiles {
public:
    explicit LayerFiles(eImageKind kind) : m_kind(kind) {}

    eImageKind kind() const { return m_kind; }

    /// Takes a picture for each shape. Answers whether any of them has something of this layer.
    bool setFrame(int frame, const std::vector<Relief>& shapes) {
        PixelBox box;
        // The box must hold every shape, since the frame keeps one place for all the looks.
        for (const Relief& shape : shapes) {
            box = united(box, shape.bounds(m_kind));
        }
        auto& parts = m_frames.at(frame).parts;
        if (box.width != 0) {
            parts.push_back({imageOf(shapes, box), box.x, box.y});
        }
        return !parts.empty();
    }

    void write(const Folders& folders, const LayerWardrobe& wardrobe) const {
        const std::string stem = "player" + std::to_string(m_kind);
        folders.writeData(stem + ".pzf", writeStandAlone(writePzf(m_frames)));
        // A look picks its shape out of each image in turn, so an image's place in the file is its
        // number in the frames. Its shape must be an index into the pictures given to setFrame.
        for (const Look& look : wardrobe.looks) {
            formats::RunLengthPzd file{look.dye.palette(), {}, formats::Packing::WholeBody};
            for (const auto& shapes : m_images) {
                file.images.push_back({shapes[look.shape]});
            }
            // Look 7 ends in "-07.pzd" and look 12 in "-12.pzd".
            folders.writeData(
                stem + (look.number < 10 ? "-0" : "-") + std::to_string(look.number) + ".pzd",
                writeStandAlone(writePzd(file)));
        }
        std::vector<formats::Palette565> palettes;
        for (const Dye& dye : wardrobe.dyes) {
            palettes.push_back(dye.palette());
        }
        folders.writeData(stem + ".mpl", formats::writeMpl(palettes));
    }

private:
    int imageOf(const std::vector<Relief>& shapes, PixelBox box) {
        std::vector<formats::IndexedImage> images;
        // The width goes first, because 2 by 6 and 3 by 4 pixels could otherwise have the same
        // content. The height follows from the count.
        std::vector<int> content = {box.width};
        for (const Relief& shape : shapes) {
            const auto& pixels = images.emplace_back(shape.layer(m_kind, box)).pixels;
            content.insert(content.end(), pixels.begin(), pixels.end());
        }
        // A new image's number is its index in m_images, so it must be appended there before the
        // next call. Frames share a number only if they agree in all the shapes.
        const auto [known, isNew] =
            m_numbers.try_emplace(std::move(content), static_cast<int>(m_images.size()));
        if (isNew) {
            m_images.push_back(std::move(images));
        }
        return known->second;
    }

    eImageKind m_kind;
    formats::PzfFile m_frames;
    std::vector<std::vector<formats::IndexedImage>> m_images;  ///< By number and shape.
    std::map<std::vector<int>, int> m_numbers;
};

/// Answers the frame's row of the table of layers.
std::vector<formats::Cell> addFrame(int frame, const Figure& figure, const Wardrobe& wardrobe,
                                    std::vector<LayerFiles>& layers) {
    const std::vector<Relief> body = {figure.body()};
    const std::vector<Relief> sparks = {figure.withSparks()};
    std::vector<Relief> heads;
    // Kept in the order of the hair styles, since a look of the head finds its shape by that
    // index.
    for (const auto& hair : wardrobe.hairStyles) {
        heads.push_back(figure.withHair(hair));
    }
    std::vector<formats::Cell> row;
    for (LayerFiles& layer : layers) {
        const auto& shapes = layer.kind() == IMAGE_HEAD             ? heads
                             : layer.kind() == IMAGE_SPECIAL_EFFECT ? sparks
                                                                    : body;
        // setFrame also stores the pictures, so it has to run for each layer, even one that turns
        // out empty.
        row.emplace_back(layer.setFrame(frame, shapes) ? layer.kind() : kNoLayer);
    }
    return row;
}

}  // namespace

void buildFootballers(const Folders& folders) {
    const Clips clips = readClips(folders);
    const auto poses = posesOf(readCsv(folders, "footballers/poses.csv"));
    const Wardrobe wardrobe = readWardrobe(folders);

    std::vector<LayerFiles> layers(std::begin(kBackToFront), std::end(kBackToFront));
    formats::TypedTable order;
    order.columns.assign(layers.size(), COLUMN_I8);
    // Frames without a pose keep this row of kNoLayer.
    order.rows.assign(clips.frames.size(), std::vector<formats::Cell>(layers.size(), kNoLayer));
    for (size_t frame = 0; frame < clips.frames.size(); ++frame) {
        const View& view = clips.frames[frame];
        if (const auto pose = poses.find(view.pose); pose != poses.end()) {
            order.rows[frame] = addFrame(static_cast<int>(frame),
                                         Figure(pose->second, view.direction), wardrobe, layers);
        } else if (!view.pose.empty()) {
            throw std::runtime_error("XlsAniCtrl.csv names the pose \"" + view.pose +
                                     "\": add it to poses.csv");
        }
    }

    // Writing waits until the last frame is drawn: the images are complete by then, and an unknown
    // pose has stopped the job before this function wrote anything.
    folders.writeData("player.pza", writeStandAlone(writePza(clips.animations)));
    writeTypedTable(folders, "XlsAniIndex.zt1", order);
    for (const LayerFiles& layer : layers) {
        layer.write(folders, wardrobe.layers[layer.kind()]);
    }
}

}  // namespace samples
