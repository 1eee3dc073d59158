/*
 * Builds PNG and PDF files byte by byte in memory, with no compression library or font file. A
 * picture is first laid out as raw rows, then wrapped in a zlib stream, and that in
 * length-prefixed chunks with checksums. A PDF is written front to back while the position of each
 * object is noted, because the table at its end has to repeat those positions exactly.
 */
#include "Pictures.h"

#include <QList>

#include <array>
#include <cmath>

namespace Pictures {

namespace {

quint32 crc32(const QByteArray& bytes)
{
    // The table is built once, on the first call; C++ makes the set-up of a local static
    // thread-safe.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> values{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

void appendBigEndian(QByteArray& bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
}

void appendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    // The length counts the data alone, while the checksum also covers the four type letters.
    appendBigEndian(png, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    png.append(typed);
    appendBigEndian(png, crc32(typed));
}

} // namespace

QByteArray png(int width, int height, int seed)
{
    // A soft diagonal gradient between two hues that the seed picks.
    const double hue = std::fmod(seed * 0.6180339887, 1.0);
    const auto colour = [](double h, double light) {
        const auto channel = [&](double offset) {
            const double value = 0.5 + 0.5 * std::cos(2 * M_PI * (h + offset));
            // With light between 0.75 and 1, the result runs from 66 to 216, so the clamp is only
            // a guard.
            return char(std::clamp(int((0.35 + 0.5 * value) * light * 255), 0, 255));
        };
        return std::array<char, 3>{channel(0), channel(1.0 / 3), channel(2.0 / 3)};
    };
    QByteArray raw;
    raw.reserve(qsizetype(width * 3 + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.append('\0'); // no filter
        for (int x = 0; x < width; ++x) {
            const double t = double(x + y) / (width + height);
            const auto pixel = colour(hue + t * 0.15, 0.75 + 0.25 * t);
            raw.append(pixel.data(), 3);
        }
    }

    // zlib stream of stored deflate blocks, each at most 65535 bytes.
    QByteArray zlib("\x78\x01", 2);
    // A picture of 100 by 300 has 301 * 300 = 90300 raw bytes, which makes a block of 65535 and a
    // last one of 24765. The test for offset 0 gives empty data its one final block, which the
    // format needs.
    for (qsizetype offset = 0; offset < raw.size() || offset == 0; offset += 65535) {
        const quint16 length = quint16(std::min<qsizetype>(65535, raw.size() - offset));
        const bool last = offset + length >= raw.size();
        zlib.append(char(last ? 1 : 0));
        zlib.append(char(length & 0xff)).append(char(length >> 8));
        // A stored block repeats its length with all bits inverted, low byte first, unlike the
        // big-endian numbers elsewhere in a PNG.
        zlib.append(char(~length & 0xff)).append(char((~length >> 8) & 0xff));
        zlib.append(raw.mid(offset, length));
        if (last)
            break;
    }
    // This is the Adler-32 checksum of the uncompressed bytes, which ends a zlib stream.
    quint32 a = 1;
    quint32 b = 0;
    for (const char byte : raw) {
        a = (a + quint8(byte)) % 65521;
        b = (b + a) % 65521;
    }
    appendBigEndian(zlib, (b << 16) | a);

    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", zlib);
    appendChunk(png, "IEND", {});
    return png;
}

QByteArray minimalPdf(const QString& title)
{
    QString text = title;
    // Backslashes have to be doubled first, or those added before the brackets would be doubled
    // too.
    text.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    const QByteArray stream = "BT /F1 28 Tf 60 760 Td (" + text.toLatin1() + ") Tj ET";
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        QByteArray("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R ")
            + "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes long. The first object follows the 9-byte header line,
    // so its entry begins with 0000000009.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace Pictures
