// Answers the settings prompts as a user types at them, one answer a showing.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QInputDialog>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "tests/ui/toolkit/gui_test_support.h"

namespace halvora::testing {

// AnswerPrompts on a queue the showings share: each takes the answer at its
// front.
inline void AnswerQueuedPrompts(std::shared_ptr<std::vector<QString>> answers,
                                std::function<void(QInputDialog&)> record) {
  AnswerNextPrompt([answers, record](QInputDialog& dialog) {
    record(dialog);
    if (answers->empty()) return;
    const QString answer = answers->front();
    answers->erase(answers->begin());
    if (!answers->empty()) AnswerQueuedPrompts(answers, record);
    if (answer.isNull()) {
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
      return;
    }
    auto* line = dialog.findChild<QLineEdit*>();
    line->selectAll();
    QTest::keyClicks(line, answer);
    QTest::keyClick(line, Qt::Key_Return);
  });
}

// Answers the prompts as they open, one answer each in order: the offered
// text is selected, the answer typed over it and Return pressed; a null
// answer presses Esc. `record` sees each showing before it is answered.
// Nothing answers a prompt after the last answer, so a run ends with one that
// closes the sequence.
inline void AnswerPrompts(std::vector<QString> answers, std::function<void(QInputDialog&)> record) {
  AnswerQueuedPrompts(std::make_shared<std::vector<QString>>(std::move(answers)), std::move(record));
}

}  // namespace halvora::testing
