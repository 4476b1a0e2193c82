/*
 * Checks TPrintDialog against scripted answers. A confirmed answer sets Copies and the shared
 * printer's copy count; a cancel returns false and leaves both as they were.
 */
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printer.h"

#include <gtest/gtest.h>
#include <QPrinter>

namespace ui {
namespace {

TEST(TPrintDialog, ConfirmedChoiceBecomesTheProcessPrinter) {
  ScriptedResponder responder;
  DialogAnswer confirm;
  confirm.copies = 3;
  responder.Queue(confirm);
  TPrintDialog dialog;
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Copies, 3);
  EXPECT_EQ(Printer().copyCount(), 3);
  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_EQ(responder.Shown()[0].kind, DialogKind::PrintDialog);
}

TEST(TPrintDialog, CancelIsFalseAndChangesNothing) {
  ScriptedResponder responder;
  DialogAnswer cancel;
  cancel.result = mrCancel;
  cancel.copies = 7;
  responder.Queue(cancel);
  TPrintDialog dialog;
  const int copies = Printer().copyCount();
  EXPECT_FALSE(dialog.Execute());
  // The cancelled answer carried 7 copies, yet Copies stays at 1.
  EXPECT_EQ(dialog.Copies, 1);
  EXPECT_EQ(Printer().copyCount(), copies);
}

}  // namespace
}  // namespace ui
