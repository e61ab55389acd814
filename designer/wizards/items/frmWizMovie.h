#pragma once
// The movie stage wizard: one movie stage file (.stm) whose movie is its
// companion (.r1); the record keeps the extension of the imported movie.
// Its preview opens a movie viewer window, one at a time: play stays
// disabled until the viewer closes. Closing the wizard closes its viewer.
#include <QPointer>

#include "designer/publish/frmViewMovie.h"
#include "designer/wizards/items/MediaWizardFrame.h"
#include "resources/clsResMovie.h"

namespace gv {

class frmWizMovie : public MediaWizardFrame {
  Q_OBJECT

 public:
  explicit frmWizMovie(QWidget* owner);

  void Changing() override;
  void cmdPlay_Click() override;
  void cmdStop_Click() override;

  const clsResMovie& Movie() const { return movie_; }
  // The viewer the preview opened last, until it is gone.
  frmViewMovie* Viewer() const { return viewer_; }

 protected:
  clsResBase& Resource() override { return movie_; }
  void SourceAccepted() override;
  // The import leaves a running preview alone.
  void StopPreview() override {}
  void Form_Unload() override;

 private:
  clsResMovie movie_;
  QPointer<frmViewMovie> viewer_;
};

}  // namespace gv
