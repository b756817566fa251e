// A rich-text document laid out with Pango: one layout per paragraph at a given width, drawn
// on screen pictures or paged into a PDF.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/rtf_document.h"

typedef struct _PangoLayout PangoLayout;

namespace mizuto::ui {

class RtfLayout {
 public:
  // dpi: 96 for screen pixels, 72 for PDF points. default_family serves runs whose font the
  // document did not name.
  RtfLayout(cairo_t* cr, const RtfDocument& document, int width, double dpi,
            const std::string& default_family);
  ~RtfLayout();
  RtfLayout(const RtfLayout&) = delete;
  RtfLayout& operator=(const RtfLayout&) = delete;

  int height() const { return height_; }
  int width() const { return width_; }
  // Draws the paragraphs that meet the band [top, top + band) of the document with the
  // band's top at (x, y) of cr.
  void Draw(cairo_t* cr, double x, double y, int top, int band) const;
  // The link of the text at a point of the document (pixels from its top-left); empty where
  // there is none.
  std::string LinkAt(int x, int y) const;
  // Prints into a PDF file of A4 pages with the title as its document name; false when the
  // file could not be written.
  static bool WritePdf(const std::string& path, const RtfDocument& document,
                       const std::string& title, const std::string& default_family);

 private:
  struct Link {
    int start;  // byte range of the paragraph's text
    int end;
    std::string target;
  };
  struct Paragraph {
    PangoLayout* layout;
    int top;
    int height;
    std::vector<Link> links;
  };
  std::vector<Paragraph> paragraphs_;
  int width_;
  int height_ = 0;
};

}  // namespace mizuto::ui
