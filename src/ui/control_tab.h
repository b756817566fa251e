// A tab control: a row of tabs over a framed page; pressing a tab makes it the current one.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace mizuto::ui {

class TTabControl : public Control {
 public:
  TTabControl(std::string name, Rect bounds, std::vector<std::string> tabs = {});

  const std::vector<std::string>& tabs() const { return tabs_; }
  int tab_index() const { return tab_index_; }
  // Makes a tab current (clamped); on_change runs when it changed.
  void SetTabIndex(int index);
  // The tab at a point in form coordinates, or -1.
  int TabAt(int x, int y) const;
  // The tabs' rectangles in form coordinates, left to right. Captions too long for the
  // control's width get narrower margins, then a smaller font, so every tab stays inside.
  std::vector<Rect> TabRects() const;
  std::function<void()> on_change;

  void Paint(const PaintContext& context) const override;
  void Prepare(const FormLook& look) override;
  void MouseDown(const ControlPointer& pointer) override;
  void DoubleClick(const ControlPointer& pointer) override;

 private:
  // The tab widths for captions in style_ with this margin on each side; their sum.
  int MeasureTabs(int margin);

  std::vector<std::string> tabs_;
  std::vector<int> widths_;
  TextStyle style_;
  int tab_index_ = 0;
  int tab_height_ = 22;
};

}  // namespace mizuto::ui
