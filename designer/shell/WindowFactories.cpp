/*
 * Keeps the factories in two static arrays inside functions, made on first use, so registration
 * during static initialization finds them ready. Pages are indexed by enum value, 0 to 7; wizards
 * by kind, from 1 to kResourceKindCount. Registering again replaces the factory, and a value out
 * of range is ignored.
 */
#include "designer/shell/WindowFactories.h"

#include <array>

namespace gv {
namespace {

std::array<PageFactory, kProjectPageCount>& Pages() {
  static std::array<PageFactory, kProjectPageCount> pages;
  return pages;
}

std::array<WizardFactory, kResourceKindCount>& Wizards() {
  static std::array<WizardFactory, kResourceKindCount> wizards;
  return wizards;
}

// Kinds are numbered from 1: kind 1 uses slot 0, while 0 or a number above the count gives -1,
// which every caller skips.
int WizardIndex(ResourceKind kind) {
  int n = static_cast<int>(kind);
  return n >= 1 && n <= kResourceKindCount ? n - 1 : -1;
}

}  // namespace

void RegisterProjectPage(ProjectPage page, PageFactory factory) {
  int n = static_cast<int>(page);
  if (n >= 0 && n < kProjectPageCount) Pages()[n] = std::move(factory);
}

void RegisterWizard(ResourceKind kind, WizardFactory factory) {
  int n = WizardIndex(kind);
  if (n >= 0) Wizards()[n] = std::move(factory);
}

const PageFactory* FindProjectPage(ProjectPage page) {
  int n = static_cast<int>(page);
  // An empty std::function counts as not registered, so clearing a slot with nullptr unregisters
  // it.
  if (n < 0 || n >= kProjectPageCount || !Pages()[n]) return nullptr;
  return &Pages()[n];
}

const WizardFactory* FindWizard(ResourceKind kind) {
  int n = WizardIndex(kind);
  if (n < 0 || !Wizards()[n]) return nullptr;
  return &Wizards()[n];
}

void ClearWindowFactories() {
  for (auto& p : Pages()) p = nullptr;
  for (auto& w : Wizards()) w = nullptr;
}

}  // namespace gv
