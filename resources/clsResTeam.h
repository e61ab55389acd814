#pragma once
// An enemy team (.atm): up to eight computer-side units that a battle stage
// fields, each with its unit file, its chance to join, its level, whether it
// gets a random name, its last words, its danger threshold and three
// strategies. Companion .r1: the information-window picture.
#include <cstdint>
#include <string>

#include "resources/clsResBase.h"
#include "resources/clsResJob.h"

namespace gv {

class clsResTeam : public clsResBase {
 public:
  clsResTeam();

  static constexpr std::int32_t MaxResourceSize() { return 65536; }

  // A class object the wizard works with; never saved.
  clsResJob& ResJob() { return job_; }
  void SetResJob(const clsResJob& job) { job_ = job; }

  std::string TeamName() const;
  void SetTeamName(const std::string& value);
  std::string TeamAbout() const;
  void SetTeamAbout(const std::string& value);

  // Members 1 to 8; another number raises 9.
  // The unit file title; empty: no member in this place.
  std::string MemberUnit(std::int16_t n) const;
  void SetMemberUnit(std::int16_t n, const std::string& value);
  // 0 to 255; another value raises 6 and keeps the field.
  std::int16_t MemberJoinPercent(std::int16_t n) const;
  void SetMemberJoinPercent(std::int16_t n, std::int16_t value);
  // The level on entering a battle, 0 for a variable one.
  std::int16_t MemberFixedLevel(std::int16_t n) const;
  void SetMemberFixedLevel(std::int16_t n, std::int16_t value);
  // 1: a random name from the list of the unit's sex.
  std::uint8_t MemberRandomName(std::int16_t n) const;
  void SetMemberRandomName(std::int16_t n, std::uint8_t value);
  // Non-zero: the member does not take part.
  std::uint8_t MemberNotJoin(std::int16_t n) const;
  void SetMemberNotJoin(std::int16_t n, std::uint8_t value);
  std::uint8_t MemberLost(std::int16_t n) const;
  void SetMemberLost(std::int16_t n, std::uint8_t value);
  // Stored without the blanks around it.
  std::string MemberLastMessage(std::int16_t n) const;
  void SetMemberLastMessage(std::int16_t n, const std::string& value);
  // The HP percentage at which the member counts as in danger.
  std::uint8_t MemberDangerHPPercent(std::int16_t n) const;
  void SetMemberDangerHPPercent(std::int16_t n, std::uint8_t value);
  // Strategy file titles (stg): normally, in danger itself, a friend in danger.
  std::string MemberStrategyDefault(std::int16_t n) const;
  void SetMemberStrategyDefault(std::int16_t n, const std::string& value);
  std::string MemberStrategySelfDanger(std::int16_t n) const;
  void SetMemberStrategySelfDanger(std::int16_t n, const std::string& value);
  std::string MemberStrategyFriendDanger(std::int16_t n) const;
  void SetMemberStrategyFriendDanger(std::int16_t n, const std::string& value);

 private:
  // File offset of field `field` of member `n`; raises 9 for a bad number.
  static std::size_t At(std::int16_t n, std::size_t field);

  clsResJob job_;
};

}  // namespace gv
