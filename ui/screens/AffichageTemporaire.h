#pragma once
// IAffichageTemporaire: how the main window and the settings frame it shows
// follow a change of the publication: the frame reads again what depends on
// it. Main thread only.

class IAffichageTemporaire {
 public:
  virtual void Actualiser() = 0;

 protected:
  ~IAffichageTemporaire() = default;
};
