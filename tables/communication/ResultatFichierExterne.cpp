#include "tables/communication/ResultatFichierExterne.h"

#include "foundation/ExceptionResultat.h"
#include "foundation/OutilsSerialisation.h"
#include "platform/Format.h"

// Results are always free-when-unreferenced: the flag is ignored.
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatFichierExterne, TResultat, new TResultatFichierExterne)

// Plain texts: the reports travel with the results and are never translated.
Chaine MessageCompteRenduActionFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu) {
  switch (ACompteRendu) {
    case CRFEX_OK:
      return u"Succès";
    case CRFEX_ErreurIndetermine:
      return u"Erreur indéterminée";
    case CRFEX_FichierInexistant:
      return u"Le fichier externe n'existe pas dans la base";
    case CRFEX_FichierVerrouille:
      return u"Le fichier externe est utilisé par un autre processus";
    case CRFEX_FichierDesynchroniseBase:
      return u"Le fichier physique est desynchronisé des informations de la base";
    case CRFEX_ErreurCopieFlux:
      return u"Erreur de copie de flux";
    case CRFEX_ArticleInexistant:
      return u"L'article n'existe pas dans la base";
    case CRFEX_ErreurCreationRepertoire:
      return u"Erreur lors de la création des répertoires";
    case CRFEX_ErreurRenommageFichierPhysique:
      return u"Erreur lors du renommage du fichier physique";
    case CRFEX_ErreurSuppressionFichierPhysique:
      return u"Erreur lors de la suppression du fichier physique";
  }
  // A code read from the link may hold any value.
  return u"Erreur indéterminée";
}

void TResultatFichierExterne::Lever(TypeCompteRenduActionFichierExterne ACompteRendu, const Chaine& ADetail) {
  const IPtr<IResultat> resultat(static_cast<IResultat*>(new TResultatFichierExterne(ACompteRendu, ADetail)));
  // Never a cancellation: raised as the plain result exception.
  throw EResultat(resultat);
}

Chaine TResultatFichierExterne::GetMessage() {
  const Chaine message = MessageCompteRenduActionFichierExterne(FCompteRendu);
  if (FDetail.empty()) return message;
  return Format(u"%s (%s)", {message, FDetail});
}

bool TResultatFichierExterne::EstErreur() { return FCompteRendu != CRFEX_OK; }

bool TResultatFichierExterne::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TResultatFichierExterne, IResultatFichierExterne>(this, AIID, AObj) ||
         TResultat::ChercherInterface(AIID, AObj);
}

void TResultatFichierExterne::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->WriteCardinal(FCompteRendu);
  AFormatter->WriteString(FDetail);
}

void TResultatFichierExterne::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  uint32_t compteRendu = 0;
  ExigerLecture(AFormatter->ReadCardinal(compteRendu));
  // Kept as read: an unknown code shows "Erreur indéterminée" and stays an error.
  FCompteRendu = static_cast<TypeCompteRenduActionFichierExterne>(compteRendu);
  ExigerLecture(AFormatter->ReadString(FDetail));
}

bool CompteRenduDeException(const Exception& AException, TypeCompteRenduActionFichierExterne& ACompteRendu) {
  const auto* exception = dynamic_cast<const EResultat*>(&AException);
  if (exception == nullptr) return false;
  const IPtr<IResultatFichierExterne> resultat =
      Supports<IResultatFichierExterne>(const_cast<EResultat*>(exception)->GetResultat());
  if (!resultat) return false;
  ACompteRendu = resultat->GetCompteRendu();
  return true;
}

void DeclarerResultatFichierExterne() { TResultatFichierExterne::GetMetaInfoClasse(); }
