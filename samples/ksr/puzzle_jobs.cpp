/*
 * Lists the jobs that write the puzzle game's data, joining all artwork into a single job.
 */
#include "samples/ksr/puzzle_jobs.h"

#include "samples/ksr/art/artworks.h"
#include "samples/ksr/level_files.h"
#include "samples/ksr/menu_string_file.h"
#include "samples/ksr/picture_files.h"
#include "samples/ksr/sound_files.h"

namespace samples {
namespace {

void writeArt(const Folders& folders) {
    using namespace art;
    Artworks all;
    for (const auto subject : {anchorArt, boxArt, creatureArt, fontArt, levelObjectArt,
                               levelScreenArt, loadingArt, menuArt, starArt, sweetArt}) {
        const Artworks some = subject();
        all.insert(all.end(), some.begin(), some.end());
    }
    // One call takes all the artwork, because each call writes a whole description table; separate
    // calls would each lack the others' quads.
    writePictures(folders, all);
}

}  // namespace

std::vector<Job> puzzleJobs() {
    // Jobs may run at the same time, so none may need another's output.
    return {
        writeArt, writeMenuStrings, writePuzzleEffects, writePuzzleTunes, writeLevels,
    };
}

}  // namespace samples
