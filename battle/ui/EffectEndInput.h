#pragma once
// While an effect plays over the battle field, a click anywhere in the
// program or a key ends it at once. The input is taken: it was meant for
// the effect, not for whatever lies under the pointer when it ends.
#include <QObject>

namespace gv {

class EffectHold;

class EffectEndInput : public QObject {
  Q_OBJECT

 public:
  // Watches the whole program's input until it is destroyed.
  explicit EffectEndInput(EffectHold& hold);
  ~EffectEndInput() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  EffectHold& hold_;
};

}  // namespace gv
