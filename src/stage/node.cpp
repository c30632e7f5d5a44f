/*
 * Builds the stage's tree from the baked symbols and keeps it in step with the timelines. A frame
 * change removes art whose frames have ended, builds art whose frames begin, then applies the
 * tweens. New nodes pass through adopt and arrive, which fill in their first frame and gather them
 * in a list; behaviours start from that list once the building is done. Children stay sorted by
 * depth, the lowest depths being reserved for the timeline's art.
 */
#include "stage/node.h"

#include <algorithm>
#include <cmath>

#include "core/diagnostic.h"
#include "stage/internals.h"
#include "stage/library.h"

namespace merrowin {
namespace {

const art::Property* findProperty(const std::vector<art::Property>& properties, std::string_view key, int frame) {
  const auto found = std::ranges::find_if(properties, [&](const art::Property& property) {
    return property.key == key && property.frames.contains(frame);
  });
  return found != properties.end() ? &*found : nullptr;
}

}  // namespace

// A child may outlive its parent when a handle still holds it, and its raw parent pointer would
// then dangle.
Node::~Node() {
  for (const Pointer& child : children_) child->parent_ = nullptr;
}

Node::Pointer Node::ofSymbol(std::string_view symbol) {
  const art::Symbol* found = stage().library().find(symbol);
  if (found && !found->timelines.empty()) return ofTimeline(*found, found->timelines.front());
  diagnostic("there is no symbol " + std::string(symbol));
  return nullptr;
}

Node::Pointer Node::ofTimeline(const art::Symbol& symbol, const art::Timeline& timeline) {
  auto node = std::make_shared<Node>(Movie{&symbol, &timeline, 1, timeline.plays});
  node->setMouse(timeline.mouse);
  node->clip = timeline.clip;
  return node;
}

// The node comes back without children and off the stage; adopt does the rest. The start frame has
// to be set here, because arriving shows whichever frame the node already holds.
Node::Pointer Node::build(const art::Child& child) const {
  Pointer node;
  if (const auto* drawing = std::get_if<art::Drawing>(&child.content)) {
    node = std::make_shared<Node>(drawing);
  } else if (const auto* field = std::get_if<art::Field>(&child.content)) {
    node =
        std::make_shared<Node>(Field{field->box, field->style, field->input, field->text, markup::parse(field->text)});
  } else if (const auto* inner = std::get_if<art::InlineClip>(&child.content)) {
    const art::Symbol& symbol = *std::get<Movie>(content).symbol;
    node = ofTimeline(symbol, symbol.timelines.at(static_cast<std::size_t>(inner->timeline)));
  } else {
    node = ofSymbol(std::get<art::Instance>(child.content).symbol);
  }
  if (!node) return nullptr;

  node->source_ = &child;
  node->name = child.name;
  node->visible = child.visible;
  node->alpha = child.alpha;
  node->place(Placement::of(child.transform));
  if (child.mouse != art::Mouse::Children) node->setMouse(child.mouse);
  if (child.clip) node->clip = child.clip;
  if (Movie* movie = node->movie()) {
    movie->frame = std::clamp(child.startFrame, 1, movie->timeline->frameCount);
    movie->playing = movie->playing || child.plays;
  }
  return node;
}

void Node::setMouse(art::Mouse mode) {
  takesMouse = mode != art::Mouse::None;
  childrenTakeMouse = mode != art::Mouse::Self;
}

// Direct children are compared first at each level, so a name inside scenery cannot hide a nearer
// one. Named children are not searched inside.
Node* Node::child(std::string_view childName) const {
  for (const Pointer& each : children_) {
    if (each->name == childName) return each.get();
  }
  for (const Pointer& each : children_) {
    if (Node* inner = each->isScenery() ? each->child(childName) : nullptr) return inner;
  }
  return nullptr;
}

// Frame code may rebuild any part of the tree, so it runs only once the tree stands: whatever builds nodes collects
// them as arrivals, and starts their behaviours last.

void Node::becomeDocument() {
  std::vector<Pointer> arrivals;
  // Children copy this flag when adopted, so it must be set before the first frame is built.
  onStage_ = true;
  arrive(arrivals);
  for (const Pointer& node : arrivals) node->startBehaviour();
}

void Node::add(const Pointer& added) {
  std::vector<Pointer> arrivals;
  adopt(added, nextTopDepth(), arrivals);
  for (const Pointer& node : arrivals) node->startBehaviour();
}

void Node::adopt(const Pointer& child, int depth, std::vector<Pointer>& arrivals) {
  child->parent_ = this;
  child->depth_ = depth;
  child->onStage_ = onStage_;
  children_.insert(std::ranges::upper_bound(children_, depth, {}, [](const Pointer& node) { return node->depth_; }),
                   child);
  child->arrive(arrivals);
}

void Node::arrive(std::vector<Pointer>& arrivals) {
  if (!timeline()) return;
  // Showing the frame first puts inner nodes on the list ahead of this one, so their behaviours
  // start before its own.
  showFrame(std::nullopt, arrivals);
  arrivals.push_back(shared_from_this());
}

void Node::startBehaviour() {
  // Only nodes with a timeline arrive, and only arrivals start a behaviour.
  // NOLINTNEXTLINE(clang-analyzer-core.NullDereference)
  const std::string& className = source_ && !source_->className.empty() ? source_->className : timeline()->className;
  if (className.empty() || !onStage_) return;
  const Turn turn;
  behaviour_ = stage().internals().makeBehaviour(className, Clip(shared_from_this()));
  // The maker may itself have taken the node off the stage, at a time when behaviour_ was not yet
  // set to be dismissed. Leaving again dismisses it now.
  if (!onStage_) leaveStage();
  if (behaviour_ && !behaviour_->dismissed()) behaviour_->enterFrame(frame());
}

// With three art children and nothing added the answer is 3. Depths 0 to 2 stay reserved even
// while that art is absent, so art arriving later slides in below what code added.
int Node::nextTopDepth() const {
  const int artDepths = timeline() ? static_cast<int>(timeline()->children.size()) : 0;
  return std::max(artDepths, children_.empty() ? 0 : children_.back()->depth_ + 1);
}

void Node::remove() {
  const Pointer self = shared_from_this();
  if (parent_) std::erase(parent_->children_, self);
  parent_ = nullptr;
  leaveStage();
}

void Node::leaveStage() {
  onStage_ = false;
  // Moved out first, so that a repeated call finds nothing to dismiss. The behaviour may be
  // running at this moment, so it is retired instead of destroyed.
  if (auto behaviour = std::move(behaviour_)) {
    behaviour->dismiss();
    retire(std::move(behaviour));
  }
  for (const Pointer& child : std::vector(children_)) child->leaveStage();
}

void Node::raise() {
  if (!parent_) return;
  depth_ = parent_->nextTopDepth();
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &Pointer::get);
  std::rotate(place, place + 1, siblings.end());
}

const art::Timeline* Node::timeline() const {
  const auto* movie = std::get_if<Movie>(&content);
  return movie ? movie->timeline : nullptr;
}

int Node::frame() const { return timeline() ? std::get<Movie>(content).frame : 1; }

void Node::goTo(int target) {
  if (!timeline()) return;
  target = std::clamp(target, 1, timeline()->frameCount);
  if (target == frame()) return;

  const Turn turn;
  const Pointer self = shared_from_this();
  std::vector<Pointer> arrivals;
  showFrame(std::exchange(movie()->frame, target), arrivals);
  for (const Pointer& node : arrivals) node->startBehaviour();
  // A starting behaviour may have sent this node to another frame; that inner call has then
  // already reported its own.
  if (behaviour_ && !behaviour_->dismissed() && frame() == target) behaviour_->enterFrame(target);
}

void Node::step() {
  const int next = frame() % timeline()->frameCount + 1;
  // Playing is switched off before the frame is entered, so frame code there can switch it on
  // again. After frame 12 of 12 the next is 1.
  if (std::ranges::find(timeline()->stops, next) != timeline()->stops.end()) movie()->playing = false;
  goTo(next);
}

// Art present in both the previous and the current frame is left alone and keeps its state. A
// child on frames 5 to 10 is built on going from 4 to 5, kept up to 10 and removed at 11. Without
// a previous frame, all art of the current one is built.
void Node::showFrame(std::optional<int> previous, std::vector<Pointer>& arrivals) {
  for (const Pointer& child : std::vector(children_)) {
    if (child->source_ && !child->source_->frames.contains(frame())) child->remove();
  }
  int depth = 0;
  for (const art::Child& child : timeline()->children) {
    const bool arrives = child.frames.contains(frame()) && !(previous && child.frames.contains(*previous));
    if (const Pointer node = arrives ? build(child) : nullptr) adopt(node, depth, arrivals);
    // Counted for absent art as well, so the depth given to a child is its index in the timeline.
    ++depth;
  }
  for (const Pointer& child : children_) {
    if (child->source_ && child->source_->tween) child->follow(*child->source_->tween, frame());
  }
}

void Node::follow(const art::Tween& tween, int parentFrame) {
  using enum art::Tween::Track;
  const auto value = [&](art::Tween::Track track, double rest) { return tween.valueAt(track, parentFrame, rest); };
  tween_ = Matrix::placing({value(X, 0), value(Y, 0)}, value(Rotation, 0), value(ScaleX, 1), value(ScaleY, 1));
  tweenAlpha_ = value(Alpha, 1);
  place(placement_);
}

// The instance's own value goes before its timeline's. Both are looked up at this node's frame,
// not its parent's.
std::optional<std::string> Node::property(std::string_view key) const {
  const art::Property* found = source_ ? findProperty(source_->properties, key, frame()) : nullptr;
  if (!found && timeline()) found = findProperty(timeline()->properties, key, frame());
  return found ? std::optional(found->value) : std::nullopt;
}

}  // namespace merrowin
