/*
 * Implements the handle through which game code works on the nodes of the stage. The methods are
 * const because they change the node behind the handle, not the handle itself. An empty handle is
 * allowed throughout: changes do nothing and questions get a neutral answer, so calls can be
 * chained without a test at each step. Lookups come in two kinds, the quiet `find` and the
 * reporting `part` and `field`. Listeners are handed back to the caller, who has to keep them.
 */
#include "stage/clip.h"

#include <algorithm>
#include <cmath>

#include "core/diagnostic.h"
#include "stage/internals.h"

namespace merrowin {
namespace {

Clip handleTo(Node* node) { return node ? Clip(node->shared_from_this()) : Clip(); }

std::string numbered(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

std::optional<int> frameLabelled(const Node* node, std::string_view label) {
  if (!node || !node->timeline()) return std::nullopt;
  for (const auto& [text, frame] : node->timeline()->labels) {
    if (text == label) return frame;
  }
  return std::nullopt;
}

// An empty clip is passed over in silence; only a clip that exists and lacks the label is
// reported.
std::optional<int> requireLabel(const Clip& clip, std::string_view label) {
  const auto frame = frameLabelled(clip.node(), label);
  if (clip && !frame) diagnostic(clip.path() + " has no frame labelled " + std::string(label));
  return frame;
}

// Nodes without a timeline, such as text fields, have nothing to play and are skipped.
void setPlaying(Node* node, bool playing) {
  if (node && node->timeline()) node->movie()->playing = playing;
}

// Changes a copy and hands it back whole through `place`, so the parts that `change` leaves alone
// keep their values.
template <class Change>
void changePlacement(Node* node, Change change) {
  if (!node) return;
  Placement placement = node->placement();
  change(placement);
  node->place(placement);
}

Clip addTo(Node& holder, const Node::Pointer& added, std::string name = {}) {
  // There may be no node to add, and the caller then gets an empty handle.
  if (!added) return {};
  added->name = std::move(name);
  holder.add(added);
  return Clip(added);
}

Listener listen(Node* node, MouseAction action, MouseHandler handler) {
  return node ? node->mouse[static_cast<std::size_t>(action)].connect(std::move(handler)) : Listener();
}

}  // namespace

// Walks down one name per dot. For "wpl.xz" the first step takes "wpl" and drops four characters,
// dot included; the second takes "xz" and leaves nothing. The two `min` calls cover the last name,
// which has no dot after it. An empty path answers the clip itself.
Clip Clip::find(std::string_view path) const {
  Node* found = node();
  while (found && !path.empty()) {
    const auto length = std::min(path.find('.'), path.size());
    found = found->child(path.substr(0, length));
    path.remove_prefix(std::min(length + 1, path.size()));
  }
  return handleTo(found);
}

Clip Clip::find(std::string_view prefix, int number) const { return find(numbered(prefix, number)); }

Clip Clip::part(std::string_view path) const {
  Clip found = find(path);
  // Silent when this clip is itself empty, so a chain of lookups reports only the first part that
  // is absent. The frame is named because children can differ from frame to frame.
  if (node_ && !found) diagnostic(this->path() + " has no part " + std::string(path) + numbered(" in frame ", frame()));
  return found;
}

Clip Clip::part(std::string_view prefix, int number) const { return part(numbered(prefix, number)); }

TextField Clip::findField(std::string_view path) const { return TextField(find(path)); }

TextField Clip::field(std::string_view path) const {
  const Clip found = part(path);
  if (found && !found.isField()) diagnostic(found.path() + " is no text field");
  return TextField(found);
}

TextField Clip::field(std::string_view prefix, int number) const { return field(numbered(prefix, number)); }

Clip Clip::parent() const { return handleTo(node_ ? node_->parent() : nullptr); }

std::vector<Clip> Clip::children() const {
  std::vector<Clip> clips;
  if (!node_) return clips;
  for (const Node::Pointer& child : node_->children()) {
    // Plain drawings are left out, so the count can be smaller than the node's own.
    if (!std::holds_alternative<const art::Drawing*>(child->content)) clips.emplace_back(child);
  }
  return clips;
}

// Climbs from the other clip towards the root. A clip contains itself, and an empty handle on
// either side gives false.
bool Clip::contains(const Clip& other) const {
  const Node* inner = other.node();
  while (inner && inner != node()) inner = inner->parent();
  return inner != nullptr;
}

bool Clip::onStage() const { return node_ && node_->onStage(); }

bool Clip::isField() const { return node_ && std::holds_alternative<Node::Field>(node_->content); }

std::string Clip::name() const { return node_ ? node_->name : ""; }

// Builds the name from the root down. Under a nameless root "/", a child a is "/a" and its child b
// is "/a.b"; the root's slash already separates, so no dot follows it. A nameless part shows as
// "?".
std::string Clip::path() const {
  if (!node_) return "(nothing)";
  if (!parent()) return "/" + name();
  const std::string outer = parent().path();
  return outer + (outer == "/" ? "" : ".") + (name().empty() ? "?" : name());
}

std::optional<std::string> Clip::property(std::string_view key) const {
  return node_ ? node_->property(key) : std::nullopt;
}

int Clip::frame() const { return node_ ? node_->frame() : 0; }

// Without a timeline the current frame stands in for the count.
int Clip::frameCount() const { return node_ && node_->timeline() ? node_->timeline()->frameCount : frame(); }

std::string Clip::label() const {
  if (!node_ || !node_->timeline()) return "";
  for (const auto& [text, labelled] : node_->timeline()->labels) {
    // Only a label on exactly this frame counts; one on an earlier frame does not carry over.
    if (labelled == frame()) return text;
  }
  return "";
}

bool Clip::hasLabel(std::string_view label) const { return frameLabelled(node(), label).has_value(); }

void Clip::gotoAndStop(int frame) const {
  // Stopped before the move, so that a `play` called in the course of the move is not undone here.
  stop();
  if (node_) node_->goTo(frame);
}

void Clip::gotoAndStop(std::string_view label) const {
  // An unknown label leaves both the frame and the playing state as they were.
  if (const auto frame = requireLabel(*this, label)) gotoAndStop(*frame);
}

void Clip::gotoAndPlay(int frame) const {
  play();
  if (node_) node_->goTo(frame);
}

void Clip::gotoAndPlay(std::string_view label) const {
  if (const auto frame = requireLabel(*this, label)) gotoAndPlay(*frame);
}

void Clip::play() const { setPlaying(node(), true); }

void Clip::stop() const { setPlaying(node(), false); }

bool Clip::playing() const { return node_ && node_->timeline() && node_->movie()->playing; }

bool Clip::visible() const { return node_ && node_->visible; }

void Clip::setVisible(bool visible) const {
  if (node_) node_->visible = visible;
}

double Clip::alpha() const { return node_ ? node_->opacity() : 0; }

void Clip::setAlpha(double alpha) const {
  // Rounded to six places so that the steps of a fade gather no error: 0.1 + 0.2 is stored as 0.3,
  // not as 0.30000000000000004.
  if (node_) node_->alpha = std::round(alpha * 1e6) / 1e6;
}

void Clip::setTint(double red, double green, double blue) const {
  if (node_) node_->tint = {red, green, blue};
}

// Replaces the whole tint, so earlier red, green and blue factors are gone. `setTint` in turn
// drops the flat colour, which is why `clearTint` needs only factors of 1.
void Clip::setFlatTint(Color color) const {
  if (node_) node_->tint = {.flat = color};
}

void Clip::clearTint() const { setTint(1, 1, 1); }

std::optional<Color> Clip::flatTint() const { return node_ ? node_->tint.flat : std::nullopt; }

Point Clip::position() const { return node_ ? node_->placement().position : Point(); }

void Clip::moveTo(Point position) const {
  changePlacement(node(), [&](Placement& placement) { placement.position = position; });
}

double Clip::rotation() const {
  // `remainder` brings any angle into -180 to 180, so 270 reads as -90. A half turn can come out
  // with either sign: 540 gives -180, which the next line turns into 180, so that it has one
  // value.
  const double degrees = node_ ? std::remainder(node_->placement().rotation, 360) : 0;
  return degrees == -180 ? 180 : degrees;
}

void Clip::setRotation(double degrees) const {
  changePlacement(node(), [&](Placement& placement) { placement.rotation = degrees; });
}

double Clip::scaleX() const { return node_ ? node_->placement().scaleX : 1; }

double Clip::scaleY() const { return node_ ? node_->placement().scaleY : 1; }

void Clip::setScale(double scaleX, double scaleY) const {
  changePlacement(node(), [&](Placement& placement) {
    placement.scaleX = scaleX;
    placement.scaleY = scaleY;
  });
}

// Measured with the node's own matrix, in its parent's coordinates; `stageBounds` uses the full
// matrix up to the stage and is empty for a clip that is not on it.
Rect Clip::bounds() const { return node_ ? node_->boundsUnder(node_->matrix()) : Rect(); }

Rect Clip::stageBounds() const { return onStage() ? node_->boundsUnder(node_->stageMatrix()) : Rect(); }

Point Clip::toLocal(Point onStage) const {
  // A clip scaled to zero has no inverse matrix, and the point then comes back unchanged.
  return node_ ? node_->stageMatrix().inverse().value_or(Matrix())(onStage) : onStage;
}

Point Clip::toStage(Point local) const { return node_ ? node_->stageMatrix()(local) : local; }

// Off the stage nothing is hit. On it, the point must first be let in by the node, then lie on its
// shape.
bool Clip::hit(Point at) const {
  const auto local = onStage() ? node_->enterFromStage(at) : std::nullopt;
  return local && node_->shapeHolds(*local);
}

Clip Clip::add(std::string_view symbol, std::string name) const {
  return node_ ? addTo(*node_, Node::ofSymbol(symbol), std::move(name)) : Clip();
}

Clip Clip::addGroup(std::string name) const {
  return node_ ? addTo(*node_, std::make_shared<Node>(Node::Movie{}), std::move(name)) : Clip();
}

Clip Clip::addRect(const Rect& box, Color color) const {
  return node_ ? addTo(*node_, std::make_shared<Node>(Node::Panel{box, DrawCommand::Fill{color}})) : Clip();
}

Clip Clip::addPhoto(Bytes jpeg, const Rect& box) const {
  return node_ ? addTo(*node_, std::make_shared<Node>(Node::Panel{box, DrawCommand::Photo{std::move(jpeg)}})) : Clip();
}

Clip Clip::addStill(const Clip& part) const {
  if (!node_ || !part) return {};
  // Takes a picture of the part as it is now, so its later changes do not show. The commands are
  // in stage coordinates; both their transform and their clip area are brought into this clip's
  // own, which keeps the picture where the part stood.
  DisplayList still = paint(*part.node());
  const Matrix fromStage = node_->stageMatrix().inverse().value_or(Matrix());
  for (DrawCommand& command : still) {
    command.transform = fromStage * command.transform;
    command.clip = fromStage(command.clip);
  }
  return addTo(*node_, std::make_shared<Node>(std::move(still)));
}

void Clip::remove() const {
  if (node_) node_->remove();
}

void Clip::raise() const {
  if (node_) node_->raise();
}

void Clip::setTakesMouse(bool takes) const {
  if (node_) node_->takesMouse = takes;
}

void Clip::setChildrenTakeMouse(bool take) const {
  if (node_) node_->childrenTakeMouse = take;
}

void Clip::startDrag(bool centred, std::optional<Rect> limits) const {
  if (!onStage()) return;
  Stage::Internals& state = stage().internals();
  // The offset is taken in the parent's coordinates, where positions live. With the clip at x 100
  // and the pointer at 110 it is -10, so the clip keeps its distance instead of jumping; centred,
  // it is zero. A drag already under way is replaced.
  state.drag = {*this, centred ? Point() : position() - parent().toLocal(state.pointer), limits};
  state.followPointer();
}

void Clip::stopDrag() const {
  if (!node_) return;
  // Ends the drag only if it is this clip's, so one part cannot cut short the dragging of another.
  if (auto& drag = stage().internals().drag; drag && drag->part == *this) drag.reset();
}

Listener Clip::onPress(MouseHandler handler) const { return listen(node(), MouseAction::Press, std::move(handler)); }

Listener Clip::onMove(MouseHandler handler) const { return listen(node(), MouseAction::Move, std::move(handler)); }

Listener Clip::onRelease(MouseHandler handler) const {
  return listen(node(), MouseAction::Release, std::move(handler));
}

Listener Clip::onFrame(std::function<void()> handler) const {
  if (!node_) return {};
  // The listener hangs on the stage's frame signal, not on the node, so the stage is asked for
  // each time: off it the step is skipped, and it runs again if the clip returns.
  return stage().internals().frame.connect([part = *this, step = std::move(handler)] {
    if (part.onStage()) step();
  });
}

}  // namespace merrowin
