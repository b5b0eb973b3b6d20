#pragma once
// TPlacementFiche: a form's window placement as the program's registry
// keeps it (ObjRegistre.h, under "Windows" and the caller's sub-keys, named
// after the form's class name): the form's normal rectangle and whether it
// is maximised, read and applied through Qt's window, placed by default on
// the primary screen, the desktop, the main form or the form's owner when
// the form is. The rounded forms that keep their placement between runs
// (FormArrondie.h) go through it. Main thread only, while windows are open.
#include "foundation/FenetrePlacable.h"

class TCustomForm;

class TPlacementFiche : public TFenetrePlacable {
 public:
  explicit TPlacementFiche(TCustomForm& AFiche) : FFiche(AFiche) {}

  Chaine NomClasse() const override;
  bool LirePlacement(bool& AMaximisee, TRect& APositionNormale) const override;
  void AppliquerPlacement(bool AMaximisee, const TRect& APositionNormale) override;
  TRect Limites() const override;
  void Deplacer(int32_t ALeft, int32_t ATop) override;
  TRect Ecran() const override;
  TRect Bureau() const override;
  bool LimitesFichePrincipale(TRect& ALimites) const override;
  bool LimitesFicheProprietaire(TRect& ALimites) const override;

 private:
  TCustomForm& FFiche;
};
