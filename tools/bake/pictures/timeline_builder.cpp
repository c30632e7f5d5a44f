/*
 * Builds up one clip while its elements are visited. The constructor reads what the owner
 * declares, the note and add calls bring in what stands inside, and finish hands the timeline
 * over. If the owner gives data-frames, the length is fixed and a frame beyond it is an error;
 * otherwise the clip grows to the highest frame noted. finish moves the timeline out, so it has to
 * be the last call.
 */
#include "timeline_builder.h"

#include <algorithm>
#include <set>

#include "words.h"

namespace bake {

std::vector<art::Property> propertiesOf(const Element& element, const art::FrameSet& frames) {
  constexpr std::string_view kPrefix = "data-";
  // The names that the bake uses itself, without their prefix. An attribute not listed here ends
  // up in the table as a property: data-speed="3" becomes speed with the value 3. A new attribute
  // of the bake must therefore be added.
  static const std::set<std::string> kOurs = {"name",   "symbol",  "start",   "hidden",  "mouse",  "hit",
                                              "clip",   "class",   "scale",   "frame",   "frames", "labels",
                                              "label",  "play",    "stop",    "tween",   "text",   "font",
                                              "valign", "leading", "padding", "outline", "grow",   "input"};
  std::vector<art::Property> properties;
  for (const auto& [name, value] : element.attributes) {
    if (!name.starts_with(kPrefix)) continue;
    const std::string key = name.substr(kPrefix.size());
    if (!kOurs.contains(key)) properties.push_back({key, value, frames});
  }
  return properties;
}

TimelineBuilder::TimelineBuilder(const Element& owner) : countIsGiven_(owner.has("data-frames")) {
  timeline_.frameCount = parseFrame(owner.get("data-frames", "1"));
  timeline_.plays = owner.has("data-play");
  for (const std::string& stop : words(owner.get("data-stop")))
    noteFrame(timeline_.stops.emplace_back(parseFrame(stop)));
  for (const std::string& label : words(owner.get("data-labels"))) {
    // The last colon divides, so a label may contain colons: a:b:12 labels frame 12 as a:b.
    const size_t colon = label.rfind(':');
    if (colon == label.npos) throw BadValue("a label reads \"name:frame\", not " + inQuotes(label));
    addLabel(label.substr(0, colon), parseFrame(label.substr(colon + 1)));
  }
}

void TimelineBuilder::noteFrame(int frame) {
  // With 10 frames given, frame 12 throws. With none given, the clip now has at least 12.
  if (countIsGiven_ && frame > timeline_.frameCount) {
    throw BadValue("frame " + std::to_string(frame) + " lies beyond the clip's " +
                   std::to_string(timeline_.frameCount));
  }
  timeline_.frameCount = std::max(timeline_.frameCount, frame);
}

void TimelineBuilder::noteFrames(const art::FrameSet& frames) {
  // With a fixed length just the start must lie inside, so 5 to 20 is accepted in a clip of 10
  // frames. Without one the same range stretches the clip to 20, while an open end counts by its
  // start alone.
  for (const auto& [first, last] : frames.ranges) noteFrame(last == kOpenEnd || countIsGiven_ ? first : last);
}

void TimelineBuilder::noteTween(const art::Tween& tween) {
  // A loop that is to run evenly aims its tween at the frame after its last.
  if (countIsGiven_) return;
  for (const auto& keys : tween.tracks) {
    // Looks at the last key alone, which relies on the keys being in order of frame.
    if (!keys.empty()) noteFrame(keys.back().frame);
  }
}

void TimelineBuilder::addLabel(const std::string& label, int frame) {
  noteFrame(frame);
  for (const auto& [name, labelled] : timeline_.labels) {
    if (name != label) continue;
    // Repeating a label for the same frame does no harm; only a second frame for it is a
    // contradiction.
    if (labelled == frame) return;
    throw BadValue(inQuotes(label) + " already labels frame " + std::to_string(labelled));
  }
  timeline_.labels.emplace_back(label, frame);
}

void TimelineBuilder::addProperties(const std::vector<art::Property>& properties) {
  timeline_.properties.insert(timeline_.properties.end(), properties.begin(), properties.end());
}

void TimelineBuilder::addChild(art::Child child) {
  const art::Child& added = timeline_.children.emplace_back(std::move(child));
  if (added.name.empty()) return;
  // A name may be used again as long as the frames do not meet: parts in frames 1 to 5 and 6 to 9
  // can share one, but 1 to 5 and 5 to 9 clash in frame 5.
  for (auto [namesake, end] = names_.equal_range(added.name); namesake != end; ++namesake) {
    if (const auto both = commonFrames(namesake->second, added.frames)) {
      // No ranges means that neither part is limited to certain frames, so the clash begins in
      // frame 1.
      const int frame = both->ranges.empty() ? 1 : both->ranges.front().first;
      throw BadValue("two parts are named " + inQuotes(added.name) + " in frame " + std::to_string(frame));
    }
  }
  names_.emplace(added.name, added.frames);
}

art::Timeline TimelineBuilder::finish() { return std::move(timeline_); }

}  // namespace bake
