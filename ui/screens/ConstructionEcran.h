#pragma once
// What the screens' frames and dialogs build the same way: a named control
// placed in its parent, a plain panel over its parent's background, the
// frames' title band, a text that wraps in its width. Main thread only.
#include <cstdint>

#include "ui/kit/Composants.h"
#include "ui/kit/Controles.h"

class TMKSkinPanel;
class TMKSkinPanelTitre;

// A new T owned by AOwner, named ANom, in AParent at the given bounds.
template <class T>
T* NouveauControleEcran(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, int32_t ALeft, int32_t ATop,
                        int32_t AWidth, int32_t AHeight) {
  auto* controle = new T(AOwner);
  controle->Name = ANom;
  controle->SetParent(AParent);
  controle->SetBounds(ALeft, ATop, AWidth, AHeight);
  return controle;
}

// A panel that only groups: its parent's colour, no skin colour, no caption.
TMKSkinPanel* PanneauEcran(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, int32_t ALeft, int32_t ATop,
                           int32_t AWidth, int32_t AHeight);

// The title band at the top of a banner frame ("PanelTitre", 24 high, a
// secondary title) showing ACaption.
TMKSkinPanelTitre* PanelTitreCadre(TWinControl* ACadre, const Chaine& ACaption);
