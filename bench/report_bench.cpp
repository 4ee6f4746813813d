// Timed harness for the report export: the median time of one export and the peak
// memory of a process that exports, against a bare one-page PDF with one picture
// written by the same writer. Each variant runs in a child process of this harness,
// so its peak resident memory is its own.
#include "report/reportexport.h"
#include "resources/modelpicturefiles.h"
#include "truss/modelcatalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int runs = 40;

void barePdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    QPainter painter(&writer);
    const std::string_view picture = trelicas::modelPictureFiles[0].picture;
    painter.drawImage(QPointF(27, 76),
                      QImage(QString::fromUtf8(picture.data(), static_cast<qsizetype>(picture.size()))));
}

void report(const QString &path)
{
    const trelicas::ReportTexts values{"10", "100", "50", "97", "247"};
    // A failed export must never be timed as a fast one.
    if (const auto error = trelicas::report::exportReport(path, values)) {
        std::fprintf(stderr, "report export failed: %s\n", qUtf8Printable(*error));
        std::exit(1);
    }
}

int runVariant(const QString &variant)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.pdf"));
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        variant == QLatin1String("bare") ? barePdf(path) : report(path);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f %ld\n", times[times.size() / 2], usage.ru_maxrss);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc == 2) {
        QGuiApplication app(argc, argv);
        return runVariant(QString::fromLocal8Bit(argv[1]));
    }
    QCoreApplication app(argc, argv);
    double milliseconds[2] = {};
    long kilobytes[2] = {};
    const char *variants[2] = {"bare", "report"};
    for (int i = 0; i < 2; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(variants[i])});
        const bool finished = child.waitForFinished(120000);
        if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
            std::sscanf(child.readAllStandardOutput().constData(), "%lf %ld", &milliseconds[i], &kilobytes[i]) != 2) {
            std::fprintf(stderr, "the %s variant failed: %s\n", variants[i], child.readAllStandardError().constData());
            return 1;
        }
    }
    std::printf("report export: %.2f ms, bare one-picture PDF %.2f ms, ratio %.2f\n", milliseconds[1], milliseconds[0],
                milliseconds[1] / milliseconds[0]);
    std::printf("peak memory: %ld KiB, bare %ld KiB, ratio %.2f\n", kilobytes[1], kilobytes[0],
                static_cast<double>(kilobytes[1]) / static_cast<double>(kilobytes[0]));
    return 0;
}
