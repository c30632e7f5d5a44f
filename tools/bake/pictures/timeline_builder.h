#pragma once

#include <map>
#include <string>
#include <vector>

#include "attributes.h"
#include "element.h"

namespace bake {

/// The `data-` attributes that mean nothing to the bake, and so are for the code.
std::vector<art::Property> propertiesOf(const Element& element, const art::FrameSet& frames = {});

/// Gathers one clip's children, frames and labels, and keeps them consistent. Throws `BadValue`.
class TimelineBuilder {
 public:
  /// `owner` is the part or the root.
  explicit TimelineBuilder(const Element& owner);

  /// Takes note of the frames, label and tween that an element inside the clip names.
  void noteFrames(const art::FrameSet& frames);
  void noteTween(const art::Tween& tween);
  void addLabel(const std::string& label, int frame);
  void addProperties(const std::vector<art::Property>& properties);
  void addChild(art::Child child);

  const std::vector<art::Child>& children() const { return timeline_.children; }
  art::Timeline finish();

 private:
  void noteFrame(int frame);

  art::Timeline timeline_;
  bool countIsGiven_ = false;
  std::multimap<std::string, art::FrameSet> names_;
};

}  // namespace bake
