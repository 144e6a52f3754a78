#pragma once

#include <QAbstractButton>
#include <QTest>

// Clicks a button with the left mouse button, as the user would.
inline void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}
