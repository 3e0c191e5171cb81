/*
 * Breaks a save off at one file call after another and checks that a reload finds a whole career,
 * the old or the new. The linker's wrap option routes the file functions through the __wrap_
 * versions, which share one countdown and call the __real_ ones until it runs out. The struck call
 * then either reports failure or kills the process. Each round saves version 1, changes memory to
 * version 2, saves again with a fault armed and reloads.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <set>

#include "tests/hollin/career/saves/saves_fixture.h"

namespace {

/// The file call that is to go wrong, counting from 1; 0 for none.
int s_callsToFault = 0;
bool s_faultKills = false;
std::set<std::string> s_faultedCalls;

bool strikes(const char* call) {
    // Zero is tested first because it means disarmed and must not be counted down. Armed with 3,
    // the counter lets two calls pass, strikes the third and stays at 0, so later calls work
    // again.
    if (s_callsToFault == 0 || --s_callsToFault > 0) {
        return false;
    }
    s_faultedCalls.insert(call);
    return true;
}

template <class Result>
Result fail(Result result) {
    if (s_faultKills) {
        // SIGKILL can't be caught, so buffered data is lost and no cleanup runs.
        raise(SIGKILL);
    }
    return result;
}

}  // namespace

extern "C" {
FILE* __real_fopen(const char*, const char*);
size_t __real_fwrite(const void*, size_t, size_t, FILE*);
int __real_fflush(FILE*);
int __real_fsync(int);
int __real_fclose(FILE*);
int __real_rename(const char*, const char*);

FILE* __wrap_fopen(const char* path, const char* mode) {
    return strikes("open") ? fail(nullptr) : __real_fopen(path, mode);
}
size_t __wrap_fwrite(const void* data, size_t size, size_t count, FILE* stream) {
    if (!strikes("write")) {
        return __real_fwrite(data, size, count, stream);
    }
    // Half of the items really reach the file, so that it is left torn. The real flush is called
    // to keep it out of the count.
    const size_t half = __real_fwrite(data, size, count / 2, stream);
    __real_fflush(stream);
    return fail(half);
}
int __wrap_fflush(FILE* stream) {
    return strikes("flush") ? fail(EOF) : __real_fflush(stream);
}
int __wrap_fsync(int descriptor) {
    return strikes("sync") ? fail(-1) : __real_fsync(descriptor);
}
int __wrap_fclose(FILE* stream) {
    // The stream is closed even when failure is reported, so the struck call leaks no descriptor.
    const int result = __real_fclose(stream);
    return strikes("close") ? fail(EOF) : result;
}
int __wrap_rename(const char* from, const char* to) {
    return strikes("rename") ? fail(-1) : __real_rename(from, to);
}
}

namespace {

class InterruptedSave : public SavesTest {
protected:
    /// Saves a career, and changes both of its ends and the options in memory.
    void prepare() {
        stamp(1);
        saves.SaveMyLeague();
        stamp(2);
    }

    /// Returns which career a new process finds: 1 the old, 2 the new.
    int reload() {
        restart();
        saves.LoadMyLeague();
        const int found = player.money;
        EXPECT_THAT(found, testing::AnyOf(1, 2));
        EXPECT_EQ(saves.m_myLeague.team, found);
        // The options have a file of their own and may be of the other version than the career.
        EXPECT_THAT(option.gPoints, testing::AnyOf(1, 2));
        return found;
    }

private:
    void stamp(int version) {
        player.money = version;
        saves.m_myLeague.team = version;
        option.gPoints = version;
        option.failedCheck = CHECKED_NONE;
    }
};

TEST_F(InterruptedSave, AFailureAtAnyStepLeavesTheOldBlockOrTheNew) {
    std::set<int> outcomes;
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        prepare();
        s_callsToFault = step;
        saves.SaveMyLeague();
        // A positive remainder means that the save made fewer calls than the step number, so every
        // call has had its turn. The exchange also disarms the counter for what follows.
        if (std::exchange(s_callsToFault, 0) > 0) {
            break;
        }
        const int found = reload();
        outcomes.insert(found);
        if (found == 1) {
            EXPECT_EQ(option.failedCheck, CHECKED_NONE) << "the record must be the old file's";
        }
    }
    EXPECT_THAT(outcomes, testing::ElementsAre(1, 2));
    EXPECT_THAT(s_faultedCalls,
                testing::ElementsAre("close", "flush", "open", "rename", "sync", "write"));
}

TEST_F(InterruptedSave, AProcessKilledAtAnyStepLeavesTheOldBlockOrTheNew) {
    std::set<int> outcomes;
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        prepare();
        // The child gets its own copy of memory but shares the files, so arming the fault there
        // leaves the parent's calls alone.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            s_callsToFault = step;
            s_faultKills = true;
            saves.SaveMyLeague();
            // Skips the destructors and exit handlers that the child inherited from the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            break;
        }
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        outcomes.insert(reload());
    }
    EXPECT_THAT(outcomes, testing::ElementsAre(1, 2));
}

TEST_F(InterruptedSave, EditedNamesOutlastAFailedWrite) {
    support::writeText(path(kEditedNamesFile), "1%150%7%Old%");
    saves.SetPlayer(7, "New");
    s_callsToFault = 2;
    saves.SavePlayerName();
    EXPECT_EQ(support::readText(path(kEditedNamesFile)), "1%150%7%Old%");
}

}  // namespace
