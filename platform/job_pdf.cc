// A printer job drawn as PDF pages with cairo.  See job_pdf.h.
#include "platform/job_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/box_lines.h"
#include "platform/cp437.h"
#include "platform/paper_layout.h"

namespace vantrel {
namespace {

// The sheet: US letter, the 8-inch line in the middle, 6 lines an inch from
// the top of form.
constexpr double kSheetWidthPt = 612, kSheetHeightPt = 792;
constexpr double kLineWidthPt = 576;
constexpr double kLeftMarginPt = (kSheetWidthPt - kLineWidthPt) / 2;
constexpr double kLinePt = 12;
constexpr double kPtPerUnit = kLineWidthPt / paper::kWidthUnits;
// Where the glyphs stand in their line, and how tall they are.
constexpr double kBaselinePt = 9;
constexpr double kGlyphHeightPt = 11;
// The strokes of the box characters.
constexpr double kRuleWidthPt = 0.5;

// The face of one pitch: a monospaced face narrowed or widened so that one
// character takes exactly one column.
class PitchFont {
 public:
  PitchFont(cairo_font_face_t* face, double pitchPt) {
    // The face's own advance, measured large and without rounding to whole
    // device units.
    constexpr double kProbeSize = 1000;
    cairo_matrix_t probeSize, identity;
    cairo_matrix_init_scale(&probeSize, kProbeSize, kProbeSize);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_scaled_font_t* probe = cairo_scaled_font_create(face, &probeSize, &identity, options);
    cairo_text_extents_t zero;
    cairo_scaled_font_text_extents(probe, "0", &zero);
    cairo_scaled_font_destroy(probe);
    const double advance = zero.x_advance > 0 ? zero.x_advance / kProbeSize : 0.6;
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, pitchPt / advance, kGlyphHeightPt);
    font_ = cairo_scaled_font_create(face, &size, &identity, options);
    cairo_font_options_destroy(options);
  }
  ~PitchFont() { cairo_scaled_font_destroy(font_); }
  PitchFont(const PitchFont&) = delete;
  PitchFont& operator=(const PitchFont&) = delete;
  cairo_scaled_font_t* get() const { return font_; }

 private:
  cairo_scaled_font_t* font_ = nullptr;
};

// Glyph number and UTF-8 text of each CP437 character in the face.
struct GlyphTable {
  std::array<unsigned long, 256> index{};
  std::array<std::string, 256> utf8{};

  explicit GlyphTable(cairo_scaled_font_t* font) {
    for (int b = 33; b < 256; ++b) {
      utf8[b] = EncodeUtf8(Cp437ToUnicode(static_cast<std::uint8_t>(b)));
      cairo_glyph_t* glyphs = nullptr;
      int count = 0;
      if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8[b].data(), static_cast<int>(utf8[b].size()),
                                           &glyphs, &count, nullptr, nullptr, nullptr) ==
              CAIRO_STATUS_SUCCESS &&
          count > 0)
        index[b] = glyphs[0].index;
      cairo_glyph_free(glyphs);
    }
  }
};

// The text of one pitch on a sheet, collected and then shown in one go, with
// its characters so that the PDF's text can be read back and searched.
struct TextRun {
  std::string utf8;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;

  void Add(const GlyphTable& table, std::uint8_t ch, double x, double y) {
    utf8 += table.utf8[ch];
    glyphs.push_back(cairo_glyph_t{table.index[ch], x, y});
    clusters.push_back(cairo_text_cluster_t{static_cast<int>(table.utf8[ch].size()), 1});
  }
  void Show(cairo_t* cr, cairo_scaled_font_t* font) const {
    if (glyphs.empty()) return;
    cairo_set_scaled_font(cr, font);
    cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                           static_cast<int>(glyphs.size()), clusters.data(),
                           static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
  }
};

void DrawSheet(cairo_t* cr, const PrintedSheet& sheet, const GlyphTable& table,
               const PitchFont& pica, const PitchFont& condensed) {
  std::vector<PrintedChar> chars = sheet.chars;
  std::stable_sort(chars.begin(), chars.end(), [](const PrintedChar& a, const PrintedChar& b) {
    return a.line != b.line ? a.line < b.line : a.x < b.x;
  });
  TextRun picaText, condensedText;
  std::vector<Stroke> rules;
  for (const PrintedChar& c : chars) {
    const double left = kLeftMarginPt + c.x * kPtPerUnit;
    const double top = c.line * kLinePt;
    const double widthPt = (c.condensed ? paper::kCondensedUnits : paper::kPicaUnits) * kPtPerUnit;
    if (auto arms = BoxArmsOf(c.ch)) {
      Stroke strokes[8];
      const double gap = 0.18 * widthPt;
      const double cx = left + widthPt / 2, cy = top + kLinePt / 2;
      const int n = BoxStrokes(*arms, widthPt / 2, kLinePt / 2, gap, strokes);
      for (int i = 0; i < n; ++i)
        rules.push_back(Stroke{cx + strokes[i].x1, cy + strokes[i].y1, cx + strokes[i].x2, cy + strokes[i].y2});
      continue;
    }
    (c.condensed ? condensedText : picaText).Add(table, c.ch, left, top + kBaselinePt);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  if (!rules.empty()) {
    // The rules of a frame as long lines, not a stroke a character: the
    // same ink in a much smaller page.
    for (const Stroke& r : JoinStrokes(std::move(rules))) {
      cairo_move_to(cr, r.x1, r.y1);
      cairo_line_to(cr, r.x2, r.y2);
    }
    cairo_set_line_width(cr, kRuleWidthPt);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_stroke(cr);
  }
  picaText.Show(cr, pica.get());
  condensedText.Show(cr, condensed.get());
}

struct SinkClosure {
  const PdfSink* sink;
  int error = 0;
};

cairo_status_t WriteOut(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<SinkClosure*>(closure);
  if (out->error != 0) return CAIRO_STATUS_WRITE_ERROR;
  out->error = (*out->sink)(std::string_view(reinterpret_cast<const char*>(data), length));
  return out->error == 0 ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

std::string PdfDrawing::Reason() const {
  if (writeError != 0) return std::strerror(writeError);
  return drawError;
}

PdfDrawing DrawJobPdf(std::string_view job, const PdfSink& sink) {
  const std::vector<PrintedSheet> sheets = LayOutJob(job);
  PdfDrawing result;
  SinkClosure output{&sink};
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(WriteOut, &output, kSheetWidthPt, kSheetHeightPt);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Vantrel 10.1");
  cairo_t* cr = cairo_create(surface);
  cairo_font_face_t* face =
      cairo_toy_font_face_create("DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  {
    const PitchFont pica(face, paper::kPicaUnits * kPtPerUnit);
    const PitchFont condensed(face, paper::kCondensedUnits * kPtPerUnit);
    const GlyphTable table(pica.get());
    for (const PrintedSheet& sheet : sheets) {
      DrawSheet(cr, sheet, table, pica, condensed);
      cairo_show_page(cr);
    }
  }
  cairo_font_face_destroy(face);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  // Nothing of cairo or of the font configuration is kept between jobs: a
  // program that makes one PDF (or many) leaves no memory behind.
  cairo_debug_reset_static_data();
  FcFini();
  result.writeError = output.error;
  if (output.error == 0 && status != CAIRO_STATUS_SUCCESS) result.drawError = cairo_status_to_string(status);
  result.pages = static_cast<int>(sheets.size());
  return result;
}

}  // namespace vantrel
