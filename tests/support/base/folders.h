#pragma once

#include <string>

namespace merrowin {

/// The baked data of this build.
std::string dataFolder();
/// The root of the source tree.
std::string sourceFolder();

/// A new, empty folder that is removed again with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace merrowin
