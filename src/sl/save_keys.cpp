/*
 * Lays out a saved game as one ordered table of keys, each pairing a function that reads live
 * state with the shape its value must fit and a function that puts it back. Each group function
 * builds the keys of one area, and `saveKeys` joins them. Simple variables go through `plain` and
 * registries through `each`, both converting with `valueOf` and `assign`. The restoring functions
 * rely on a value that has already passed its shape, since they do little checking themselves.
 */
#include "sl/save_keys.h"

#include <algorithm>

#include "item/item.h"
#include "item/saved_item.h"
#include "item/wpl.h"
#include "juqing/common/get_tips.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/camera/album.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/play_time.h"
#include "sl/sl.h"
#include "world/door.h"
#include "world/map.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

using Keys = std::vector<SaveKey>;

// Beyond what any game reaches, and small enough to be counted on and multiplied into a score.
constexpr int kLargestCount = 10'000'000;
constexpr int kLongestGame = 100'000'000;
constexpr int kMostCameras = 99;
constexpr int kMostOutfits = 99;
constexpr int kLongestList = 100;

Shape count() { return Shape::integer(0, kLargestCount); }
Shape amount() { return Shape::number(-kLargestCount, kLargestCount); }
Shape mark() { return Shape::integer(0, 1); }
Shape character() { return Shape::integer(0, cast::kCount - 1); }

// A floor is accepted only if some room in use lies on it. The rooms are turned into floors in
// place, so a floor may be listed more than once.
Shape floorInUse() {
  std::vector<int> floors = roomsInUse();
  std::ranges::transform(floors, floors.begin(), floorOf);
  return Shape::oneOf(Value::listOf(floors).list());
}

/// A list by a number that starts at 1.
Shape fromOne(int last, const Shape& entry) {
  // For a `last` of 3 this gives four entries: none at 0, then `entry` at 1, 2 and 3. The index in
  // the list is thus the number itself.
  std::vector<Shape> entries(static_cast<std::size_t>(last) + 1, entry);
  entries.front() = Shape::none();
  return Shape::tuple(std::move(entries));
}

// The type of the variable picks the overload and with it the conversion. A variable of a new type
// needs an overload here, and one in `valueOf` if `Value` cannot be built from it.
void assign(int& place, const Value& value) { place = value.integer(); }
void assign(double& place, const Value& value) { place = value.number(); }
void assign(bool& place, const Value& value) { place = value.truthy(); }
void assign(std::string& place, const Value& value) { place = value.text(); }
void assign(Value& place, const Value& value) { place = value; }
void assign(std::vector<int>& place, const Value& value) { place = value.integers(); }

Value valueOf(const auto& place) { return Value(place); }
Value valueOf(const std::vector<int>& place) { return Value::listOf(place); }

/// A key that is one variable.
template <class T>
SaveKey plain(std::string_view name, T& place, Shape shape) {
  // The variable is captured by reference, so a save reads its value at that moment and not the
  // one it had when the key was built. It must outlive the key.
  return {name, [&place] { return valueOf(place); }, std::move(shape),
          [&place](const Value& value) { assign(place, value); }};
}

/// A key in which this chapter keeps nothing.
SaveKey unused(std::string_view name) {
  // The key keeps its place in the record but accepts only an empty list, and restoring it changes
  // nothing.
  return {name, Value::emptyList, Shape::emptyList(), [](const Value&) {}};
}

/// A list with one entry for each member of a registry.
SaveKey each(std::string_view name, const auto& registry, auto read, auto shape, auto restore) {
  // The shapes are asked of the members now, in registry order. They serve twice: joined into a
  // tuple that fixes the length of the list, and singly as `members`.
  std::vector<Shape> shapes;
  for (const auto& member : registry) shapes.push_back(shape(*member));
  return {name,
          [&registry, read] {
            Value list = Value::emptyList();
            for (const auto& member : registry) list.push(read(*member));
            return list;
          },
          Shape::tuple(shapes),
          [&registry, restore](const Value& list) {
            // An entry belongs to a member by position alone, so the registry must have the same
            // order here as when the list was written. The tuple ensures that there is an entry
            // for every member.
            int index = 0;
            for (const auto& member : registry) restore(*member, list[index++]);
          },
          shapes};
}

// For a key that is one field of each member: the pointer to member stands in for both the reading
// and the restoring function.
template <class Member, class T>
SaveKey each(std::string_view name, const std::vector<std::unique_ptr<Member>>& registry, T Member::*field,
             auto shape) {
  return each(
      name, registry, [field](const Member& member) { return valueOf(member.*field); }, shape,
      [field](Member& member, const Value& value) { assign(member.*field, value); });
}

/// The part of its saved shape that each member declares for itself.
auto declared(Shape SavedShape::*part) {
  // Takes a pointer to one part of `SavedShape`, so that the same helper serves `zt`, `re` and
  // `re_arr` by naming the part.
  return [part](const auto& member) { return member.savedShape().*part; };
}

Keys playerAndPlace() {
  using namespace worlds;
  // The name is read back from the settings instead of taken from the record again, so the name
  // used in the plot equals the one the settings hold.
  const auto restoreName = [](const Value& name) {
    Settings::setPlayerName(name.text());
    Plot::name.at(cast::Voice) = Settings::playerName();
  };
  const Shape objective = Shape::integer(Aim::kNone, Aim::kCount - 1);
  return {
      {"ID", Settings::playerName, Shape::text(Settings::kLongestName), restoreName},
      plain("mode", Game::mode, Shape::integer(Game::kNoMode, Game::kNormal)),
      plain("loadTime", Main::loadTime, count()),
      plain("world", Main::world, Shape::oneOf({kNormal, kPast, kNightmare, kCai, kSheng, kZhe, kGe})),
      plain("room", Room::room, Shape::oneOf(Value::listOf(roomsInUse()).list())),
      plain("floor", Room::floor, floorInUse()),
      plain("cam", Room::cam, Shape::integer(1, kMostCameras)),
      plain("s_cam", Room::s_cam, Shape::integer(0, kMostCameras)),
      plain("time_s", Time::s, Shape::integer(0, kLongestGame)),
      plain("autoMove", Map::autoMove, count()),
      plain("aim", Main::map().aim.aim, objective),
      plain("s_aim", Main::map().aim.s_aim, objective),
  };
}

// An empty cell is written as none instead of the number `items::kNone`; `restoreBags` turns it
// back.
Value readBags() {
  Value bags = Value::emptyList();
  for (const Wpl::Bag& bag : Wpl::rw_get) {
    Value cells = Value::emptyList();
    for (const int item : bag) cells.push(item == items::kNone ? Value() : Value(item));
    bags.push(std::move(cells));
  }
  return bags;
}

void restoreBags(const Value& bags) {
  // The cells are copied over those of the existing bag without a bounds check, so this relies on
  // the shape, which fixes both the number of bags and the cells in each.
  for (int who = 0; who < Wpl::kBags; ++who) {
    std::ranges::transform(bags[who].list(), Wpl::rw_get.at(who).begin(),
                           [](const Value& cell) { return cell.isNone() ? items::kNone : cell.integer(); });
  }
}

Keys bagsAndItems() {
  // A list of totals may be shorter than the number of bags, down to this length.
  constexpr int kFewestTotals = 6;
  const Shape bag = Shape::list(Wpl::kCells, Shape::none() | Shape::integer(0, Item::kCount - 1));
  // The limits of `top` and `bottom` fit a window of `gz_total` cells that stays inside the bag.
  // With 20 cells and a window of 5, `top` runs from 0 to 15 and `bottom` from 4 to 19.
  Keys keys{
      plain("w_total", Wpl::total,
            Shape::list(kFewestTotals, Wpl::kBags, Shape::integer(-kLargestCount, kLargestCount))),
      {"rw_get", readBags, Shape::list(Wpl::kBags, bag), restoreBags},
      plain("top", Wpl::top, Shape::integer(0, Wpl::kCells - Wpl::gz_total)),
      plain("bottom", Wpl::bottom, Shape::integer(Wpl::gz_total - 1, Wpl::kCells - 1)),
  };
  // Each field of an item becomes a key of its own, holding that field for all items in turn.
  // `i_path` stays in the record as an empty list.
  for (const SavedItemField& field : savedItemFields()) {
    keys.push_back(field.key == "i_path" ? unused(field.key)
                                         : each(field.key, Main::_item, field.read, field.shape, field.write));
  }
  return keys;
}

Keys puzzles() {
  return {
      each("m_zt", Main::_miti, &Miti::zt, declared(&SavedShape::zt)),
      each("m_re", Main::_miti, &Miti::re, declared(&SavedShape::re)),
      each("m_re_arr", Main::_miti, &Miti::re_arr, declared(&SavedShape::re_arr)),
      each("m_canShow", Main::_miti, &Miti::canShow, [](const Miti&) { return Shape::boolean(); }),
  };
}

SaveKey roomMarks(std::string_view name, Map::Marks& marks) {
  return {name,
          [&marks] {
            // Rooms count from 1, so entry 0 is replaced by none in the list that is written, as
            // `fromOne` demands. The marks themselves are not changed.
            Value list = Value::listOf(marks);
            list.at(0) = Value();
            return list;
          },
          fromOne(Room::total, mark()),
          [&marks](const Value& list) { std::ranges::copy(list.integers(), marks.begin()); }};
}

Keys doorsAndRooms() {
  Door& door = Main::door();
  // None of the `assign` overloads takes a series of booleans, so the entries are set one by one,
  // from 0 up to and including `Door::kLast`.
  const auto restoreControl = [&door](const Value& list) {
    for (int n = 0; n <= Door::kLast; ++n) door.plotControl.at(n) = list[n].truthy();
  };
  return {
      {"d", [&door] { return door.savedTable(); }, Door::tableShape(),
       [&door](const Value& table) { door.restoreTable(table); }},
      plain("d_zt", door.zt, Shape::list(Door::kLast + 1, mark())),
      {"plotControl", [&door] { return Value::listOf(std::as_const(door.plotControl)); },
       Shape::list(Door::kLast + 1, Shape::boolean()), restoreControl},
      roomMarks("r_room", Main::map().room),
      roomMarks("r_plot", Main::map().plot),
  };
}

Keys scripts() {
  // The length of each `done` list must equal the one its slot has now, and its entries are
  // counts, so they may exceed 1.
  return {
      each("plot_done", Main::_plot, &Plot::done,
           [](const Plot& slot) { return Shape::list(static_cast<int>(slot.done.size()), count()); }),
      unused("plot_arr"),
      each("plot_re", Main::_plot, &Plot::re, declared(&SavedShape::re)),
      each("plot_re_arr", Main::_plot, &Plot::re_arr, declared(&SavedShape::re_arr)),
      plain("MitiPlotArr", GetTips::arr, GetTips::logShape()),
  };
}

// A list may stop short of the full cast, but not below seven characters.
Shape byRankedCharacter(Shape entry) {
  constexpr int kFewestRanks = 7;
  return Shape::list(kFewestRanks, cast::kCount, std::move(entry));
}

/// Stamina or headache by character, as far as the list of ranks goes.
SaveKey gauge(std::string_view name, const std::vector<double>& levels, auto read, Shape entry, auto restore) {
  return {name,
          [&levels, read] {
            // The shorter of the two lists sets the length: nine levels and seven ranks give seven
            // entries.
            Value list = Value::emptyList();
            for (int c = 0; c < std::min(std::ssize(levels), std::ssize(Plot::ranks)); ++c) list.push(read(c));
            return list;
          },
          byRankedCharacter(std::move(entry)),
          [restore](const Value& list) {
            // Goes by the length of the saved list and not by `Plot::ranks`, whose own key comes
            // later in the record and may still hold the party from before the load. Characters
            // beyond the list are not touched.
            for (int c = 0; c < list.size(); ++c) restore(c, list[c]);
          }};
}

// For levels that are saved as they stand. `power` uses the longer form instead, with functions
// and a shape of its own.
SaveKey gauge(std::string_view name, std::vector<double>& levels) {
  return gauge(
      name, levels, [&levels](int c) { return Value(levels.at(c)); }, amount(),
      [&levels](int c, const Value& level) { levels.at(c) = level.number(); });
}

Keys party() {
  const Shape outfits = Shape::list(Plot::kNameCount, Shape::integer(0, kMostOutfits));
  return {
      plain("rest", Plot::rest, count()),
      plain("dj", Plot::dj, count()),
      gauge("power", Plot::power, Plot::savedPower, Plot::savedPowerShape(-kLargestCount, kLargestCount),
            Plot::restorePower),
      gauge("pain", Plot::pain),
      // Replaced as a whole, so that whoever joined after the save has left again.
      plain("plot_ranks", Plot::ranks, byRankedCharacter(Shape::integer(Plot::kAbsent, Plot::kGone))),
      plain("plot_now_ranks", Plot::now_ranks, Shape::list(0, cast::kCount, character())),
      plain("dress", Plot::dress, outfits),
      plain("now_dress", Plot::now_dress, outfits),
      plain("susu_room", Plot::susu_room, Shape::integer(0, Room::total)),
  };
}

/// One of the four parallel lists of the map's flags. `field` gives the place in a flag that it holds.
SaveKey flagList(std::string_view name, Shape entry, auto field) {
  std::vector<Map::Flag>& flags = Main::map().flags;
  return {name,
          [&flags, field] {
            Value list = Value::emptyList();
            for (Map::Flag& flag : flags) list.push(field(flag));
            return list;
          },
          Shape::list(0, Map::kMaxFlags, std::move(entry)),
          [&flags, field](const Value& list) {
            // Each of the four lists sets the number of flags and then fills in its own part, so
            // they can be restored in any order. They must be equally long, because the last one
            // restored settles the number. Flags beyond the saved ones disappear here.
            flags.resize(list.list().size());
            for (int i = 0; i < list.size(); ++i) assign(field(flags.at(i)), list[i]);
          }};
}

// `flag_lg` is written as the number of flags but ignored on restoring, since the four lists carry
// their length with them.
Keys mapMarks() {
  constexpr int kFlagColours = 5;
  Map& map = Main::map();
  return {
      plain("canshow1", map.canshow1, Shape::boolean()),
      plain("canshow2", map.canshow2, Shape::boolean()),
      flagList("flag_x", amount(), [](Map::Flag& flag) -> double& { return flag.at.x; }),
      flagList("flag_y", amount(), [](Map::Flag& flag) -> double& { return flag.at.y; }),
      flagList("flag_c", Shape::integer(1, kFlagColours), [](Map::Flag& flag) -> int& { return flag.colour; }),
      flagList("flag_f", floorInUse(), [](Map::Flag& flag) -> int& { return flag.floor; }),
      {"flag_lg", [&map] { return map.flags.size(); }, Shape::integer(0, Map::kMaxFlags), [](const Value&) {}},
  };
}

SaveKey doorSymbols() {
  std::vector<Door::Letter>& letters = Main::door().letter;
  // Entry 0 of the letters is not used, so the highest number is one less than the size: five
  // entries give 1 to 4.
  const int last = static_cast<int>(letters.size()) - 1;
  return {"letter",
          [&letters, last] {
            // Starts with none in every place; pushing onto a none makes it a list, so each letter
            // is saved as a list of one state. `restore` therefore reads `list[n][0]`.
            Value list = Value::filled(last + 1, Value());
            for (int n = 1; n <= last; ++n) list.at(n).push(letters.at(n).state);
            return list;
          },
          fromOne(last, Shape::tuple({Shape::integer(Door::Letter::Unmarked, Door::Letter::Active)})),
          [&letters, last](const Value& list) {
            for (int n = 1; n <= last; ++n) letters.at(n).state = list[n][0].integer();
          }};
}

void restorePhotos(const Value& photos) {
  // Without this the saved photos would be added behind those of the game played before.
  Album::p.clear();
  for (const Value& photo : photos.list()) Album::p.push_back(photo.bytes());
}

// `line_part` has to stay below `kChaptersPerRoute`, because chapter records are numbered by route
// and part together: with five to a route, a part 5 of route 1 would share its number with part 0
// of route 2.
Keys routeAndKeepsakes() {
  return {
      plain("plot_knowName", Plot::knowName, Shape::list(0, Plot::kNameCount, mark())),
      plain("now_js", Plot::now_js, character()),
      plain("line_index", Line::index, Shape::integer(Line::kPrologue, Line::kRouteCount)),
      plain("line_part", Line::part, Shape::integer(0, SL::kChaptersPerRoute - 1)),
      plain("plot_line", Line::arr, Shape::list(0, kLongestList, Shape::none() | amount() | Shape::text())),
      doorSymbols(),
      {"p", [] { return Value::listOf(Album::p); }, Shape::list(0, Album::totalPic, Shape::bytes()), restorePhotos},
  };
}

}  // namespace

std::vector<SaveKey> saveKeys() {
  Keys keys;
  // The order of the groups, and of the keys inside each, is the order of the record. The groups
  // run on each call, so the references and the shapes match the registries as they are at that
  // time.
  for (const auto group :
       {playerAndPlace, bagsAndItems, puzzles, doorsAndRooms, scripts, party, mapMarks, routeAndKeepsakes}) {
    std::ranges::move(group(), std::back_inserter(keys));
  }
  return keys;
}

}  // namespace merrowin
