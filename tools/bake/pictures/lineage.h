#pragma once

#include <optional>
#include <string>
#include <vector>

#include "attributes.h"
#include "element.h"

namespace bake {

/// An element on the way from a file's root to the element that is being cut.
struct Ancestor {
  const Element* element = nullptr;
  Matrix transform{};
  art::FrameSet frames{};  ///< Of the enclosing clip, narrowed by the plain groups in between.
  std::optional<art::Tween> tween{};
  bool isClip = false;

  /// What moves is drawn in its own coordinates, and placed by the stage.
  bool moves() const { return isClip || tween; }
  /// Whether its `opacity` is left to the stage instead of being painted into its drawings.
  bool fades() const { return isClip || (tween && !tween->tracks[art::Tween::Alpha].empty()); }
};

/// The ancestors from the root to the current element, and what follows from them. Positions count from the root.
class Lineage {
 public:
  void push(Ancestor ancestor) { all_.push_back(std::move(ancestor)); }
  void pop() { all_.pop_back(); }
  size_t size() const { return all_.size(); }
  const Ancestor& operator[](size_t position) const { return all_[position]; }
  const Ancestor& last() const { return all_.back(); }

  /// The innermost ancestor that moves, which may be the current element: its drawing is made in these coordinates.
  size_t space() const;
  /// From the coordinates inside `inner` to those inside `outer`.
  Matrix between(size_t outer, size_t inner) const;

  /// The innermost value of an attribute.
  std::optional<std::string> inherited(std::string_view name) const;
  /// The product of the opacities that are painted into drawings.
  double paintedOpacity() const;
  /// Pixels per unit of `space`.
  double density() const;

  /// Each ancestor without its children, as it must be written for the current element to be drawn in `space`.
  std::vector<Element> shells() const;

  /// Gives `child`, which stands for the ancestor at `position`, its transform and tween within the clip at `clip`.
  void place(art::Child& child, size_t clip, size_t position) const;

 private:
  std::vector<Ancestor> all_;
};

}  // namespace bake
