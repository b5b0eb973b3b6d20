#include "domain/TraitementsTrv.h"

#include <utility>

#include "base/BaseXiTrv.h"
#include "domain/AppelService.h"
#include "domain/VlmSituation.h"
#include "foundation/BaseCourante.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_BasesProfesseurs.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_Dispense.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_InformationBase.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_InternetEvenement.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationRepasAliment.h"
#include "services/interfaces/ServiceTrv_InternetRepas.h"
#include "services/interfaces/ServiceTrv_InternetReponseQuest.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceRessource.h"
#include "services/interfaces/ServiceTrv_OffreDeStage.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_ParametresAnnee.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_RelationEtablissementLV1.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationOrientationEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationEleve.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteOption.h"
#include "services/interfaces/ServiceTrv_SessionDeStage.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_InformationBase.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"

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
      [&](IServiceCahierDeTexte& S) { return S.SupprimerTableau(ANumeros, AFichiersExternes, OOT_ContinuerSiErreur); });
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

bool TraitementsTrv_Appreciation::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_Appreciation::ServiceAppreciation,
      u"TraitementsTrv_Appreciation.SupprimerTableau", ANumeros,
      [&](IServiceAppreciation& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_InternetRelationActualitePublic::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_InternetRelationActualitePublic::ServiceInternetRelationActualitePublic,
      u"TraitementsTrv_InternetRelationActualitePublic.SupprimerTableau", ANumeros,
      [&](IServiceInternetRelationActualitePublic& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_InternetRelationEvenementPublic::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_InternetRelationEvenementPublic::ServiceInternetRelationEvenementPublic,
      u"TraitementsTrv_InternetRelationEvenementPublic.SupprimerTableau", ANumeros,
      [&](IServiceInternetRelationEvenementPublic& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_MotifAbsenceRessource::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_MotifAbsenceRessource::ServiceMotifAbsenceRessource,
      u"TraitementsTrv_MotifAbsenceRessource.SupprimerTableau", ANumeros,
      [&](IServiceMotifAbsenceRessource& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_LettreEnvoyee::SupprimerToutes() {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_LettreEnvoyee::ServiceLettreEnvoyee,
                               u"TraitementsTrv_LettreEnvoyee.SupprimerToutes",
                               [&](IServiceLettreEnvoyee& S) { return S.SupprimerToutes(OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_OrientationEleve::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_OrientationEleve::ServiceOrientationEleve,
                               u"TraitementsTrv_OrientationEleve.Supprimer",
                               [&](IServiceOrientationEleve& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_InformationBase::CreerAvecVersion(TypeInfoBaseOperation AOperation, const TypeVersion& AVersion) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_InformationBase::ServiceInformationBase,
                               u"TraitementsTrv_InformationBase.CreerAvecVersion", [&](IServiceInformationBase& S) {
                                 TypeInformationBase information{};
                                 TBaseXiTrv* base = VlmSituation::GetBaseXiTrv(Stockage::BaseCourante);
                                 if (base != nullptr) base->XiInformationBase()->InitialiserArticle(information);
                                 information.Operation = AOperation;
                                 information.ResultatOperation = static_cast<TypeInfoBaseResultatOperation>(0);
                                 information.ComplementInfo = Chaine();
                                 information.BaseInfo = Type_InformationBase::VersionEnInfoBaseVersion(AVersion);
                                 uint32_t numero = 0;
                                 S.CreerSurModele(information, false, numero);
                               });
}

bool TraitementsTrv_InspecteurPedagogique::ModifierLoginCAS(uint32_t ANumero, const TypeLoginCrypte& ALogin) {
  return AppelService::Appeler(ListeServicesBaseOuverte(),
                               ServiceTrv_InspecteurPedagogique::ServiceInspecteurPedagogique,
                               u"TraitementsTrv_InspecteurPedagogique.ModifierLoginCAS",
                               [&](IServiceInspecteurPedagogique& S) { S.ModifierLoginCAS(ANumero, ALogin.EnHexa()); });
}

bool TraitementsTrv_Personnel::ModifierLoginInternet(uint32_t ANumero, const TypeLoginCrypte& ALogin) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_Personnel::ServicePersonnel,
                               u"TraitementsTrv_Personnel.ModifierLoginInternet",
                               [&](IServicePersonnel& S) { S.ModifierLoginInternet(ANumero, ALogin.EnHexa()); });
}

bool TraitementsTrv_Personnel::ModifierMotDePasseInternet(uint32_t ANumero, const TypeMotDePasseCrypte& AMotDePasse,
                                                          bool AMasquerLeMot) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_Personnel::ServicePersonnel,
                               u"TraitementsTrv_Personnel.ModifierMotDePasseInternet", [&](IServicePersonnel& S) {
                                 S.ModifierMotDePasseInternet(ANumero, AMotDePasse.EnHexa(), AMasquerLeMot);
                               });
}

bool TraitementsTrv_Personnel::ModifierLoginCAS(uint32_t ANumero, const TypeLoginCrypte& ALogin) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_Personnel::ServicePersonnel,
                               u"TraitementsTrv_Personnel.ModifierLoginCAS",
                               [&](IServicePersonnel& S) { S.ModifierLoginCAS(ANumero, ALogin.EnHexa()); });
}

bool TraitementsVlm_ParametresTemps::AffecterPremiereDate(int32_t ANumeroBase, TDateTime APremiereDate,
                                                          bool AffecterDerniereDate, bool AForcerAnneeScolaire,
                                                          bool APourConstructionBaseExemple) {
  TBaseXiTrv* base = VlmSituation::GetBaseXiTrv(ANumeroBase);
  return AppelService::Appeler(
      base != nullptr ? base->Services() : nullptr, ServiceTrv_ParametresAnnee::ServiceParametresAnnee,
      u"TraitementsVlm_ParametresTemps.AffecterPremiereDate", [&](IServiceParametresAnnee& S) {
        return S.AffecterPremiereDate(APremiereDate, AffecterDerniereDate, AForcerAnneeScolaire,
                                      APourConstructionBaseExemple, false);
      });
}

void TraitementsTrv_RelationNiveauMetaMatiere::MetaMatieresAffichees(uint32_t ANumeroNiveau,
                                                                     TypeEnsembleCardinal& AEnsemble) {
  TBaseXiTrv* base = VlmSituation::GetBaseXiTrv(Stockage::BaseCourante);
  if (base == nullptr || ANumeroNiveau == 0) return;
  TXiRelationNiveauMetaMatiere& relations = *base->XiRelationNiveauMetaMatiere();
  const TypeListeCardinal numeros = relations.NumerosRelationsDeNiveau(ANumeroNiveau);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationNiveauMetaMatiere relation;
    relations.LireArticle(numeros.Element(i), relation);
    if (relation.EstAffiche) AEnsemble.Ajouter(relation.NumeroMetaMatiere);
  }
}

Chaine TraitementsVlm_Fichier::TexteVide(const Chaine&) { return Chaine(); }

bool TraitementsTrv_Groupe::SupprimerRelationGroupeComposante(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(),
                               ServiceTrv_RelationGroupeComposante::ServiceRelationGroupeComposante,
                               u"TraitementsTrv_Groupe.SupprimerRelationGroupeComposante",
                               [&](IServiceRelationGroupeComposante& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_Disponibilite::SupprimerDisponibilite(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_Disponibilite::ServiceDisponibilite,
                               u"TraitementsTrv_Disponibilite.SupprimerDisponibilite",
                               [&](IServiceDisponibilite& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_Disponibilite::SupprimerDisponibilites(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_Disponibilite::ServiceDisponibilite,
      u"TraitementsTrv_Disponibilite.SupprimerDisponibilites", ANumeros,
      [&](IServiceDisponibilite& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

namespace TraitementsTrv_RelationPartiesDeClasse {

namespace {

template <class TOperation>
bool AppelRelation(const char16_t* ANom, TOperation&& AOperation) {
  return AppelService::Appeler(ListeServicesBaseOuverte(),
                               ServiceTrv_RelationPartiesDeClasse::ServiceRelationPartiesDeClasse, ANom,
                               std::forward<TOperation>(AOperation));
}

}  // namespace

uint32_t CreerRelation(TypeRelationPartiesDeClasse& ARelation) {
  uint32_t numero = 0;
  if (!AppelRelation(u"TraitementsTrv_RelationPartiesDeClasse.CreerRelation",
                     [&](IServiceRelationPartiesDeClasse& S) { S.CreerSurModele(ARelation, numero); }))
    return 0;
  return numero;
}

bool SupprimerRelation(uint32_t ANumero) {
  return AppelRelation(u"TraitementsTrv_RelationPartiesDeClasse.SupprimerRelation",
                       [&](IServiceRelationPartiesDeClasse& S) { S.Supprimer(ANumero); });
}

bool ModifierObligatoire(uint32_t ANumero, bool AObligatoire) {
  return AppelRelation(u"TraitementsTrv_RelationPartiesDeClasse.ModifierObligatoire",
                       [&](IServiceRelationPartiesDeClasse& S) { S.ModifierObligatoire(ANumero, AObligatoire); });
}

bool ModifierCreationManuelle(uint32_t ANumero, bool ACreationManuelle) {
  return AppelRelation(
      u"TraitementsTrv_RelationPartiesDeClasse.ModifierCreationManuelle",
      [&](IServiceRelationPartiesDeClasse& S) { S.ModifierCreationManuelle(ANumero, ACreationManuelle); });
}

bool LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire, bool ACreationManuelle) {
  return AppelRelation(u"TraitementsTrv_RelationPartiesDeClasse.LierLesParties",
                       [&](IServiceRelationPartiesDeClasse& S) {
                         S.LierLesParties(ANumeroPartie1, ANumeroPartie2, AObligatoire, ACreationManuelle);
                       });
}

}  // namespace TraitementsTrv_RelationPartiesDeClasse
