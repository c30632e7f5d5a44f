/*
 * Runs the one live stage: its clock, its input and the lifetime of its actors. advanceTo works
 * through due timers and frames in order of time, while presses, moves and releases find the node
 * under the pointer and pass the event outward from it. Dismissed actors are kept until the
 * outermost Turn ends, so that code can dismiss an actor that is still on the call stack.
 */
#include "stage/stage.h"

#include <algorithm>
#include <stdexcept>

#include "core/diagnostic.h"
#include "stage/internals.h"

namespace merrowin {
namespace {

Stage* running = nullptr;

// Worked out from the count of frames instead of adding a step each time, so rounding errors do
// not pile up.
double nextFrameDue(const Stage::Internals& state) {
  return static_cast<double>(state.framesRun + 1) * 1000 / Stage::kFramesPerSecond;
}

std::shared_ptr<Timer::State> nextTimer(Stage::Internals& state) {
  // Dead and stopped timers must go first, because the comparison below dereferences both the
  // pointer and the due time.
  std::erase_if(state.timers, [](const auto& timer) { return timer.expired() || !timer.lock()->due; });
  const auto first = std::ranges::min_element(state.timers, {}, [](const auto& timer) { return *timer.lock()->due; });
  return first != state.timers.end() ? first->lock() : nullptr;
}

void collectPlaying(const Node::Pointer& node, std::vector<Node::Pointer>& playing) {
  if (node->timeline() && node->movie()->playing) playing.push_back(node);
  for (const Node::Pointer& child : node->children()) collectPlaying(child, playing);
}

// The playing nodes are gathered before the first one steps, so a clip that arrives during this
// frame waits for the next. An outer clip steps before those inside it and may remove or stop
// them, hence the second check.
void runFrame(Stage::Internals& state) {
  state.now = nextFrameDue(state);
  ++state.framesRun;
  const Turn turn;
  std::vector<Node::Pointer> playing;
  if (state.document) collectPlaying(state.document, playing);
  for (const Node::Pointer& node : playing) {
    if (node->onStage() && node->movie()->playing) node->step();
  }
  state.frame.emit();
  state.platform.store.flushChanged();
}

void runTick(Stage::Internals& state, Timer::State& timer) {
  state.now = *timer.due;
  // Set before the tick, so that a change the callback makes to the due time stands. The next time
  // counts from the last one: a 40 ms timer due at 100 is next due at 140, however late it runs.
  timer.due = timer.repeats ? std::optional(state.now + timer.intervalMs) : std::nullopt;
  const Turn turn;
  timer.tick();
}

void dispatch(MouseAction action, const MouseEvent& event) {
  // The path is fixed before the first handler runs, since handlers may rearrange the tree.
  std::vector<Clip> path;
  for (Clip clip = event.target; clip; clip = clip.parent()) path.push_back(clip);
  for (const Clip& clip : path) clip.node()->mouse[static_cast<std::size_t>(action)].emit(event);
}

/// The positions among their siblings, from the document down to the node. They sort as the nodes are drawn.
std::vector<std::ptrdiff_t> drawingOrder(const Node* node) {
  std::vector<std::ptrdiff_t> order;
  for (; node->parent(); node = node->parent()) {
    const auto& siblings = node->parent()->children();
    order.insert(order.begin(), std::ranges::find(siblings, node, &Node::Pointer::get) - siblings.begin());
  }
  return order;
}

}  // namespace

Stage& stage() {
  if (!running) throw std::logic_error("no stage is running");
  return *running;
}

Platform& platform() { return stage().internals().platform; }

Turn::Turn() {
  if (running) ++running->internals().openTurns;
}

// Only the outermost Turn empties the list. The count stays at 1 meanwhile, so a Turn opened by a
// destructor is an inner one and leaves the list to this loop.
Turn::~Turn() {
  if (!running) return;
  Stage::Internals& state = running->internals();
  // A destructor may dismiss further actors.
  while (state.openTurns == 1 && !state.retired.empty()) std::exchange(state.retired, {});
  --state.openTurns;
}

void retire(std::unique_ptr<Actor> actor) {
  if (running) running->internals().retired.push_back(std::move(actor));
}

// The maker defined under * stands in for classes without one of their own.
std::unique_ptr<Behaviour> Stage::Internals::makeBehaviour(const std::string& className, Clip clip) const {
  const auto maker = behaviours.find(behaviours.contains(className) ? className : "*");
  if (maker != behaviours.end()) return maker->second(std::move(clip));
  diagnostic(clip.path() + " names the unknown class " + className);
  return nullptr;
}

void Stage::Internals::followPointer() const {
  if (!drag) return;
  Point position = drag->part.parent().toLocal(pointer) + drag->offset;
  if (const auto& limits = drag->limits) {
    position.x = std::min(std::max(position.x, limits->x), limits->right());
    position.y = std::min(std::max(position.y, limits->y), limits->bottom());
  }
  drag->part.moveTo(position);
}

Stage::Stage(Platform platform, const Library& library) : internals_(new Internals{platform, library}) {
  if (running) throw std::logic_error("another stage is running");
  running = this;
}

Stage::~Stage() {
  {
    // The inner block ends this Turn, which destroys the retired actors, while the stage can still
    // be reached.
    const Turn turn;
    internals_->cast.clear();
    document().remove();
  }
  while (const auto timer = nextTimer(*internals_)) timer->due.reset();
  running = nullptr;
}

Clip Stage::open(std::string_view symbol) {
  document().remove();
  // Stored before it becomes the document, so behaviours that start there can already reach it
  // through the stage.
  internals_->document = Node::ofSymbol(symbol);
  if (internals_->document) internals_->document->becomeDocument();
  return document();
}

Clip Stage::document() const { return Clip(internals_->document); }

const Library& Stage::library() const { return internals_->library; }

Cast& Stage::cast() { return internals_->cast; }

Point Stage::pointer() const { return internals_->pointer; }

Bytes Stage::capture(const Clip& part, const Rect& area, int quality) const {
  DisplayList picture = part ? paint(*part.node()) : DisplayList();
  // White goes beneath the picture; without a part the capture is plain white.
  picture.insert(picture.begin(),
                 {.content = DrawCommand::Fill{0xFFFFFF}, .box = area, .transform = {}, .clip = area, .tint = {}});
  return internals_->platform.renderer.capture(picture, area, quality);
}

void Stage::focus(const TextField& field) { internals_->entry.focus(field); }

Listener Stage::onSystemEvent(std::function<void(SystemEvent)> handler) {
  return internals_->systemEvent.connect(std::move(handler));
}

void Stage::define(std::string className, BehaviourMaker maker) {
  internals_->behaviours[std::move(className)] = std::move(maker);
}

double Stage::now() const { return internals_->now; }

double Stage::nextDue() const {
  const auto timer = nextTimer(*internals_);
  return timer ? std::min(*timer->due, nextFrameDue(*internals_)) : nextFrameDue(*internals_);
}

void Stage::advanceTo(double ms) {
  Internals& state = *internals_;
  while (nextDue() <= ms) {
    // A timer due at the same moment as a frame goes first. Both are looked up anew on each pass,
    // as a tick or a frame may change the timers.
    if (const auto timer = nextTimer(state); timer && *timer->due <= nextFrameDue(state)) {
      runTick(state, *timer);
    } else {
      runFrame(state);
    }
  }
  state.now = std::max(state.now, ms);
}

void Stage::advanceFrame() { advanceTo(nextFrameDue(*internals_)); }

void Stage::press(Point at) {
  const Turn turn;
  internals_->pointer = at;
  const Clip target = targetAt(at);
  focus(TextField(target));
  dispatch(MouseAction::Press, {at, target});
}

void Stage::move(Point at) {
  const Turn turn;
  Internals& state = *internals_;
  state.pointer = at;
  // The dragged part moves before the target is looked up, so the target is what lies under the
  // pointer afterwards.
  state.followPointer();
  const Clip target = targetAt(at);
  const bool overInput = target.isField() && std::get<Node::Field>(target.node()->content).input;
  if (std::exchange(state.overInput, overInput) != overInput) {
    state.platform.system.setCursor(overInput ? System::Cursor::Text : System::Cursor::Arrow);
  }
  dispatch(MouseAction::Move, {at, target});
}

void Stage::release(Point at) {
  const Turn turn;
  internals_->pointer = at;
  internals_->followPointer();
  dispatch(MouseAction::Release, {at, targetAt(at)});
}

void Stage::pressKey(Key key) {
  const Turn turn;
  internals_->entry.press(key);
}

void Stage::typeText(std::string_view text) { internals_->entry.type(text); }

void Stage::compose(std::string_view text, int caret) { internals_->entry.compose(text, caret); }

void Stage::send(SystemEvent event) {
  const Turn turn;
  internals_->systemEvent.emit(event);
}

// Scenery gives way to the nearest holder that is not scenery, and a miss counts as the document.
Clip Stage::targetAt(Point at) const {
  Node* node = internals_->document ? internals_->document->pick(at) : nullptr;
  while (node && node->isScenery()) node = node->parent();
  return node ? Clip(node->shared_from_this()) : document();
}

bool Stage::uncoveredAt(const Clip& part, Point at) const {
  if (!part.onStage()) return false;
  Node* top = internals_->document->pick(at);
  // Orders compare like words in a dictionary: {1} comes before {1, 0}, so a parent counts as
  // beneath its child. Nodes that take no mouse are not picked and so do not cover the part.
  return !top || part.contains(Clip(top->shared_from_this())) || drawingOrder(top) < drawingOrder(part.node());
}

DisplayList Stage::displayList() const { return internals_->document ? paint(*internals_->document) : DisplayList(); }

int Stage::subscriptionCount() const {
  // Called for its pruning, so that stopped timers are not counted.
  nextTimer(*internals_);
  return CountedSubscription::alive + static_cast<int>(internals_->timers.size());
}

}  // namespace merrowin
