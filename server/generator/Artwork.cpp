/*
 * Paints pictures in code: a gradient ground, a white motif and, where there is a title, the
 * words. draw() lets drawMotif() paint on a transparent layer of its own and lays that over the
 * ground, which is why a motif may erase parts of itself. Motifs are measured in shares of the
 * shorter side of their area, so that they keep their shape at any size. motifNamed() turns a name
 * into the motif that a picture carries.
 */
#include "Artwork.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Artwork {

std::optional<Motif> motifNamed(const QString& name)
{
    // Built once, on the first call. The names are matched exactly, so `Star` finds nothing and
    // gives an empty optional.
    static const QHash<QString, Motif> motifs{
        {"turbine", Motif::Turbine}, {"document", Motif::Document}, {"film", Motif::Film},
        {"sound", Motif::Sound},     {"folder", Motif::Folder},     {"link", Motif::Link},
        {"page", Motif::Page},       {"person", Motif::Person},     {"chart", Motif::Chart},
        {"slide", Motif::Slide},     {"logo", Motif::Logo},         {"tools", Motif::Tools},
        {"star", Motif::Star},       {"clock", Motif::Clock},       {"search", Motif::Search},
        {"gear", Motif::Gear},       {"refresh", Motif::Refresh},   {"envelope", Motif::Envelope},
        {"pencil", Motif::Pencil},   {"funnel", Motif::Funnel},     {"cross", Motif::Cross},
        {"bell", Motif::Bell}};
    const auto found = motifs.find(name);
    return found == motifs.end() ? std::nullopt : std::optional(*found);
}

namespace {

// Draws a tower that widens towards the bottom edge, then the same blade three times around the
// hub. `phase` turns the rotor clockwise in degrees: 15 puts the blades at 15, 135 and 255 from
// upright. Pen and brush are the caller's.
void drawTurbine(QPainter& p, const QRectF& r, double phase)
{
    const double unit = std::min(r.width(), r.height());
    // The blades are 0.38 of the unit long, so in a square area an upright blade ends exactly at
    // the top edge.
    const QPointF hub(r.center().x(), r.top() + r.height() * 0.38);
    QPainterPath tower;
    tower.moveTo(hub.x() - unit * 0.025, hub.y());
    tower.lineTo(hub.x() + unit * 0.025, hub.y());
    tower.lineTo(hub.x() + unit * 0.05, r.bottom());
    tower.lineTo(hub.x() - unit * 0.05, r.bottom());
    tower.closeSubpath();
    p.drawPath(tower);
    for (int blade = 0; blade < 3; ++blade) {
        // Each blade starts from the saved axes; without the restore the shifts to the hub and the
        // turns would add up.
        p.save();
        p.translate(hub);
        p.rotate(phase + blade * 120);
        QPainterPath path;
        path.moveTo(-unit * 0.02, 0);
        path.quadTo(-unit * 0.06, -unit * 0.2, 0, -unit * 0.38);
        path.quadTo(unit * 0.03, -unit * 0.2, unit * 0.02, 0);
        path.closeSubpath();
        p.drawPath(path);
        p.restore();
    }
    p.drawEllipse(hub, unit * 0.04, unit * 0.04);
}

void drawLines(QPainter& p, const QRectF& r, int count)
{
    // Each bar sits in the middle of its own band of the height: 4 bars in a height of 100 have
    // their centres at 12.5, 37.5, 62.5 and 87.5. A bar is 6 percent of the whole height, so up to
    // 16 bars stay apart. A count of 0 draws nothing.
    for (int i = 0; i < count; ++i) {
        const double y = r.top() + r.height() * (i + 0.5) / count;
        // The third bar, the sixth and so on are shorter, which makes the bars read as lines of
        // text.
        const double width = (i % 3 == 2) ? r.width() * 0.6 : r.width();
        p.drawRoundedRect(QRectF(r.left(), y - r.height() * 0.03, width, r.height() * 0.06), 2, 2);
    }
}

} // namespace

// Needs a target of its own: the cut-outs use CompositionMode_Clear, which would erase a ground
// painted on the same image. The composition mode and the axes are put back before the return, but
// pen and brush stay changed. `phase` matters to the turbine alone.
void drawMotif(QPainter& p, Motif motif, const QRectF& area, double phase)
{
    const double unit = std::min(area.width(), area.height());
    // The largest square in the middle of the area: 200 by 100 gives a square of 100 that starts
    // 50 from the left.
    const QRectF square(area.center().x() - unit / 2, area.center().y() - unit / 2, unit, unit);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    switch (motif) {
    case Motif::Turbine:
        drawTurbine(p, square, phase);
        break;
    case Motif::Document: {
        const QRectF page = square.adjusted(unit * 0.2, unit * 0.05, -unit * 0.2, -unit * 0.05);
        p.drawRoundedRect(page, unit * 0.03, unit * 0.03);
        p.setBrush(QColor(255, 255, 255, 0));
        // Clear makes the covered pixels transparent whatever the brush's colour, so the lines
        // become holes in the page. The mode must go back to SourceOver afterwards, or later
        // shapes would erase too.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        drawLines(p, page.adjusted(unit * 0.08, unit * 0.12, -unit * 0.08, -unit * 0.12), 7);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
    case Motif::Film: {
        const QRectF strip = square.adjusted(0, unit * 0.2, 0, -unit * 0.2);
        p.drawRoundedRect(strip, unit * 0.04, unit * 0.04);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        // Cuts eight holes along each long edge, both rows 0.03 of the unit from the edge. Each
        // starts 30 percent into its eighth of the width: the first at 0.0375, the last at 0.9125,
        // where it ends at 0.9625 and so inside the strip.
        for (int i = 0; i < 8; ++i) {
            const double x = strip.left() + strip.width() * (i + 0.3) / 8;
            p.drawRect(QRectF(x, strip.top() + unit * 0.03, unit * 0.05, unit * 0.05));
            p.drawRect(QRectF(x, strip.bottom() - unit * 0.08, unit * 0.05, unit * 0.05));
        }
        // Clear is still set, so the play sign is cut out as well.
        QPolygonF play{QPointF(square.center().x() - unit * 0.08, square.center().y() - unit * 0.1),
                       QPointF(square.center().x() + unit * 0.12, square.center().y()),
                       QPointF(square.center().x() - unit * 0.08, square.center().y() + unit * 0.1)};
        p.drawPolygon(play);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
    case Motif::Sound: {
        const QPointF c(square.left() + unit * 0.3, square.center().y());
        QPolygonF speaker{QPointF(c.x() - unit * 0.15, c.y() - unit * 0.08),
                          QPointF(c.x() - unit * 0.05, c.y() - unit * 0.08),
                          QPointF(c.x() + unit * 0.08, c.y() - unit * 0.2),
                          QPointF(c.x() + unit * 0.08, c.y() + unit * 0.2),
                          QPointF(c.x() - unit * 0.05, c.y() + unit * 0.08),
                          QPointF(c.x() - unit * 0.15, c.y() + unit * 0.08)};
        p.drawPolygon(speaker);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, unit * 0.05, Qt::SolidLine, Qt::RoundCap));
        // The arcs share the middle of the speaker's wide edge as their centre, with radii of
        // 0.12, 0.24 and 0.36 of the unit. drawArc counts in sixteenths of a degree,
        // counter-clockwise from three o'clock, so the start at -45 and the span of 90 give a
        // quarter circle that opens to the right.
        for (int i = 1; i <= 3; ++i) {
            const double radius = unit * 0.12 * i;
            p.drawArc(QRectF(c.x() + unit * 0.08 - radius, c.y() - radius, radius * 2, radius * 2), -45 * 16,
                      90 * 16);
        }
        break;
    }
    case Motif::Folder: {
        QPainterPath path;
        const QRectF body = square.adjusted(unit * 0.08, unit * 0.28, -unit * 0.08, -unit * 0.15);
        path.addRoundedRect(body, unit * 0.04, unit * 0.04);
        // The tab lies half above the body and half inside it, so that its lower round corners are
        // hidden.
        path.addRoundedRect(QRectF(body.left(), body.top() - unit * 0.08, unit * 0.35, unit * 0.16),
                            unit * 0.03, unit * 0.03);
        // Under the default odd-even rule the part where tab and body overlap would be a hole; the
        // winding rule fills it, and simplified() then joins both into one outline.
        path.setFillRule(Qt::WindingFill);
        p.drawPath(path.simplified());
        break;
    }
    case Motif::Link: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, unit * 0.05));
        const QRectF globe = square.adjusted(unit * 0.15, unit * 0.15, -unit * 0.15, -unit * 0.15);
        p.drawEllipse(globe);
        // Takes 30 percent off each side, which leaves a meridian of 40 percent of the globe's
        // width that still touches it at top and bottom.
        p.drawEllipse(globe.adjusted(globe.width() * 0.3, 0, -globe.width() * 0.3, 0));
        p.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
        break;
    }
    case Motif::Page: {
        // The blocks share out the page's height: the bar ends at 0.18, the picture and the lines
        // beside it run from 0.25 to 0.60, and the lower lines fill 0.68 to 1.
        const QRectF page = square.adjusted(unit * 0.12, unit * 0.08, -unit * 0.12, -unit * 0.08);
        p.drawRect(QRectF(page.left(), page.top(), page.width(), page.height() * 0.18));
        p.drawRect(QRectF(page.left(), page.top() + page.height() * 0.25, page.width() * 0.45,
                          page.height() * 0.35));
        drawLines(p,
                  QRectF(page.left() + page.width() * 0.52, page.top() + page.height() * 0.25,
                         page.width() * 0.48, page.height() * 0.35),
                  4);
        drawLines(
            p, QRectF(page.left(), page.top() + page.height() * 0.68, page.width(), page.height() * 0.32), 4);
        break;
    }
    case Motif::Person:
        p.drawEllipse(QPointF(square.center().x(), square.top() + unit * 0.35), unit * 0.17, unit * 0.17);
        // A chord from 0 over 180 degrees is the upper half of the ellipse, so the shoulders run
        // from 0.58 to 0.93 of the unit. The head ends at 0.52, which leaves a gap for the neck.
        p.drawChord(QRectF(square.left() + unit * 0.15, square.top() + unit * 0.58, unit * 0.7, unit * 0.7),
                    0, 180 * 16);
        break;
    case Motif::Chart:
        for (int i = 0; i < 4; ++i) {
            // The remainder runs through 0, 3, 2, 1, so the bars are 0.25, 0.70, 0.55 and 0.40 of
            // the unit high: uneven, but the same at each drawing.
            const double height = unit * (0.25 + 0.15 * ((i * 7) % 4));
            p.drawRect(QRectF(square.left() + unit * (0.12 + i * 0.2), square.bottom() - unit * 0.1 - height,
                              unit * 0.14, height));
        }
        break;
    case Motif::Slide: {
        const QRectF frame = square.adjusted(0, unit * 0.15, 0, -unit * 0.15);
        p.drawRoundedRect(frame, unit * 0.03, unit * 0.03);
        // The heading and the lines are cut out of the left part of the frame; the right part
        // stays solid.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawRect(
            QRectF(frame.left() + unit * 0.08, frame.top() + unit * 0.08, frame.width() * 0.6, unit * 0.08));
        drawLines(
            p,
            QRectF(frame.left() + unit * 0.08, frame.top() + unit * 0.25, frame.width() * 0.45, unit * 0.3),
            4);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
    case Motif::Logo: {
        // The angle is fixed, so the logo looks the same whatever `phase` is.
        drawTurbine(p, square.adjusted(unit * 0.1, unit * 0.05, -unit * 0.1, -unit * 0.05), 15);
        break;
    }
    case Motif::Tools: {
        p.save();
        p.translate(square.center());
        for (int angle : {45, -45}) {
            // The inner save makes both turns start from upright. Without it the second would
            // count from the first one's 45 degrees and the tools would not cross.
            p.save();
            p.rotate(angle);
            p.drawRoundedRect(QRectF(-unit * 0.05, -unit * 0.38, unit * 0.1, unit * 0.76), unit * 0.04,
                              unit * 0.04);
            p.drawEllipse(QPointF(0, -unit * 0.34), unit * 0.1, unit * 0.1);
            p.restore();
        }
        p.restore();
        break;
    }
    case Motif::Star: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, take turns between the outer radius and the inner
            // one. Since y grows downwards, taking off a quarter turn puts the first outer corner
            // straight up.
            const double radius = unit * (i % 2 ? 0.18 : 0.42);
            const double angle = M_PI / 5 * i - M_PI / 2;
            star << square.center() + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        }
        p.drawPolygon(star);
        break;
    }
    case Motif::Clock: {
        const QRectF face = square.adjusted(unit * 0.12, unit * 0.12, -unit * 0.12, -unit * 0.12);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, unit * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(face);
        // The longer hand points to twelve, the shorter one about 27 degrees below three, so close
        // to four o'clock.
        p.drawLine(face.center(), face.center() + QPointF(0, -unit * 0.24));
        p.drawLine(face.center(), face.center() + QPointF(unit * 0.16, unit * 0.08));
        break;
    }
    case Motif::Search: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, unit * 0.08, Qt::SolidLine, Qt::RoundCap));
        // The lens is moved up and left to make room for the handle. The handle starts 0.18 to the
        // right and 0.18 down, about 0.25 from the centre, and so on the rim, whose radius is
        // 0.24.
        const QPointF centre = square.center() + QPointF(-unit * 0.08, -unit * 0.08);
        p.drawEllipse(centre, unit * 0.24, unit * 0.24);
        p.drawLine(centre + QPointF(unit * 0.18, unit * 0.18), centre + QPointF(unit * 0.42, unit * 0.42));
        break;
    }
    case Motif::Gear: {
        p.save();
        p.translate(square.center());
        // Here the turns are meant to add up: eight steps of 45 degrees bring the axes full
        // circle. The teeth reach inwards to 0.22 of the unit and the disc has a radius of 0.28,
        // so they join without a gap.
        for (int tooth = 0; tooth < 8; ++tooth) {
            p.drawRect(QRectF(-unit * 0.07, -unit * 0.42, unit * 0.14, unit * 0.2));
            p.rotate(45);
        }
        p.drawEllipse(QPointF(0, 0), unit * 0.28, unit * 0.28);
        // The composition mode is part of the painter's state, so the restore below also ends the
        // erasing.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawEllipse(QPointF(0, 0), unit * 0.11, unit * 0.11);
        p.restore();
        break;
    }
    case Motif::Refresh: {
        const QRectF ring = square.adjusted(unit * 0.18, unit * 0.18, -unit * 0.18, -unit * 0.18);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, unit * 0.08, Qt::SolidLine, Qt::FlatCap));
        // The arcs run from 30 to 180 and from 210 to 360 degrees, which leaves two gaps of 30
        // degrees for the arrow heads. The flat caps keep the strokes from reaching into them.
        p.drawArc(ring, 30 * 16, 150 * 16);
        p.drawArc(ring, 210 * 16, 150 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The two minus signs cancel out, so this is the ring's point at 30 degrees, where the
        // first arc starts: cos 30 of the radius to the right and half a radius above the centre.
        // The head hangs down from it into the gap.
        const QPointF top(ring.center().x() - ring.width() / 2 * std::cos(M_PI / 6) * -1,
                          ring.top() + ring.height() * 0.25);
        p.drawPolygon(QPolygonF{top + QPointF(-unit * 0.12, 0), top + QPointF(unit * 0.1, -unit * 0.04),
                                top + QPointF(0, unit * 0.16)});
        // Twice the centre less a point is its mirror image through the centre, here the ring's
        // point at 210 degrees. The offsets of the second head change their signs for the same
        // reason.
        const QPointF bottom = ring.center() * 2 - top;
        p.drawPolygon(QPolygonF{bottom + QPointF(unit * 0.12, 0), bottom + QPointF(-unit * 0.1, unit * 0.04),
                                bottom + QPointF(0, -unit * 0.16)});
        break;
    }
    case Motif::Envelope: {
        const QRectF body = square.adjusted(unit * 0.08, unit * 0.22, -unit * 0.08, -unit * 0.22);
        p.drawRoundedRect(body, unit * 0.03, unit * 0.03);
        // The flap is a line, so here the pen does the cutting; under Clear its width counts and
        // its colour does not. The line dips to just below the middle of the body.
        p.setPen(QPen(Qt::transparent, unit * 0.05));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF{body.topLeft() + QPointF(unit * 0.04, unit * 0.04),
                                 QPointF(body.center().x(), body.center().y() + unit * 0.04),
                                 body.topRight() + QPointF(-unit * 0.04, unit * 0.04)});
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
    case Motif::Pencil: {
        p.save();
        p.translate(square.center());
        // The pencil is laid out upright with its point down; the clockwise turn then brings the
        // point to the lower left. A gap of 0.04 of the unit sets the point off from the shaft.
        p.rotate(45);
        p.drawRect(QRectF(-unit * 0.08, -unit * 0.4, unit * 0.16, unit * 0.6));
        p.drawPolygon(QPolygonF{QPointF(-unit * 0.08, unit * 0.24), QPointF(unit * 0.08, unit * 0.24),
                                QPointF(0, unit * 0.42)});
        p.restore();
        break;
    }
    case Motif::Funnel:
        // The corners go clockwise from the top left. The spout's left corner ends 0.08 of the
        // unit higher than its right one, which gives it a slanted end.
        p.drawPolygon(
            QPolygonF{square.topLeft() + QPointF(unit * 0.1, unit * 0.18),
                      square.topRight() + QPointF(-unit * 0.1, unit * 0.18),
                      QPointF(square.center().x() + unit * 0.08, square.center().y() + unit * 0.05),
                      QPointF(square.center().x() + unit * 0.08, square.bottom() - unit * 0.12),
                      QPointF(square.center().x() - unit * 0.08, square.bottom() - unit * 0.2),
                      QPointF(square.center().x() - unit * 0.08, square.center().y() + unit * 0.05)});
        break;
    case Motif::Cross:
        // The brush plays no part in lines, so the cross needs a pen; its round caps reach 0.06 of
        // the unit beyond the end points.
        p.setPen(QPen(Qt::white, unit * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(square.topLeft() + QPointF(unit * 0.25, unit * 0.25),
                   square.bottomRight() - QPointF(unit * 0.25, unit * 0.25));
        p.drawLine(square.topRight() + QPointF(-unit * 0.25, unit * 0.25),
                   square.bottomLeft() + QPointF(unit * 0.25, -unit * 0.25));
        break;
    case Motif::Bell: {
        QPainterPath bell;
        const QPointF c = square.center();
        // The outline runs from the left rim up the flare, over the dome and down the mirrored
        // flare; closing it draws the rim. The dome's control points lie 0.35 above the centre,
        // but the curve itself peaks at 0.275.
        bell.moveTo(c.x() - unit * 0.3, c.y() + unit * 0.2);
        bell.quadTo(c.x() - unit * 0.22, c.y() + unit * 0.1, c.x() - unit * 0.22, c.y() - unit * 0.05);
        bell.cubicTo(c.x() - unit * 0.22, c.y() - unit * 0.35, c.x() + unit * 0.22, c.y() - unit * 0.35,
                     c.x() + unit * 0.22, c.y() - unit * 0.05);
        bell.quadTo(c.x() + unit * 0.22, c.y() + unit * 0.1, c.x() + unit * 0.3, c.y() + unit * 0.2);
        bell.closeSubpath();
        p.drawPath(bell);
        // The clapper starts at 0.21 below the centre, just clear of the rim at 0.2.
        p.drawEllipse(QPointF(c.x(), c.y() + unit * 0.28), unit * 0.07, unit * 0.07);
        break;
    }
    }
}

namespace {

/// A picture at least this many times as wide as high is a banner.
constexpr double BANNER_RATIO = 3;
/// The share of the height above and below the words that a picture keeps free.
constexpr double WORDS_MARGIN = 0.12;

/// The largest pixel size up to `largest` at which `text` takes at most `room` across.
int fittedPixelSize(QFont font, const QString& text, double room, double largest)
{
    // Tries one pixel less at a time, from the largest size down. 8 is the lower limit and is not
    // measured: a text too wide even for 8 still gets 8, and so does a `largest` below it. The
    // font is a copy, so the caller's keeps its size.
    int size = std::max(8, int(largest));
    for (; size > 8; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= room)
            break;
    }
    return size;
}

} // namespace

QImage draw(const Picture& picture)
{
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient ground(0, 0, picture.size.width(), picture.size.height());
    // The ground runs from a lighter shade at the top left to a darker one at the bottom right.
    ground.setColorAt(0, picture.color.lighter(125));
    ground.setColorAt(1, picture.color.darker(130));
    p.fillRect(image.rect(), ground);

    const double w = picture.size.width();
    const double h = picture.size.height();
    // With the ratio of 3, a titled picture of 600 by 200 is a banner and one of 599 by 200 is
    // not; without a title no shape makes one.
    const bool banner = !picture.title.isEmpty() && w >= BANNER_RATIO * h;
    // Words stay clear of the top and bottom, which a tile that covers a wider area cuts away.
    const double wordsBottom = h * (1 - WORDS_MARGIN);
    // The height kept for the words: the 0.26 is the title's 0.14 and the caption's 0.12 drawn
    // below, and a title alone gets 0.16.
    const double textHeight = picture.title.isEmpty() ? 0 : h * (picture.caption.isEmpty() ? 0.16 : 0.26);
    // A banner has its motif in a square at the left, a picture without words gives it nearly all
    // the room, and the others set it above the words. At a height of 100 with a caption, the
    // motif gets (88 - 26 - 12) * 0.95 = 47.5 and ends at 59.5, just above the words at 62.
    const QRectF motifArea = banner ? QRectF(h * 0.15, h * 0.15, h * 0.7, h * 0.7)
                             : picture.title.isEmpty()
                                 ? QRectF(w * 0.1, h * 0.08, w * 0.8, h * 0.84)
                                 : QRectF(w * 0.1, h * WORDS_MARGIN, w * 0.8,
                                          (wordsBottom - textHeight - h * WORDS_MARGIN) * 0.95);

    // The motif goes on a layer of its own, so that its cut-outs show the ground.
    QImage layer(picture.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the layer has to be emptied before the motif is
    // drawn.
    layer.fill(Qt::transparent);
    {
        // The block ends this painter before the layer is read as an image below.
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        drawMotif(lp, picture.motif, motifArea, picture.phase);
    }
    // The opacity applies to the finished layer, so the ground shines through evenly, also where
    // shapes of the motif overlap.
    p.setOpacity(0.92);
    p.drawImage(0, 0, layer);
    p.setOpacity(1);

    // A caption without a title is not drawn.
    if (picture.title.isEmpty())
        return image;
    QFont font("Open Sans");
    font.setBold(true);
    p.setPen(Qt::white);
    if (banner) {
        // A wide picture, such as a header, reads as a word mark: the motif at the left, the words beside
        // it as large as the room allows, so that they stay legible where the picture is shown low.
        const double left = motifArea.right() + h * 0.15;
        // Keeps the same margin at the right as around the motif: in 600 by 100 the motif ends at
        // 85, the words start at 100 and have 485 across.
        const double room = w - left - h * 0.15;
        font.setPixelSize(fittedPixelSize(font, picture.title, room, h * 0.3));
        QFont small = font;
        small.setBold(false);
        small.setPixelSize(fittedPixelSize(small, picture.caption, room, h * 0.17));
        const double titleHeight = QFontMetricsF(font).height();
        const double captionHeight = picture.caption.isEmpty() ? 0 : QFontMetricsF(small).height();
        // Title and caption are centred as one block; a missing caption counts as 0 high, which
        // centres the title alone.
        const double top = (h - titleHeight - captionHeight) / 2;
        p.setFont(font);
        p.drawText(QRectF(left, top, room, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, picture.title);
        if (!picture.caption.isEmpty()) {
            p.setFont(small);
            p.drawText(QRectF(left, top + titleHeight, room, captionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       picture.caption);
        }
        return image;
    }
    // The lower limit keeps the title of a tiny picture from a size of zero, which setPixelSize
    // does not take.
    font.setPixelSize(std::max(9, int(h * 0.1)));
    p.setFont(font);
    const QRectF titleArea(w * 0.06, wordsBottom - textHeight, w * 0.88, h * 0.14);
    // The size follows from the height here, so a title that is too wide is cut with an ellipsis,
    // not shrunk as in a banner. The font must be set on the painter first, as its metrics decide
    // where to cut.
    p.drawText(titleArea, Qt::AlignCenter,
               p.fontMetrics().elidedText(picture.title, Qt::ElideRight, int(w * 0.88)));
    if (!picture.caption.isEmpty()) {
        font.setBold(false);
        font.setPixelSize(std::max(8, int(h * 0.07)));
        p.setFont(font);
        p.drawText(QRectF(w * 0.06, titleArea.bottom(), w * 0.88, h * 0.12), Qt::AlignCenter,
                   picture.caption);
    }
    return image;
}

} // namespace Artwork
