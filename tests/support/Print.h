#pragma once

#include <QPoint>
#include <QSize>
#include <ostream>

// How failed checks show Qt's geometry values.
inline void PrintTo(const QPoint& point, std::ostream* os) {
    *os << "(" << point.x() << ", " << point.y() << ")";
}
inline void PrintTo(const QSize& size, std::ostream* os) {
    *os << size.width() << " x " << size.height();
}
