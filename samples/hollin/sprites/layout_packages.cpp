/*
 * Turns the layouts into finished sprite packages. The commands of each file are grouped into
 * items, and the items are gathered by package name across all files. Each package is then built
 * on its own thread: strokes are painted into rasters for its images and frame parts, then
 * animations and tinted palettes follow, and the result is written. A complaint raised while an
 * item is built carries the place of the layout line that caused it.
 */
#include "samples/hollin/sprites/layout_packages.h"

#include <algorithm>
#include <future>
#include <set>

#include "formats/mpl_writer.h"
#include "samples/hollin/sprites/painters.h"
#include "samples/hollin/sprites/sprite_package.h"

namespace samples {
namespace {

namespace fs = std::filesystem;

/// Room for what a painter draws over the edge of its box.
constexpr int kSpill = 6;

/// An image, a frame or an animation: its first line, and those up to the next item.
struct Item {
    LayoutCommand head;
    std::vector<LayoutCommand> body;
};

struct Stroke {
    TGXRECT box;
    LayoutCommand command;
};

/// Takes "x y w h", or "@BOX" for an earlier box of the frame, off the command's words.
TGXRECT takeBox(LayoutCommand& command, size_t first, const std::vector<TGXRECT>& boxes) {
    const std::string word = command.word(first);
    const bool named = word[0] == '@';
    // `@3` takes box 3 of the list, and `at` throws if the list does not reach that far.
    const TGXRECT box = named ? boxes.at(command.evaluate(word.substr(1)))
                              : makeRect(command.number(first), command.number(first + 1),
                                         command.number(first + 2), command.number(first + 3));
    // Makes word 0 the first one after the box, which is what painters expect. Words before
    // `first` go too, so the caller has to read them beforehand: with `first` 1, `box 2 10 20 30
    // 40` loses five words and `box 2 @0` loses two.
    command.words.erase(command.words.begin(), command.words.begin() + first + (named ? 1 : 4));
    return box;
}

Raster paint(const std::vector<Stroke>& strokes, PixelBox area) {
    Canvas canvas(area.width, area.height);
    for (const Stroke& stroke : strokes) {
        const TGXRECT box = stroke.box;
        atPlaceOf(stroke.command, [&] {
            canvas.isolated([&] {
                // Moves to the box's centre, turns there and steps back to the corner, so the
                // painter draws from its own origin and the centre stays put. A box at x 10, 20
                // wide, in an area that starts at x 4 has its centre at 10 - 4 + 10 = 16.
                canvas.translate(box.x - area.x + box.w / 2.0, box.y - area.y + box.h / 2.0)
                    .rotate(stroke.command.option("turn", 0.0))
                    .translate(-box.w / 2.0, -box.h / 2.0);
                painterNamed(stroke.command.verb)(canvas, box.w, box.h, stroke.command);
            });
        });
    }
    return canvas.raster();
}

// Expects at least one stroke, since the starting extremes alone would give a negative size.
PixelBox areaOf(const std::vector<Stroke>& strokes) {
    int left = INT16_MAX;
    int top = INT16_MAX;
    int right = INT16_MIN;
    int bottom = INT16_MIN;
    for (const auto& [box, command] : strokes) {
        // A turned box reaches past its sides by at most half of its other side, so half the
        // longer one covers every angle. The box `10 20 40 10` gives the area 4, 14, 52, 22 as it
        // is, and -16, -6, 92, 62 with `turn`.
        const int spill = kSpill + (command.has("turn") ? std::max(box.w, box.h) / 2 : 0);
        left = std::min(left, box.x - spill);
        top = std::min(top, box.y - spill);
        right = std::max(right, box.x + box.w + spill);
        bottom = std::max(bottom, box.y + box.h + spill);
    }
    return {left, top, right - left, bottom - top};
}

// Gathers strokes until a `layer` or `part` line or the end of the frame, then paints them
// together as one part. Parts keep the order of the lines. The builder holds the frame it fills,
// so each frame needs a new one.
class FrameBuilder {
public:
    explicit FrameBuilder(SpritePackage& package) : m_package(package) {}

    formats::Frame build(const Item& item) {
        for (const LayoutCommand& command : item.body) {
            atPlaceOf(command, [&] { run(command); });
        }
        finishLayer();
        return m_frame;
    }

private:
    // Works on a copy, since `takeBox` removes words and the item has to stay as it was read.
    void run(LayoutCommand command) {
        if (command.verb == "box" || command.verb == "touch") {
            auto& list = command.verb == "box" ? m_frame.attackBoxes : m_frame.damageBoxes;
            const size_t number = command.number(0);
            // Read before the list grows, so a new box cannot name itself: with boxes 0 to 2
            // present, `box 3 @3` throws. A `touch` line also looks up `@` in the attack boxes.
            const TGXRECT box = takeBox(command, 1, m_frame.attackBoxes);
            list.resize(std::max(list.size(), number + 1));
            list[number] = box;
        } else if (command.verb == "layer") {
            // The waiting strokes belong to the previous layer and need its codes, so they are
            // finished before `m_codes` changes.
            finishLayer();
            m_codes = codesOf(command);
        } else if (command.verb == "part") {
            finishLayer();
            m_frame.parts.push_back(
                {command.number(0), command.number(1), command.number(2), m_codes});
        } else {
            const TGXRECT box = takeBox(command, 0, m_frame.attackBoxes);
            m_strokes.push_back({box, command});
        }
    }

    static std::vector<formats::PartCode> codesOf(const LayoutCommand& command) {
        const std::string& kind = command.word(0);
        if (kind == "copy") {
            return {};
        }
        if (kind != "blend" && kind != "add") {
            throw std::invalid_argument("a layer is \"copy\", \"blend LEVEL\" or \"add STRENGTH\"");
        }
        return {{kind == "add" ? DRAWCODE_ADD : DRAWCODE_BLEND,
                 static_cast<uint32_t>(command.number(1))}};
    }

    void finishLayer() {
        if (m_strokes.empty()) {
            return;
        }
        const PixelBox area = areaOf(m_strokes);
        if (auto part = m_package.partOf(paint(m_strokes, area), area.x, area.y)) {
            part->codes = m_codes;
            m_frame.parts.push_back(*part);
        }
        m_strokes.clear();
    }

    SpritePackage& m_package;
    formats::Frame m_frame;
    std::vector<Stroke> m_strokes;
    // Applies to each layer and part up to the next `layer` line; empty, as for "copy", until the
    // first one.
    std::vector<formats::PartCode> m_codes;
};

// Boxes count from the image's corner, and the size comes from the head, not from the strokes. The
// empty box list makes an `@` box throw.
Raster buildImage(const Item& item) {
    std::vector<Stroke> strokes;
    for (LayoutCommand command : item.body) {
        atPlaceOf(command, [&] {
            const TGXRECT box = takeBox(command, 0, {});
            strokes.push_back({box, command});
        });
    }
    return paint(strokes, {0, 0, item.head.number(1), item.head.number(2)});
}

formats::Animation buildAnimation(const Item& item) {
    formats::Animation animation;
    for (const LayoutCommand& command : item.body) {
        atPlaceOf(command, [&] {
            if (command.verb != "show") {
                throw std::invalid_argument("an animation has only \"show\" lines");
            }
            const auto number = [&](const char* name, double otherwise) {
                return static_cast<int>(command.option(name, otherwise));
            };
            animation.push_back(
                {command.number(0), number("ticks", 1), number("x", 0), number("y", 0)});
        });
    }
    return animation;
}

// Each body line adds one palette to the file: a fresh copy of `own` with its colours mixed with
// the line's colour. The amount is a percentage, so 30 is passed on as 0.3.
void writeTints(const Folders& folders, const Item& item, const formats::Palette565& own) {
    std::vector<formats::Palette565> palettes;
    for (const LayoutCommand& tint : item.body) {
        palettes.push_back(own);
        for (uint16_t& colour : palettes.back()) {
            colour = toRgb565(fromRgb565(colour).mixed(tint.colour(0), tint.number(1) / 100.0));
        }
    }
    folders.writeData(item.head.word(0), formats::writeMpl(palettes));
}

void buildPackage(const Folders& folders, const std::string& name, const std::vector<Item>& items) {
    SpritePackage package;
    // Walks through all the items once for each kind, so the order of the calls below decides what
    // is built first, not the order in the layouts.
    const auto forEach = [&](const std::string& verb, auto build) {
        std::set<int> numbers;
        for (const Item& item : items) {
            if (item.head.verb == verb) {
                atPlaceOf(item.head, [&] {
                    // Numbers are unique within a kind, so image 3 and frame 3 can both exist. The
                    // head of `palettes` starts with a file name, so it has no number to check.
                    if (verb != "palettes" && !numbers.insert(item.head.number(0)).second) {
                        throw std::invalid_argument(name + " has this " + verb + " already");
                    }
                    build(item);
                });
            }
        }
    };
    forEach("image",
            [&](const Item& item) { package.setImage(item.head.number(0), buildImage(item)); });
    forEach("frame", [&](const Item& item) {
        package.frames.at(item.head.number(0)) = FrameBuilder(package).build(item);
    });
    forEach("animation", [&](const Item& item) {
        package.animations.at(item.head.number(0)) = buildAnimation(item);
    });
    forEach("palettes",
            [&](const Item& item) { writeTints(folders, item, package.sharePalette()); });
    folders.writeData(name, package.build());
}

using Packages = std::map<std::string, std::vector<Item>>;

void collectItems(const std::vector<LayoutCommand>& commands, Packages& packages) {
    static const std::set<std::string> kItems = {"image", "frame", "animation", "palettes"};
    std::vector<Item>* items = nullptr;
    Item* item = nullptr;
    for (const LayoutCommand& command : commands) {
        atPlaceOf(command, [&] {
            if (command.verb == "package") {
                // Naming a package again, here or in another file, adds to the same list. Clearing
                // `item` keeps the next line from landing in the previous package's last item.
                items = &packages[command.word(0)];
                item = nullptr;
            } else if (items != nullptr && kItems.count(command.verb) != 0) {
                // Growing the vector may move its items, so only the pointer to the newest one is
                // kept.
                item = &items->emplace_back(Item{command, {}});
            } else if (item != nullptr) {
                item->body.push_back(command);
            } else {
                throw std::invalid_argument("name a package and one of its items first");
            }
        });
    }
}

}  // namespace

void buildLayoutPackages(const Folders& folders) {
    // The set sorts the paths, so the order of the items does not depend on how the directory is
    // walked.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folders.sourcePath("art"))) {
        if (entry.path().extension() == ".layout") {
            files.insert(entry.path());
        }
    }
    Packages packages;
    for (const fs::path& file : files) {
        collectItems(readLayout(file, fs::canonical(folders.sourcePath("../.."))), packages);
    }
    std::vector<std::future<void>> builds;
    for (const auto& package : packages) {
        builds.push_back(std::async(std::launch::async,
                                    [&] { buildPackage(folders, package.first, package.second); }));
    }
    for (std::future<void>& build : builds) {
        // Rethrows what a failed build threw. The other futures then wait for their threads as
        // they are destroyed, which happens before `packages` goes, because it is declared
        // earlier.
        build.get();
    }
}

}  // namespace samples
