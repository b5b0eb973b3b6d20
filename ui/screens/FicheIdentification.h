#pragma once
// What the two password forms share (the login's dialog, PasswordDlgSkinee,
// and the connection form over its state, FicheVerificationMDP): the rounded
// form's set-up, their labels and fields, their two buttons side by side,
// and Enter in a field.
#include <cstdint>

#include "platform/Texte.h"

struct TFont;
class TLibelleEcran;
class TMKbsSkinButton;
class TMKbsSkinEdit;
class TMKSkinFormArrondie;
class TWinControl;

namespace FicheIdentification {

// AFiche named ANom, captioned "Connexion", centred on the screen, only the
// close button on its band, in Arial, its client area ALargeurClient by
// AHauteurClient. Returns the width of its fields: the client width less
// AMarge on each side.
int32_t Preparer(TMKSkinFormArrondie& AFiche, const Chaine& ANom, int32_t ALargeurClient, int32_t AHauteurClient,
                 int32_t AMarge);

// A label of AFiche at (AGauche, AHaut), ALargeur wide, in APolice when given.
TLibelleEcran* Libelle(TMKSkinFormArrondie& AFiche, const Chaine& ANom, const Chaine& ACaption, int32_t AGauche,
                       int32_t AHaut, int32_t ALargeur, const TFont* APolice);

// AChamp (owned by the form) named ANom in AParent at (AGauche, AHaut),
// ALargeur wide and one line high, in APolice when given.
void PlacerChamp(TMKbsSkinEdit& AChamp, TWinControl& AParent, const Chaine& ANom, int32_t AGauche, int32_t AHaut,
                 int32_t ALargeur, const TFont* APolice);

// A button of AFiche named ANom in AParent.
TMKbsSkinButton* Bouton(TMKSkinFormArrondie& AFiche, TWinControl& AParent, const Chaine& ANom, const Chaine& ACaption);

// Right-aligned at AHaut: AAnnuler ends at ADroite, AOK 6 pixels on its left.
void PlacerBoutons(TMKbsSkinButton& AOK, TMKbsSkinButton& AAnnuler, int32_t ADroite, int32_t AHaut);

// Enter (either key) in AChamp goes on to ASuivant; its character is
// swallowed, so that no default button takes it.
void EntreeVers(TMKbsSkinEdit& AChamp, TWinControl& ASuivant);

}  // namespace FicheIdentification
