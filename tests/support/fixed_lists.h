#pragma once

#include "forms/form.h"

#include <gtest/gtest.h>

namespace morvo::test {

// Every list of the form offers only its entries: text typed into one changes neither its text
// nor its choice.
inline void expectListsRefuseTypedText(Form& form)
{
    for (Control* control : form.controls()) {
        auto* list = dynamic_cast<ComboBox*>(control);
        if (!list) continue;
        SCOPED_TRACE(list->Name);
        if (auto* tabs = dynamic_cast<TabControl*>(list->Container))
            form.selectTab(*tabs, static_cast<Integer>(list->Page));
        const std::string text = list->Text();
        const Integer index = list->ListIndex();
        form.edit(*list, "S235");
        EXPECT_EQ(list->Text(), text);
        EXPECT_EQ(list->ListIndex(), index);
    }
}

}  // namespace morvo::test
