/*
 * Draws every toolbar and tree picture in code, each into a 32 by 32 transparent pixmap with
 * antialiasing, choosing the shapes in one switch on the Art value. Small helpers paint the pieces
 * that several pictures share: a page with a folded corner, a radio scaled to any rectangle, a
 * straight arrow and a curved arrow. The application icon reuses the radio at twice the scale on a
 * 64 pixel pixmap and is used only when the desktop's icon theme has no icon of that name. The
 * background tile is a 48 pixel square of diagonal lines that repeats without seams.
 */
#include "widgets/qt/Artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace kx7q {
namespace {

// Every coordinate in the pictures below assumes this 32 pixel square; the Redo mirror also turns
// on it.
constexpr int kSize = 32;

const QColor kInk(40, 52, 70);
const QColor kPaper(250, 250, 246);
const QColor kBlue(52, 110, 190);
const QColor kGreen(40, 150, 80);
const QColor kOrange(220, 130, 30);
const QColor kRed(200, 60, 50);

// The fill is needed because a new QPixmap's contents are undefined; without it the corners around
// each shape would show garbage.
QPixmap Canvas() {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// The outline cuts the top right corner from (20,3) to (26,9), and the two lines after the fill
// draw the fold inside that cut.
void Page(QPainter& p) {
  QPainterPath page;
  page.moveTo(7, 3);
  page.lineTo(20, 3);
  page.lineTo(26, 9);
  page.lineTo(26, 29);
  page.lineTo(7, 29);
  page.closeSubpath();
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(kPaper);
  p.drawPath(page);
  p.drawLine(QPointF(20, 3), QPointF(20, 9));
  p.drawLine(QPointF(20, 9), QPointF(26, 9));
}

// Every part is placed relative to body, so the same radio serves the small icons, the tree root
// and the doubled application icon.
void Radio(QPainter& p, const QRectF& body) {
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(QColor(70, 80, 95));
  p.drawRoundedRect(body, 2.5, 2.5);
  // antenna
  p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
  // The antenna stands at a quarter of the width and rises 0.45 of the body's height above its
  // top; for the Read body (3,11,11,18) it runs at x 5.75 from y 11 up to y 2.9.
  p.drawLine(QPointF(body.left() + body.width() * 0.25, body.top()),
             QPointF(body.left() + body.width() * 0.25, body.top() - body.height() * 0.45));
  // display and speaker grille
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 210, 160));
  const QRectF display(body.left() + 2.5, body.top() + 3, body.width() - 5, body.height() * 0.25);
  p.drawRect(display);
  p.setPen(QPen(QColor(180, 185, 195), 1.2));
  // Up to three grille lines, 3 pixels apart, below the display, stopping 2 pixels above the
  // bottom; for the Read body the display ends at 18.5, giving lines at 21.5 and 24.5, and 27.5 is
  // dropped because it passes 27.
  for (int i = 0; i < 3; ++i) {
    const double y = display.bottom() + 3 + i * 3;
    if (y > body.bottom() - 2) break;
    p.drawLine(QPointF(body.left() + 3, y), QPointF(body.right() - 3, y));
  }
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
  p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(from, to);
  // u is the shaft's unit direction and n is perpendicular to it; each barb goes 5 back along u
  // and 4 to one side along n. The max with 1 keeps the division finite when from equals to.
  const QPointF d = to - from;
  const double length = std::max(1.0, std::hypot(d.x(), d.y()));
  const QPointF u(d.x() / length, d.y() / length);
  const QPointF n(-u.y(), u.x());
  p.drawLine(to, to - u * 5 + n * 4);
  p.drawLine(to, to - u * 5 - n * 4);
}

// An arrow turning back over its own path, its head at the upper left.
void TurnArrow(QPainter& p, const QColor& colour) {
  QPainterPath path;
  path.moveTo(25, 27);
  path.cubicTo(30, 16, 22, 8, 8, 12);
  p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  QPainterPath head;
  head.moveTo(4, 13);
  head.lineTo(12, 6);
  head.lineTo(12, 18);
  head.closeSubpath();
  p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(colour);
  p.drawPath(head);
}

QPixmap Draw(Art art) {
  QPixmap pixmap = Canvas();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (art) {
    case Art::New:
      Page(p);
      p.setPen(QPen(kOrange, 2));
      p.drawLine(QPointF(10, 22), QPointF(18, 22));
      p.drawLine(QPointF(14, 18), QPointF(14, 26));
      break;
    case Art::Open: {
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(QColor(235, 190, 80));
      QPainterPath back;
      back.moveTo(3, 8);
      back.lineTo(11, 8);
      back.lineTo(13, 11);
      back.lineTo(27, 11);
      back.lineTo(27, 26);
      back.lineTo(3, 26);
      back.closeSubpath();
      p.drawPath(back);
      p.setBrush(QColor(250, 215, 110));
      QPainterPath front;
      front.moveTo(3, 26);
      front.lineTo(8, 15);
      front.lineTo(30, 15);
      front.lineTo(27, 26);
      front.closeSubpath();
      p.drawPath(front);
      break;
    }
    case Art::Save:
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(kBlue);
      p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(9, 4, 14, 9));
      p.setBrush(QColor(220, 225, 235));
      p.drawRect(QRectF(8, 18, 16, 10));
      p.setBrush(kInk);
      p.drawRect(QRectF(18, 6, 3, 5));
      break;
    case Art::Print:
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(kPaper);
      p.drawRect(QRectF(9, 3, 14, 10));
      p.setBrush(QColor(150, 160, 175));
      p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(9, 19, 14, 10));
      p.setPen(QPen(kInk, 1));
      p.drawLine(QPointF(12, 23), QPointF(20, 23));
      p.drawLine(QPointF(12, 26), QPointF(20, 26));
      p.setPen(Qt::NoPen);
      p.setBrush(kGreen);
      p.drawEllipse(QPointF(25, 15.5), 1.5, 1.5);
      break;
    case Art::Port:
      // a nine-pin serial connector
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(QColor(190, 195, 205));
      {
        QPainterPath shell;
        shell.moveTo(3, 10);
        shell.lineTo(29, 10);
        shell.lineTo(26, 23);
        shell.lineTo(6, 23);
        shell.closeSubpath();
        p.drawPath(shell);
      }
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      // Five pins on the upper row and four below, shifted 2 pixels so that each lower pin sits
      // between two upper ones.
      for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(8 + i * 4, 14), 1.3, 1.3);
      for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(10 + i * 4, 19), 1.3, 1.3);
      break;
    case Art::Read:
      Radio(p, QRectF(3, 11, 11, 18));
      Arrow(p, QPointF(16, 14), QPointF(28, 24), kGreen);
      break;
    case Art::Write:
      Radio(p, QRectF(18, 11, 11, 18));
      Arrow(p, QPointF(4, 24), QPointF(16, 14), kRed);
      break;
    case Art::Help: {
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(kBlue);
      p.drawEllipse(QRectF(3, 3, 26, 26));
      QFont font;
      font.setBold(true);
      font.setPixelSize(20);
      p.setFont(font);
      p.setPen(Qt::white);
      p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case Art::ChannelEdit:
      Page(p);
      p.setPen(QPen(kOrange, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(11, 25), QPointF(23, 13));
      break;
    case Art::Undo:
      TurnArrow(p, kBlue);
      break;
    case Art::Redo:
      // Translating by kSize and then scaling x by -1 maps x to 32 minus x, so the Undo arrow is
      // mirrored with its head at the upper right.
      p.translate(kSize, 0);
      p.scale(-1, 1);
      TurnArrow(p, kBlue);
      break;
    case Art::TreeRoot:
      Radio(p, QRectF(10, 11, 13, 19));
      break;
    case Art::TreeNode:
    case Art::TreeSelected:
      p.setPen(QPen(kInk, 1.5));
      // Both tree states share one shape; only the fill tells the selected node apart.
      p.setBrush(art == Art::TreeSelected ? kOrange : QColor(120, 160, 210));
      p.drawRoundedRect(QRectF(8, 8, 16, 16), 3, 3);
      break;
  }
  return pixmap;
}

}  // namespace

QIcon ArtIcon(Art art) { return QIcon(Draw(art)); }

QIcon ApplicationIcon() {
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The doubled scale lets the 32 unit coordinates fill 64 pixels, so the radio covers 28 by 42
  // pixels starting at (18,20).
  p.scale(2, 2);
  Radio(p, QRectF(9, 10, 14, 21));
  // An installed program has its icon in the desktop's icon theme, the one
  // its menu entry shows; a build folder has only the drawn one.
  return QIcon::fromTheme("kx7q", QIcon(pixmap));
}

QPixmap BackgroundTile() {
  // A quiet diagonal weave in greys, tiled over the MDI area.
  QPixmap tile(48, 48);
  tile.fill(QColor(196, 204, 214));
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing);
  // The three lines lie on x+y equal to 48, 0 and 96, which are exactly one tile apart, so
  // neighbouring tiles continue them without a seam; their ends lie outside the tile so the caps
  // never show.
  p.setPen(QPen(QColor(186, 195, 207), 6));
  p.drawLine(QPointF(-12, 60), QPointF(60, -12));
  p.drawLine(QPointF(-36, 36), QPointF(36, -36));
  p.drawLine(QPointF(12, 84), QPointF(84, 12));
  p.setPen(QPen(QColor(206, 213, 222), 2));
  // The light corner-to-corner line meets the same line of the next tile at the shared corner.
  p.drawLine(QPointF(-12, -12), QPointF(60, 60));
  return tile;
}

}  // namespace kx7q
