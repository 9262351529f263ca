#include "WinMessageBox.h"
#include "pdl/detail/ZELTPDLContext.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Shown = std::vector<std::pair<std::wstring, std::wstring>>;

/// Runs `text` with the message boxes caught, and answers what they showed.
Shown BoxesOfRun(ZELTPDLContext& context, const wchar_t* text, bool& answer)
{
    Shown shown;
    const MessageBoxHook former = SetMessageBoxHook(
        [&](const wchar_t* message, const wchar_t* title) { shown.emplace_back(message, title); });
    answer = context.interpreter().run(text);
    SetMessageBoxHook(former);
    return shown;
}

TEST(PdlMessageBox, ErrorsOfARunWithoutAListAreShownInBoxesTitledError)
{
    ZELTPDLContext context;
    bool answer = true;
    EXPECT_THAT(BoxesOfRun(context, L"main(){ x; }", answer),
                testing::ElementsAre(
                    std::pair(std::wstring(L"Error in line 1 : not a variable <x>"), L"ERROR!"),
                    std::pair(std::wstring(L"Internal error while interpreting line 1"), L"ERROR!")));
    EXPECT_FALSE(answer);

    KvArray<ZELTString> errors;
    context.interpreter().attachErrorList(&errors);
    EXPECT_THAT(BoxesOfRun(context, L"main(){ x; }", answer), testing::IsEmpty());
    EXPECT_FALSE(answer);
    EXPECT_EQ(errors.length(), 2);
}

} // namespace
