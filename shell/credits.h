#pragma once

#include <QLabel>
#include <QTimer>
#include <array>

#include "platform/Form.h"
#include "platform/Picture.h"

// The about window: a text that scrolls up over a crowd of figures.
class credits : public Form {
  public:
    explicit credits(Env& env);

    void Timer1_Timer();

    // The text's top edge in twips.
    int labelTopTwips() const { return labelTop_; }

    QLabel* Label1 = nullptr;
    Picture* Image3 = nullptr;          // spear
    Picture* Image4 = nullptr;          // shield
    std::array<Picture*, 13> Image1{};  // heads
    std::array<Picture*, 13> Image2{};  // bodies
    QTimer* Timer1 = nullptr;

  protected:
    void closeRequested() override;

  private:
    int labelTop_ = kLabelStart;
    static constexpr int kLabelLeft = 4680;
    static constexpr int kLabelStart = 7920;
};
