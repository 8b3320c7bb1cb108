// The main dialog's undo history. A step shares its picture's pixels, so storing or showing one copies none.
#include "commands/GenericCommand.h"
#include "ui/dialogs/PluginMainDlg.h"

void CPluginMainDlg::ResetHistory() {
    if (!m_historyEnabled)
        return;
    auto base = std::make_unique<HistoryStep>();
    if (m_pCommand)
        base->parameters = m_pCommand->Parameters();
    base->parameters.SetInt(EParameterId::ToolIdx, static_cast<int>(EToolCommand::None));

    FreeHistory();
    m_history.Reset(std::move(base));
}

// ---- Storing

void CPluginMainDlg::PushHistoryStep() {
    DeferHistoryStep();
    StoreDeferredStep();
}

void CPluginMainDlg::EndParameterEdit() {
    m_editSettled = true;
    StoreDeferredStep();
}

// The step is made now, while the picture, the options and the marks still belong together.
void CPluginMainDlg::DeferHistoryStep() {
    if (!m_historyEnabled || !m_pCommand)
        return;
    FreeHistoryEntry(std::move(m_deferredStep));
    DropRedoSteps();
    do {
        m_deferredStep = TryMakeHistoryStep();
    } while (!m_deferredStep && ReclaimMemory());
}

CPluginMainDlg::StepPtr CPluginMainDlg::TryMakeHistoryStep() {
    try {
        auto step = std::make_unique<HistoryStep>();
        step->tool = m_pCommand->DeclaredTool();
        step->parameters = m_pCommand->Parameters();
        step->parameters.UnbindPointers();
        step->parameters.SetInt(EParameterId::ToolIdx, static_cast<int>(step->tool));
        step->result = m_images.Result();
        step->inputId = m_images.Input().id;
        m_historyBytes += ImageBytes(step->result.image) + View()->SaveSnapshotData(*step);
        return step;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void CPluginMainDlg::StoreDeferredStep() {
    if (!m_deferredStep)
        return;
    while (StepPtr oldest = m_history.EvictOldest(m_historyBytes))
        FreeHistoryEntry(std::move(oldest));
    FreeHistoryEntry(m_history.Push(std::move(m_deferredStep)));
}

// ---- Stepping

const HistoryStep* CPluginMainDlg::StepHistoryBack() {
    EndParameterEdit();
    return ShowHistoryStep(m_history.Back());
}

const HistoryStep* CPluginMainDlg::StepHistoryForward() {
    EndParameterEdit();
    return ShowHistoryStep(m_history.Forward());
}

const HistoryStep* CPluginMainDlg::ShowHistoryStep(const HistoryStep* step) {
    if (step && step->tool != EToolCommand::None) {
        m_images.RestoreResult(step->result);
        View()->RestoreSnapshotData(*step);
    }
    return step;
}

// ---- Freeing

bool CPluginMainDlg::MakeWritable(CBandedImage& image) {
    while (!MakePrivate(image)) {
        if (!ReclaimMemory())
            return false;
    }
    return true;
}

// The redo steps go first, since the work that needs the memory would drop them anyway; then half of the others.
bool CPluginMainDlg::ReclaimMemory() {
    if (m_history.CountForward() > 0) {
        DropRedoSteps();
        return true;
    }
    const int baseSteps = m_history.HasOverflowed() ? 0 : 1;
    const int pictures = m_history.CountBack() - baseSteps;
    if (pictures <= 0)
        return false;
    for (int count = baseSteps + (pictures + 1) / 2; count > 0; --count)
        FreeHistoryEntry(m_history.DetachOldest());
    return true;
}

void CPluginMainDlg::DropRedoSteps() {
    while (StepPtr step = m_history.DetachForward())
        FreeHistoryEntry(std::move(step));
}

void CPluginMainDlg::FreeHistoryEntry(StepPtr step) {
    if (step)
        m_historyBytes -= ImageBytes(step->result.image) + View()->ReleaseSnapshotData(*step);
}

void CPluginMainDlg::FreeHistory() {
    m_deferredStep.reset();
    m_history.ClearSlots();
    m_historyBytes = 0;
}
