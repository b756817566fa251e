// Rich-text view: layout on demand, pixel scrolling, scroll bar, clipped painting.
#include "ui/rtf_view.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "ui/control_paint.h"
#include "ui/scroll_keys.h"

namespace mizuto::ui {

namespace {

// Space between the page edge and the text; Paint offsets by kMargin - 2 because its page picture
// already starts 2 px inside the bounds.
constexpr int kMargin = 8;
constexpr int kScrollBarWidth = 12;
constexpr int kLineStep = 20;
// One wheel notch (delta 120) scrolls three lines: Wheel computes delta * 60 / 120, so 120 gives
// 60 px and 240 gives 120 px.
constexpr int kWheelStep = 3 * kLineStep;
constexpr Colour kPaper = Rgb(252, 251, 246);
constexpr char kDefaultFamily[] = "Arial";

struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// One 1 x 1 picture and context per thread, kept for the thread's life, so a layout can measure
// text without a target; the picture is declared first and so outlives the context drawing on it.
cairo_t* MeasuringContext() {
  thread_local Picture pixel(1, 1);
  thread_local std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(pixel.surface()));
  return context.get();
}

}  // namespace

TRtfView::TRtfView(std::string name, Rect bounds) : Control(std::move(name), bounds) {}

TRtfView::~TRtfView() = default;

// Dropping the layout makes the next Layout() lay out the new document.
void TRtfView::SetDocument(RtfDocument document) {
  document_ = std::move(document);
  layout_.reset();
  scroll_ = 0;
  Invalidate();
}

int TRtfView::TextWidth() const {
  // With bounds 200 wide: 200 - 16 - 12 = 172; tiny bounds still give 1.
  return std::max(1, bounds().width - 2 * kMargin - kScrollBarWidth);
}

// Called from const methods, hence the mutable cache; only a width change relays, a height change
// reuses the old layout.
const RtfLayout& TRtfView::Layout() const {
  if (!layout_ || layout_->width() != TextWidth()) {
    layout_ = std::make_unique<RtfLayout>(MeasuringContext(), document_, TextWidth(), 96.0,
                                          kDefaultFamily);
  }
  return *layout_;
}

int TRtfView::PageHeight() const {
  return std::max(1, bounds().height - 2 * kMargin);
}
int TRtfView::ContentHeight() const {
  return Layout().height();
}
int TRtfView::MaxScroll() const {
  // Content 1000 px in bounds 316 high: page 300, so the maximum is 700.
  return std::max(0, ContentHeight() - PageHeight());
}

void TRtfView::SetScroll(int pixels) {
  // MaxScroll is never negative, which std::clamp needs.
  const int clamped = std::clamp(pixels, 0, MaxScroll());
  if (clamped == scroll_) return;
  scroll_ = clamped;
  Invalidate();
}

Rect TRtfView::ScrollBarRect() const {
  // The bar sits 2 px inside the right, top and bottom edges of the well and appears only when
  // something is hidden.
  if (MaxScroll() == 0) return {};
  const Rect r = bounds();
  return {r.x + r.width - 2 - kScrollBarWidth, r.y + 2, kScrollBarWidth, r.height - 4};
}

Rect TRtfView::ThumbRect() const {
  const Rect track = ScrollBarRect();
  if (track.Empty()) return {};
  // Thumb height follows page / content, clamped to 16..track: track 300, page 300, content 1000
  // gives 90; at scroll 350 of 700 its top is (300 - 90) * 350 / 700 = 105 below the track.
  // MaxScroll is nonzero here, since the track is empty otherwise.
  const int thumb_height =
      std::clamp(track.height * PageHeight() / std::max(1, ContentHeight()), 16, track.height);
  const int thumb_top = track.y + (track.height - thumb_height) * scroll_ / MaxScroll();
  return {track.x, thumb_top, track.width, thumb_height};
}

void TRtfView::MouseDown(const ControlPointer& pointer) {
  const Rect track = ScrollBarRect();
  // Only presses on the track count; a press inside the thumb starts a drag by keeping its offset.
  if (track.Empty() || pointer.x < track.x) return;
  const Rect thumb = ThumbRect();
  if (pointer.y >= thumb.y && pointer.y < thumb.y + thumb.height) {
    drag_offset_ = pointer.y - thumb.y;
    return;
  }
  // A press beside the thumb pages towards the pointer, as scroll bars do.
  SetScroll(scroll_ + (pointer.y < thumb.y ? -PageHeight() : PageHeight()));
}

void TRtfView::MouseMove(const ControlPointer& pointer, bool held) {
  if (!held || drag_offset_ < 0) return;
  const Rect track = ScrollBarRect();
  const Rect thumb = ThumbRect();
  // The range the thumb top can move over; a full-height thumb cannot be dragged.
  const int room = track.height - thumb.height;
  if (room <= 0) return;
  const int top = std::clamp(pointer.y - drag_offset_ - track.y, 0, room);
  // Maps the thumb top back to a scroll offset in 64-bit: room 210, top 105, maximum 700 gives
  // 350.
  SetScroll(static_cast<int>(static_cast<long long>(top) * MaxScroll() / room));
}

std::string TRtfView::LinkAt(int x, int y) const {
  const Rect r = bounds();
  // Points on the 2 px well border or on the scroll bar hold no link; others become layout
  // coordinates by removing origin and margin and adding the scroll.
  if (x < r.x + 2 || y < r.y + 2 || x >= r.x + r.width - 2 || y >= r.y + r.height - 2) return {};
  if (!ScrollBarRect().Empty() && x >= ScrollBarRect().x) return {};
  return Layout().LinkAt(x - r.x - kMargin, y - r.y - kMargin + scroll_);
}

void TRtfView::MouseUp(const ControlPointer& pointer, bool pressed) {
  // Every release ends a drag; a release that ended one, or had no press, follows no link.
  const bool dragged = drag_offset_ >= 0;
  drag_offset_ = -1;
  if (!pressed || dragged || !on_link) return;
  const std::string target = LinkAt(pointer.x, pointer.y);
  if (!target.empty()) on_link(target);
}

bool TRtfView::Wheel(int delta) {
  SetScroll(scroll_ - delta * kWheelStep / 120);
  return true;
}

bool TRtfView::KeyDown(const platform::KeyEvent& key, ControlServices& /*services*/) {
  // The key's target is clamped by SetScroll; the return tells whether the key was used.
  const std::optional<int> to =
      ScrollForKey(key.key, scroll_, kLineStep, PageHeight(), MaxScroll());
  if (to) SetScroll(*to);
  return to.has_value();
}

void TRtfView::Paint(const PaintContext& context) const {
  const Rect r = context.Place(bounds());
  PaintWell(context, r);
  const Rect page{r.x + 2, r.y + 2, r.width - 4, r.height - 4};
  if (page.Empty()) return;
  // Text goes into a page-sized picture at the target's scale so it is clipped to the page, then
  // copied in; the scroll bar is painted afterwards, on top.
  Picture clip(page.width, page.height, context.target.scale());
  clip.Clear(kPaper);
  cairo_t* cr = cairo_create(clip.surface());
  Layout().Draw(cr, kMargin - 2, kMargin - 2, scroll_, PageHeight());
  cairo_destroy(cr);
  context.target.Copy(clip, clip.Bounds(), page.x, page.y);

  const Rect track = ScrollBarRect();
  if (track.Empty()) return;
  const Rect placed_track = context.Place(track);
  context.target.FillRect(placed_track, Rgb(200, 200, 210));
  const Rect thumb = context.Place(ThumbRect());
  context.target.FillRect(thumb, Rgb(120, 130, 170));
  context.target.Frame3D(thumb, kWellLight, kWellDark);
}

}  // namespace mizuto::ui
