// The teams' flags and name strips, and the pictures of the kits.

#include <map>
#include <stdexcept>

#include "hollin/gamesys/data/team_pictures.h"
#include "samples/hollin/sprites/sprite_package.h"
#include "samples/hollin/sprites/theme.h"
#include "samples/hollin/teams/kit_colours.h"
#include "samples/hollin/teams/teams.h"

namespace samples {
namespace {

// Each box gives the corner of the drawing, measured from the frame's origin, and then the size of
// its canvas. The small flag and the kit thus lie around the origin, while the large flag and the
// name strip start at it.
constexpr PixelBox kSmallFlag = {-10, -7, 21, 14};
constexpr PixelBox kLargeFlag = {0, 0, 44, 30};
constexpr PixelBox kNameStrip = {0, 0, 96, 16};
constexpr PixelBox kKit = {-15, -20, 30, 40};

/// Two paths on a cloth of 30 x 20, for the flag's second and third colours.
struct Pattern {
    const char* second;
    const char* third;
};
constexpr Point kCloth = {30, 20};

// A pattern is looked up by the team's word for it, and an unknown one stops the build with the
// team's name.
const Pattern& patternOf(const Team& team) {
    static const std::map<std::string, Pattern> kPatterns = {
        {"bands", {"M 0 5 L 30 5 L 30 15 L 0 15 Z", "M 0 10 L 8 7 L 30 10 L 8 13 Z"}},
        {"pales", {"M 7 0 L 23 0 L 23 20 L 7 20 Z", "M 15 4 L 20 15 L 10 15 Z"}},
        {"cross",
         {"M 13 0 L 17 0 L 17 8 L 30 8 L 30 12 L 17 12 L 17 20 L 13 20 L 13 12 L 0 12 L 0 8 L 13 8 "
          "Z",
          "M 15 4 L 21 10 L 15 16 L 9 10 Z"}},
        {"saltire", {"M 0 0 L 30 20 L 30 0 L 0 20 Z", "M 11 6 L 19 6 L 19 14 L 11 14 Z"}},
        {"sunrise", {"M 7 14 C 7 1 23 1 23 14 Z", "M 0 14 L 30 14 L 30 20 L 0 20 Z"}},
        {"star",
         {"M 15 1 L 17 7 L 23 9 L 17 11 L 15 17 L 13 11 L 7 9 L 13 7 Z",
          "M 0 0 L 4 0 L 4 20 L 0 20 Z M 26 0 L 30 0 L 30 20 L 26 20 Z"}},
        {"chevron", {"M 0 20 L 15 3 L 30 20 Z", "M 7 20 L 15 11 L 23 20 Z"}},
        {"waves",
         {"M 0 13 Q 8 3 15 9 Q 22 15 30 5 L 30 20 L 0 20 Z",
          "M 0 18 Q 8 8 15 14 Q 22 20 30 10 L 30 20 L 0 20 Z"}},
        {"canton", {"M 0 0 L 14 0 L 14 11 L 0 11 Z", "M 18 0 L 22 0 L 22 20 L 18 20 Z"}},
        {"quarters",
         {"M 0 0 L 15 0 L 15 20 L 30 20 L 30 10 L 0 10 Z",
          "M 11 5 L 19 5 L 19 12 L 15 16 L 11 12 Z"}},
        {"diamond",
         {"M 0 10 L 7.5 3 L 22.5 17 L 30 10 L 22.5 3 L 7.5 17 Z",
          "M 0 0 L 30 0 L 30 2 L 0 2 Z M 0 18 L 30 18 L 30 20 L 0 20 Z"}},
    };
    const auto pattern = kPatterns.find(team.flagPattern);
    if (pattern == kPatterns.end()) {
        throw std::runtime_error("teams.csv: the flag of " + team.name +
                                 " needs one of the patterns in flags.cpp");
    }
    return pattern->second;
}

void drawFlag(Canvas& canvas, const Team& team) {
    const Pattern& pattern = patternOf(team);
    // The dark ground fills the whole canvas, and the cloth is then fitted one pixel inside it,
    // which leaves a border. On the large flag both scales are 1.4, from 42 / 30 and 28 / 20; the
    // small one is stretched slightly, with 19 / 30 and 12 / 20. The third colour is painted last
    // and covers the second where they overlap.
    canvas.box(0, 0, canvas.width(), canvas.height()).fill(theme::kInk);
    canvas.translate(1, 1).scale((canvas.width() - 2) / kCloth.x, (canvas.height() - 2) / kCloth.y);
    canvas.box(0, 0, kCloth.x, kCloth.y).fill(kitColour(team.flagColours[0]));
    canvas.path(pattern.second).fill(kitColour(team.flagColours[1]));
    canvas.path(pattern.third).fill(kitColour(team.flagColours[2]));
}

/// Bare lettering, since the tables draw it in a single colour. It begins at the origin, so that
/// the game can centre it by its size.
void drawNameStrip(Canvas& canvas, const Team& team) {
    // `partOf` cuts the strip down to its lettering, so the image is as wide as the name and not
    // as the canvas.
    canvas.text(team.name, 0, 5.5, {Typeface::kBold, 13, TextAlign::kLeft, canvas.width()})
        .fill(theme::kChalk);
}

// The hem runs from 7.5 to 22.5 at a height of 25.5, which is also the waist in `drawShorts`. Both
// use the box `kKit`, so the two pictures join when drawn at the same point; change these edges
// together.
void drawShirt(Canvas& canvas, Color colour) {
    canvas
        .path(
            "M 10 1.5 L 20 1.5 L 29 7 L 26 13 L 22.5 11 L 22.5 25.5 L 7.5 25.5 L 7.5 11 L 4 13 "
            "L 1 7 Z")
        .fillAndStroke(Paint::linear({0, 0}, colour.lighter(0.15), {0, 26}, colour), theme::kInk,
                       1);
    canvas.path("M 11 3 L 15 7 L 19 3 M 3 7.5 L 5 11 M 27 7.5 L 25 11")
        .stroke(trimFor(colour), 1.6);
}

void drawShorts(Canvas& canvas, Color colour) {
    canvas.path("M 7.5 25.5 L 22.5 25.5 L 24.5 38.5 L 16 38.5 L 15 33 L 14 38.5 L 5.5 38.5 Z")
        .fillAndStroke(colour, theme::kInk, 1);
}

// Draws one subject on a fresh canvas and makes it the only part of the frame. `Subject` is
// deduced from `draw` alone, as `decay_t` keeps the last argument out of it; this lets `drawFlag`
// take a reference and `drawShirt` a value. The drawing must leave at least one drawn pixel, or
// `value` throws.
template <class Subject>
void setFrame(SpritePackage& package, int frame, PixelBox box, void (*draw)(Canvas&, Subject),
              const std::decay_t<Subject>& subject) {
    Canvas canvas(box.width, box.height);
    draw(canvas, subject);
    package.frames.at(frame).parts = {package.partOf(canvas.raster(), box.x, box.y).value()};
}

}  // namespace

void buildFlags(const Folders& folders) {
    SpritePackage package;
    int id = 0;
    for (const Team& team : readTeams(folders)) {
        // A team's place in the list is its offset in all three runs of frames, so reordering the
        // teams renumbers their pictures. Each run must have room for every team.
        setFrame(package, FRAME_FIRST_SMALL_FLAG + id, kSmallFlag, drawFlag, team);
        setFrame(package, FRAME_FIRST_LARGE_FLAG + id, kLargeFlag, drawFlag, team);
        setFrame(package, FRAME_FIRST_TEAM_NAME + id, kNameStrip, drawNameStrip, team);
        ++id;
    }
    folders.writeData("raceFlag.pzx", package.build());
}

void buildKitPictures(const Folders& folders) {
    SpritePackage package;
    // Kit colours count from 1, so the last one equals the size of the list, and the frames
    // `FRAME_SHIRTS` and `FRAME_SHORTS` themselves are not filled by this loop's first round.
    for (int colour = 1; colour <= static_cast<int>(kKitColours.size()); ++colour) {
        setFrame(package, FRAME_SHIRTS + colour, kKit, drawShirt, kitColour(colour));
        setFrame(package, FRAME_SHORTS + colour, kKit, drawShorts, kitColour(colour));
    }
    folders.writeData("raceUni.pzx", package.build());
}

}  // namespace samples
