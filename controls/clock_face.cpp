/*
 * Keeps a stopwatch as three points of time and paints the interval between start and current as
 * text or as a dial. Time moves on when updateTime(), called by the owner or by the timer, copies
 * the clock into the current point; the start and the mark stay put until a setter, a resume or a
 * reset moves them. Changes of time go through redraw() or update(), and painting derives the
 * reading afresh from the stored points. The display switches also set the timer's pace, so the
 * setters for seconds and hundredths reapply the interval.
 */
#include "controls/clock_face.h"

#include <cmath>
#include <numbers>

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QTimer>

#include "controls/clock_text.h"
#include "controls/clock_ticks.h"
#include "controls/dial_geometry.h"

namespace orv {
namespace {

// Two points within this limit differ by at most 2^53, which fits 64 bits and converts to double
// exactly.
constexpr std::int64_t kTimeLimit = std::int64_t{1} << 52;

bool isTimePoint(std::int64_t ms)
{
    return ms >= -kTimeLimit && ms <= kTimeLimit;
}

// A rectangle as the platform draws it with a 1-pixel pen: outline on its outermost
// pixels, right and bottom edge excluded, the inside filled with the brush.
void gdiRectangle(QPainter& p, const IRect& r, const QColor& pen, const QColor& brush)
{
    const int w = r.width();
    const int h = r.height();
    if (w <= 0 || h <= 0)
        return;
    // The pen colour fills the whole rectangle first and the brush then covers the inside, so one
    // that is only 1 or 2 pixels wide or high stays entirely in the pen colour.
    p.fillRect(QRect(r.left, r.top, w, h), pen);
    if (w > 2 && h > 2)
        p.fillRect(QRect(r.left + 1, r.top + 1, w - 2, h - 2), brush);
}

// Direction, in degrees counter-clockwise from 3 o'clock, of a point seen from the centre
// of a box.
double directionOf(const QRectF& box, QPointF pt)
{
    const QPointF c = box.center();
    // The y difference is negated because widget coordinates grow downwards while the angle grows
    // counter-clockwise.
    return std::atan2(-(pt.y() - c.y()), pt.x() - c.x()) * 180.0 / std::numbers::pi;
}

QPolygon polygonOf(const std::array<IPoint, 4>& pts)
{
    QPolygon poly;
    for (const IPoint& pt : pts)
        poly << QPoint(pt.x, pt.y);
    return poly;
}

}  // namespace

TClockFace::TClockFace(QWidget* parent, MillisecondClock clock)
    : TGraphicControl(parent), clock_(clock ? std::move(clock) : defaultMillisecondClock())
{
    resize(64, 64);
    // The face is the timer's parent, so Qt deletes the timer together with it.
    timer_ = new QTimer(this);
    QObject::connect(timer_, &QTimer::timeout, this, [this] { updateTime(); });
    applyTimerInterval();
}

void TClockFace::setClock(MillisecondClock clock)
{
    clock_ = clock ? std::move(clock) : defaultMillisecondClock();
}

std::int64_t TClockFace::now() const
{
    return clock_();
}

bool TClockFace::setCurrentTime(std::int64_t ms)
{
    if (!isTimePoint(ms))
        return false;
    if (ms != current_) {
        current_ = ms;
        redraw();
    }
    return true;
}

bool TClockFace::setStartTime(std::int64_t ms)
{
    if (!isTimePoint(ms))
        return false;
    if (ms != start_) {
        start_ = ms;
        redraw();
    }
    return true;
}

bool TClockFace::setMarkTime(std::int64_t ms)
{
    if (!isTimePoint(ms))
        return false;
    if (ms != mark_) {
        mark_ = ms;
        redraw();
    }
    return true;
}

bool TClockFace::setFullTime(std::int64_t ms)
{
    // The upper bound keeps the interval within what fullTicks() can express without saturating.
    if (ms < 0 || ms > maxIntervalMs())
        return false;
    const std::int64_t n = now();
    // One clock reading serves all three points: at 100000 with ms = 30000 the start becomes
    // 70000, so the interval reads 30000 and the lap 0.
    current_ = n;
    mark_ = n;
    start_ = n - ms;
    redraw();
    return true;
}

double TClockFace::fullTimeDays() const
{
    return msToDays(fullTime());
}

bool TClockFace::setFullTimeDays(double days)
{
    const auto ms = daysToMs(days);
    return ms && setFullTime(*ms);
}

std::int32_t TClockFace::currentTicks() const { return TimeToTicks(current_); }
std::int32_t TClockFace::startTicks() const { return TimeToTicks(start_); }
std::int32_t TClockFace::markTicks() const { return TimeToTicks(mark_); }
std::int32_t TClockFace::fullTicks() const { return TimeToTicks(fullTime()); }
std::int32_t TClockFace::lapTicks() const { return TimeToTicks(lapTime()); }

bool TClockFace::setCurrentTicks(std::int32_t ticks)
{
    return ticks >= 0 && setCurrentTime(TicksToTime(ticks));
}

bool TClockFace::setStartTicks(std::int32_t ticks)
{
    return ticks >= 0 && setStartTime(TicksToTime(ticks));
}

bool TClockFace::setMarkTicks(std::int32_t ticks)
{
    return ticks >= 0 && setMarkTime(TicksToTime(ticks));
}

bool TClockFace::setFullTicks(std::int32_t ticks)
{
    // The largest tick count converts to exactly maxIntervalMs(), so the range check in
    // setFullTime() accepts every non-negative count.
    return ticks >= 0 && setFullTime(TicksToTime(ticks));
}

void TClockFace::setAutoSet(bool on)
{
    if (on == autoSet_)
        return;
    autoSet_ = on;
    // The flag is set directly, not through setRunning(), so the start is not moved and time spent
    // stopped enters the interval at the next update.
    if (on)
        running_ = true;
    applyTimerInterval();
    update();
}

void TClockFace::setRunning(bool on)
{
    if (on == running_)
        return;
    running_ = on;
    const std::int64_t n = now();
    if (on) {
        // Moving the start forward by the pause keeps the interval: start 1000 and current 4000,
        // resumed at 10000, give start 7000 and still 3000 elapsed. This needs the old current_,
        // so it must come before current_ is overwritten below.
        start_ = n + start_ - current_;
        mark_ = n;
    } else {
        autoSet_ = false;
        applyTimerInterval();
    }
    current_ = n;
    redraw();
}

void TClockFace::setDigital(bool on)
{
    if (on == digital_)
        return;
    digital_ = on;
    update();
}

void TClockFace::setShowHours(bool on)
{
    if (on == showHours_)
        return;
    showHours_ = on;
    update();
}

void TClockFace::setShowSeconds(bool on)
{
    if (on == showSeconds_)
        return;
    showSeconds_ = on;
    // Hundredths are shown only behind seconds, so they cannot stay on alone; setShowHunds() keeps
    // the same rule from the other side.
    if (!on)
        showHunds_ = false;
    applyTimerInterval();
    update();
}

void TClockFace::setShowHunds(bool on)
{
    if (on == showHunds_)
        return;
    showHunds_ = on;
    if (on)
        showSeconds_ = true;
    applyTimerInterval();
    update();
}

void TClockFace::setFaceColor(TColor c)
{
    if (c == faceColor_)
        return;
    faceColor_ = c;
    update();
}

void TClockFace::setHandsColor(TColor c)
{
    if (c == handsColor_)
        return;
    handsColor_ = c;
    update();
}

void TClockFace::setSecHandColor(TColor c)
{
    if (c == secHandColor_)
        return;
    secHandColor_ = c;
    showSeconds_ = true;
    update();
}

void TClockFace::setBevel(TPanelBevel b)
{
    if (b == bevel_)
        return;
    bevel_ = b;
    update();
}

void TClockFace::setFontColor(TColor c)
{
    if (c == fontColor_)
        return;
    fontColor_ = c;
    update();
}

void TClockFace::reset()
{
    const std::int64_t n = now();
    current_ = start_ = mark_ = n;
    // A timer that is still on keeps firing, but updateTime() ignores it while running_ is false.
    running_ = false;
    update();
}

void TClockFace::updateTime()
{
    if (running_)
        setCurrentTime(now());
}

void TClockFace::applyTimerInterval()
{
    // The finest unit shown sets the pace: hundredths 50 ms, seconds 200 ms, otherwise 2000 ms.
    // Zero means the timer is off.
    interval_ = !autoSet_ ? 0 : showHunds_ ? 50 : showSeconds_ ? 200 : 2000;
    if (interval_ > 0) {
        // Starting a QTimer that is already active restarts it with the new interval.
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

// With hundredths the face paints at once instead of waiting for the next paint cycle.
void TClockFace::redraw()
{
    if (showHunds_)
        repaint();
    else
        update();
}

void TClockFace::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintTo(p);
}

void TClockFace::paintTo(QPainter& p)
{
    if (digital_)
        paintDigital(p);
    else
        paintAnalogue(p);
}

void TClockFace::paintDigital(QPainter& p)
{
    const QColor face = toQColor(faceColor_);
    // Without a bevel the rim takes the face colour, so no outline shows.
    const QColor rim = toQColor(bevel_ == bvNone ? faceColor_ : clBtnShadow);
    const int w = width();
    const int h = height();
    gdiRectangle(p, {0, 0, w, h}, rim, face);
    p.setPen(QPen(Qt::white, 1));
    // The white edges go over the rim drawn before: right and bottom look lowered, top and left
    // look raised.
    if (bevel_ == bvLowered)
        p.drawPolyline(QPolygon({QPoint(w - 1, 0), QPoint(w - 1, h - 1), QPoint(0, h - 1)}));
    else if (bevel_ == bvRaised)
        p.drawPolyline(QPolygon({QPoint(w - 1, 0), QPoint(0, 0), QPoint(0, h - 1)}));

    // The caption is renewed only here, so after a switch to the dial it keeps the last digital
    // text.
    caption_ = clockText(fullTime(), showHours_, showSeconds_, showHunds_);
    const QString text = QString::fromLatin1(caption_.data(), static_cast<qsizetype>(caption_.size()));
    p.setFont(font());
    const QFontMetrics fm(font());
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    // Text larger than the control gets a negative offset and overhangs both sides equally.
    const QRect box((w - tw) / 2, (h - th) / 2, tw, th);
    p.fillRect(box, face);
    p.setPen(toQColor(fontColor_));
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void TClockFace::paintAnalogue(QPainter& p)
{
    const int w = width();
    const int h = height();
    const QColor face = toQColor(faceColor_);
    const QColor rim = toQColor(bevel_ == bvNone ? faceColor_ : clBtnShadow);
    const DialLayout dial = dialLayout(w, h);

    // The face box excludes its right and bottom edge; Qt's ellipse box includes them.
    const QRect faceBox(dial.face.left, dial.face.top, dial.face.width() - 1, dial.face.height() - 1);
    p.setPen(QPen(rim, 1));
    p.setBrush(face);
    p.drawEllipse(faceBox);
    if (bevel_ != bvNone) {
        const QPointF lowerLeft(0, h);
        const QPointF upperRight(w, 0);
        const QPointF from = bevel_ == bvLowered ? lowerLeft : upperRight;
        const QPointF to = bevel_ == bvLowered ? upperRight : lowerLeft;
        const double a0 = directionOf(faceBox, from);
        // The difference is at least -360, so adding 720 keeps fmod's argument positive. For a
        // lowered bevel on a face centred in a square control, the arc starts at -135 and ends at
        // 45, giving (180 + 720) mod 360 = 180, the lower right half.
        double span = std::fmod(directionOf(faceBox, to) - a0 + 720.0, 360.0);
        if (span == 0)
            span = 360;
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree, so a span of 180 is passed as 2880.
        p.drawArc(faceBox, static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
    }

    const QColor hands = toQColor(handsColor_);
    for (const IRect& r : dial.bars)
        gdiRectangle(p, r, hands, face);
    for (const IRect& r : dial.squares)
        gdiRectangle(p, r, hands, face);

    const HandAngles angles = handAngles(fullTime(), showHours_, showSeconds_, showHunds_);
    auto drawHand = [&](HandKind kind, int angle, const QColor& colour) {
        const HandShape s = handShape(w, h, kind, angle);
        p.setPen(QPen(colour, 1));
        // A line uses only the first two of the four points.
        if (s.isLine) {
            p.drawLine(s.points[0].x, s.points[0].y, s.points[1].x, s.points[1].y);
        } else {
            p.setBrush(colour);
            p.drawPolygon(polygonOf(s.points));
        }
    };
    if (angles.hasHour)
        drawHand(HandKind::Hour, angles.hour, hands);
    // The minute hand is always drawn; the second hand follows it and so lies on top.
    drawHand(HandKind::Minute, angles.minute, hands);
    if (angles.hasSecond)
        drawHand(HandKind::Second, angles.second, toQColor(secHandColor_));
}

}  // namespace orv
