#include "tables/communication/TableCP_LiveEdu.h"

#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/users/SynchronisationTablesUTI.h"

MK_DEFINIR_CLASSE(TXiLiveEdu_Base, TXiClientServeur<TypeLiveEdu>, nullptr)
MK_DEFINIR_CLASSE(TXiLiveEdu, TXiLiveEdu_Base, nullptr)

Chaine LibelleEtatLiveEdu(TypeEtatLiveEdu AEtat) {
  switch (AEtat) {
    case ELE_DemandeCreation:
      return LoadResString(rsEtatLiveEduDemandeCreation);
    case ELE_EchecCreation:
      return LoadResString(rsEtatLiveEduEchecCreation);
    case ELE_Normal:
      return LoadResString(rsEtatLiveEduNormal);
    case ELE_DemandeModification:
    case ELE_EchecModification:
    case ELE_Fantome:
    case ELE_DemandeSuppression:
      return Chaine();
  }
  // A byte read from outside may hold any value.
  throw ERangeError(LoadResString(rsErreurVerificationEtendue));
}

TXiLiveEdu_Base::TXiLiveEdu_Base() = default;

TXiLiveEdu::TXiLiveEdu() { FIndexEtat = DeclarerIndex(false, {u"Etat"}); }

void TXiLiveEdu::InitialiserArticle(TypeLiveEdu& AArticle) {
  TXiLiveEdu_Base::InitialiserArticle(AArticle);
  AArticle.Synchronise = true;
}

Chaine TXiLiveEdu::GetEmail(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return Chaine();
  return static_cast<const TypeLiveEdu*>(RecordDeNumero(ANumero))->Email;
}

TypeMotDePasseCrypte TXiLiveEdu::GetMotDePasse(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) {
    TypeMotDePasseCrypte vide;
    vide.SetMotDePasse(u"");
    return vide;
  }
  return static_cast<const TypeLiveEdu*>(RecordDeNumero(ANumero))->MotDePasse;
}

TypeEtatLiveEdu TXiLiveEdu::GetEtat(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return ELE_DemandeCreation;
  return static_cast<const TypeLiveEdu*>(RecordDeNumero(ANumero))->Etat;
}

void TXiLiveEdu::Desynchroniser() { DesynchroniserTable(*this); }

void TXiLiveEdu::SupprimerNonSynchronises() { SupprimerNonSynchronisesTable(*this); }

void TXiLiveEdu::Fusionner(TXiLiveEdu* ASource) {
  if (ASource == nullptr) return;
  FusionnerTable(*this, *ASource, [](TypeLiveEdu&) {});
}
