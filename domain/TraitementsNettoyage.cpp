#include "domain/TraitementsNettoyage.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "domain/ServiceTrv_AbsenceEleve.h"
#include "domain/ServiceTrv_AbsenceInternat.h"
#include "domain/ServiceTrv_AbsenceRepas.h"
#include "domain/ServiceTrv_Classe.h"
#include "domain/ServiceTrv_Dossier.h"
#include "domain/ServiceTrv_PassageInfirmerie.h"
#include "domain/ServiceTrv_Punition.h"
#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "domain/ServiceTrv_Retard.h"
#include "domain/ServiceTrv_SMSEnvoye.h"
#include "domain/ServiceTrv_Sanction.h"
#include "domain/ServiceTrv_Service.h"
#include "domain/TraitementsTrv.h"
#include "domain/VlmConstructionHistorique.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "link/VlmNettoyage.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_StatsPageInternet.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "tables/settings/ParametresTrv_Annee.h"

using AppelService::ListeServicesBaseOuverte;

bool TraitementsTrv_Devoir::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_Devoir::ServiceDevoir, u"TraitementsTrv_Devoir.SupprimerTableau", ANumeros,
      [&](IServiceDevoir& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_Communication::SupprimerToutes() {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_Communication::ServiceCommunication,
                               u"TraitementsTrv_Communication.SupprimerToutes",
                               [&](IServiceCommunication& S) { return S.SupprimerToutes(OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_AppreciationAnnuelle::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_AppreciationAnnuelle::ServiceAppreciationAnnuelle,
                               u"TraitementsTrv_AppreciationAnnuelle.Supprimer",
                               [&](IServiceAppreciationAnnuelle& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_StatsPageInternet::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), ServiceTrv_StatsPageInternet::ServiceStatsPageInternet,
                               u"TraitementsTrv_StatsPageInternet.Supprimer",
                               [&](IServiceStatsPageInternet& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_StatsUtilisateurInternet::Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(
      ListeServicesBaseOuverte(), ServiceTrv_StatsUtilisateurInternet::ServiceStatsUtilisateurInternet,
      u"TraitementsTrv_StatsUtilisateurInternet.Supprimer",
      [&](IServiceStatsUtilisateurInternet& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_Eleve::TtTableauSurChangementAnneeScolaire(
    TOpenArray<uint32_t> ANumeros, bool AConserverLesEleves, bool ATransfererInfosScolariteEleves,
    bool AReinitialiserOptionsEleves, bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles,
    TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate) {
  return AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_Eleve::ServiceEleve,
      u"TraitementsTrv_Eleve.TtTableauSurChangementAnneeScolaire", ANumeros, [&](IServiceEleve& S) {
        return S.TtTableauSurChangementAnneeScolaire(ANumeros, AConserverLesEleves, ATransfererInfosScolariteEleves,
                                                     AReinitialiserOptionsEleves, AIgnorerElevesSortisDEtablissement,
                                                     ASupprimerResponsablesIsoles, AAnciennePremiereDate,
                                                     AAncienneDerniereDate, OOT_ContinuerSiErreur);
      });
}

bool TraitementsVlm_Cours::Supprimer(TOpenArray<uint32_t> ANumeros) {
  bool sansRefus = true;
  const bool appele = AppelService::AppelerTableau(
      ListeServicesBaseOuverte(), ServiceTrv_Cours::ServiceCours, u"TraitementsVlm_Cours.Supprimer", ANumeros,
      [&](IServiceCours& S) {
        TypeOptionsSuppressionCours options;
        options.Inclure(cAutoriserSuppressionVerrouilles);
        options.Inclure(cSupprimerAussiSurDomaineCloture);
        sansRefus = S.Supprimer(ANumeros, options).Length() == 0;
      });
  return appele && sansRefus;
}

TDateTime VlmRelationPeriodeNotationClasse::DateClotureVSDeLibelle(const Chaine& ALibelle) {
  static constexpr const char16_t* cLibelles[] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3",
                                                  u"Semestre 1",  u"Semestre 2",  u"Annuelle"};
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return 0;
  for (uint8_t genre = 0; genre < std::size(cLibelles); ++genre)
    if (ALibelle == cLibelles[genre])
      return base->ParametresAnnee()->GetDateFinPeriodeNotationOfficielle(
          static_cast<TypePeriodeNotationOfficielle>(genre));
  return 0;
}

TypeDatesPeriodeExtraction& PeriodeExtraction() {
  static TypeDatesPeriodeExtraction periode;
  return periode;
}

namespace {

using T = TypeTableNettoyee;

// The domain's side of the link's cleaning: each operation is the client
// operation of its table.
class TOperationsNettoyageDomaine : public TObjetInterfacable, public IOperationsNettoyage {
 public:
  TOperationsNettoyageDomaine() : TObjetInterfacable(true) {}

  bool SupprimerTableau(TypeTableNettoyee ATable, TOpenArray<uint32_t> A) override {
    switch (ATable) {
      case T::Devoir: return TraitementsTrv_Devoir::SupprimerTableau(A);
      case T::AbsenceEleve: return ServiceTrv_AbsenceEleve::SupprimerTableau(A);
      case T::Retard: return ServiceTrv_Retard::SupprimerTableau(A);
      case T::Dispense: return TraitementsTrv_Dispense::SupprimerTableau(A);
      case T::Dossier: return ServiceTrv_Dossier::SupprimerTableau(A);
      case T::CahierDeTexte: return TraitementsTrv_CahierDeTexte::SupprimerTableau(A, false);
      case T::AbsenceRessource: return TraitementsTrv_AbsenceRessource::SupprimerTableau(A);
      case T::MotifAbsenceRessource: return TraitementsTrv_MotifAbsenceRessource::SupprimerTableau(A);
      case T::Stage: return TraitementsTrv_Stage::SupprimerTableau(A);
      case T::OffreDeStage: return TraitementsTrv_OffreDeStage::SupprimerTableau(A);
      case T::SessionDeStage: return TraitementsTrv_SessionDeStage::SupprimerTableau(A);
      case T::RelationElevePilierDeCompetence: return TraitementsTrv_RelationElevePilierDeCompetence::SupprimerTableau(A);
      case T::Evaluation: return TraitementsTrv_Evaluation::SupprimerTableau(A);
      case T::Appreciation: return TraitementsTrv_Appreciation::SupprimerTableau(A);
      case T::BasesProfesseurs: return TraitementsTrv_BasesProfesseurs::SupprimerTableau(A);
      case T::Cours: return TraitementsVlm_Cours::Supprimer(A);
      case T::RelationEleveService: return TraitementsTrv_RelationEleveService::SupprimerTableau(A);
      case T::Correspondance: return TraitementsTrv_Correspondance::SupprimerTableau(A);
      case T::AbsenceInternat: return ServiceTrv_AbsenceInternat::SupprimerTableau(A);
      case T::InternetReponseQuest: return TraitementsTrv_InternetReponseQuest::SupprimerTableau(A);
      case T::InternetRelationActualitePublic: return TraitementsTrv_InternetRelationActualitePublic::SupprimerTableau(A);
      case T::InternetEvenement: return TraitementsTrv_InternetEvenement::SupprimerTableau(A);
      case T::InternetRelationEvenementPublic: return TraitementsTrv_InternetRelationEvenementPublic::SupprimerTableau(A);
      default: break;
    }
    // A table deleted one row at a time only.
    bool succes = true;
    for (uint32_t numero : A) succes = Supprimer(ATable, numero) && succes;
    return succes;
  }

  bool Supprimer(TypeTableNettoyee ATable, uint32_t N) override {
    switch (ATable) {
      case T::PassageInfirmerie: return ServiceTrv_PassageInfirmerie::Supprimer(N);
      case T::OrientationEleve: return TraitementsTrv_OrientationEleve::Supprimer(N);
      case T::RelationPeriodeNotationEleve: return TraitementsTrv_RelationPeriodeNotationEleve::Supprimer(N);
      case T::AppreciationAnnuelle: return TraitementsTrv_AppreciationAnnuelle::Supprimer(N);
      case T::JourFerie: return TraitementsTrv_JourFerie::Supprimer(N);
      case T::InformationBase: return TraitementsTrv_InformationBase::Supprimer(N);
      case T::AbsenceRepas: return ServiceTrv_AbsenceRepas::Supprimer(N);
      case T::Service: return ServiceTrv_Service::SupprimerService(N);
      case T::InternetInfosDiverses: return TraitementsTrv_InternetInfosDiverses::Supprimer(N);
      case T::StatsUtilisateurInternet: return TraitementsTrv_StatsUtilisateurInternet::Supprimer(N);
      case T::StatsPageInternet: return TraitementsTrv_StatsPageInternet::Supprimer(N);
      case T::InternetRepas: return TraitementsTrv_InternetRepas::Supprimer(N);
      case T::InternetRelationRepasAliment: return TraitementsTrv_InternetRelationRepasAliment::Supprimer(N);
      default: return SupprimerTableau(ATable, {N});
    }
  }

  bool Vider(TypeServiceVide AService) override {
    switch (AService) {
      case TypeServiceVide::Punition: return ServiceTrv_Punition::SupprimerToutes();
      case TypeServiceVide::Sanction: return ServiceTrv_Sanction::SupprimerToutes();
      case TypeServiceVide::Communication: return TraitementsTrv_Communication::SupprimerToutes();
      case TypeServiceVide::LettreEnvoyee: return TraitementsTrv_LettreEnvoyee::SupprimerToutes();
      case TypeServiceVide::SMSEnvoye: return ServiceTrv_SMSEnvoye::SupprimerTous();
    }
    return false;
  }

  bool ModifierNoteCloture(uint32_t N, bool ACloturer) override {
    return ServiceTrv_RelationPeriodeNotationClasse::ModifierNoteCloture(N, ACloturer);
  }
  bool ModifierApprCloture(uint32_t N, bool ACloturer) override {
    return ServiceTrv_RelationPeriodeNotationClasse::ModifierApprCloture(N, ACloturer);
  }
  bool ModifierDateClotureVS(uint32_t N, TDateTime ADate) override {
    return ServiceTrv_RelationPeriodeNotationClasse::ModifierDateClotureVS(N, ADate);
  }
  bool ModifierDateReleve(uint32_t N, TDateTime ADate) override {
    return ServiceTrv_RelationPeriodeNotationClasse::ModifierDateReleve(N, ADate);
  }
  bool ModifierDateBulletin(uint32_t N, TDateTime ADate) override {
    return ServiceTrv_RelationPeriodeNotationClasse::ModifierDateBulletin(N, ADate);
  }
  bool ModifierVolumeHoraire(uint32_t N, uint32_t AVolume) override {
    return ServiceTrv_Service::ModifierVolumeHoraire(N, AVolume);
  }
  bool ModifierProfPrincipal(uint32_t N, uint32_t AProfesseur) override {
    return ServiceTrv_Classe::ModifierProfPrincipal(N, AProfesseur);
  }
  bool ChangerAnneeScolaireEleves(TOpenArray<uint32_t> AEleves, bool AConserverLesEleves,
                                  bool AReinitialiserOptionsEleves, TDateTime AAnciennePremiereDate,
                                  TDateTime AAncienneDerniereDate) override {
    return TraitementsTrv_Eleve::TtTableauSurChangementAnneeScolaire(AEleves, AConserverLesEleves, true,
                                                                    AReinitialiserOptionsEleves, false, false,
                                                                    AAnciennePremiereDate, AAncienneDerniereDate);
  }
  bool AffecterPremiereDate(int32_t ANumeroBase, TDateTime APremiereDate) override {
    return TraitementsVlm_ParametresTemps::AffecterPremiereDate(ANumeroBase, APremiereDate, true, false, false);
  }
  void AffecterPeriodeExtraction(TDateTime ADebut, TDateTime AFin) override {
    PeriodeExtraction().DateDebut = ADebut;
    PeriodeExtraction().DateFin = AFin;
  }
  TDateTime DateClotureVSDeLibelle(const Chaine& ALibelle) override {
    return VlmRelationPeriodeNotationClasse::DateClotureVSDeLibelle(ALibelle);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TOperationsNettoyageDomaine, IOperationsNettoyage>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The history of the year's averages, built by the domain for the cleaning's
// step "Archivage des moyennes".
class TConstructionHistoriqueDomaine : public TObjetInterfacable, public IConstructionHistorique {
 public:
  TConstructionHistoriqueDomaine() : TObjetInterfacable(true) {}
  IPtr<IResultat> ConstruireHistorique() override { return VlmConstructionHistorique::ConstruireHistorique(); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TConstructionHistoriqueDomaine, IConstructionHistorique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

void DeclarerOperationsNettoyage() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IConstructionHistorique::IID, IPtr<IInterface>((new TConstructionHistoriqueDomaine())->CommeInterface()));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IOperationsNettoyage::IID, IPtr<IInterface>((new TOperationsNettoyageDomaine())->CommeInterface()));
}
