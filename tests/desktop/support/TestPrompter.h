#pragma once

#include "TScriptedPrompter.h"

// Linking desktop_testing into a test program installs a fresh TScriptedPrompter as Prompter()
// for every test: any question the test has not loaded an answer for fails that test instead of
// opening a window, and answers still unused when the test ends fail it too.
//
//   TEST(SheetCommands, DeleteAsksFirst) {
//       TestPrompter().ExpectMessage(mbYes);
//       form.SheetDeleteExecute();
//       EXPECT_EQ(TestPrompter().LastQuestion().prompt, "OK to delete sheet Main");
//   }
//
// Link it directly (it is an object library): target_link_libraries(x PRIVATE desktop_testing).
TScriptedPrompter& TestPrompter();
