/*
 * Adds decaying tones into one buffer of floating-point samples, then writes them as 16-bit
 * integers behind a 44-byte WAV header.
 */
#include "Sound.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>

namespace Sound {

QByteArray writeChime(const QList<double>& frequencies, double secondsPerTone, int sampleRate)
{
    // Three tones of 0.5 seconds at 16000 Hz give 8000 samples a tone and 32000 in all, which is
    // two seconds.
    const int toneSamples = int(secondsPerTone * sampleRate);
    // Each tone rings on under the next one, and the last one rings out for a second tone's length.
    const qsizetype total = toneSamples * (frequencies.size() + 1);
    QList<double> mix(total, 0.0);
    for (qsizetype tone = 0; tone < frequencies.size(); ++tone) {
        const qsizetype start = tone * toneSamples;
        for (qsizetype i = 0; start + i < total; ++i) {
            const double t = double(i) / sampleRate;
            // The tone rises over the first 5 milliseconds, which avoids a click, then decays to
            // about 22 percent after half a second.
            const double envelope = std::min(1.0, t * 200) * std::exp(-t * 3.0);
            const double w = 2 * M_PI * frequencies[tone] * t;
            mix[start + i] += envelope * (std::sin(w) + 0.3 * std::sin(2 * w) + 0.1 * std::sin(3 * w));
        }
    }

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataSize = quint32(total * 2);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(sampleRate) << quint32(sampleRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    // The factor makes room for overlapping tones, and clamping keeps louder sums from overflowing
    // 16 bits.
    for (double sample : mix)
        out << qint16(std::clamp(sample * 0.3, -1.0, 1.0) * 32767);
    return bytes;
}

} // namespace Sound
