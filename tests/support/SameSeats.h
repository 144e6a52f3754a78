/*
 * Test helpers for comparing two Module1 states seat by seat. PrintTo makes GoogleTest show a
 * QString as quoted text. kSeatFields pairs each per-seat member pointer with its name.
 * expectSameSeats walks that table over seats 0 to 3, and each mismatch is reported with its field
 * name, seat number and both values through toText().
 */
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <utility>
#include <vector>

#include "state/Module1.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using Field = Module1::PerSeat Module1::*;

// Every per-seat value, so a rule can be shown to write exactly one of them.
inline const std::vector<std::pair<const char*, Field>> kSeatFields = {
    {"pozicija", &Module1::pozicija},
    {"ime", &Module1::ime},
    {"lice", &Module1::lice},
    {"zlato", &Module1::zlato},
    {"oklop", &Module1::oklop},
    {"oruzje", &Module1::oruzje},
    {"stit", &Module1::stit},
    {"zdravlje", &Module1::zdravlje},
    {"inkvizicija", &Module1::inkvizicija},
    {"zvucnaTema", &Module1::zvucnaTema}};

inline void expectSameSeats(const Module1& expected, const Module1& actual) {
    // Ten fields across four seats make 40 separate checks. Each mismatch fails on its own, with a
    // message such as "zlato(2) is 5, expected 7", so one call shows every seat value that
    // differs.
    for (const auto& [name, field] : kSeatFields)
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_TRUE((expected.*field)[seat] == (actual.*field)[seat])
                << name << "(" << seat << ") is " << (actual.*field)[seat].toText().toStdString()
                << ", expected " << (expected.*field)[seat].toText().toStdString();
}
