// Timed harness for the window: start-up to the first painted frame, and a "Calcular"
// click to the painted diagram, each against a bare baseline built in the same harness,
// so the figures are ratios. Runs on whatever platform Qt picks (offscreen in CI).
#include "unit1/drawingsurface.h"
#include "unit1/tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

class PaintWatcher : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

double medianMicroseconds(int runs, const std::function<void()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

template<class Window>
void showUntilPainted(Window &window)
{
    PaintWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    while (!watcher.painted) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    constexpr int runs = 30;

    const double bareStart = medianMicroseconds(runs, [] {
        QWidget bare;
        bare.resize(1262, 690);
        showUntilPainted(bare);
    });
    const double formStart = medianMicroseconds(runs, [] {
        trelicas::TForm1 form(trelicas::NumberSettings{});
        showUntilPainted(form);
    });

    trelicas::TForm1 form(trelicas::NumberSettings{});
    showUntilPainted(form);
    form.findChild<QRadioButton *>(QStringLiteral("Tmodelo1"))->setChecked(true);
    form.findChild<QLineEdit *>(QStringLiteral("Tforca"))->setText(QStringLiteral("10"));
    auto *button = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *tela = form.findChild<trelicas::DrawingSurface *>(QStringLiteral("Tela"));
    const double calcular = medianMicroseconds(runs * 10, [&] {
        button->click();
        tela->repaint();
    });
    // A refused run paints nothing, and its time must not pass for a calculation's.
    if (tela->diagram().empty()) {
        std::fprintf(stderr, "Calcular produced no diagram\n");
        return 1;
    }
    tela->setDiagram({});
    const double barePaint = medianMicroseconds(runs * 10, [&] { tela->repaint(); });

    std::printf("start-up to first frame: window %.0f us, bare window %.0f us, ratio %.2f\n", formStart, bareStart,
                formStart / bareStart);
    std::printf("Calcular to painted diagram: %.0f us, bare paint of Tela %.0f us, ratio %.2f\n", calcular, barePaint,
                calcular / barePaint);
    return 0;
}
