/*
 * Draws the report tables onto any paged Qt device, one page at a time, using the template's boxes
 * and fonts. PagesToPrint lays the pages out for the device's paper height and drops those outside
 * the chosen page ranges. PaintReport then opens one painter, hands each placed band to a
 * PagePainter and starts a new device page between laid-out pages. PagePainter turns every
 * template millimetre into device dots with one scale per run, so the same template serves the
 * preview, a printer and a PDF. ExportReportPdf paints into an in-memory PDF and writes the bytes
 * to the target file only after painting succeeded.
 */
#include "print/qt/ReportPainter.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "core/AtomicFile.h"
#include "print/ReportTemplate.h"

namespace kx7q {
namespace {

using namespace report;

// Converts by explicit length, so the whole std::string is taken even if it holds a zero byte.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Font sizes of the template are pixels of a 96 dpi screen.
QFont TemplateFont(const QString& family, double pixels, bool bold) {
  QFont font(family);
  // Points are 1/72 inch and template pixels 1/96 inch, so 12 pixels become 12 × 72 / 96 = 9
  // points; a point size keeps the text the same physical size at any device resolution.
  font.setPointSizeF(pixels * 72.0 / 96.0);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

// Holds the painter, the scale and the four fonts for one painting run; every coordinate it
// receives is in template millimetres and is scaled by X only just before drawing.
class PagePainter {
 public:
  PagePainter(QPainter& painter, double dotsPerMm) : p_(painter), mm_(dotsPerMm) {
    const QString family = ReportFontFamily();
    regular_ = TemplateFont(family, kPageFontPixels, false);
    bold_ = TemplateFont(family, kPageFontPixels, true);
    title_ = TemplateFont(family, kTitleFontPixels, true);
    // Arial where the system has it; fontconfig maps it onto a metric twin.
    footer_ = TemplateFont(QStringLiteral("Arial"), kPageFontPixels, true);
  }

  // band.line indexes myAdo for group headers and master data, so the layout must come from the
  // same tables passed here; the footer prints the page's own number, which stays unchanged when
  // other pages are filtered out.
  void Band(const PlacedBand& band, const ReportPage& page, const ReportTables& tables, const QDateTime& now) {
    switch (band.kind) {
      case BandKind::PageHeader: PageHeader(band.top, tables, now); break;
      case BandKind::GroupHeader:
        Text(kGroupNameBox, band.top, bold_, Utf8(tables.myAdo[static_cast<std::size_t>(band.line)].TypeName));
        break;
      case BandKind::MasterData: Line(band.top, tables.myAdo[static_cast<std::size_t>(band.line)]); break;
      case BandKind::PageFooter: Text(kPageNumberBox, band.top, footer_, QString::number(page.number)); break;
    }
  }

 private:
  void PageHeader(double top, const ReportTables& tables, const QDateTime& now) {
    const ReportMainRecord empty;
    // Falls back to a default-constructed record so that front() is never called on an empty main
    // table.
    const ReportMainRecord& h = tables.myMain.empty() ? empty : tables.myMain.front();
    Text(kTitleBox, top, title_, Utf8(h.Title));
    Text(kDateBox, top, regular_, now.date().toString(QStringLiteral("yyyy/MM/dd")));
    Text(kTimeBox, top, regular_, now.time().toString(QStringLiteral("hh:mm:ss")));
    Rule(top + kUpperRule);
    // The three field/value rows share the same boxes and differ only by their top offset from
    // kHeaderLineTops.
    const std::string* pairs[3][2] = {{&h.AField, &h.AValue}, {&h.BField, &h.BValue}, {&h.CField, &h.CValue}};
    for (int i = 0; i < 3; ++i) {
      const double lineTop = top + kHeaderLineTops[i];
      Text(kHeaderFieldBox, lineTop, bold_, Utf8(*pairs[i][0]));
      Text(kHeaderValueBox, lineTop, bold_, Utf8(*pairs[i][1]));
    }
    Rule(top + kLowerRule);
  }

  void Line(double top, const ReportLineRecord& line) {
    Text(kAFieldBox, top, regular_, Utf8(line.AField));
    Text(kAValueBox, top, regular_, QStringLiteral("  ") + Utf8(line.AValue));
    Text(kBFieldBox, top, regular_, Utf8(line.BField));
    Text(kBValueBox, top, regular_, Utf8(line.BValue));
  }

  void Text(const Box& box, double bandTop, const QFont& font, const QString& text) {
    // An empty text draws nothing and does not even change the painter's font.
    if (text.isEmpty()) return;
    // Boxes are placed relative to the left margin and the band's top: x = kMarginLeft + box.left,
    // y = bandTop + box.top, all in millimetres before scaling.
    const QRectF rect(X(kMarginLeft + box.left), X(bandTop + box.top), X(box.width), X(box.height));
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    // Left and Right map to their flags; any other alignment value centres the text horizontally.
    flags |= box.align == Align::Left ? Qt::AlignLeft : box.align == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
    p_.setFont(font);
    p_.drawText(rect, flags, text);
  }

  void Rule(double y) {
    QPen pen(Qt::black);
    // A 0.3 mm pen scaled like the text, so the rule has the same thickness on every device.
    pen.setWidthF(X(0.3));
    p_.setPen(pen);
    p_.drawLine(QPointF(X(kMarginLeft), X(y)), QPointF(X(kMarginLeft + kBodyWidth), X(y)));
  }

  // At 1200 dpi mm_ is 1200 / 25.4 ≈ 47.24, so 10 mm becomes about 472 dots.
  double X(double millimetres) const { return millimetres * mm_; }

  QPainter& p_;
  double mm_;
  QFont regular_, bold_, title_, footer_;
};

}  // namespace

QString ReportFontFamily() {
  // The lambda runs only on the first call; later calls return that family even if fonts are
  // installed later.
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    const char* preferred[] = {"SimSun", "\xE5\xAE\x8B\xE4\xBD\x93" /* 宋体 */, "NSimSun",
                               "WenQuanYi Micro Hei", "WenQuanYi Zen Hei", "Noto Sans CJK SC",
                               "Noto Serif CJK SC", "AR PL UMing CN", "Droid Sans Fallback"};
    for (const char* name : preferred) {
      const QString candidate = QString::fromUtf8(name);
      // Matching ignores case, and the first installed family in the list wins, so the list's
      // order is the order of preference.
      if (installed.contains(candidate, Qt::CaseInsensitive)) return candidate;
    }
    // A default QFont gives the application's default family when no listed family is installed.
    return QFont().family();
  }();
  return family;
}

void SetUpReportPrinter(QPrinter& printer) {
  // Full-page mode puts the origin at the paper's corner instead of the printable area, in line
  // with the zero margins set next.
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                    QPageLayout::Millimeter));
}

// Counts with the one-argument LayOutPages call, not with a device's paper height as PagesToPrint
// does.
int ReportPageCount(const ReportTables& tables) { return static_cast<int>(LayOutPages(tables.myAdo).size()); }

namespace {

// The pages on the paper that the page ranges of a print dialog choose (none
// chosen: all of them).
std::vector<ReportPage> PagesToPrint(const ReportTables& tables, const QPageLayout& paper, const QPageRanges& chosen) {
  // Pages are laid out over the full paper height in millimetres, because the template carries its
  // own margins.
  std::vector<ReportPage> layout = LayOutPages(tables.myAdo, paper.fullRect(QPageLayout::Millimeter).height());
  // Kept pages keep their numbers, so printing pages 2-3 still shows 2 and 3 in the footers; an
  // empty range list keeps every page.
  std::erase_if(layout, [&](const ReportPage& page) { return !chosen.isEmpty() && !chosen.contains(page.number); });
  return layout;
}

}  // namespace

bool PaintReport(QPagedPaintDevice& device, const ReportTables& tables, const QDateTime& now) {
  const std::vector<ReportPage> layout = PagesToPrint(tables, device.pageLayout(), device.pageRanges());
  // Pages beyond the report's end: no job at all rather than a blank sheet.
  if (layout.empty()) return false;

  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The vertical logical dpi sets the scale for both axes, for example 600 / 25.4 ≈ 23.6 dots per
  // mm on a 600 dpi device.
  const double dotsPerMm = device.logicalDpiY() / 25.4;
  PagePainter pages(painter, dotsPerMm);
  for (std::size_t i = 0; i < layout.size(); ++i) {
    // The device already has its first page open, so newPage is called only between pages, and a
    // failure there ends the job.
    if (i > 0 && !device.newPage()) return false;
    for (const PlacedBand& band : layout[i].bands) pages.Band(band, layout[i], tables, now);
  }
  // end() reports whether the device completed the job.
  return painter.end();
}

Status ExportReportPdf(const ReportTables& tables, const QString& path, const QDateTime& now) {
  // Letter portrait with zero margins and no page ranges, which PagesToPrint treats as every page.
  return ExportReportPdf(tables, path, now, QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()),
                         QPageRanges());
}

Status ExportReportPdf(const ReportTables& tables, const QString& path, const QDateTime& now, const QPageLayout& paper,
                       const QPageRanges& pages) {
  // Pages beyond the report's end: the file is left alone.
  if (PagesToPrint(tables, paper, pages).empty()) return Status::Fail("PrintError", path.toStdString());
  // Drawn in memory, then saved like every file: a kill or a full disk half
  // way leaves the old report, never an empty or cut one.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    // Drawn from the paper's corner: the template has its own margins.
    writer.setPageLayout(QPageLayout(paper.pageSize(), paper.orientation(), QMarginsF(), QPageLayout::Millimeter));
    writer.setPageRanges(pages);
    writer.setCreator(QStringLiteral("kx7q"));
    // A failed paint returns here before anything touches the file at path.
    if (!PaintReport(writer, tables, now)) return Status::Fail("PrintError", path.toStdString());
  }
  const QByteArray& bytes = pdf.data();
  // QFile::encodeName converts the path into the file system's encoding, so non-ASCII file names
  // are written as the system expects.
  return WriteFileAtomically(QFile::encodeName(path).toStdString(),
                             std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace kx7q
