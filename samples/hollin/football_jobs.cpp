/*
 * Gathers the functions that build the football game's data into one list for the caller to run.
 * Nothing is built here.
 */
#include "samples/hollin/football_jobs.h"

#include "samples/hollin/art/match/emitters.h"
#include "samples/hollin/fonts/fonts.h"
#include "samples/hollin/footballers/footballers.h"
#include "samples/hollin/sounds/sounds.h"
#include "samples/hollin/sprites/layout_packages.h"
#include "samples/hollin/stories/stories.h"
#include "samples/hollin/tables/table_builder.h"
#include "samples/hollin/teams/teams.h"

namespace samples {

// A new builder has to be added to this list as well as declared in a header included above.
std::vector<Job> footballJobs() {
    return {buildLatinFont,      buildHangulFont, buildCsvTables,     buildLayoutPackages,
            buildEmitters,       buildTeamTable,  buildKitClashTable, buildPlayerTable,
            buildFootballers,    buildFlags,      buildKitPictures,   buildPictureFont,
            buildFootballSounds, buildStories};
}

}  // namespace samples
