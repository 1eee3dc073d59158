#pragma once

#include <QString>

#include <optional>

/// Design pixels as screen pixels: `value` times the dpi scale, rounded to the nearest whole pixel with
/// halves upward (2.5 gives 3, -2.5 gives -2) unless `exact`; 0 for not-a-number.
double dip(double value, bool exact = false);

/// `dip` of the phone value on phones, of the tablet value on tablets and desktops.
double dip2(double tabletValue = 0, double phoneValue = 0);

/// The paddings and gaps of a container, given in design pixels and kept in screen pixels at the dpi scale
/// of the moment it is made. The order is top, bottom, left, right, then the horizontal and vertical gap.
class Padding
{
public:
    explicit Padding(double top = 0, double bottom = 0, double left = 0, double right = 0, double hgap = 0,
                     double vgap = 0);

    double top() const { return _top; }
    double bottom() const { return _bottom; }
    double left() const { return _left; }
    double right() const { return _right; }
    double hgap() const { return _hgap; }
    double vgap() const { return _vgap; }
    /// The top padding with room for the status bar, where the system draws it over the app.
    double topIncGap() const { return _top + ios7Gap(); }

    /// The height of the status bar that iOS 7 and later draw over the app; 0 elsewhere.
    static double ios7Gap();

    bool operator==(const Padding&) const = default;

private:
    double _top;
    double _bottom;
    double _left;
    double _right;
    double _hgap;
    double _vgap;
};

/// A padding for tablets and desktops and, optionally, another for phones; it answers from the phone one
/// on phones when there is one. The choice is made when it is made.
class Padding2
{
public:
    explicit Padding2(const Padding& tabletPadding, const std::optional<Padding>& phonePadding = {});

    const Padding& padding() const { return _chosen; }
    double top() const { return _chosen.top(); }
    double bottom() const { return _chosen.bottom(); }
    double left() const { return _chosen.left(); }
    double right() const { return _chosen.right(); }
    double hgap() const { return _chosen.hgap(); }
    double vgap() const { return _chosen.vgap(); }
    double topIncGap() const { return _chosen.topIncGap(); }
    static double ios7Gap() { return Padding::ios7Gap(); }

private:
    Padding _chosen;
};

/// A colour as rich text reads it: "#" and the lower-case hexadecimal digits without leading zeros, so
/// 0x0000ff gives "#ff" and 0 gives "#0".
QString uintToHexString(quint32 value);
