#pragma once

namespace merrowin {

/// Fills the three registries of the game that is being set up. A member may act as it is built (draw its answer, read
/// an earlier member, start the opening scene), so the play screen and the world must stand.
void NewObject();

}  // namespace merrowin
