#pragma once
// Generated battle fields (GeneratedField.h) with the strategy files their
// units read, for the computer side's decision: one turn of a unit can be
// played, and what it handed over read back in order.
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/GeneratedField.h"
#include "player/battle/ComputerDecision.h"
#include "player/battle/ComputerTurnActions.h"
#include "player/battle/StrategyRows.h"

namespace gvtest {

// What a decision handed over, in order.
struct DecisionLog : gv::ComputerTurnActions {
  std::vector<std::string> events;
  std::int16_t delay = 0;
  void SetUnitSelectedAbility(std::int16_t n, std::int16_t number, std::uint8_t x, std::uint8_t y,
                              bool item) override {
    events.push_back("select " + std::to_string(n) + " ability " + std::to_string(number) + " at " +
                     std::to_string(x) + "," + std::to_string(y) + (item ? " item" : ""));
  }
  std::int16_t GetUnitSelectedAbilityDelay(std::int16_t) override { return delay; }
  void SetUnitDelayNeeds(std::int16_t n) override { events.push_back("delay " + std::to_string(n)); }
  void ExecuteUnitAbility(std::int16_t n) override { events.push_back("execute " + std::to_string(n)); }
  void AlartMessage(const std::string& text) override { events.push_back("caption " + text); }
  void PlayErrorSound() override { events.push_back("error sound"); }
};

class DecisionField : public GeneratedField {
 public:
  DecisionField(int side, std::uint32_t seed) : GeneratedField(side, seed) {
    static std::atomic<int> made{0};
    folder_ = (std::filesystem::temp_directory_path() /
               ("gv-decision-" + std::to_string(::getpid()) + "-" + std::to_string(made++)))
                  .string();
    std::filesystem::create_directories(folder_);
    host.story.PROPERTY().SetBalanceDefaultStrategy("");
  }
  ~DecisionField() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  DecisionField(const DecisionField&) = delete;
  DecisionField& operator=(const DecisionField&) = delete;

  const std::string& Folder() const { return folder_; }

  // Writes the strategy that unit `n` reads.
  [[nodiscard]] bool Strategy(std::int16_t n, const StrategyRows& rows) {
    return WriteStrategy(folder_ + "/s" + std::to_string(n) + ".stg", rows);
  }

  // One turn of unit n.
  void Decide(std::int16_t n, gv::ComputerTurnActions& actions) {
    gv::ComputerDecision::StrategySelect(field, host, actions, folder_, n);
  }

 private:
  std::string folder_;
};

}  // namespace gvtest
