// Prompt after prompt on a real X server, where the desktop's style puts
// icons on OK and Cancel: the heap in use stays level.
#include <gtest/gtest.h>

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QInputDialog>
#include <QWidget>

#include "tests/ui/toolkit/gui_test_support.h"
#include "ui/toolkit/text_prompt.h"

namespace halvora {
namespace {

using halvora::testing::AnswerNextPrompt;

#if defined(__GLIBC__)
// Each prompt painted and accepted at once, as a script that keeps answering
// them goes. Once the first prompts have filled the caches that are reused
// (fonts, glyphs, the style's), what one prompt leaves behind must not pile
// up: pixmaps of every new prompt's button icons did, about 4 KB a prompt.
// What is left grows by some 50 KB over the first few hundred prompts and
// then no more.
TEST(PromptMemory, PromptAfterPromptLeavesTheHeapLevel) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps the heap out of mallinfo2()";
#endif
  QWidget owner;
  TextPrompt request;
  request.prompt = QStringLiteral("DecayFactor");
  request.title = QStringLiteral("13/12/26");
  request.default_answer = QStringLiteral("3");
  const auto show_prompts = [&](int count) {
    for (int i = 0; i < count; ++i) {
      AnswerNextPrompt([](QInputDialog& dialog) {
        dialog.repaint();
        dialog.accept();
      });
      ShowTextPrompt(&owner, request, TwipsScale(96));
    }
  };
  show_prompts(50);
  const auto before = static_cast<long long>(mallinfo2().uordblks);
  show_prompts(400);
  const auto after = static_cast<long long>(mallinfo2().uordblks);
  EXPECT_LT(after - before, 256 * 1024) << "bytes in use grew from " << before << " to " << after;
}
#endif

}  // namespace
}  // namespace halvora
