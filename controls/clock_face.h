#pragma once

#include <cstdint>
#include <string>

#include "controls/clock_source.h"
#include "controls/colors.h"
#include "controls/graphic_control.h"

class QTimer;

namespace orv {

enum TPanelBevel { bvNone, bvLowered, bvRaised };

// A stopwatch face: measures the interval from a start time to the current time, with a
// lap mark in between, and shows it as text or as an analogue dial. Times are milliseconds
// of a monotonic clock (injectable); every reading is also offered in ticks. The face
// advances when its owner calls updateTime() or, with autoSet, by its own timer.
// New faces are 64 x 64, running, analogue, with hours and seconds, an aqua face, black
// hands, a red second hand and no bevel; all times 0.
class TClockFace : public TGraphicControl {
public:
    explicit TClockFace(QWidget* parent = nullptr, MillisecondClock clock = {});

    // The present time comes from clock (an empty one restores the default).
    void setClock(MillisecondClock clock);
    std::int64_t now() const;

    // Points of time. Values beyond +-2^52 ms are refused (false).
    std::int64_t currentTime() const { return current_; }
    bool setCurrentTime(std::int64_t ms);
    std::int64_t startTime() const { return start_; }
    bool setStartTime(std::int64_t ms);
    std::int64_t markTime() const { return mark_; }
    bool setMarkTime(std::int64_t ms);

    // The measured interval, current - start. Writing it restarts the interval with that
    // much already elapsed and begins a new lap, also when the value is unchanged;
    // a negative interval or one beyond the tick range is refused (false).
    std::int64_t fullTime() const { return current_ - start_; }
    bool setFullTime(std::int64_t ms);
    // The same in days, as game files store it; not-a-number, infinite, negative and huge
    // values are refused (false) and leave the clock as it was.
    double fullTimeDays() const;
    bool setFullTimeDays(double days);
    // current - mark: the time since the clock was last resumed or restarted.
    std::int64_t lapTime() const { return current_ - mark_; }

    // The same readings in ticks. Negative tick counts are refused (false).
    std::int32_t currentTicks() const;
    bool setCurrentTicks(std::int32_t ticks);
    std::int32_t startTicks() const;
    bool setStartTicks(std::int32_t ticks);
    std::int32_t markTicks() const;
    bool setMarkTicks(std::int32_t ticks);
    std::int32_t fullTicks() const;
    bool setFullTicks(std::int32_t ticks);
    std::int32_t lapTicks() const;

    // Own timer on; switching it on also marks the clock running (without shifting the
    // start).
    bool autoSet() const { return autoSet_; }
    void setAutoSet(bool on);
    // Stopping brings the reading up to the moment of stopping and switches autoSet off;
    // resuming continues the interval without counting the pause and begins a new lap.
    bool running() const { return running_; }
    void setRunning(bool on);

    bool digital() const { return digital_; }
    void setDigital(bool on);
    bool showHours() const { return showHours_; }
    void setShowHours(bool on);
    // Switching seconds off also switches hundredths off; switching hundredths on also
    // switches seconds on.
    bool showSeconds() const { return showSeconds_; }
    void setShowSeconds(bool on);
    bool showHunds() const { return showHunds_; }
    void setShowHunds(bool on);

    TColor faceColor() const { return faceColor_; }
    void setFaceColor(TColor c);
    TColor handsColor() const { return handsColor_; }
    void setHandsColor(TColor c);
    // A new second-hand colour also switches seconds on.
    TColor secHandColor() const { return secHandColor_; }
    void setSecHandColor(TColor c);
    TPanelBevel bevel() const { return bevel_; }
    void setBevel(TPanelBevel b);
    // Colour of the digital text (the control's font gives face and size).
    TColor fontColor() const { return fontColor_; }
    void setFontColor(TColor c);

    // The digital text last painted.
    const std::string& caption() const { return caption_; }
    // Interval of the own timer in ms; 0 while it is off.
    int timerInterval() const { return interval_; }

    // All three times to the present, stopped (autoSet untouched).
    void reset();
    // When running, the current time becomes the present time.
    void updateTime();

    // Paints the face with its origin at the painter's origin.
    void paintTo(QPainter& painter);

    using TGraphicControl::OnClick;
    using TGraphicControl::OnDblClick;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void redraw();
    void applyTimerInterval();
    void paintDigital(QPainter& p);
    void paintAnalogue(QPainter& p);

    MillisecondClock clock_;
    std::int64_t current_ = 0;
    std::int64_t start_ = 0;
    std::int64_t mark_ = 0;
    bool autoSet_ = false;
    bool running_ = true;
    bool digital_ = false;
    bool showHours_ = true;
    bool showSeconds_ = true;
    bool showHunds_ = false;
    TColor faceColor_ = clAqua;
    TColor handsColor_ = clBlack;
    TColor secHandColor_ = clRed;
    TPanelBevel bevel_ = bvNone;
    TColor fontColor_ = clWindowText;
    std::string caption_;
    int interval_ = 0;
    QTimer* timer_ = nullptr;
};

}  // namespace orv
