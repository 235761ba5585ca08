// Prompt after prompt on a real X server, where the desktop's style puts
// icons on OK and Cancel: the heap in use stays level.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QWidget>

#include "tests/ui/toolkit/gui_test_support.h"
#include "tests/ui/toolkit/heap_growth.h"
#include "ui/toolkit/text_prompt.h"

namespace halvora {
namespace {

using halvora::testing::AcceptNextPromptOncePainted;
using halvora::testing::HeapGrowth;

// Each prompt painted and accepted at once, as a script that keeps answering
// them goes. Once the first prompts have filled the caches that are reused,
// what one prompt leaves behind must not pile up: pixmaps of every new
// prompt's button icons did, about 4 KB a prompt. What is left grows by some
// 50 KB over the first few hundred prompts and then no more.
TEST(PromptMemory, PromptAfterPromptLeavesTheHeapLevel) {
  QWidget owner;
  TextPrompt request;
  request.prompt = QStringLiteral("DecayFactor");
  request.title = QStringLiteral("13/12/26");
  request.default_answer = QStringLiteral("3");
  const auto growth = HeapGrowth(
      [&] {
        AcceptNextPromptOncePainted();
        ShowTextPrompt(&owner, request, TwipsScale(96));
      },
      50, 400);
  if (!growth) GTEST_SKIP() << halvora::testing::kHeapUnreadable;
  EXPECT_LT(*growth, 256 * 1024) << "400 prompts left " << *growth << " bytes in use behind";
}

}  // namespace
}  // namespace halvora
