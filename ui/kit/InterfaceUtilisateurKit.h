#pragma once
// What a product base shows and asks (storage/common/TraitementsExternesBase.h)
// while the program has windows: its messages in an information box, its
// questions in a confirmation box answered "&Oui", "&Non" or "&Annuler"
// (Escape and the band's close button cancel), the name to save under in
// the kit's save dialog (TSaveDialog, DialoguesFichier.h). Registered in the
// extension registry when the windows open and removed when they close
// (Fenetrage.h); without windows the base's own stand-ins answer. Main
// thread only.
namespace InterfaceUtilisateurKit {

// Nothing when an interface is already registered.
void Enregistrer();
// Nothing when another interface was registered in its place since.
void Retirer();

}  // namespace InterfaceUtilisateurKit
