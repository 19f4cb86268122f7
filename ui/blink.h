// The blink of a move: rings around its two cells, black and white by turns,
// one ring per tick of the timer it is given, as many blinks as the settings
// say at that tick; then it stops itself and says so.
#pragma once

#include <QObject>

class QTimer;
class boardview;
struct gamesettings;

class blinker : public QObject {
    Q_OBJECT
public:
    blinker(QTimer &timer, boardview &view, const gamesettings &settings, QObject *parent = nullptr);

    // Ticks done in the current blink.
    int blinkcount = 0;

    // Blinks from and to.
    void start(int from, int to);
    // One tick: a ring, or the end of the blink.
    void tick();
    // Ends a blink midway; finished is not emitted.
    void stop();

signals:
    // The blink has shown its last ring and stopped itself.
    void finished();

private:
    QTimer &timer;
    boardview &view;
    const gamesettings &settings;
    int from = 0, to = 0;
};
