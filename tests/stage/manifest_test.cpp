/*
 * A small baked folder is written to disk and its manifest is compared with what the folder holds
 * after various changes. The checks cover the text of the manifest, the message for the first
 * damage found, and the pictures, whose sizes are compared one at a time on request. The last test
 * runs the same check on the real data folder.
 */
#include "stage/manifest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/base/folders.h"

namespace merrowin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Optional;

// Opening the stream empties an existing file, so a second write replaces the first.
void write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

/// A baked folder in small: a table, a picture, a sound, and the bakes' own notes, with its manifest.
class Manifest : public testing::Test {
 protected:
  Manifest() { bake(); }

  void bake() {
    write(at("symbols/ui/title.clip"), "table");
    write(at("pictures/0a1b.2.png"), "a picture");
    write(at("sounds/page.ogg"), "");
    write(at(".bake/ledger"), "what the bake did");
    // Comes last, since it lists the files as they stand. On a second bake the old manifest is
    // already there, and it does not list itself.
    write(at(art::kManifestFile), art::manifestOf(folder.path()));
  }

  fs::path at(std::string_view file) const { return fs::path(folder.path()) / file; }

  TemporaryFolder folder;
};

TEST_F(Manifest, ListsEveryBakedFileWithItsSizeButNotTheBakesNotes) {
  // Lines are sorted by path, with a tab before the size in bytes: "a picture" has 9.
  EXPECT_EQ(art::manifestOf(folder.path()), "pictures/0a1b.2.png\t9\nsounds/page.ogg\t0\nsymbols/ui/title.clip\t5\n");
  EXPECT_EQ(art::damageOf(folder.path()), std::nullopt);
  write(at(".bake/ledger"), "the bake's notes change at every build");
  EXPECT_EQ(art::damageOf(folder.path()), std::nullopt);
}

TEST_F(Manifest, NamesTheFirstFileThatIsMissingOrOfAnotherSize) {
  const struct {
    const char* damage;
    std::function<void()> make;
    std::string told;
  } cases[] = {
      {"a missing table", [&] { fs::remove(at("symbols/ui/title.clip")); },
       "缺少 " + at("symbols/ui/title.clip").string()},
      {"a grown sound", [&] { write(at("sounds/page.ogg"), "noise"); }, "page.ogg 有 5 字节，应有 0 字节"},
      {"no manifest", [&] { fs::remove(at(art::kManifestFile)); }, "缺少文件清单"},
      {"a damaged manifest", [&] { write(at(art::kManifestFile), "pictures/0a1b.2.png 9\n"); }, "文件清单"},
  };
  for (const auto& [damage, make, told] : cases) {
    // Undoes the damage of the case before, so that each case shows only its own.
    bake();
    make();
    EXPECT_THAT(art::damageOf(folder.path()), Optional(HasSubstr(told))) << damage;
  }
}

TEST_F(Manifest, LeavesThePicturesToTheirFirstReadButGivesTheirSizes) {
  // Shrinks the picture from 9 bytes to 5. The check of the whole folder passes over this, and
  // only the question about this one picture tells of it.
  write(at("pictures/0a1b.2.png"), "a pic");
  EXPECT_EQ(art::damageOf(folder.path()), std::nullopt) << "a start does not wait on thousands of pictures";
  const auto manifest = art::Manifest::read(folder.path());
  ASSERT_TRUE(manifest);
  EXPECT_THAT(manifest->damageOf("pictures/0a1b.2.png"), Optional(HasSubstr("0a1b.2.png 有 5 字节，应有 9 字节")));
  // A picture that the manifest does not list has no size to differ from, so no damage is told.
  EXPECT_EQ(manifest->damageOf("pictures/unlisted.png"), std::nullopt);
}

TEST(BakedData, IsWhole) { EXPECT_EQ(art::damageOf(dataFolder()), std::nullopt); }

}  // namespace
}  // namespace merrowin
