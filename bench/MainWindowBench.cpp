// The main window's own work, each time up to the painted picture.
#include <stdexcept>

#include "bench/Bench.h"
#include "bench/Scenes.h"
#include "framework/Resources.h"
#include "platform/ResourceIds.h"
#include "tools/deletemarks/CmdDelMark.h"
#include "tools/eraser/CmdAlpha.h"
#include "ui/dialogs/BrushToolMainDlg.h"
#include "ui/panels/ControlsAlphaDlg.h"

namespace {

// The Eraser stands for every tool: its run only copies the picture.
class CWindowScene : public VImageViewHost {
public:
    explicit CWindowScene(const CBench& bench)
        : m_language(
              LoadLibraryExA(VELTRACE_DIST_DIR "/Languages_x64/VT_EN_x64.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE)),
          m_original(MakeEllipsePicture(bench.Width(), bench.Height())),
          m_result(m_original) {
        SetResourceModule(m_language.Get());
        const ToolBinding eraser = {&m_eraser, &m_eraserPanel};
        m_services.images = this;
        m_services.tools = {&m_genericPanel, eraser, eraser, eraser, eraser, eraser, {&m_deleteMarks, &m_genericPanel}};
    }

    void Open() {
        m_dialog = std::make_unique<CBrushToolMainDlg>(m_services);
        if (!m_dialog->Create(IDD_MAIN, nullptr))
            throw std::runtime_error("the main window does not open");
        m_dialog->Show();
        Paint();
    }

    void Close() { m_dialog.reset(); }
    void Paint() const { RedrawWindow(m_dialog->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

    void Command(UINT id) const {
        m_dialog->View()->ExecuteToolCommand(static_cast<int>(id));
        Paint();
    }

    void Erase() const {
        const SIZE view = m_dialog->View()->ClientSize();
        m_dialog->View()->Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(view.cx / 2, view.cy / 2));
        m_dialog->View()->Send(WM_LBUTTONUP, 0, MAKELPARAM(view.cx / 2, view.cy / 2));
        Paint();
    }

    void RunWorker() {
        m_eraserPanel.StartCommand();
        m_eraser.WaitForWorker();
    }

    void TakeOutput() const {
        m_dialog->AwaitRun();
        Paint();
    }

    CBandedImage* GetResultImage() override { return &m_result; }
    CBandedImage* GetSelectionMask() override { return &m_selection; }
    CBandedImage* GetOriginalImage() override { return &m_original; }

private:
    UniqueModule m_language;
    CBandedImage m_original;
    CBandedImage m_result;
    CBandedImage m_selection;
    CCmdAlpha m_eraser;
    CCmdDelMark m_deleteMarks;
    CControlsDlg m_genericPanel;
    CControlsAlphaDlg m_eraserPanel;
    MainDlgServices m_services;
    std::unique_ptr<CBrushToolMainDlg> m_dialog;
};

// A case that begins in an open window, with the Eraser chosen.
auto InWindow(void (*measure)(CBench&, CWindowScene&)) {
    return [=](CBench& bench) {
        CWindowScene scene(bench);
        scene.Open();
        scene.Command(ID_TOOL_ERASER);
        measure(bench, scene);
    };
}

const CBenchCase kOpen("window/open", InWindow([](CBench& bench, CWindowScene& scene) {
                           bench.Measure([&] { scene.Open(); }, [&] { scene.Close(); });
                       }));

const CBenchCase kFinish("window/finished run to result and undo step",
                         InWindow([](CBench& bench, CWindowScene& scene) {
                             bench.Measure([&] { scene.TakeOutput(); }, [&] { scene.RunWorker(); });
                         }));

const CBenchCase kErase("window/eraser stroke",
                        InWindow([](CBench& bench, CWindowScene& scene) { bench.Measure([&] { scene.Erase(); }); }));

const CBenchCase kUndo("window/undo and redo", InWindow([](CBench& bench, CWindowScene& scene) {
                           const auto undoAndRedo = [&] {
                               scene.Command(ID_HISTORY_BACK);
                               scene.Command(ID_HISTORY_FORWARD);
                           };
                           bench.Measure(undoAndRedo, [&] { scene.Erase(); });
                       }));

} // namespace
