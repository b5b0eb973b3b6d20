#pragma once
// What the screens' frames and dialogs build the same way: a named control
// placed in its parent, a plain panel over its parent's background, the
// frames' title band, a text that wraps in its width, a text field edited
// where it stands. Main thread only.
#include <cstdint>
#include <functional>

#include "ui/kit/Composants.h"
#include "ui/kit/Controles.h"
#include "ui/kit/EditionEnPlace.h"
#include "ui/kit/SkinPanel.h"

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

// A text field edited where it stands: a panel showing its text; the text
// validated in the edit comes back as its caption, reported by
// OnCaptionChange.
class TPanelSaisieEcran : public TMKSkinPanel, public IControleFacadeEdition {
 public:
  explicit TPanelSaisieEcran(TComponent* AOwner) : TMKSkinPanel(AOwner) {}
  TRect GetRectEdition() override { return ClientRect(); }
  // Sets the caption without reporting it as an input.
  void AfficherTexte(const Chaine& ATexte);
  // Edits the caption in place, at most ALongueurMax characters; nothing
  // while the field is disabled or another input is active (the kit
  // validates that one first).
  void Editer(int32_t ALongueurMax);
  std::function<void()> OnCaptionChange;

 protected:
  void CaptionChanged() override;

 private:
  bool FRemplissage = false;
};

// A TPanelSaisieEcran named ANom in AParent, lowered and light, with the
// text cursor.
TPanelSaisieEcran* ChampEnPlaceEcran(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, int32_t ALeft,
                                     int32_t ATop, int32_t AWidth, int32_t AHeight);
