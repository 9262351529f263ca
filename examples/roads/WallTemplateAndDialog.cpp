// Walks a wall's template and finds the control of its dialog that edits one parameter.
// A program of its own; it builds against the installed package with
//   find_package(Zel REQUIRED)
//   add_executable(wall-template-and-dialog WallTemplateAndDialog.cpp)
//   target_link_libraries(wall-template-and-dialog PRIVATE Zel::Platform Zel::ZELTDb)

#include "Host.h"
#include "HwDbVarIterator.h"
#include "WinText.h"
#include "ZELTContext.h"
#include "hwdb_database.h"
#include "zelx_attribList.h"
#include "zelx_objList.h"
#include "zelx_paramList.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

/// Stops the program unless `holds`; `expectation` says what should have been so.
void Expect(bool holds, const char* expectation)
{
    if (!holds)
        throw std::runtime_error(std::string("expected that ") + expectation);
}

void WalkWallTemplate()
{
    int attributes = 0;
    int parameters = 0;
    HwDbAttributeIterator attribute(L"ZELX_OBJ_WALL_ENT");
    for (attribute.First(); !attribute.IsEnd(); ++attribute) {
        ++attributes;
        HwDbVarIterator parameter(attribute);
        for (parameter.First(); !parameter.IsEnd(); ++parameter)
            ++parameters;
    }
    std::cout << "a wall has " << attributes << " attributes with " << parameters << " parameters\n";
    Expect(attributes == 11 && parameters == 40, "a wall has 11 attributes with 40 parameters");
}

/// The id of the control that edits `parameter`, or 0.
long EditorOf(const ZeltDlg::Dialog& dialog, const ZeltTempl::Param* parameter)
{
    for (const auto& control : dialog.GetControls()) {
        if (control->GerVarInfo() == parameter)
            return control->GetControlId();
    }
    return 0;
}

void FindPriorityEditor(const HwDbDatabase& definitions)
{
    const ZeltDlg::Dialog* dialog = definitions.GetDialogMngr()->GetDialog(L"WallDefDialog");
    Expect(dialog != nullptr, "the wall has a definition dialog");

    const long editor =
        EditorOf(*dialog, definitions.GetParamInfoEx(ZELX_OBJ_WALL_ENT, ZELX_ATT_PRIORITY, ZELX_PAR_LONG));
    std::cout << "its priority is edited by control " << editor << " of dialog " << dialog->GetDialogId()
              << " in " << WideToUtf8(dialog->GetModuleName().View()) << '\n';
    Expect(editor == 1031, "control 1031 edits the priority");
}

void ShowWallTemplateAndDialog()
{
    ZELTContext::SetContext(ZELTCONTEXT_FORMWORK);
    WalkWallTemplate();
    FindPriorityEditor(*GetDatabaseInstance());
}

} // namespace

int main()
{
    try {
        const Host host;
        ShowWallTemplateAndDialog();
    } catch (const std::exception& error) {
        std::cerr << "Failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
