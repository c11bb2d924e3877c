/*
 * Tests openSettingsStore, which takes an optional named file and a function that yields the
 * default path. When that function throws because there is no home folder, it still returns a
 * store that holds values for the run, with a notice saying why. When a file is named, it returns
 * a RegistryFileStore and no notice.
 */
#include "platform/registry/SettingsStoreOpening.h"

#include "platform/registry/RegistryFileStore.h"

#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace powerball;
using powerball::testing::TempFolder;
using ::testing::HasSubstr;

namespace {

// Both arguments are null, so defaultPathFor throws the RegistryError that openSettingsStore has
// to handle.
std::filesystem::path noHomeFolder() {
    return RegistryFileStore::defaultPathFor(nullptr, nullptr);
}

// Without a home folder the window still gets settings: in memory, for this run, with a
// notice that says why.
TEST(SettingsStoreOpening, NoHomeFolderKeepsTheSettingsForTheRun) {
    const auto store = openSettingsStore(std::nullopt, noHomeFolder);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->notice());
    EXPECT_EQ(store->notice()->entry(), Msg::SettingsForThisRunOnly);
    EXPECT_EQ(std::string(store->notice()->what()),
              "Die Einstellungen können nicht gespeichert werden (es gibt keinen Ordner für die "
              "Einstellungen (weder XDG_CONFIG_HOME noch HOME ist gesetzt)); sie gelten nur bis "
              "zum Ende dieses Laufs.");
    // The dword 3 as four little-endian bytes.
    const RegistryValue three{static_cast<std::uint32_t>(RegistryType::Integer), {3, 0, 0, 0}};
    store->setValue("SOFTWARE\\Velmar\\PowerBall", "Sprache", three);
    // Flush has no file to write to; the value must still read back afterwards.
    store->flush();
    EXPECT_EQ(store->value("SOFTWARE\\Velmar\\PowerBall", "Sprache"), three);
}

TEST(SettingsStoreOpening, NamedFileWinsOverTheDefault) {
    TempFolder folder;
    // The default-path function is never needed here, so its throwing does not matter.
    const auto store = openSettingsStore(folder.file("own.reg"), noHomeFolder);
    EXPECT_FALSE(store->notice());
    EXPECT_NE(dynamic_cast<RegistryFileStore*>(store.get()), nullptr);
}

} // namespace
