#pragma once
// What saving and restoring a window's placement asks of a form and of the
// screen around it. The window kit gives each form one of these; the
// registry object (ObjRegistre.h) keeps the placement under the form's class
// name. Main thread only, as forms are.
#include "platform/Fenetres.h"
#include "platform/Texte.h"

class TFenetrePlacable {
 public:
  virtual ~TFenetrePlacable() = default;

  // The form's class name ("TFicheServeurHttp").
  virtual Chaine NomClasse() const = 0;
  // The rectangle of the window in its normal (not maximised) state and
  // whether it is maximised; false when the placement cannot be read.
  virtual bool LirePlacement(bool& AMaximisee, TRect& APositionNormale) const = 0;
  virtual void AppliquerPlacement(bool AMaximisee, const TRect& APositionNormale) = 0;
  // The window's current bounds.
  virtual TRect Limites() const = 0;
  // Moves the window, its size unchanged.
  virtual void Deplacer(int32_t ALeft, int32_t ATop) = 0;

  // The primary screen (0, 0, width, height) and the desktop spanning every screen.
  virtual TRect Ecran() const = 0;
  virtual TRect Bureau() const = 0;
  // The bounds of the application's main form; false when there is none.
  virtual bool LimitesFichePrincipale(TRect& ALimites) const = 0;
  // The bounds of the form's owner when that owner is a form; false otherwise.
  virtual bool LimitesFicheProprietaire(TRect& ALimites) const = 0;
};
