#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

class QPainter;
class QRectF;

/// Draws the sample library's pictures: flat drawings of a few motifs on a coloured ground.
namespace Artwork {

enum class Motif {
    Turbine,
    Document,
    Film,
    Sound,
    Folder,
    Link,
    Page,
    Person,
    Chart,
    Slide,
    Logo,
    Tools,
    Star,
    Clock,
    Search,
    Gear,
    Refresh,
    Envelope,
    Pencil,
    Funnel,
    Cross,
    Bell
};

std::optional<Motif> motifNamed(const QString& name);

struct Picture
{
    QSize size{320, 240};
    Motif motif = Motif::Turbine;
    QColor color{0x1f, 0x6f, 0x8b};
    QString title;    // drawn across the bottom, or beside the motif in a banner; empty for none
    QString caption;  // a smaller line below the title
    double phase = 0; // turns the turbine's rotor, in degrees
};

QImage draw(const Picture& picture);

/// Draws only the motif, white, centred in `area`.
void drawMotif(QPainter& painter, Motif motif, const QRectF& area, double phase = 0);

} // namespace Artwork
