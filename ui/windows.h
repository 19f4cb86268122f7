// The program's four windows, as the entry procedure makes them: the main
// window, the configuration dialog, the commentary and the About dialog, in
// that order, each hidden until shown; the main window is handed the other
// three. They go in the reverse order. A test makes the same object.
#pragma once

#include <memory>

#include "Main.h"
#include "about.h"
#include "comment.h"
#include "config.h"
#include "thinker.h"

class translations;

class gamewindows {
public:
    // language: the help page's; computer: the thinker of the computer's
    // turns (none: one that searches on a thread of its own).
    explicit gamewindows(const translations &language, std::unique_ptr<thinker> computer = {});
    ~gamewindows();

    const std::unique_ptr<Tcc> cc;
    const std::unique_ptr<TConfigDlg> ConfigDlg;
    const std::unique_ptr<Tcommentarydlg> commentarydlg;
    const std::unique_ptr<TAboutDlg> AboutDlg;
};

// The application's name and icon, its screen reader's view of the board,
// its font and its focus frames: before the first window is made; further
// calls change nothing.
void setupapplication();
