#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bakery.h"
#include "files.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/base/fake_platform.h"
#include "support/base/folders.h"

namespace merrowin {

/// An assets folder to write small art files into, with a bake and a stage of its own.
class Studio {
 public:
  /// `body` begins on line 2 of the file, in a view box of 100 x 100.
  void draw(const std::string& name, const std::string& body, const std::string& rootAttributes = "") const {
    bake::writeFile(path("assets/" + name + ".svg"),
                    "<svg viewBox='0 0 100 100' " + rootAttributes + ">\n" + body + "\n</svg>");
  }

  bake::Outcome bake(std::vector<std::string> prefixes = {}) const {
    return bake::bakePictures({path("assets"), path("data"), path("cache"), std::move(prefixes), 2});
  }

  /// Bakes, and puts the symbol on a new stage. A mistake in the art throws.
  Clip open(const std::string& name) {
    for (const std::string& mistake : bake().mistakes) throw std::runtime_error(mistake);
    stage_.reset();
    library_ = Library(path("data"));
    stage_ = std::make_unique<Stage>(platform_, library_);
    return stage_->open(name);
  }

  std::filesystem::path path(const std::string& relative) const { return folder_.path() + "/" + relative; }

 private:
  TemporaryFolder folder_;
  FakePlatform platform_;
  Library library_;
  std::unique_ptr<Stage> stage_;
};

}  // namespace merrowin
