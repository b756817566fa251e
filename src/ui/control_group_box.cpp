// Group box painting: a darkened inside, an etched frame and the caption over its top edge.
#include "ui/control_group_box.h"

#include "ui/control_paint.h"

namespace mizuto::ui {

TGroupBox::TGroupBox(std::string name, Rect bounds, std::string caption)
    : Control(std::move(name), bounds), caption_(std::move(caption)) {
  Publish("Caption", &caption_);
}

void TGroupBox::Paint(const PaintContext& context) const {
  const Rect r = context.Place(bounds());
  TextStyle style = context.look.font;
  style.bold = true;
  const TextSize size = MeasureText(caption_, style);
  // The frame's top sits at half the caption height, so the caption straddles the edge. A caption
  // 14 pixels high puts the frame 7 pixels below r.y.
  const int frame_top = r.y + size.height / 2;
  const Rect frame{r.x, frame_top, r.width, r.y + r.height - frame_top};
  Picture& target = context.target;
  target.Darken({frame.x + 2, frame.y + 2, frame.width - 4, frame.height - 4}, 25);
  // A dark outer line and a light line one pixel inside it give the etched look.
  target.FrameRect(frame, kWellDark);
  target.FrameRect({frame.x + 1, frame.y + 1, frame.width - 2, frame.height - 2}, kWellLight);
  // With no caption, the frame stays unbroken.
  if (caption_.empty()) return;
  const Rect gap{r.x + 8, r.y, size.width + 8, size.height};
  // The background is put back over the two frame lines under the caption. This leaves a gap 4
  // pixels wider than the caption on each side, and the caption is then drawn into it.
  target.Copy(context.background, {gap.x, frame_top, gap.width, 2}, gap.x, frame_top);
  PaintCaption(target, {gap.x + 4, gap.y, size.width + 2, size.height + 1}, caption_, style,
               context.look.text, TextAlign::kLeft);
}

}  // namespace mizuto::ui
