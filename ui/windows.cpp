#include "windows.h"

#include <QApplication>

#include "access.h"
#include "thinker.h"
#include "widgets.h"

gamewindows::gamewindows(const translations &language, std::unique_ptr<thinker> computer)
    : cc(std::make_unique<Tcc>(language, std::move(computer))),
      ConfigDlg(std::make_unique<TConfigDlg>()), commentarydlg(std::make_unique<Tcommentarydlg>()),
      AboutDlg(std::make_unique<TAboutDlg>())
{
    cc->sidewindows(*ConfigDlg, *commentarydlg, *AboutDlg);
}

// Members go in the reverse order of their making: About first, the main
// window last.
gamewindows::~gamewindows() = default;

// The logo and the icon are compiled in. Outside any namespace, as Qt's
// resources want it.
static void initresources()
{
    Q_INIT_RESOURCE(resources);
}

void setupapplication()
{
    static const bool done = [] {
        initresources();
        return true;
    }();
    (void)done;
    QApplication::setApplicationName("Chinese Checkers");
    QApplication::setDesktopFileName(CC_APPID);
    QApplication::setWindowIcon(applicationicon());
    installaccessibility();
    usewindowfont();
    usefocusframes();
}
