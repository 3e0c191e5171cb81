#include "samples/ksr/puzzle_jobs.h"

#include "samples/ksr/level_files.h"
#include "samples/ksr/picture_files.h"

namespace samples {

std::vector<Job> puzzleJobs() {
    return {
        [](const Folders& folders) { writePictures(folders, {}); },
        writeLevels,
    };
}

}  // namespace samples
