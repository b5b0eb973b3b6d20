#include "tables/reference/ResultatFichierExterne.h"

#include "foundation/ExceptionResultat.h"
#include "foundation/OutilsSerialisation.h"
#include "platform/Format.h"
#include "tables/reference/RessourcesTablesReference.h"

// Results are always free-when-unreferenced: the flag is ignored.
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatFichierExterne, TResultat, new TResultatFichierExterne)

Chaine MessageCompteRenduActionFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu) {
  switch (ACompteRendu) {
    case CRFEX_OK:
      return LoadResString(rsCompteRenduFichierExterneOK);
    case CRFEX_ErreurIndetermine:
      return LoadResString(rsCompteRenduFichierExterneErreurIndetermine);
    case CRFEX_FichierInexistant:
      return LoadResString(rsCompteRenduFichierExterneFichierInexistant);
    case CRFEX_FichierVerrouille:
      return LoadResString(rsCompteRenduFichierExterneFichierVerrouille);
    case CRFEX_FichierDesynchroniseBase:
      return LoadResString(rsCompteRenduFichierExterneFichierDesynchroniseBase);
    case CRFEX_ErreurCopieFlux:
      return LoadResString(rsCompteRenduFichierExterneErreurCopieFlux);
    case CRFEX_ArticleInexistant:
      return LoadResString(rsCompteRenduFichierExterneArticleInexistant);
    case CRFEX_ErreurCreationRepertoire:
      return LoadResString(rsCompteRenduFichierExterneErreurCreationRepertoire);
    case CRFEX_ErreurRenommageFichierPhysique:
      return LoadResString(rsCompteRenduFichierExterneErreurRenommageFichierPhysique);
    case CRFEX_ErreurSuppressionFichierPhysique:
      return LoadResString(rsCompteRenduFichierExterneErreurSuppressionFichierPhysique);
  }
  // A code read from the link may hold any value.
  return LoadResString(rsCompteRenduFichierExterneErreurIndetermine);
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
