/*
 * Tests that the bake cache makes each file once under parallel requests, and that damaged or
 * endless clip tables are refused.
 */
#include "cache.h"

#include <gtest/gtest.h>

#include <atomic>

#include "bake/studio.h"
#include "pool.h"
#include "stage/clip_table.h"
#include "support/base/messages.h"

namespace merrowin {
namespace {

TEST(BakeCache, MakesEachFileOnceHoweverManyAskAtATime) {
  const TemporaryFolder folder;
  bake::Pool pool(4);
  std::atomic<int> made = 0;
  // Four jobs with a cache each on one folder ask for the same three names: twelve requests, three
  // files made.
  pool.forEach(4, [&](std::size_t) {
    const bake::Cache cache(folder.path());
    pool.forEach(3, [&](std::size_t n) {
      const auto file = cache.obtain(std::to_string(n), ".txt", [&] {
        ++made;
        // The pause keeps a file unfinished long enough for other requests to arrive meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::to_string(n);
      });
      EXPECT_EQ(bake::readFile(file), std::to_string(n));
    });
  });
  EXPECT_EQ(made, 3);
}

TEST(ClipTable, IsRefusedWhenAnyByteIsWrongOrMissing) {
  const Studio studio;
  studio.draw("a", "<circle data-name='b' r='4' data-tween='1: x=0; 2: x=1.5'/>");
  studio.bake();
  const auto file = studio.path("data/" + art::tableFile("a"));
  const std::string table = bake::readFile(file).value();
  // The untouched table has to decode, or the refusals below would prove nothing.
  EXPECT_EQ(art::encodeTable(art::decodeTable(table).value()), table);
  for (std::size_t i = 0; i < table.size(); ++i) {
    std::string spoilt = table;
    // Each round raises one byte by one and also cuts the table off before it, starting from an
    // empty string.
    ++spoilt[i];
    EXPECT_FALSE(art::decodeTable(spoilt)) << i;
    EXPECT_FALSE(art::decodeTable(table.substr(0, i))) << i;
  }

  // The single timeline holds inline clip 0, which is itself. The bytes are well encoded, so the
  // refusal rests on the content.
  const art::Symbol endless{.timelines = {{.children = {{.content = art::InlineClip{0}}}}}};
  bake::writeFile(file, art::encodeTable(endless));
  const CaughtMessages messages;
  EXPECT_EQ(Library(studio.path("data")).find("a"), nullptr);
  EXPECT_EQ(messages.warnings.size(), 1U);
}

}  // namespace
}  // namespace merrowin
