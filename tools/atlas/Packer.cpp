/*
 * Packs rectangles by keeping a list of free spaces, each as large as it can be, so the spaces may
 * overlap one another. Every placement cuts the used area out of the spaces it touches, then
 * removes spaces that lie inside others. `pack` drives this with a fresh `Packer` for each bin
 * size it tries, feeding it the sizes from largest to smallest, and keeps the bin with the least
 * area.
 */
#include "Packer.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

constexpr int HEIGHT_STEP = 64;

} // namespace

Packer::Packer(QSize bin)
    : free{QRect(QPoint(0, 0), bin)}
{}

std::optional<QRect> Packer::insert(QSize size)
{
    // The smaller leftover decides and the larger one breaks ties. A 100 by 50 picture leaves 20
    // and 150 in a 120 by 200 space, but 10 and 250 in a 110 by 300 space, so the second wins.
    std::optional<QRect> best;
    int bestShort = 0;
    int bestLong = 0;
    for (const QRect& space : free) {
        if (space.width() < size.width() || space.height() < size.height())
            continue;
        const int leftW = space.width() - size.width();
        const int leftH = space.height() - size.height();
        const int shortSide = std::min(leftW, leftH);
        const int longSide = std::max(leftW, leftH);
        if (!best || shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            best = QRect(space.topLeft(), size);
            bestShort = shortSide;
            bestLong = longSide;
        }
    }
    if (best) {
        split(*best);
        dropContained();
    }
    return best;
}

void Packer::split(const QRect& used)
{
    // Free spaces overlap, so one placement can cut several of them; a space left uncut would
    // offer the same pixels again.
    QList<QRect> next;
    for (const QRect& space : free) {
        if (!space.intersects(used)) {
            next.append(space);
            continue;
        }
        // The parts of the space on each side of the used rectangle stay free; they may overlap each other.
        if (used.left() > space.left())
            next.append(QRect(space.left(), space.top(), used.left() - space.left(), space.height()));
        // QRect's right() and bottom() are the last pixel inside. With a space over columns 0 to
        // 99 and used columns 0 to 39, the rest starts at 40 and is 60 wide.
        if (used.right() < space.right())
            next.append(QRect(used.right() + 1, space.top(), space.right() - used.right(), space.height()));
        if (used.top() > space.top())
            next.append(QRect(space.left(), space.top(), space.width(), used.top() - space.top()));
        if (used.bottom() < space.bottom())
            next.append(
                QRect(space.left(), used.bottom() + 1, space.width(), space.bottom() - used.bottom()));
    }
    free = std::move(next);
}

void Packer::dropContained()
{
    QList<QRect> kept;
    for (qsizetype i = 0; i < free.size(); ++i) {
        bool contained = false;
        // Of equal spaces the first stays: without `j < i` they would remove each other and the
        // area would be lost.
        for (qsizetype j = 0; j < free.size() && !contained; ++j)
            contained = i != j && free[j].contains(free[i]) && (free[i] != free[j] || j < i);
        if (!contained)
            kept.append(free[i]);
    }
    free = std::move(kept);
}

Packing pack(const QList<QSize>& sizes)
{
    QList<qsizetype> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const QSize& x = sizes[a];
        const QSize& y = sizes[b];
        return std::max(x.width(), x.height()) > std::max(y.width(), y.height())
               || (std::max(x.width(), x.height()) == std::max(y.width(), y.height())
                   && x.width() * x.height() > y.width() * y.height());
    });

    const auto tryBin = [&](QSize bin) -> std::optional<Packing> {
        Packer packer(bin);
        QList<QRect> places(sizes.size());
        for (qsizetype index : order) {
            const std::optional<QRect> place = packer.insert(sizes[index]);
            if (!place)
                return std::nullopt;
            places[index] = *place;
        }
        return Packing{bin, places};
    };
    // For each width, the lowest bin that holds everything; of those, the smallest.
    std::optional<Packing> best;
    for (int width : {1024, 2048, 4096}) {
        for (int height = HEIGHT_STEP; height <= 8192; height += HEIGHT_STEP) {
            // Area only grows with height, so this width is finished. After a best of 1024 by
            // 1024, width 2048 is tried up to height 448, as 512 gives an equal area.
            if (best && width * height >= best->bin.width() * best->bin.height())
                break;
            if (std::optional<Packing> packing = tryBin(QSize(width, height))) {
                best = std::move(packing);
                break;
            }
        }
    }
    if (best)
        return *best;
    throw std::runtime_error("the pictures do not fit into an atlas of 4096 by 8192");
}
