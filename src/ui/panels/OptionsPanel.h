// What the five tool panels share: numeric fields and check boxes that a table binds to the command's
// parameters, and a reset button.
#pragma once

#include <span>
#include <vector>

#include "commands/ParameterId.h"
#include "ui/controls/EditNum.h"
#include "ui/controls/TCButton.h"
#include "ui/panels/ControlsDlg.h"

enum class EFieldRole {
    // Polled: the tool runs again when the value has changed.
    RunOption,
    // Only the reset button changes it, which then runs the tool.
    StoredOption,
    // Acts as it is typed, and never starts a run.
    BrushOption,
};

struct OptionField {
    UINT control = 0;
    EParameterId parameter = {};
    int minimum = 0;
    int maximum = 0;
    int resetValue = 0;
    EFieldRole role = EFieldRole::RunOption;
    // A field that is not shown reads as 0.
    bool shown = true;
};

// A click runs the tool at once.
struct OptionCheckBox {
    UINT control = 0;
    EParameterId parameter = {};
    bool resetValue = false;
};

struct PanelDescription {
    UINT templateId = 0;
    UINT hint = 0;
    UINT resetPicture = 0;
    UINT resetPressedPicture = 0;
    std::span<const OptionField> fields;
    std::span<const OptionCheckBox> checkBoxes = {};
};

class COptionsPanel : public CControlsDlg {
public:
    ~COptionsPanel() override;

    UINT GetTemplateId() const override { return m_description.templateId; }
    void LoadFromParameters() override;
    bool StoreToParameters() override;
    // The options stay usable during a run, unless a tool's panel says otherwise.
    void EnableControls(bool /*enable*/) override {}

protected:
    // The description's tables must outlive the panel.
    explicit COptionsPanel(const PanelDescription& description);

    // A brush option of the parameters has a new value.
    virtual void OnBrushOptionChanged(EParameterId /*parameter*/) {}

    void BindViewMarks() override { BindMarks(); }
    void ShowToolHint() override { ShowHint(m_description.hint); }

    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;

private:
    struct Field {
        OptionField option;
        CEditNum edit;
    };

    void InitButtons();
    void OnFieldNotification(Field& field, UINT code);
    void OnCheckBox(const OptionCheckBox& box);
    void OnReset();
    // Both answer whether the parameter held something else.
    bool Store(const OptionField& option, int value);
    bool Store(const OptionCheckBox& box, bool checked) const;

    PanelDescription m_description;
    std::vector<Field> m_fields;
    CTCButton m_resetButton;
    CTCButton m_runButton;
};
