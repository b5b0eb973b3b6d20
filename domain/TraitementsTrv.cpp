#include "domain/TraitementsTrv.h"

#include "base/BaseXiTrv.h"
#include "domain/AppelService.h"
#include "domain/VlmSituation.h"
#include "foundation/BaseCourante.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_BasesProfesseurs.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_Dispense.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_InformationBase.h"
#include "services/interfaces/ServiceTrv_InternetEvenement.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/interfaces/ServiceTrv_InternetRelationRepasAliment.h"
#include "services/interfaces/ServiceTrv_InternetRepas.h"
#include "services/interfaces/ServiceTrv_InternetReponseQuest.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/ServiceTrv_OffreDeStage.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_RelationEtablissementLV1.h"
#include "services/interfaces/ServiceTrv_RelationOrientationEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationEleve.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteOption.h"
#include "services/interfaces/ServiceTrv_SessionDeStage.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "storage/ServiceTrv_Etablissement.h"
#include "storage/ServiceTrv_InspecteurPedagogique.h"
#include "storage/ServiceTrv_Personnel.h"
#include "storage/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "tables/reference/TableTrv_Coordonnees.h"
#include "tables/teaching/TableTrv_RelationElevePilierDeCompetence.h"

using AppelService::ListeServicesBaseOuverte;

bool TraitementsTrv_AbsenceRessource::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_AbsenceRessource::ServiceAbsenceRessource,
      u"TraitementsTrv_AbsenceRessource.SupprimerTableau", ANumeros,
      [&](IServiceAbsenceRessource& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_BasesProfesseurs::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_BasesProfesseurs::ServiceBasesProfesseurs,
      u"TraitementsTrv_BasesProfesseurs.SupprimerTableau", ANumeros,
      [&](IServiceBasesProfesseurs& S) { return S.SupprimerTableauInfosBaseProf(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_Correspondance::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_Correspondance::ServiceCorrespondance,
      u"TraitementsTrv_Correspondance.SupprimerTableau", ANumeros,
      [&](IServiceCorrespondance& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_Dispense::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_Dispense::ServiceDispense, u"TraitementsTrv_Dispense.SupprimerTableau",
      ANumeros, [&](IServiceDispense& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_Evaluation::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_Evaluation::ServiceEvaluation,
      u"TraitementsTrv_Evaluation.SupprimerTableau", ANumeros,
      [&](IServiceEvaluation& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_InternetEvenement::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_InternetEvenement::ServiceInternetEvenement,
      u"TraitementsTrv_InternetEvenement.SupprimerTableau", ANumeros,
      [&](IServiceInternetEvenement& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_InternetReponseQuest::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_InternetReponseQuest::ServiceInternetReponseQuest,
      u"TraitementsTrv_InternetReponseQuest.SupprimerTableau", ANumeros,
      [&](IServiceInternetReponseQuest& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_OffreDeStage::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_OffreDeStage::ServiceOffreDeStage,
      u"TraitementsTrv_OffreDeStage.SupprimerTableau", ANumeros,
      [&](IServiceOffreDeStage& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_RelationElevePilierDeCompetence::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_RelationElevePilierDeCompetence::ServiceRelationElevePilierDeCompetence,
      u"TraitementsTrv_RelationElevePilierDeCompetence.SupprimerTableau", ANumeros,
      [&](IServiceRelationElevePilierDeCompetence& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_RelationEleveService::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_RelationEleveService::ServiceRelationEleveService,
      u"TraitementsTrv_RelationEleveService.SupprimerTableau", ANumeros,
      [&](IServiceRelationEleveService& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_SessionDeStage::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_SessionDeStage::ServiceSessionDeStage,
      u"TraitementsTrv_SessionDeStage.SupprimerTableau", ANumeros,
      [&](IServiceSessionDeStage& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_Stage::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_Stage::ServiceStage, u"TraitementsTrv_Stage.SupprimerTableau", ANumeros,
      [&](IServiceStage& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_CahierDeTexte::SupprimerTableau(TOpenArray<uint32_t> ANumeros, bool AFichiersExternes) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_CahierDeTexte::ServiceCahierDeTexte,
      u"TraitementsTrv_CahierDeTexte.SupprimerTableau", ANumeros,
      [&](IServiceCahierDeTexte& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur, AFichiersExternes); });
}

bool TraitementsTrv_Etablissement::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_Etablissement::ServiceEtablissement,
                               u"TraitementsTrv_Etablissement.Supprimer",
                               [&](IServiceEtablissement& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_InformationBase::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_InformationBase::ServiceInformationBase,
                               u"TraitementsTrv_InformationBase.Supprimer",
                               [&](IServiceInformationBase& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_InternetInfosDiverses::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(),
                               ServiceTrv_InternetInfosDiverses::ServiceInternetInfosDiverses,
                               u"TraitementsTrv_InternetInfosDiverses.Supprimer",
                               [&](IServiceInternetInfosDiverses& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_InternetRelationRepasAliment::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(),
                               ServiceTrv_InternetRelationRepasAliment::ServiceInternetRelationRepasAliment,
                               u"TraitementsTrv_InternetRelationRepasAliment.Supprimer",
                               [&](IServiceInternetRelationRepasAliment& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_InternetRepas::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_InternetRepas::ServiceInternetRepas,
                               u"TraitementsTrv_InternetRepas.Supprimer",
                               [&](IServiceInternetRepas& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_JourFerie::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_JourFerie::ServiceJourFerie,
                               u"TraitementsTrv_JourFerie.Supprimer",
                               [&](IServiceJourFerie& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_RelationEtablissementLV1::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(),
                               ServiceTrv_RelationEtablissementLV1::ServiceRelationEtablissementLV1,
                               u"TraitementsTrv_RelationEtablissementLV1.Supprimer",
                               [&](IServiceRelationEtablissementLV1& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_RelationOrientationEtablissement::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(),
                               ServiceTrv_RelationOrientationEtablissement::ServiceRelationOrientationEtablissement,
                               u"TraitementsTrv_RelationOrientationEtablissement.Supprimer",
                               [&](IServiceRelationOrientationEtablissement& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_RelationPeriodeNotationEleve::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(),
                               ServiceTrv_RelationPeriodeNotationEleve::ServiceRelationPeriodeNotationEleve,
                               u"TraitementsTrv_RelationPeriodeNotationEleve.Supprimer",
                               [&](IServiceRelationPeriodeNotationEleve& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_RelationSpecialiteOption::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(),
                               ServiceTrv_RelationSpecialiteOption::ServiceRelationSpecialiteOption,
                               u"TraitementsTrv_RelationSpecialiteOption.Supprimer",
                               [&](IServiceRelationSpecialiteOption& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_InformationBase::Creer(TypeInfoBaseOperation AOperation) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_InformationBase::ServiceInformationBase,
                               u"TraitementsTrv_InformationBase.Creer", [&](IServiceInformationBase& S) {
                                 uint32_t numero = 0;
                                 S.Creer(AOperation, numero);
                               });
}

bool TraitementsTrv_InspecteurPedagogique::ModifierCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) {
  return AppelService::Appeler(ListeServicesBaseOuverte(),
                               ServiceTrv_InspecteurPedagogique::ServiceInspecteurPedagogique,
                               u"TraitementsTrv_InspecteurPedagogique.ModifierCoordonnees",
                               [&](IServiceInspecteurPedagogique& S) { S.ModifierCoordonnees(ANumero, ACoordonnees); });
}

bool TraitementsTrv_Personnel::ModifierAutorisation(uint32_t ANumero, uint32_t ANumeroAutorisation) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_Personnel::ServicePersonnel,
                               u"TraitementsTrv_Personnel.ModifierAutorisation",
                               [&](IServicePersonnel& S) { S.ModifierAutorisation(ANumero, ANumeroAutorisation); });
}

bool TraitementsTrv_Personnel::ModifierCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_Personnel::ServicePersonnel,
                               u"TraitementsTrv_Personnel.ModifierCoordonnees",
                               [&](IServicePersonnel& S) { S.ModifierCoordonnees(ANumero, ACoordonnees); });
}

bool TraitementsTrv_RelationElevePilierDeCompetence::Creer(uint32_t ANumeroEleve, uint32_t ANumeroPilierDeCompetence,
                                                           uint32_t ANumeroPalier, uint32_t ANumeroService) {
  bool positionne = false;
  const bool appele = AppelService::Appeler(
      ListeServicesBaseOuverte(), ServiceTrv_RelationElevePilierDeCompetence::ServiceRelationElevePilierDeCompetence,
      u"TraitementsTrv_RelationElevePilierDeCompetence.Creer", [&](IServiceRelationElevePilierDeCompetence& S) {
        uint32_t numero = 0;
        S.Creer(ANumeroEleve, ANumeroPilierDeCompetence, ANumeroPalier, ANumeroService, numero);
        TBaseXiTrv* base = VlmSituation::GetBaseXiTrv(Stockage::BaseCourante);
        positionne = base != nullptr && base->XiRelationElevePilierDeCompetence()->GestionCourant()->Acceder(numero);
      });
  return appele && positionne;
}
