// Pango layouts of rich-text paragraphs: attributes per run, measuring, drawing, PDF pages.
#include "ui/rtf_layout.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace mizuto::ui {

namespace {

constexpr double kPdfPageWidth = 595.0;  // A4 in points
constexpr double kPdfPageHeight = 842.0;
// A margin of 56 points on every side leaves a text width of 595 - 112 = 483 points.
constexpr double kPdfMargin = 56.0;

// Attribute ranges are byte offsets into the UTF-8 text. The list takes ownership of the inserted
// attribute, so callers never free it.
void Insert(PangoAttrList* list, PangoAttribute* attribute, guint start, guint end) {
  attribute->start_index = start;
  attribute->end_index = end;
  pango_attr_list_insert(list, attribute);
}

guint16 Channel(std::uint32_t colour, int shift) {
  // This widens an 8-bit channel to Pango's 16-bit range: 0xFF * 257 = 0xFFFF and 0x80 * 257 =
  // 0x8080.
  return static_cast<guint16>(((colour >> shift) & 0xFF) * 257);
}

// A link is underlined, as readers expect of text that leads somewhere.
PangoLayout* ParagraphLayout(cairo_t* cr, const RtfParagraph& paragraph, int width, double dpi,
                             const std::string& default_family) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoContext* context = pango_layout_get_context(layout);
  // Point sizes are turned into pixels at this resolution. The layout must be told its context
  // changed, or it keeps metrics from the old resolution.
  pango_cairo_context_set_resolution(context, dpi);
  pango_layout_context_changed(layout);
  // The width is at least one pixel and is converted to Pango units. Word-char wrapping breaks a
  // word that is too long for a line, rather than letting it overflow.
  pango_layout_set_width(layout, std::max(1, width) * PANGO_SCALE);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);

  // An empty paragraph keeps the height of the size it was written in.
  const RtfStyle base = paragraph.runs.empty() ? RtfStyle{} : paragraph.runs.front().style;
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, default_family.c_str());
  // Half points become Pango units with integer arithmetic: 24 gives 12 * PANGO_SCALE, and 25
  // gives 12.5 points.
  pango_font_description_set_size(font, base.half_points * PANGO_SCALE / 2);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  std::string text;
  PangoAttrList* list = pango_attr_list_new();
  for (const RtfRun& run : paragraph.runs) {
    const auto start = static_cast<guint>(text.size());
    text += run.text;
    // start and end delimit this run's bytes in the concatenated text that the attributes index.
    const auto end = static_cast<guint>(text.size());
    const RtfStyle& s = run.style;
    const std::string& family = s.family.empty() ? default_family : s.family;
    Insert(list, pango_attr_family_new(family.c_str()), start, end);
    Insert(list, pango_attr_size_new(s.half_points * PANGO_SCALE / 2), start, end);
    Insert(list, pango_attr_weight_new(s.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL), start,
           end);
    Insert(list, pango_attr_style_new(s.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL), start,
           end);
    // Links are underlined even when the run's own style has no underline.
    if (s.underline || !run.link.empty()) {
      Insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), start, end);
    }
    Insert(list,
           pango_attr_foreground_new(Channel(s.colour, 16), Channel(s.colour, 8),
                                     Channel(s.colour, 0)),
           start, end);
  }
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  // The layout keeps its own reference to the list, so releasing ours afterwards does not free it.
  pango_layout_set_attributes(layout, list);
  pango_attr_list_unref(list);
  // The caller owns the returned layout; RtfLayout releases its layouts in the destructor.
  return layout;
}

}  // namespace

RtfLayout::RtfLayout(cairo_t* cr, const RtfDocument& document, int width, double dpi,
                     const std::string& default_family)
    : width_(width) {
  paragraphs_.reserve(document.paragraphs.size());
  for (const RtfParagraph& paragraph : document.paragraphs) {
    PangoLayout* layout = ParagraphLayout(cr, paragraph, width, dpi, default_family);
    int w = 0;
    int h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    std::vector<Link> links;
    int offset = 0;
    for (const RtfRun& run : paragraph.runs) {
      // Link byte ranges are built with the same running offset as the text in ParagraphLayout.
      // They therefore match the indices pango_layout_xy_to_index reports.
      const int end = offset + static_cast<int>(run.text.size());
      if (!run.link.empty()) links.push_back({offset, end, run.link});
      offset = end;
    }
    // Each paragraph's top is the sum of the heights above it, so tops rise strictly with no gaps;
    // height_ ends as the whole document height.
    paragraphs_.push_back({layout, height_, h, std::move(links)});
    height_ += h;
  }
}

RtfLayout::~RtfLayout() {
  for (const Paragraph& paragraph : paragraphs_) g_object_unref(paragraph.layout);
}

void RtfLayout::Draw(cairo_t* cr, double x, double y, int top, int band) const {
  for (const Paragraph& paragraph : paragraphs_) {
    // This skips paragraphs that end above the band. Because tops only increase, the first
    // paragraph starting below the band ends the loop.
    if (paragraph.top + paragraph.height <= top) continue;
    if (paragraph.top >= top + band) break;
    // This maps a document position to a cr position: a paragraph at document top 100 with top =
    // 80 is drawn 20 pixels below y.
    cairo_move_to(cr, x, y + paragraph.top - top);
    pango_cairo_show_layout(cr, paragraph.layout);
  }
}

std::string RtfLayout::LinkAt(int x, int y) const {
  for (const Paragraph& paragraph : paragraphs_) {
    // Paragraph ranges do not overlap, so the first paragraph containing y decides the answer and
    // the search returns from it.
    if (y < paragraph.top || y >= paragraph.top + paragraph.height) continue;
    if (paragraph.links.empty()) return {};
    int index = 0;
    int trailing = 0;
    // A point beside or past the text reports false, which gives no link even if the nearest
    // character is linked.
    if (!pango_layout_xy_to_index(paragraph.layout, x * PANGO_SCALE,
                                  (y - paragraph.top) * PANGO_SCALE, &index, &trailing)) {
      return {};
    }
    for (const Link& link : paragraph.links) {
      if (index >= link.start && index < link.end) return link.target;
    }
    return {};
  }
  return {};
}

bool RtfLayout::WritePdf(const std::string& path, const RtfDocument& document,
                         const std::string& title, const std::string& default_family) {
  // On failure Cairo returns an error surface rather than null, so the status must be checked and
  // the surface still destroyed.
  cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kPdfPageWidth, kPdfPageHeight);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_t* cr = cairo_create(surface);
  const int width = static_cast<int>(kPdfPageWidth - 2 * kPdfMargin);
  const double bottom = kPdfPageHeight - kPdfMargin;
  {
    // At 72 dpi one Pango pixel equals one PDF point, so the layout width matches the page's text
    // width.
    RtfLayout layout(cr, document, width, 72.0, default_family);
    double y = kPdfMargin;
    // Line by line, so that a long paragraph continues on the next page.
    for (const Paragraph& paragraph : layout.paragraphs_) {
      PangoLayoutIter* iter = pango_layout_get_iter(paragraph.layout);
      do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        // Line extents are measured from the top of the paragraph's layout. Baseline minus
        // line_top is how far below the line's top its baseline lies.
        const double line_top = logical.y / static_cast<double>(PANGO_SCALE);
        const double line_height = logical.height / static_cast<double>(PANGO_SCALE);
        const double baseline = pango_layout_iter_get_baseline(iter) / static_cast<double>(PANGO_SCALE);
        // The line moves to a new page when it does not fit. A line that does not fit at the top
        // of a page is drawn there anyway, so a line taller than the page cannot cause endless
        // empty pages.
        if (y + line_height > bottom && y > kPdfMargin) {
          cairo_show_page(cr);
          y = kPdfMargin;
        }
        // pango_cairo_show_layout_line draws with the current point on the line's baseline, so the
        // baseline offset is added to the running top y.
        cairo_move_to(cr, kPdfMargin, y + baseline - line_top);
        pango_cairo_show_layout_line(cr, pango_layout_iter_get_line_readonly(iter));
        y += line_height;
      } while (pango_layout_iter_next_line(iter));
      pango_layout_iter_free(iter);
    }
  }
  // Every page, including the last, is emitted by cairo_show_page. The layout's scope above has
  // ended, so its Pango layouts are released before cr is destroyed.
  cairo_show_page(cr);
  cairo_destroy(cr);
  // Finishing flushes the file, so write errors only show in the status checked after it.
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace mizuto::ui
