/*
 * Checks who keeps a loaded image alive and when it dies. A hook swaps each image made for one
 * that counts its own death, so the tests can follow holds through the manager's tables, through
 * Close and a new source, and past the manager itself. Plain images and images made with effect
 * codes sit in separate caches, and several tests load both kinds.
 */
#include "hollin/gfx/image/pzd_package.h"
#include "tests/hollin/gfx/image/image_fixture.h"

namespace {

/// Every image that is made is replaced, through the hook, by one whose death is counted.
class ImageTable : public ImageFixture {
protected:
    ImageTable() {
        g_pUser = &m_deaths;
        // The hook captures nothing and gets the counter through g_pUser, which therefore has to
        // be set before the first image is loaded.
        g_HookImageCB = [](CGxPZxBitmap*, void* deaths) -> CGxPZxBitmap* {
            return new WatchedBitmap(static_cast<int*>(deaths));
        };
    }

    // Declared before m_manager so that it outlives the manager, whose images write to it when
    // they die.
    int m_deaths = 0;
    Manager m_manager = open(GXPZDMGR_PM_PARAM_ZEROEFFECTEX, pzd(twoSprites()));

    void TearDown() override { m_manager.Reset(); }
};

// A reference count of 0 still means one hold, the table's own. Two loads raise it to 2 and
// GetImage adds nothing, so two releases bring it back to 0 and only the third deletes the image.
TEST_F(ImageTable, KeepsAnImageUntilOneReleaseMoreThanItsLoads) {
    CGxPZxBitmap* holds[] = {m_manager->LoadImage(0), m_manager->LoadImage(0),
                             m_manager->GetImage(0)};
    EXPECT_EQ(holds[0], holds[1]);
    m_manager->ReleaseImage(&holds[0]);
    m_manager->ReleaseImage(&holds[1]);
    EXPECT_EQ(holds[1], nullptr);
    EXPECT_EQ(m_manager->GetImage(0)->GetRefCount(), 0);
    m_manager->ReleaseImage(&holds[2]);
    EXPECT_EQ(m_deaths, 1);
    EXPECT_EQ(m_manager->GetImage(0), nullptr);
}

TEST_F(ImageTable, LoadAllAddsNoHolds) {
    CGxPZxBitmap** table = m_manager->LoadImageAll();
    EXPECT_EQ(table[1], m_manager->GetImage(1));
    m_manager->ReleaseImageAll(&table);
    EXPECT_EQ(table, nullptr);

    // This array is the caller's, not the manager's table, and its two loads did add holds.
    // ReleaseImageAll takes those back, and the images live on in the table.
    auto** copy = new CGxPZxBitmap* [2] { m_manager->LoadImage(0), m_manager->LoadImage(1) };
    m_manager->ReleaseImageAll(&copy);
    EXPECT_EQ(m_deaths, 0);
    m_manager->ClearImageTable(false);
    EXPECT_EQ(m_deaths, 2);
}

TEST_F(ImageTable, ForceIgnoresHoldersButNotOwnership) {
    m_manager->LoadImage(0);
    CGxPZxBitmap* image = m_manager->LoadImage(0);
    m_manager->ForceDeleteImage(&image);
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(m_deaths, 1);

    // Not in the manager's table, so neither the object nor the pointer to it may be touched.
    WatchedBitmap stranger(&m_deaths);
    image = &stranger;
    m_manager->ForceDeleteImage(&image);
    EXPECT_EQ(image, &stranger);

    m_manager->LoadImage(1);
    // Detach leaves a hold that nobody gives back. The forced clearing deletes the flipped image
    // all the same, along with the plain one: 1 + 2 = 3 deaths.
    load(m_manager, 1, {EFFECT_FLIP_LR}).Detach();
    m_manager->ClearImageTable(true);
    EXPECT_EQ(m_deaths, 3);
}

// Once closed, the manager still hands out what it has cached but can make nothing new, and it
// does not open again without a new source.
TEST_F(ImageTable, ImagesOutliveCloseAndTheManager) {
    const Image plain = load(m_manager, 0);
    const Image flipped = load(m_manager, 0, {EFFECT_FLIP_LR});
    m_manager->Close();
    m_manager->Close();
    EXPECT_EQ(load(m_manager, 0).Get(), plain.Get());
    EXPECT_EQ(load(m_manager, 0, {EFFECT_FLIP_LR}).Get(), flipped.Get());
    EXPECT_FALSE(load(m_manager, 1));
    EXPECT_FALSE(load(m_manager, 0, {EFFECT_FLIP_UD}));
    EXPECT_FALSE(m_manager->Open());
    EXPECT_NE(m_manager->GetPalette16(), nullptr);
    m_manager.Reset();
    EXPECT_EQ(m_deaths, 0);
}

// The Refs returned by load are dropped at once, so only the caches keep the two images until
// SetSource.
TEST_F(ImageTable, NewSourceEmptiesBothCaches) {
    load(m_manager, 0);
    load(m_manager, 0, {EFFECT_FLIP_LR});
    m_manager->SetSource(kPzd, GXPZX_SRC_RESOURCE);
    EXPECT_EQ(m_deaths, 2);
    EXPECT_EQ(m_manager->GetCount(), 0);
}

TEST_F(ImageTable, IndexOutOfRangeGivesNull) {
    EXPECT_FALSE(load(m_manager, 2));
    EXPECT_FALSE(load(m_manager, 2, {EFFECT_FLIP_LR}));
    // 0x10000 would become the valid index 0 if it were cut to 16 bits.
    for (const int index : {-1, 2, 0x10000}) {
        EXPECT_EQ(m_manager->GetContainer()->GetBitmap(index), nullptr) << index;
    }
}

TEST_F(ImageTable, HookRestsWhileDisabled) {
    g_bEnableCallback = false;
    EXPECT_EQ(pixelsOf(load(m_manager, 0)), firstSprite());
}

TEST_F(ImageTable, PackageStopsAtAManagerThatIsAlreadyOpen) {
    const auto package = makeRef<CGxPZDPackage>();
    EXPECT_TRUE(package->OpenAll());
    package->Add(Manager(m_manager).Detach());
    package->Add(prepare(GXPZDMGR_PM_PARAM_ZERO, pzd(twoSprites())).Detach());
    // The first manager is already open, so the package stops there and leaves the second closed.
    EXPECT_FALSE(package->OpenAll());
    EXPECT_FALSE(package->GetManager(1)->IsOpen());
    EXPECT_EQ(package->GetManager(2), nullptr);

    // A new source lets the manager be opened again.
    m_manager->SetSource(kPzd, GXPZX_SRC_RESOURCE);
    EXPECT_TRUE(package->OpenAll());
    package->CloseAll();
    EXPECT_FALSE(m_manager->IsOpen() || package->GetManager(1)->IsOpen());
}

}  // namespace
