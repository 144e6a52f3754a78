#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QSize>
#include <QString>

#include "Print.h"

// The size a label lays the text out in when it shows it afresh in the format. The label shows
// its own text again afterwards, laid out afresh too, so measure what it showed before.
inline QSize laidOutAs(QLabel* label, const QString& text, Qt::TextFormat format) {
    const QString shownText = label->text();
    const Qt::TextFormat shownFormat = label->textFormat();
    label->clear();
    label->setTextFormat(format);
    label->setText(text);
    const QSize size = label->sizeHint();
    label->clear();
    label->setTextFormat(shownFormat);
    label->setText(shownText);
    return size;
}

// Expects the label to show the typed text as typed: laid out as that text in plain text, and
// not as the markup in it rendered nor with an "&" taken for a shortcut mark.
inline void expectShownAsTyped(QLabel* label, const QString& typed) {
    const QSize shown = label->sizeHint();
    const QSize plain = laidOutAs(label, typed, Qt::PlainText);
    ASSERT_NE(plain, laidOutAs(label, typed, Qt::RichText))
        << "the text lays out alike as plain text and as markup";
    EXPECT_EQ(shown, plain);
}
