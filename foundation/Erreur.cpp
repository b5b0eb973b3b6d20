#include "foundation/Erreur.h"

#include "foundation/OutilsSerialisation.h"

MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TErreur_, TResultat, new TErreur_)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TErreur, TErreur_, new TErreur)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TErreurAnnulation, TErreur, new TErreurAnnulation)

bool TErreur_::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TErreur_, IErreur>(this, AIID, AObj) || TResultat::ChercherInterface(AIID, AObj);
}

bool TErreur_::EstErreur() { return true; }

void TErreur_::AjouterDansErreur(IPtr<IResultat>& AParent, const Chaine& ATitreParent) {
  if (!AParent) AParent = IPtr<IResultat>(new TErreur(ATitreParent));
  AParent->AjouterResultat(IPtr<IResultat>(static_cast<IErreur*>(this)));
}

TErreur::TErreur(const Chaine& AMessage) : FMessage(AMessage) {}

Chaine TErreur::GetMessage() { return FMessage; }

void TErreur::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TErreur_::Serialiser(AFormatter, AFormat);
  AFormatter->WriteString(FMessage);
}

void TErreur::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TErreur_::Deserialiser(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadString(FMessage));
}

bool TErreurAnnulation::EstAnnulation() { return true; }

void DeclarerResultats() {
  TResultat::GetMetaInfoClasse();
  TResultatAvecTitre::GetMetaInfoClasse();
  TErreur::GetMetaInfoClasse();
  TErreurAnnulation::GetMetaInfoClasse();
}

IPtr<IResultat> NouvelleErreur(const Chaine& AMessage) { return IPtr<IResultat>(new TErreur(AMessage)); }

void CumulerErreur(const IPtr<IResultat>& AErreurEtape, IPtr<IResultat>& AErreur) {
  if (!AErreurEtape) return;
  if (!AErreur)
    AErreur = AErreurEtape;
  else
    AErreur->AjouterResultat(AErreurEtape);
}
