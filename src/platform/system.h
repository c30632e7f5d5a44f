#pragma once

#include <string>
#include <string_view>

namespace merrowin {

struct LocalTime {
  int year = 0;
  /// From 1.
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class System {
 public:
  enum class Cursor { Arrow, Hand, Text, Hidden };

  virtual ~System() = default;

  /// Names the platform; it holds "AND" on the phone build.
  virtual std::string version() const = 0;
  /// Uniform in [0, 1).
  virtual double random() = 0;
  virtual LocalTime now() const = 0;
  /// In lowercase hexadecimal.
  virtual std::string md5(std::string_view text) const = 0;

  virtual std::string clipboard() const = 0;
  virtual void setClipboard(const std::string& text) = 0;
  virtual void setCursor(Cursor cursor) = 0;
  /// Ends the program once the current event has been handled.
  virtual void exit() = 0;
};

}  // namespace merrowin
