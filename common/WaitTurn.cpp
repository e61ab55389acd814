#include "common/WaitTurn.h"

namespace gv {
namespace {

// The window thread's alone, as every load and save is.
bool g_taken = false;

}  // namespace

WaitTurn::WaitTurn() : held_(!g_taken) { g_taken = true; }

WaitTurn::~WaitTurn() {
  if (held_) g_taken = false;
}

bool WaitTurn::Taken() { return g_taken; }

}  // namespace gv
