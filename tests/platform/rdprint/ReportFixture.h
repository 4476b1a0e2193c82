#pragma once
// A component on a closed process-wide report, its error events and shown dialogs recorded, its closed
// reports redirected; whatever a test leaves open is discarded.
#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "platform/ui/Responder.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <optional>

namespace rdprint {

class ReportFixture : public ::testing::Test {
 protected:
  ReportFixture() {
    redirect.emplace(recorded);
    Listen(rd);
  }
  ~ReportFixture() override { rd.Descartar(); }

  void Listen(TRDprint& component) {
    component.OnErro = [this](TRDprint&, const QString& message) { errors << message; };
  }
  // The one report closed during the test.
  const Document& Closed() const {
    EXPECT_EQ(recorded.documents.size(), 1u);
    return recorded.documents.front();
  }

  ui::ScriptedResponder responder;
  RecordingSink recorded;
  std::optional<OutputRedirect> redirect;  // reset it to reach the preview and the printers
  TRDprint rd;
  QStringList errors;
};

}  // namespace rdprint
