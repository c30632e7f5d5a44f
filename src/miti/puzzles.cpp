#include "miti/puzzles.h"

#include "miti/miti.h"
#include "world/world_keeper.h"

namespace merrowin {
namespace {

/// Stands in a slot that has no puzzle.
class MitiGeneric final : public Miti {
 public:
  using Miti::Miti;

  SavedShape savedShape() const override { return {}; }
  void showMiti() override {}
  void solve(Point /*at*/) override {}
};

std::unique_ptr<Miti> makePuzzle(int index) {
  switch (index) {
    case 57: return std::make_unique<_57_World>();
    default: return std::make_unique<MitiGeneric>(index);
  }
}

}  // namespace

void makePuzzles(std::vector<std::unique_ptr<Miti>>& registry) {
  for (int index = 0; index < Miti::kCount; ++index) registry.push_back(makePuzzle(index));
}

}  // namespace merrowin
