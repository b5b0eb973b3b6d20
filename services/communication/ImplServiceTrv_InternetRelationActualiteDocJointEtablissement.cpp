#include "services/communication/ImplServiceTrv_InternetRelationActualiteDocJointEtablissement.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInternetRelationActualiteDocJointEtablissement,
                         IServiceInternetRelationActualiteDocJointEtablissement,
                         DescriptionServiceInternetRelationActualiteDocJointEtablissement, cMasqueClientsTrvEtVlm)

TXiInternetRelationActualiteDocJointEtablissement& TServiceInternetRelationActualiteDocJointEtablissement::Xi() const {
  return *BaseTrv().XiInternetRelationActualiteDocJointEtablissement();
}

void TServiceInternetRelationActualiteDocJointEtablissement::CreerSurModele(
    TypeInternetRelationActualiteDocJointEtablissement& AInternetRelation, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetRelation);
}

void TServiceInternetRelationActualiteDocJointEtablissement::Creer(uint32_t ANumeroDocJointEtablissement,
                                                                   uint32_t ANumeroInternetActualite,
                                                                   uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetRelationActualiteDocJointEtablissement& ARelation) {
    ARelation.NumeroDocJointEtablissement = ANumeroDocJointEtablissement;
    ARelation.NumeroInternetActualite = ANumeroInternetActualite;
  });
}

void TServiceInternetRelationActualiteDocJointEtablissement::Modifier(
    uint32_t ANumeroInternetRelationActualiteDocJointEtablissement,
    TypeInternetRelationActualiteDocJointEtablissement& AInternetRelation) {
  TypeInternetRelationActualiteDocJointEtablissement copie = AInternetRelation;
  RemplacementSurModele(Xi(), ANumeroInternetRelationActualiteDocJointEtablissement, copie);
}

void TServiceInternetRelationActualiteDocJointEtablissement::Supprimer(
    uint32_t ANumeroInternetRelationActualiteDocJointEtablissement) {
  Suppression(Xi(), ANumeroInternetRelationActualiteDocJointEtablissement, Controle::Supprimable);
}

IPtr<IResultat> TServiceInternetRelationActualiteDocJointEtablissement::SupprimerTableau(
    TOpenArray<uint32_t> ATableauInternetRelation, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauInternetRelation, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
