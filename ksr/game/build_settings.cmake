# What a publisher sets when building the puzzle game, as in -DKSR_SOCIAL_PAGE=https://...

set(KSR_MICROBLOG_PAGE "https://example.org/microblog" CACHE STRING "The maker's microblog page")
set(KSR_SOCIAL_PAGE "https://example.org/social" CACHE STRING "The game's social-network page")
set(KSR_EDITOR_SERVER "https://example.org" CACHE STRING "Scheme and host of the level editor")

# Each is a setting KSR_ACHIEVEMENT_<name>, whose default is the name in lower case.
set(achievements
    STARS_50 STARS_150 STARS_300
    ROPES_CUT_100 ROPES_CUT_800 ROPES_CUT_2000
    ROPE_COMBO_3 ROPE_COMBO_5
    BUBBLES_POPPED_50 BUBBLES_POPPED_300
    SPIDERS_BUSTED_40 SPIDERS_BUSTED_200
    CANDIES_LOST_50 CANDIES_LOST_200
    CANDIES_UNITED_100
    SOCKS_USED_200
    MOUTH_CLOSED_10)
foreach(box RANGE 1 9)
    list(APPEND achievements BOX_${box}_COMPLETE BOX_${box}_PERFECT)
endforeach()
foreach(name IN LISTS achievements)
    string(TOLOWER "${name}" identifier)
    set(KSR_ACHIEVEMENT_${name} "${identifier}" CACHE STRING "An identifier of the scoring service")
endforeach()

configure_file(build_settings.h.in "${PROJECT_BINARY_DIR}/generated/ksr/game/build_settings.h" @ONLY)
target_include_directories(ksr_game PUBLIC "${PROJECT_BINARY_DIR}/generated")
