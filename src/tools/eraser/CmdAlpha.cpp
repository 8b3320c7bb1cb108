#include "tools/eraser/CmdAlpha.h"

#include "commands/ToolParameters.h"

namespace {

constexpr int kDefaultStep = 5;
constexpr int kDefaultHardness = 50;

} // namespace

CCmdAlpha::CCmdAlpha() {
    InitializeParameters();
}

CCmdAlpha::~CCmdAlpha() {
    Shutdown();
}

std::string CCmdAlpha::GetRegistryKey() const {
    return ToolSetName("Eraser");
}

void CCmdAlpha::DeclareParameters() {
    DeclareToolParameters(Parameters(), EToolCommand::Eraser, {});
    DeclareBrushParameters(Parameters(), kDefaultStep, kDefaultHardness);
}

int CCmdAlpha::Execute(CCommandRunContext& /*context*/) {
    return ToCode(ECommandResult::Ok);
}
