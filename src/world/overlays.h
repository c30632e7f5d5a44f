#pragma once

namespace merrowin {

class Stage;

/// Gives the overlay clips of the scene art their code.
void defineOverlays(Stage& stage);

}  // namespace merrowin
