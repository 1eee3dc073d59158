#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

/// Places rectangles in one bin without overlap: each goes where it leaves the shortest side of a free space
/// over, which keeps the atlas dense when large and small pictures mix.
class Packer
{
public:
    explicit Packer(QSize bin);

    /// The place of a rectangle of `size`, or none when it no longer fits.
    std::optional<QRect> insert(QSize size);

private:
    void split(const QRect& used);
    void dropContained();

    QList<QRect> free;
};

/// Where `pack` put each rectangle, in a bin of `bin`.
struct Packing
{
    QSize bin;
    QList<QRect> places;
};

/// Packs `sizes`, biggest first, into the smallest bin that holds them all, 1024, 2048 or 4096 wide and a
/// multiple of 64 high. The places come back in the order of `sizes`.
Packing pack(const QList<QSize>& sizes);
