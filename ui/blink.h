// The blink of a move: rings around its two cells, black and white by turns,
// one ring per tick of the timer it is given, `blinks` times; then it stops
// itself and says so.
#pragma once

#include <QObject>

class QTimer;
class boardview;

class blinker : public QObject {
    Q_OBJECT
public:
    blinker(QTimer *timer, boardview &view, QObject *parent = nullptr);

    // Ticks done in the current blink.
    int blinkcount = 0;

    // Blinks from and to `blinks` times.
    void start(int from, int to);
    // One tick: a ring, or the end of the blink.
    void tick();
    // Ends a blink midway; finished is not emitted.
    void stop();
    bool running() const;

signals:
    // The blink has shown its last ring and stopped itself.
    void finished();

private:
    QTimer *timer;
    boardview &view;
    int from = 0, to = 0;
};
