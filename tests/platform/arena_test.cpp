#include <gmock/gmock.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <barrier>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace merrowin {
namespace {

#ifdef __GLIBC__
/// How many arenas the allocator keeps, from its own report.
int arenas() {
  char* text = nullptr;
  std::size_t size = 0;
  FILE* report = open_memstream(&text, &size);
  malloc_info(0, report);
  std::fclose(report);
  const std::string xml(text, size);
  std::free(text);
  int count = 0;
  for (std::size_t at = xml.find("<heap nr="); at != std::string::npos; at = xml.find("<heap nr=", at + 1)) ++count;
  return count;
}

// Threads that allocate before anything of the game has run, as the start's own do, must not leave arenas behind
// for the picture decoders to grow in later.
TEST(Allocator, ThreadsThatRunBeforeTheWindowShareOneArena) {
  constexpr int kThreads = 8;
  std::barrier together(kThreads);
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&] {
        together.arrive_and_wait();
        const auto bytes = std::make_unique<char[]>(1 << 16);
        bytes[0] = 1;
        together.arrive_and_wait();
      });
    }
  }
  EXPECT_EQ(arenas(), 1);
}
#endif

}  // namespace
}  // namespace merrowin
