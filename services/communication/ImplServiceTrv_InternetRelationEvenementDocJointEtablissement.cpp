#include "services/communication/ImplServiceTrv_InternetRelationEvenementDocJointEtablissement.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInternetRelationEvenementDocJointEtablissement,
                         IServiceInternetRelationEvenementDocJointEtablissement,
                         DescriptionServiceInternetRelationEvenementDocJointEtablissement, cMasqueClientsTrvEtVlm)

TXiInternetRelationEvenementDocJointEtablissement& TServiceInternetRelationEvenementDocJointEtablissement::Xi() const {
  return *BaseTrv().XiInternetRelationEvenementDocJointEtablissement();
}

void TServiceInternetRelationEvenementDocJointEtablissement::CreerSurModele(
    TypeInternetRelationEvenementDocJointEtablissement& AInternetRelationEvenementDocJointEtablissement,
    uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetRelationEvenementDocJointEtablissement);
}

void TServiceInternetRelationEvenementDocJointEtablissement::Creer(uint32_t ANumeroDocJointEtablissement,
                                                                   uint32_t ANumeroInternetEvenement,
                                                                   uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetRelationEvenementDocJointEtablissement& ARelation) {
    ARelation.NumeroDocJointEtablissement = ANumeroDocJointEtablissement;
    ARelation.NumeroInternetEvenement = ANumeroInternetEvenement;
  });
}

void TServiceInternetRelationEvenementDocJointEtablissement::Modifier(
    uint32_t ANumeroInternetRelationEvenementDocJointEtablissement,
    TypeInternetRelationEvenementDocJointEtablissement& AInternetRelationEvenementDocJointEtablissement) {
  TypeInternetRelationEvenementDocJointEtablissement copie = AInternetRelationEvenementDocJointEtablissement;
  RemplacementSurModele(Xi(), ANumeroInternetRelationEvenementDocJointEtablissement, copie);
}

void TServiceInternetRelationEvenementDocJointEtablissement::Supprimer(
    uint32_t ANumeroInternetRelationEvenementDocJointEtablissement) {
  Suppression(Xi(), ANumeroInternetRelationEvenementDocJointEtablissement, Controle::Supprimable);
}

IPtr<IResultat> TServiceInternetRelationEvenementDocJointEtablissement::SupprimerTableau(
    TOpenArray<uint32_t> ATableauInternetRelationEvenementDocJointEtablissement, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(),
                          ATableauInternetRelationEvenementDocJointEtablissement, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
