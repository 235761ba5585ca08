// The real window at a 1 ms interval for a long time, while the settings
// are walked through without pause (about twice a second) and given
// random answers through the real modal prompts. Resident memory is sampled
// every 10 s; after every run of the settings the window must show exactly
// what the accepted answers promised.
//
//   soak_bench SECONDS [SEED]
//
// Prints a line per memory sample and a summary line of key=value figures;
// exits non-zero when an answer was not in force, a refused one was not
// asked again, or resident memory grew by 1 MB or more after the first
// minute. Needs a display (script/bench soak starts a virtual one).
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include "bench/soak_answers.h"
#include "bench/window_probe.h"
#include "ui/toolkit/memory_settings.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_dialog_host.h"

namespace halvora::bench {
namespace {

constexpr int kSampleMs = 10'000;
// Memory may settle during the first minute (fonts, caches, the first prompts).
constexpr double kSettleSeconds = 60.0;
constexpr int kPollMs = 5;
// A walk through the prompts every 0.15 to 0.65 s plus the walk itself:
// about two walks a second on an idle machine, as fast as a script that
// keeps answering them goes.
constexpr int kSessionGapMs = 150;
// What the program may still grow by after the settling minute, in KiB:
// less than 1 MB over ten minutes of such walks.
constexpr std::int64_t kMaxGrowthKib = 976;

class Soak {
 public:
  Soak(frmHalvora& window, int seconds, std::uint32_t seed)
      : window_(window), seconds_(seconds), answers_(seed), poll_(&window) {
    QObject::connect(&window_, &frmHalvora::Ticked, &window_, [this] { ++ticks_; });
    poll_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll_, &QTimer::timeout, &window_, [this] { AnswerOpenPrompt(); });
  }

  void Start() {
    clock_.start();
    Sample();
    auto* sampler = new QTimer(&window_);
    sampler->setTimerType(Qt::PreciseTimer);
    QObject::connect(sampler, &QTimer::timeout, &window_, [this] { Sample(); });
    sampler->start(kSampleMs);
    QTimer::singleShot(seconds_ * 1000, Qt::PreciseTimer, &window_, [this] {
      ending_ = true;
      if (!in_session_) Finish();
    });
    ScheduleSession();
  }

 private:
  void ScheduleSession() {
    const int wait_ms = kSessionGapMs + static_cast<int>(answers_.Chance(0.5)) * 300 + (sessions_ % 3) * 100;
    QTimer::singleShot(wait_ms, &window_, [this] { RunSession(); });
  }

  // Clicks Refresh; the click returns once the settings sequence has ended.
  void RunSession() {
    if (ending_) return;
    ++sessions_;
    in_session_ = true;
    expected_ = ReadState(window_);
    refused_prompt_.reset();
    poll_.start(kPollMs);
    window_.cmdSet_Refresh()->click();
    poll_.stop();
    in_session_ = false;
    const SettingsState shown = ReadState(window_);
    if (!(shown == expected_)) Fail("after a run of the settings the window differs from the accepted answers");
    if (ending_) {
      Finish();
      return;
    }
    ScheduleSession();
  }

  void AnswerOpenPrompt() {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    // Answering closes the prompt at once, so an open one is always new.
    if (dialog == nullptr || !dialog->isVisible()) return;
    const auto prompt = IdentifyPrompt(dialog->labelText());
    if (!prompt) {
      Fail("unknown prompt: " + dialog->labelText().toStdString());
      dialog->reject();
      return;
    }
    if (refused_prompt_ && !(*refused_prompt_ == *prompt)) Fail("a refused answer was not asked again");
    refused_prompt_.reset();
    ++prompts_;
    if (ending_ || answers_.Chance(0.05)) {
      ++cancelled_;
      dialog->reject();
      return;
    }
    const Answer answer = answers_.For(*prompt);
    if (answer.apply) {
      ++accepted_;
      answer.apply(expected_);
    } else {
      ++refused_;
      refused_prompt_ = prompt;
    }
    dialog->setTextValue(QString::fromStdString(answer.text));
    dialog->accept();
  }

  void Sample() {
    const double at = static_cast<double>(clock_.elapsed()) / 1000.0;
    const std::int64_t kib = ResidentKib();
    samples_.push_back({at, kib});
    // The heap's bytes in use beside the resident total tell a leak (both
    // grow) from memory the allocator keeps or maps elsewhere.
    std::printf("rss t_s=%.0f kib=%lld heap_in_use_kib=%lld\n", at, static_cast<long long>(kib),
                static_cast<long long>(HeapInUseKib()));
    std::fflush(stdout);
  }

  void Fail(const std::string& why) {
    ++mismatches_;
    std::fprintf(stderr, "soak: %s\n", why.c_str());
  }

  void Finish() {
    Sample();
    const double elapsed = static_cast<double>(clock_.elapsed()) / 1000.0;
    // Growth is measured from the first sample after the settling minute (or
    // the first sample at all, in a run shorter than that).
    std::size_t base = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      if (samples_[i].at >= kSettleSeconds) {
        base = i;
        break;
      }
    }
    std::int64_t peak = samples_[base].kib;
    for (std::size_t i = base; i < samples_.size(); ++i) peak = std::max(peak, samples_[i].kib);
    std::printf(
        "soak seconds=%.0f ticks_per_s=%.1f sessions=%d prompts=%d accepted=%d refused=%d cancelled=%d "
        "mismatches=%d rss_start_kib=%lld rss_base_kib=%lld rss_end_kib=%lld growth_after_base_kib=%lld\n",
        elapsed, static_cast<double>(ticks_) / elapsed, sessions_, prompts_, accepted_, refused_, cancelled_,
        mismatches_, static_cast<long long>(samples_.front().kib), static_cast<long long>(samples_[base].kib),
        static_cast<long long>(samples_.back().kib), static_cast<long long>(peak - samples_[base].kib));
    std::fflush(stdout);
    const bool grew = elapsed > kSettleSeconds && peak - samples_[base].kib >= kMaxGrowthKib;
    if (grew)
      std::fprintf(stderr, "soak: memory grew by %lld KiB after the first minute\n",
                   static_cast<long long>(peak - samples_[base].kib));
    QCoreApplication::exit(mismatches_ == 0 && !grew ? 0 : 1);
  }

  struct MemorySample {
    double at;
    std::int64_t kib;
  };

  frmHalvora& window_;
  int seconds_;
  AnswerMaker answers_;
  QTimer poll_;
  QElapsedTimer clock_;
  SettingsState expected_;
  std::optional<Prompt> refused_prompt_;
  std::vector<MemorySample> samples_;
  bool ending_ = false;
  bool in_session_ = false;
  long long ticks_ = 0;
  int sessions_ = 0;
  int prompts_ = 0;
  int accepted_ = 0;
  int refused_ = 0;
  int cancelled_ = 0;
  int mismatches_ = 0;
};

}  // namespace
}  // namespace halvora::bench

int main(int argc, char** argv) {
  // Answers are written with a decimal point; the prompts read them in this locale.
  setenv("LC_ALL", "C", 1);
  QApplication app(argc, argv);
  halvora::SettleMemoryForLongRuns();  // as app/main.cpp does
  const int seconds = argc >= 2 ? std::atoi(argv[1]) : 0;
  const auto seed = static_cast<std::uint32_t>(argc >= 3 ? std::strtoul(argv[2], nullptr, 10) : 1);
  if (seconds <= 0) {
    std::fprintf(stderr, "usage: soak_bench SECONDS [SEED]\n");
    return 2;
  }
  halvora::frmHalvora window;
  window.show();
  window.activateWindow();
  halvora::SettingsDialogHost settings(window.SettingsParts(), QLocale::system());
  settings.SetTickInterval(1);
  settings.SetIntervalLabel(halvora::IntervalLabelText("1"));
  halvora::bench::Soak soak(window, seconds, seed);
  soak.Start();
  return QApplication::exec();
}
