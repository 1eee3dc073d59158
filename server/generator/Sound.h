#pragma once

#include <QByteArray>
#include <QList>

/// Writes the sample library's sound: a short chime of soft tones, as 16-bit mono WAV.
namespace Sound {

QByteArray writeChime(const QList<double>& frequencies, double secondsPerTone, int sampleRate = 16000);

} // namespace Sound
