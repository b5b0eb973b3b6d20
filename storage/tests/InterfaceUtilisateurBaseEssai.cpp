#include "storage/tests/InterfaceUtilisateurBaseEssai.h"

#include "foundation/DictionnaireExtensions.h"

void TInterfaceUtilisateurBaseEssai::AfficherMessage(const Chaine& ATitre, const Chaine& ATexte) {
  Titres.push_back(ATitre);
  Messages.push_back(ATexte);
}

bool TInterfaceUtilisateurBaseEssai::ChoisirFichierEnregistrement(const TypeDialogueEnregistrement& ADialogue,
                                                                  Chaine& ANom) {
  Dialogues.push_back(ADialogue);
  ANom = NomChoisi;
  return !Annule;
}

TypeReponseQuestion TInterfaceUtilisateurBaseEssai::Demander(const Chaine& AQuestion) {
  Questions.push_back(AQuestion);
  return Reponse;
}

bool TInterfaceUtilisateurBaseEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInterfaceUtilisateurBaseEssai, IInterfaceUtilisateurBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TInterfaceUtilisateurEnregistreeEssai::TInterfaceUtilisateurEnregistreeEssai()
    : Interface(new TInterfaceUtilisateurBaseEssai()) {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInterfaceUtilisateurBase::IID, IPtr<IInterface>(&static_cast<IInterfaceUtilisateurBase&>(*Interface)));
}

TInterfaceUtilisateurEnregistreeEssai::~TInterfaceUtilisateurEnregistreeEssai() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IInterfaceUtilisateurBase::IID);
}
