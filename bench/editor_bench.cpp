// The truss editor's speed: one edit of a 200-member truss analysed and laid out (the goal
// is under 5 ms, so a drag keeps up with the screen), and a 997-member file opened (under
// 100 ms). Runs on Qt's offscreen platform unless another is asked for.
#include "editor/editorwindow.h"
#include "editor/trussadapter.h"
#include "editor/trusscanvas.h"
#include "editor/trussdocument.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace trelicas::editor;

// A braced girder of `panels` panels, 27.5 cm by 20 cm: bottom nodes B0..Bn, top nodes
// T0..Tn above them, chords, verticals and one diagonal a panel; 4n + 1 members.
TrussDraft girder(int panels)
{
    TrussDraft draft = emptyDraft();
    const int column = panels + 1;
    for (int i = 0; i < column; ++i) {
        draft.nodes.push_back({"B" + std::to_string(i), {27.5 * i, 0}});
    }
    for (int i = 0; i < column; ++i) {
        draft.nodes.push_back({"T" + std::to_string(i), {27.5 * i, 20}});
    }
    for (int i = 0; i < panels; ++i) {
        draft.members.push_back({i, i + 1});
        draft.members.push_back({column + i, column + i + 1});
        draft.members.push_back({i, column + i + 1});
    }
    for (int i = 0; i < column; ++i) {
        draft.members.push_back({i, column + i});
    }
    draft.pin = 0;
    draft.roller = panels;
    draft.load = panels / 2;
    return draft;
}

// A node of the top chord moved a little, then the window's whole answer to it: the
// analysis, the member table and the layout of every member's texts.
void oneEditOf200Members(benchmark::State &state)
{
    trelicas::editor::EditorWindow window(trelicas::NumberSettings{",", "."});
    window.resize(1200, 800);
    window.show();
    window.document()->reset(girder(50)); // 201 members
    window.canvas()->fitToWindow();
    if (!window.analysis().sizing) {
        state.SkipWithError(window.refusalText().toStdString().c_str());
        return;
    }
    const int drag = window.document()->newDrag();
    double y = 20;
    for (auto _ : state) {
        y = y == 20 ? 21 : 20;
        TrussDraft next = window.document()->draft();
        next.nodes[70].at.y = y;
        window.document()->apply(QStringLiteral("move"), std::move(next), drag);
        auto texts = window.canvas()->memberTexts();
        benchmark::DoNotOptimize(texts);
    }
    state.counters["members"] = static_cast<double>(window.document()->draft().members.size());
}

BENCHMARK(oneEditOf200Members)->Unit(benchmark::kMillisecond);

// The parts of an edit apart: the analysis alone, and the texts' layout alone.
void analysisOf200Members(benchmark::State &state)
{
    const TrussDraft draft = girder(50);
    for (auto _ : state) {
        auto analysis = analyseDraft(draft, 10);
        benchmark::DoNotOptimize(analysis);
    }
}

BENCHMARK(analysisOf200Members)->Unit(benchmark::kMillisecond);

void layoutOf200Members(benchmark::State &state)
{
    trelicas::editor::EditorWindow window(trelicas::NumberSettings{",", "."});
    window.resize(1200, 800);
    window.show();
    window.document()->reset(girder(50));
    window.canvas()->fitToWindow();
    for (auto _ : state) {
        auto texts = window.canvas()->memberTexts();
        benchmark::DoNotOptimize(texts);
    }
}

BENCHMARK(layoutOf200Members)->Unit(benchmark::kMillisecond);

// The largest truss a file may hold: 500 nodes, 997 members, read, analysed and shown.
void openingA997MemberFile(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("girder.trelica.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the file");
        return;
    }
    file.write(QByteArray::fromStdString(draftFileText(girder(249))));
    file.close();
    trelicas::editor::EditorWindow window(trelicas::NumberSettings{",", "."});
    window.resize(1200, 800);
    window.show();
    window.prompts().showRefusal = [&](const QString &message) {
        state.SkipWithError(message.toStdString().c_str());
    };
    for (auto _ : state) {
        if (!window.openFile(path)) {
            break;
        }
        auto texts = window.canvas()->memberTexts();
        benchmark::DoNotOptimize(texts);
    }
    state.counters["members"] = static_cast<double>(window.document()->draft().members.size());
}

BENCHMARK(openingA997MemberFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
