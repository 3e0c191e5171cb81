/*
 * Checks the MC file calls against a real private folder that the shell fixture provides. Tests
 * prepare files directly on disk, act through the calls, and then compare both the returned code
 * and what is on disk. Open files are known by number, and a number stops working once closed. The
 * name and directory checks are run through every call alike, including the replace helper.
 */
#include "hollin/platform/mc/files.h"

#include <gtest/gtest.h>

#include "tests/support/hollin/hollin_shell.h"

namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    static int open(const std::string& name, int mode) {
        return MC_fsOpen(name.c_str(), mode, MC_DIR_PRIVATE);
    }
    fs::path path(const std::string& name) const { return shell.privateFolder / name; }
    void put(const std::string& name, const std::string& text) {
        support::writeText(path(name), text);
    }
    std::string get(const std::string& name) const { return support::readText(path(name)); }

    support::HollinShell shell;
};

TEST_F(Files, ModesTruncateOrAppend) {
    const std::pair<int, const char*> cases[] = {
        {1, "old"}, {2, "X"}, {4, "X"}, {8, "X"}, {32, "oldX"}};
    for (const auto& [mode, expected] : cases) {
        put("a", "old");
        const int fd = open("a", mode);
        EXPECT_EQ(MC_fsWrite(fd, "X", 1), mode == MC_FILE_OPEN_READ ? 0 : 1);
        // The file has to be closed before its contents are compared, since written bytes may
        // still be buffered until then.
        MC_fsClose(fd);
        EXPECT_EQ(get("a"), expected) << mode;
    }
}

TEST_F(Files, ReadsAndSeeks) {
    put("a", "abcd");
    const int fd = open("a", MC_FILE_OPEN_READ);
    char text[11] = {};
    // A read that reaches the end early returns the end-of-file code instead of a count, although
    // the four bytes have been stored.
    EXPECT_EQ(MC_fsRead(fd, text, 10), M_E_EOF);
    EXPECT_STREQ(text, "abcd");
    EXPECT_EQ(MC_fsSeek(fd, 0, MC_FILE_SEEK_END), 4);
    EXPECT_EQ(MC_fsSeek(fd, 1, MC_FILE_SEEK_SET), 1);
    // An unknown origin counts from the current position, 1 + 1 = 2. The failed seek after it
    // leaves the position there, so the last read yields "cd".
    EXPECT_EQ(MC_fsSeek(fd, 1, 99), 2);
    EXPECT_EQ(MC_fsSeek(fd, -9, MC_FILE_SEEK_CUR), M_E_ERROR);
    EXPECT_EQ(MC_fsRead(fd, text, -1), M_E_INVALID);
    EXPECT_EQ(MC_fsRead(fd, text, 2), 2);
    EXPECT_STREQ(text, "cdcd");

    EXPECT_EQ(MC_fsClose(fd), 0);
    for (const int result :
         {MC_fsClose(fd), MC_fsRead(fd, text, 1), MC_fsWrite(fd, text, 1), MC_fsSeek(fd, 0, 0)}) {
        EXPECT_EQ(result, M_E_BADFD);
    }
}

TEST_F(Files, FailedOpensGiveTheirCodesAndUseNoNumber) {
    const int first = open(std::string(30, 'n'), MC_FILE_OPEN_WRITE);
    ASSERT_GE(first, 0);
    MC_fsClose(first);
    fs::create_directory(path("folder"));
    EXPECT_EQ(open(std::string(31, 'n'), MC_FILE_OPEN_WRITE), M_E_LONGNAME);
    EXPECT_EQ(open("absent", MC_FILE_OPEN_READ), M_E_NOENT);
    EXPECT_EQ(open("folder", MC_FILE_OPEN_WRITE), M_E_ERROR);
    EXPECT_EQ(open("a", 3), M_E_INVALID);
    EXPECT_EQ(MC_fsOpen("a", MC_FILE_OPEN_WRITE, MC_DIR_SHARED), M_E_ERROR);
    EXPECT_EQ(MC_fsOpen("a", MC_FILE_OPEN_WRITE, 5), M_E_INVALID);
    // Numbers go up and a closed one is not handed out at once. Getting first + 1 shows that none
    // of the failed opens above took a number.
    EXPECT_EQ(open("a", MC_FILE_OPEN_WRITE), first + 1);
    MC_fsClose(first + 1);
}

TEST_F(Files, RenameAndRemove) {
    put("a", "1");
    put("b", "2");
    EXPECT_EQ(MC_fsRename("a", "b", MC_DIR_PRIVATE), M_E_EXIST);
    EXPECT_EQ(MC_fsRename("absent", "b", MC_DIR_PRIVATE), M_E_ERROR);
    // Returns 0 for an unknown directory but removes nothing: the rename of the same file below
    // still succeeds.
    EXPECT_EQ(MC_fsRemove("a", 5), 0);
    EXPECT_EQ(MC_fsRemove("a", MC_DIR_SYSTEM), M_E_ERROR);
    EXPECT_EQ(MC_fsRename("a", "c", MC_DIR_PRIVATE), 0);
    EXPECT_EQ(get("c") + get("b"), "12");
    EXPECT_EQ(MC_fsRemove("b", MC_DIR_PRIVATE), 0);
    EXPECT_EQ(MC_fsRemove("b", MC_DIR_PRIVATE), M_E_ERROR);
    EXPECT_EQ(MC_fsIsExist("b", MC_DIR_PRIVATE), M_E_NOENT);
    EXPECT_EQ(MC_fsIsExist("c", MC_DIR_PRIVATE), 0);
}

TEST_F(Files, AttributesFollowTheOwnersRights) {
    put("a", "12345");
    MC_FileInfo info;
    // Octal rights: the owner's read right gives 1 and the write right 2. With 0066 only group and
    // others have rights, so the result is 0.
    for (const auto& [rights, flags] : {std::pair{0600, 3}, {0400, 1}, {0200, 2}, {0066, 0}}) {
        fs::permissions(path("a"), static_cast<fs::perms>(rights));
        ASSERT_EQ(MC_fsFileAttribute("a", &info, MC_DIR_PRIVATE), 0);
        EXPECT_EQ(info.flags, flags);
        EXPECT_EQ(info.size, 5);
    }
    EXPECT_EQ(MC_fsFileAttribute("absent", &info, MC_DIR_PRIVATE), M_E_ERROR);
}

void expectEveryCallGives(const char* name, int code) {
    MC_FileInfo info;
    for (const int result :
         {MC_fsOpen(name, MC_FILE_OPEN_WRITE, 1), MC_fsIsExist(name, 1), MC_fsRemove(name, 1),
          MC_fsRename(name, "b", 1), MC_fsRename("a", name, 1), MC_fsFileAttribute(name, &info, 1),
          replaceFile(name, "x", 1)}) {
        EXPECT_EQ(result, code) << name;
    }
}

TEST_F(Files, EveryCallRefusesANameThatIsNotPlain) {
    put("a", "1");
    for (const char* name : {"", ".", "..", "../a", "./a", "/a"}) {
        expectEveryCallGives(name, M_E_INVALID);
    }
    EXPECT_EQ(get("a"), "1");
}

TEST_F(Files, EveryCallRefusesAnOverlongOrMissingDirectory) {
    // The file name is short here, so the excess length comes from the folder: 1021 characters
    // before the separator and name are added.
    shell.privateFolder = "/" + std::string(1020, 'd');
    expectEveryCallGives("name", M_E_LONGNAME);
    shell.privateFolder = "";
    expectEveryCallGives("name", M_E_ERROR);
}

TEST_F(Files, FullDeviceIsReportedOnClose) {
    // On Linux, writes to /dev/full fail for lack of space. The one byte is accepted into a
    // buffer, so the failure surfaces at close, which still gives up the number.
    fs::create_symlink("/dev/full", path("a"));
    const int fd = open("a", MC_FILE_OPEN_WRITE);
    EXPECT_EQ(MC_fsWrite(fd, "x", 1), 1);
    EXPECT_EQ(MC_fsClose(fd), M_E_ERROR);
    EXPECT_EQ(MC_fsClose(fd), M_E_BADFD);
}

TEST_F(Files, ReplaceKeepsTheOldContentsUnlessItSucceeds) {
    put("a", "old");
    // The new contents go to a.tmp first, so pointing that at a full device breaks the write
    // before the old file is touched. The link must be gone for the second call to succeed.
    fs::create_symlink("/dev/full", path("a.tmp"));
    EXPECT_EQ(replaceFile("a", "newer", 5), M_E_ERROR);
    EXPECT_EQ(get("a"), "old");

    EXPECT_EQ(replaceFile("a", "newer", 5), 0);
    EXPECT_EQ(get("a"), "newer");
    EXPECT_FALSE(exists(path("a.tmp")));
}

}  // namespace
