/*
 * Renders a JSON description into an A4 PDF held in memory, one sheet for each entry of "pages".
 * The title, subtitle, colour and motif belong to the whole document and are drawn again in the
 * band of each sheet. Below the band, a running y coordinate places the heading, the wrapped
 * paragraphs and the table rows one after another, while the footer has a fixed place near the
 * bottom edge.
 */
#include "Documents.h"

#include "Artwork.h"

#include <QBuffer>
#include <QJsonArray>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace Documents {

// Missing values do not stop the writing: the colour and the motif have defaults, and absent texts
// are drawn as empty strings.
QByteArray writePdf(const QJsonObject& description)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block matters: leaving it destroys the painter and then the writer, which
        // completes the PDF in the buffer before `bytes` is returned.
        QPdfWriter writer(&buffer);
        writer.setCreator("Kestrova sample library");
        writer.setTitle(description["title"].toString());
        // At 72 dots per inch one unit is one point, so the A4 sheet is about 595 by 842 units.
        // The layout has to be set before the painter starts on the first page.
        writer.setResolution(72);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter p(&writer);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor color(description["color"].toString("#1f6f8b"));
        const double width = writer.width();
        const double height = writer.height();
        const double margin = 56;
        const auto motif =
            Artwork::motifNamed(description["motif"].toString()).value_or(Artwork::Motif::Document);
        const QJsonArray pages = description["pages"].toArray();

        for (qsizetype index = 0; index < pages.size(); ++index) {
            // The writer already has its first page open, so a new one is begun only from the
            // second entry on.
            if (index > 0)
                writer.newPage();
            const QJsonObject page = pages[index].toObject();
            p.fillRect(QRectF(0, 0, width, 120), color);
            Artwork::drawMotif(p, motif, QRectF(width - margin - 80, 20, 80, 80));
            QFont font("Open Sans");
            font.setBold(true);
            font.setPixelSize(26);
            p.setFont(font);
            p.setPen(Qt::white);
            // The 90 units keep the text off the motif: on a 595 wide page the text ends at 449
            // and the motif starts at 459.
            p.drawText(QRectF(margin, 28, width - 2 * margin - 90, 40), Qt::AlignLeft | Qt::AlignVCenter,
                       description["title"].toString());
            font.setBold(false);
            font.setPixelSize(14);
            p.setFont(font);
            p.drawText(QRectF(margin, 70, width - 2 * margin - 90, 24), Qt::AlignLeft | Qt::AlignVCenter,
                       description["subtitle"].toString());

            double y = 160;
            p.setPen(color.darker(140));
            font.setBold(true);
            font.setPixelSize(18);
            p.setFont(font);
            p.drawText(QRectF(margin, y, width - 2 * margin, 28), Qt::AlignLeft, page["heading"].toString());
            y += 40;

            font.setBold(false);
            font.setPixelSize(12);
            p.setFont(font);
            p.setPen(QColor(0x33, 0x33, 0x33));
            for (const QJsonValue paragraph : page["paragraphs"].toArray()) {
                // The box is a whole page high so that its height does not limit the measured
                // text. Only the measured height moves y: a paragraph 30 high that starts at 200
                // puts the next one at 242.
                const QRectF box(margin, y, width - 2 * margin, height);
                const QRectF used = p.boundingRect(box, Qt::TextWordWrap, paragraph.toString());
                p.drawText(box, Qt::TextWordWrap, paragraph.toString());
                y += used.height() + 12;
            }

            const QJsonArray table = page["table"].toArray();
            y += 8;
            for (qsizetype row = 0; row < table.size(); ++row) {
                const QJsonArray cells = table[row].toArray();
                const QRectF line(margin, y, width - 2 * margin, 24);
                // The first row and every second one after it get a faint tint of the document's
                // colour.
                if (row % 2 == 0)
                    p.fillRect(line, QColor(color.red(), color.green(), color.blue(), 28));
                // A row with fewer than two cells is fine: reading past the end of a const array
                // gives an undefined value, which is drawn as empty text.
                p.drawText(line.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, cells[0].toString());
                p.drawText(line.adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter,
                           cells[1].toString());
                y += 24;
            }

            font.setPixelSize(9);
            p.setFont(font);
            p.setPen(QColor(0x88, 0x88, 0x88));
            p.drawText(QRectF(margin, height - 40, width - 2 * margin, 16), Qt::AlignLeft,
                       "Valdoro Windworks \u00b7 sample document");
            p.drawText(QRectF(margin, height - 40, width - 2 * margin, 16), Qt::AlignRight,
                       QString("%1 / %2").arg(index + 1).arg(pages.size()));
        }
    }
    return bytes;
}

} // namespace Documents
