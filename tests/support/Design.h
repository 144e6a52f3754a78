#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

// The name a failure message gives a control: its design name, or else its text.
inline std::string controlName(const QWidget* w) {
    return w->objectName().isEmpty() ? w->property("text").toString().toStdString()
                                     : w->objectName().toStdString();
}

// Checks that the controls, listed front to back, lie in that order over one another: each
// is a later child of its window than the one listed after it.
inline void expectStacking(const std::vector<const QWidget*>& frontToBack) {
    for (std::size_t i = 1; i < frontToBack.size(); ++i) {
        const QWidget* front = frontToBack[i - 1];
        const QWidget* back = frontToBack[i];
        ASSERT_EQ(front->parentWidget(), back->parentWidget()) << controlName(front);
        const QObjectList& children = front->parentWidget()->children();
        EXPECT_GT(children.indexOf(front), children.indexOf(back))
            << controlName(front) << " should lie over " << controlName(back);
    }
}

// Checks the window's caption and client size, each control's place and size (pixels from
// twips), and that the list, given front to back, is the stacking order of the controls.
inline void expectDesign(const QWidget& window, const char* caption, QSize client,
                         const std::vector<std::pair<QWidget*, QRect>>& controls) {
    EXPECT_EQ(window.windowTitle(), caption);
    EXPECT_EQ(window.size(), client);
    std::vector<const QWidget*> order;
    for (const auto& [w, box] : controls) {
        EXPECT_EQ(w->geometry(), box) << controlName(w);
        order.push_back(w);
    }
    expectStacking(order);
}
