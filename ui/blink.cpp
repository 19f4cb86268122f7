#include "blink.h"

#include <algorithm>

#include <QTimer>

#include "boardview.h"
#include "gamesettings.h"

blinker::blinker(QTimer &timer, boardview &view, const gamesettings &settings, QObject *parent)
    : QObject(parent), timer(timer), view(view), settings(settings)
{
}

void blinker::start(int first, int second)
{
    from = first;
    to = second;
    // Each blink counts from 0, whatever an interrupted one left behind.
    blinkcount = 0;
    timer.start();
}

void blinker::tick()
{
    // A negative count blinks like 0, and a count lowered below what has been
    // shown already stops the blink instead of running it for ever.
    if (blinkcount / 2 >= std::max(settings.blinks, 0)) {
        blinkcount = 0;
        timer.stop();
        emit finished();
        return;
    }
    view.ringcells(from, to, blinkcount % 2 == 0 ? Qt::black : Qt::white);
    blinkcount++;
}

void blinker::stop()
{
    timer.stop();
}
