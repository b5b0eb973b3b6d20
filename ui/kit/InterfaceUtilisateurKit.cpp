#include "ui/kit/InterfaceUtilisateurKit.h"

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "link/MessagesAvecDelai.h"
#include "storage/common/TraitementsExternesBase.h"
#include "ui/kit/DialoguesFichier.h"

namespace {

class TInterfaceUtilisateurKit : public TObjetInterfacable, public IInterfaceUtilisateurBase {
 public:
  TInterfaceUtilisateurKit() : TObjetInterfacable(true) {}

  void AfficherMessage(const Chaine& ATitre, const Chaine& ATexte) override {
    MKMessagesAvecDelai::AfficherMessageNCheckBox(true, ATexte, ATitre, GBM_Information, BM_Fermer);
  }

  // The kit's save dialog: it does not ask before replacing a file, the
  // base asks that itself.
  bool ChoisirFichierEnregistrement(const TypeDialogueEnregistrement& ADialogue, Chaine& ANom) override {
    TSaveDialog dialogue(nullptr);
    dialogue.Title = ADialogue.Titre;
    dialogue.InitialDir = ADialogue.RepertoireInitial;
    dialogue.SetFileName(ADialogue.NomFichier);
    dialogue.SetFilter(ADialogue.Filtre);
    dialogue.DefaultExt = ADialogue.Extension;
    if (!dialogue.DefaultExt.empty() && dialogue.DefaultExt.front() == u'.') dialogue.DefaultExt.erase(0, 1);
    if (!dialogue.Execute() || dialogue.FileName().empty()) return false;
    ANom = dialogue.FileName();
    return true;
  }

  TypeReponseQuestion Demander(const Chaine& AQuestion) override {
    switch (MKMessagesAvecDelai::AfficherMessageNCheckBox(true, AQuestion, Chaine(), GBM_Confirmation,
                                                          BM_Oui | BM_Non | BM_Annuler)) {
      case 6: return TypeReponseQuestion::Oui;
      case 7: return TypeReponseQuestion::Non;
      default: return TypeReponseQuestion::Annuler;
    }
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInterfaceUtilisateurKit, IInterfaceUtilisateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

namespace InterfaceUtilisateurKit {

void Enregistrer() {
  // One already there (a test's, another screen's) stays.
  if (TSingletonDictionnaireExtensions::GetExtension(IInterfaceUtilisateurBase::IID)) return;
  IPtr<TInterfaceUtilisateurKit> interface(new TInterfaceUtilisateurKit());
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInterfaceUtilisateurBase::IID, IPtr<IInterface>(static_cast<IInterfaceUtilisateurBase*>(interface.get())));
}

void Retirer() {
  const IPtr<IInterfaceUtilisateurBase> interface = GetExtensionTypee<IInterfaceUtilisateurBase>();
  if (interface && dynamic_cast<TInterfaceUtilisateurKit*>(interface.get()) != nullptr)
    TSingletonDictionnaireExtensions::SupprimerExtension(IInterfaceUtilisateurBase::IID);
}

}  // namespace InterfaceUtilisateurKit
