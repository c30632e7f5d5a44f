/*
 * The first showing of the office screen puts the chart at its opening frame, and a later one puts
 * it at the end with the closing quote. From then on a click plays the chart while a frame
 * listener waits for the next labelled frame, where `watch` stops it and writes the quote. `re` is
 * set only at the last frame, while `price` follows every quote.
 */
#include "miti/scenery/ticker.h"

#include <array>
#include <cmath>

#include "core/text.h"
#include "shell/main_screen.h"

namespace merrowin {
namespace {

/// In percent, by the label of the chart's frame.
constexpr std::array kChanges{4.0, -1.0, 4.1, -0.9, 3.0, 8.0, -8.5, -5.5, -8.0};
constexpr std::string_view kClosing = "收盘价";
// On a Chinese exchange a rise is red.
constexpr Color kRise = 0xFF0000;
constexpr Color kFall = 0x00FF00;

// Whole numbers get a decimal place to match the others: 4 becomes 4.0% and 4.1 becomes 4.1%.
std::string percent(double change) { return text::number(change) + (change == std::floor(change) ? ".0%" : "%"); }

}  // namespace

SavedShape _7_Stock::savedShape() const {
  // Empty until the chart has been played to its end; after that a price from 0 to 16.
  return {.zt = Shape::integer(Unseen, Closed), .re = Shape::exactly("") | Shape::number(0, 2 * kBasePrice)};
}

void _7_Stock::showMiti() {
  const std::vector<Clip> screens = faces();
  // One step for the view, however many of its faces the view shows.
  if (!screens.empty()) zt = zt == Unseen ? Opening : Closed;
  for (const Clip& screen : screens) {
    const Clip chart = screen["mc"];
    chart.gotoAndStop(zt == Opening ? 1 : chart.frameCount());
    if (zt == Closed) quote(screen, kClosing, re.text(), kChanges.back());
  }
}

void _7_Stock::solve(Point at) {
  if (zt != Closed || !area().visibleAndHit(at)) return;
  area()["mc"].play();
  watching_ = Main::MC.onFrame([this] { watch(); });
}

void _7_Stock::watch() {
  const Clip chart = area()["mc"];
  // Frames without a label lie between two quotes, so the chart runs on and the listener stays.
  if (chart.label().empty()) return;
  chart.stop();
  const double change = kChanges.at(std::stoul(chart.label()));
  // Rounded to hundredths: a change of 4.1 gives 8 × 104.1 = 832.8, then 833, and so 8.33.
  price = std::round(kBasePrice * (100 + change)) / 100;
  if (chart.atLastFrame()) re = price;
  quote(area(), chart.atLastFrame() ? kClosing : "当前价", text::number(price), change);
  // Ends the listening, so one click plays as far as one quote.
  watching_.reset();
}

void _7_Stock::quote(const Clip& screen, std::string_view caption, const std::string& shownPrice, double change) const {
  const auto fill = [&](std::string_view field, std::string_view content) {
    screen.field(field).setText(content);
    screen.field(field).setColor(price < kBasePrice ? kFall : kRise);
  };
  fill("tt", caption);
  fill("price", shownPrice);
  fill("bf", percent(change));
}

}  // namespace merrowin
