/*
 * Builds the list of plots, one object for each slot number below Plot::kCount. Six numbers get a
 * script of their own, and the rest get a placeholder that ignores clicks.
 */
#include "juqing/plot.h"
#include "juqing/scripts/begin.h"
#include "juqing/scripts/begin_tips.h"
#include "juqing/scripts/dj_plot.h"
#include "juqing/scripts/item_plot.h"
#include "juqing/scripts/miti_plot.h"
#include "juqing/scripts/nest.h"

namespace merrowin {

namespace {

/// Holds the slot of a script that belongs to another chapter, so that saved games keep their numbering.
class JuqingGeneric final : public Plot {
 public:
  explicit JuqingGeneric(int slot) : Plot(slot, 1) {}

 private:
  void trigger(Point /*at*/) override {}
  void build(int /*scene*/) override { write({entry::Narration{"JuqingGeneric"}}); }
};

std::unique_ptr<Plot> makePlot(int slot) {
  switch (slot) {
    case Plot::kOpening: return std::make_unique<_0_Begin>();
    case Plot::kHints: return std::make_unique<_4_MitiPlot>();
    case Plot::kItemUse: return std::make_unique<_5_ItemPlot>();
    case Plot::kAssist: return std::make_unique<_6_DjPlot>();
    case Plot::kTutorial: return std::make_unique<_9_BeginTips>();
    case Plot::kWarehouse: return std::make_unique<_36_Nest>();
    // A placeholder keeps its real slot number, so later plots do not move up to fill the gap.
    default: return std::make_unique<JuqingGeneric>(slot);
  }
}

}  // namespace

// Plots are appended in slot order, so a plot's position equals its slot only if the vector
// arrives empty.
void makePlots(std::vector<std::unique_ptr<Plot>>& plots) {
  for (int slot = 0; slot < Plot::kCount; ++slot) plots.push_back(makePlot(slot));
}

}  // namespace merrowin
