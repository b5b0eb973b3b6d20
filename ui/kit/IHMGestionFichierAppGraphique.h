#pragma once
// TIHMGestionFichierAppGraphique: the windowed program's side of the
// base-file manager (link/GestionnaireFichier.h): its waits in skinned
// progress windows (skin 1, the dialogs'), its messages and questions in the
// kit's boxes, the names of new bases and copies in the program's save
// dialog. Installed as the managers' interface when the windows open
// (Fenetrage.h), taken away when they close. Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/ObjetInterfacable.h"
#include "link/GestionnaireFichier.h"

class TComponent;
class TSaveDialog;

class TIHMGestionFichierAppGraphique : public TObjetInterfacable, public IIHMGestionFichier {
  MK_CLASSE(TIHMGestionFichierAppGraphique);

 public:
  // Freed when unreferenced.
  TIHMGestionFichierAppGraphique();
  ~TIHMGestionFichierAppGraphique() override;

  // A new progress window with that text and options byte (the style),
  // not yet shown; nil while windows are not open.
  IPtr<IProgression> CreerProgression(const Chaine& ATexte, uint32_t AStyle) override;
  // The exception's message (for a network exception, its result's text)
  // through AfficherMessage; always handled.
  bool TraiterException(const Exception& AException) override;
  // Nothing for an empty text; else the box of kind GBM_Alerte with its
  // close button, the published base (rank 0) current meanwhile, the rank
  // before restored afterwards, also when the box fails.
  void AfficherMessage(const Chaine& ATexte, const Chaine& ATitre) override;
  // The save dialog titled "Enregistrer la nouvelle base sous", offering
  // "Sans_Nom" in ARepertoireInitial, filter "(*<ext>)|*<ext>": the name
  // chosen, AExtension appended when it has no extension. ANom is emptied
  // first, so a cancel leaves it empty.
  bool DemanderNomNouvelleBase(Chaine& ANom, const Chaine& ARepertoireInitial, const Chaine& AExtension) override;
  // "Le fichier existe déjà, voulez-vous le remplacer ?", Oui and Non: true
  // on Oui.
  bool ConfirmerRemplacement() override;
  // The one choices object, made by the first call; each call records that
  // the user chooses, starting in ARepertoireInitial.
  const TInfosFichierEnregistrerSous* InfosEnregistrerSous(const Chaine& ARepertoireInitial) override;
  // ATexte titled ATitre with Oui and Non: true on Oui.
  bool Confirmer(const Chaine& ATexte, const Chaine& ATitre) override;
  // The save dialog titled ATitre offering ANom in ARepertoireInitial
  // (filter "(*<ext>)|*<ext>"); ANom becomes the whole path chosen, and is
  // left as it was on a cancel.
  bool DemanderNomFichier(const Chaine& ATitre, Chaine& ANom, const Chaine& ARepertoireInitial,
                          const Chaine& AExtension) override;

  // The save dialog both ask in: the program's shared one when installed
  // (InstallerSaveDialogVLM), else one of the service's own, made on first
  // use.
  TSaveDialog& SaveDialogVLM();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::unique_ptr<TInfosFichierEnregistrerSous> FInfosEnregistrerSous;
  // Owns the save dialog.
  std::unique_ptr<TComponent> FComposants;
  TSaveDialog* FSaveDialogVLM = nullptr;
};

namespace IHMGestionFichierAppGraphique {

// With AOuvertes, a new TIHMGestionFichierAppGraphique becomes the
// managers' interface; without, the journal's is taken again.
void Installer(bool AOuvertes);

// The save dialog of bases that the program's shared dialogs form holds
// (nil when that form goes): the services ask new names and copies in it.
void InstallerSaveDialogVLM(TSaveDialog* ADialogue);
TSaveDialog* SaveDialogVLMInstalle();

}  // namespace IHMGestionFichierAppGraphique
