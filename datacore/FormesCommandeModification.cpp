#include "datacore/FormesCommandeModification.h"

#include "datacore/CommandeModification.h"
#include "datacore/NetDonnee.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

namespace FormesCommandeModification {

int32_t VerifierLecture(int32_t ACompte) {
  if (ACompte < 0) throw EReadError(LoadResString(rsErreurLectureFlux));
  return ACompte;
}

int32_t VerifierEcriture(int32_t ACompte) {
  if (ACompte < 0) throw EWriteError(LoadResString(rsErreurEcritureFlux));
  return ACompte;
}

void EcrireNetDonnee(IFormatter* AFormatter, TCommandeModification* ACommande) {
  TCustomNetDonnee* donnee = ACommande->GetNetDonnee();
  VerifierEcriture(AFormatter->WriteString(donnee != nullptr ? donnee->GetNom() : Chaine()));
}

void LireNetDonnee(IFormatter* AFormatter, TCommandeModification* ACommande) {
  Chaine nom;
  VerifierLecture(AFormatter->ReadString(nom));
  const IPtr<IContexteSerialisation> contexte = AFormatter->GetContexte();
  if (!contexte)
    throw EExceptionLectureStream(IPtr<IResultat>(new TErreur(Format(LoadResString(rsCommandeSansContexte), {nom}))));
  TObject* objet = nullptr;
  try {
    objet = contexte->GetObjetNomme(nom);
  } catch (const EListError&) {
    // An unknown name is reported below with the command's own text.
  }
  auto* donnee = dynamic_cast<TCustomNetDonnee*>(objet);
  if (donnee == nullptr)
    throw EExceptionLectureStream(
        IPtr<IResultat>(new TErreur(Format(LoadResString(rsCommandeNetDonneeInconnue), {nom}))));
  ACommande->SetNetDonnee(donnee);
}

void SauterPrefixePlusFormat(IFormatter* AFormatter) {
  Chaine format;
  VerifierLecture(AFormatter->ReadString(format));
  uint8_t octet = 0;
  VerifierLecture(AFormatter->ReadByte(octet));
}

void SauterPrefixeAvantArticleNetXiSerialise(IFormatter* AFormatter) {
  uint8_t octet = 0;
  VerifierLecture(AFormatter->ReadByte(octet));
}

}  // namespace FormesCommandeModification
