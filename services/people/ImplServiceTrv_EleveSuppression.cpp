// The deletion of pupils: every row that depends on the pupil handed to the
// service of its own table, in a fixed order, so that those services run
// their own cascades; then the pupil's row, then the rows it pointed to.
// His history survives under a former pupil made for the occasion. The
// delegates that a deletion of every pupil keeps lose only what ties them to
// the year's teaching and school life.
#include <vector>

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_AbsenceFormatGEP.h"
#include "services/interfaces/ServiceTrv_AbsenceInternat.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Dispense.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_DossierMedical.h"
#include "services/interfaces/ServiceTrv_EleveGEP.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetReponseQuest.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"
#include "services/interfaces/ServiceTrv_Photos.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationEleve.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "services/interfaces/ServiceTrv_RelationTravailAFaireEleve.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_AbsenceFormatGEP.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/internships/TableTrv_Stage.h"

namespace EleveSuppression {

constexpr TypeOptionOperationTableau cAnnuler = OOT_AnnulerSiErreur;

TDynArray<uint32_t> Tableau(const TypeListeCardinal& AListe) { return AListe.VersTableau(); }

}  // namespace EleveSuppression

void TServiceEleve::Supprimer(uint32_t ANumeroEleve, bool AGestionParEleve, bool ASupprimerResponsablesIsoles) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TXiEleve& eleves = *base.XiEleve();
    // Read once, before anything changes: the cascade may rewrite the row
    // (a medical file's deletion clears its reference) before it goes.
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);

    SupprimerDependances(ANumeroEleve, AGestionParEleve, ASupprimerResponsablesIsoles, true);

    // The history moves to a former pupil of the same identity.
    TCardinalDynArray historiques;
    base.XiHistorique()->NumerosHistoriquesDEleve(EH_Eleve, ANumeroEleve, cToutesAnneesHistorique, true, historiques);
    if (historiques.Length() > 0) {
      uint32_t ancien = 0;
      Service<IServiceEleveHistorique>()->Creer(eleve.Nom, eleve.Prenom, eleve.InfoNaissance.Date, eleve.NumeroNational,
                                                ancien);
      const IPtr<IServiceHistorique> service = Service<IServiceHistorique>();
      for (const uint32_t historique : historiques)
        service->ModifierNumeroEleve(historique, EH_EleveHistorique, ancien);
    }

    if (eleve.NumeroDossierMedical != 0) Service<IServiceDossierMedical>()->Supprimer(eleve.NumeroDossierMedical);

    // The letters and text messages stay, without him as recipient or
    // subject.
    Service<IServiceLettreEnvoyee>()->GererSuppressionCibleOuDestinataire(GIM_Eleve, ANumeroEleve);
    Service<IServiceSMSEnvoye>()->GererSuppressionCibleOuDestinataire(GIM_Eleve, ANumeroEleve);

    // The table refuses while a row still refers to the pupil.
    if (!eleves.Supprimer(ANumeroEleve)) TServicesBase::LeverResultatArticleParDefaut(&eleves);

    if (eleve.NumeroEleveGEP != 0) Service<IServiceEleveGEP>()->Supprimer(eleve.NumeroEleveGEP);
    for (const uint32_t authentifiant :
         {eleve.NumeroAuthentifiant, eleve.NumeroAuthentifiantENT, eleve.NumeroAuthentifiantCAS})
      if (authentifiant != 0) Service<IServiceAuthentifiant>()->Supprimer(authentifiant);
    if (eleve.NumeroCoordonnees != 0 && base.XiCoordonnees()->ArticleExiste(eleve.NumeroCoordonnees))
      Service<IServiceCoordonnees>()->Supprimer(eleve.NumeroCoordonnees);
  });
}

void TServiceEleve::SupprimerDependances(uint32_t ANumeroEleve, bool AGestionParEleve,
                                         bool ASupprimerResponsablesIsoles, bool AEleveSupprime) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t n = ANumeroEleve;

  Service<IServiceRelationMatiereEleve>()->SupprimerTableau(
      EleveSuppression::Tableau(base.XiRelationMatiereEleve()->NumerosRelationsDEleve(n)), EleveSuppression::cAnnuler);
  {
    TCardinalDynArray familles;
    base.XiRelationFamille()->NumerosRelationsDElement(n, FAM_Eleve, familles);
    Service<IServiceRelationFamille>()->SupprimerTableau(familles, EleveSuppression::cAnnuler);
  }
  // A delegate kept in the base keeps his councils.
  if (AEleveSupprime) Service<IServiceEleve>()->EnleverContraintesDelegue(n, false);

  TXiRelationRessourceEleve& appartenances = *base.XiRelationRessourceEleve();
  UnParUn<IServiceRelationRessourceEleveTrv>(
      EleveSuppression::Tableau(appartenances.GetRelationsDeGenreDEleve(TypeGenreRessource::Groupe, n)),
      [](IServiceRelationRessourceEleveTrv& S, uint32_t R) { S.Detruire(R); });
  // A kept delegate keeps his classes: only his class parts go.
  Service<IServiceRelationRessourceEleve>()->SupprimerTableau(
      EleveSuppression::Tableau(AEleveSupprime
                                    ? appartenances.GetRelationsDEleve(n)
                                    : appartenances.GetRelationsDeGenreDEleve(TypeGenreRessource::PartieDivision, n)),
      AGestionParEleve, false, false, EleveSuppression::cAnnuler);

  Service<IServiceRencontre>()->SupprimerTableau(
      EleveSuppression::Tableau(base.XiRencontre()->NumerosRencontresDEleve(n)), EleveSuppression::cAnnuler);
  Service<IServiceEleve>()->DetacherDeSesResponsables(n, ASupprimerResponsablesIsoles);
  Service<IServiceModificationRessource>()->SupprimerTableau(
      EleveSuppression::Tableau(base.XiModificationRessource()->NumerosModificationsDeRessource(n, EleveEx)),
      EleveSuppression::cAnnuler);
  Service<IServicePublication>()->SupprimerTableau(
      EleveSuppression::Tableau(base.XiPublication()->GetPublicationsDeRessource(n, EleveEx)),
      EleveSuppression::cAnnuler);
  for (const TypeGenreEspace espace : {Espace_Eleve, Mobile_Eleve})
    UnParUn<IServiceStatsUtilisateurInternet>(
        EleveSuppression::Tableau(base.XiStatsUtilisateurInternet()->GetStatsDUtilisateur(espace, n)),
        [](IServiceStatsUtilisateurInternet& S, uint32_t R) { S.Supprimer(R); });
  Service<IServiceInternetReponseQuest>()->SupprimerTableau(
      EleveSuppression::Tableau(base.XiInternetReponseQuest()->NumerosReponsesDEleve(n)), EleveSuppression::cAnnuler);
  UnParUn<IServiceRelationEleveService>(
      EleveSuppression::Tableau(base.XiRelationEleveService()->NumerosRelationsDEleve(n)),
      [](IServiceRelationEleveService& S, uint32_t R) { S.Supprimer(R); });
  {
    TCardinalDynArray appreciations;
    base.XiAppreciation()->NumerosAppreciationsDEleve(n, appreciations);
    Service<IServiceAppreciation>()->SupprimerTableau(appreciations, EleveSuppression::cAnnuler);
    TCardinalDynArray annuelles;
    base.XiAppreciationAnnuelle()->NumerosAppreciationsAnnuellesDEleve(n, annuelles);
    UnParUn<IServiceAppreciationAnnuelle>(annuelles,
                                          [](IServiceAppreciationAnnuelle& S, uint32_t R) { S.Supprimer(R); });
    TCardinalDynArray periodes;
    base.XiRelationPeriodeNotationEleve()->NumerosRelationsDEleve(n, periodes);
    Service<IServiceRelationPeriodeNotationEleve>()->SupprimerTableau(periodes, EleveSuppression::cAnnuler);
  }
  UnParUn<IServiceRelationEleveJeuCoefficient>(
      EleveSuppression::Tableau(base.XiRelationEleveJeuCoefficient()->NumerosRelationsDEleve(n)),
      [](IServiceRelationEleveJeuCoefficient& S, uint32_t R) { S.Supprimer(R); });
  UnParUn<IServiceInfosBrevetEleve>(EleveSuppression::Tableau(base.XiInfosBrevetEleve()->NumerosInfosDEleve(n)),
                                    [](IServiceInfosBrevetEleve& S, uint32_t R) { S.Supprimer(R); });
  Service<IServiceAbsenceEleve>()->SupprimerTableau(
      EleveSuppression::Tableau(base.XiAbsenceEleve()->NumerosAbsencesDEleve(n)), EleveSuppression::cAnnuler);
  UnParUn<IServiceAbsenceFormatGEP>(EleveSuppression::Tableau(base.XiAbsenceFormatGEP()->NumerosAbsencesDEleve(n)),
                                    [](IServiceAbsenceFormatGEP& S, uint32_t R) { S.Supprimer(R); });
  Service<IServiceAbsenceInternat>()->SupprimerTableau(base.XiAbsenceInternat()->NumerosAbsencesInternatDEleve(n),
                                                       EleveSuppression::cAnnuler);
  Service<IServiceAbsenceRepas>()->SupprimerTableau(base.XiAbsenceRepas()->NumerosAbsencesRepasDEleve(n),
                                                    EleveSuppression::cAnnuler);
  Service<IServiceCommunication>()->SupprimerTableau(base.XiCommunication()->NumerosCommunicationsDEleve(n),
                                                     EleveSuppression::cAnnuler);
  Service<IServiceDispense>()->SupprimerTableau(base.XiDispense()->NumerosDispensesDEleve(n),
                                                EleveSuppression::cAnnuler);
  Service<IServiceDossier>()->SupprimerTableau(base.XiDossier()->NumerosDossiersDEleve(n), EleveSuppression::cAnnuler);
  UnParUn<IServiceNoteDEleve>(EleveSuppression::Tableau(base.XiNoteDEleve()->NumerosNotesDEleve(n)),
                              [](IServiceNoteDEleve& S, uint32_t R) { S.Supprimer(R, true); });
  {
    TCardinalDynArray orientations;
    base.XiOrientationEleve()->NumerosOrientationsDEleve(n, orientations);
    UnParUn<IServiceOrientationEleve>(orientations, [](IServiceOrientationEleve& S, uint32_t R) { S.Supprimer(R); });
  }
  // A delegate kept in the base keeps his photo.
  if (AEleveSupprime) Service<IServicePhotos>()->SupprimerPhoto(PHOTO_Eleve, n);
  {
    TXiPassageInfirmerie& passages = *base.XiPassageInfirmerie();
    TCardinalDynArray siens;
    passages.NumerosPassagesDEleve(n, siens);
    Service<IServicePassageInfirmerie>()->SupprimerTableau(siens, EleveSuppression::cAnnuler);
    // The visits he accompanied stay, without a companion.
    TCardinalDynArray accompagnes;
    passages.NumerosPassagesDAccompagnateur(n, accompagnes);
    UnParUn<IServicePassageInfirmerie>(
        accompagnes, [](IServicePassageInfirmerie& S, uint32_t R) { S.ModifierAccompagnateur(R, 0); });
  }
  Service<IServicePunition>()->SupprimerTableau(base.XiPunition()->NumerosPunitionsDEleve(n),
                                                EleveSuppression::cAnnuler);
  Service<IServiceRetard>()->SupprimerTableau(EleveSuppression::Tableau(base.XiRetard()->NumerosRetardsDEleve(n)),
                                              EleveSuppression::cAnnuler);
  Service<IServiceSanction>()->SupprimerTableau(base.XiSanction()->NumerosSanctionsDEleve(n),
                                                EleveSuppression::cAnnuler);
  Service<IServiceStage>()->SupprimerTableau(base.XiStage()->NumerosStagesDEleve(n), EleveSuppression::cAnnuler);
  Service<IServiceInternetRelationActualitePublic>()->SupprimerTableau(
      EleveSuppression::Tableau(
          base.XiInternetRelationActualitePublic()->GetRelationsDePublic(n, InternetPublic_Eleve)),
      EleveSuppression::cAnnuler);
  Service<IServiceRelationEvaluationEleve>()->SupprimerTableau(
      EleveSuppression::Tableau(base.XiRelationEvaluationEleve()->NumerosRelationsDEleve(n)),
      EleveSuppression::cAnnuler);
  Service<IServiceRelationElevePilierDeCompetence>()->SupprimerTableau(
      EleveSuppression::Tableau(base.XiRelationElevePilierDeCompetence()->NumerosRelationsDEleve(n)),
      EleveSuppression::cAnnuler);
  Service<IServiceRelationEleveSousItem>()->SupprimerTableau(
      EleveSuppression::Tableau(base.XiRelationEleveSousItem()->NumerosRelationsDEleve(n)), EleveSuppression::cAnnuler);
  Service<IServiceRelationMetaMatiereEleve>()->SupprimerTableau(
      EleveSuppression::Tableau(base.XiRelationMetaMatiereEleve()->NumerosRelationsDEleve(n)),
      EleveSuppression::cAnnuler);
  {
    TCardinalDynArray travaux;
    base.XiRelationTravailAFaireEleve()->NumerosRelationsDEleve(n, travaux);
    Service<IServiceRelationTravailAFaireEleve>()->SupprimerTableau(travaux, EleveSuppression::cAnnuler);
  }
}

IPtr<IResultat> TServiceEleve::SupprimerTableau(TOpenArray<uint32_t> ATableauEleves, bool AGestionParEleve,
                                                bool ASupprimerResponsablesIsoles, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, *BaseTrv().XiEleve(), ATableauEleves,
                          AOption, [&](uint32_t N) { Supprimer(N, AGestionParEleve, ASupprimerResponsablesIsoles); });
}

void TServiceEleve::SupprimerDonneesDelegue(uint32_t ANumeroEleve, bool AGestionParEleve,
                                            bool ASupprimerResponsablesIsoles) {
  DansTransaction([&] {
    TypeEleve eleve;
    BaseTrv().XiEleve()->LireArticle(ANumeroEleve, eleve);
    SupprimerDependances(ANumeroEleve, AGestionParEleve, ASupprimerResponsablesIsoles, false);
    if (eleve.NumeroDossierMedical != 0) Service<IServiceDossierMedical>()->Supprimer(eleve.NumeroDossierMedical);
  });
}

IPtr<IResultat> TServiceEleve::SupprimerDonneesDelegueTableau(TOpenArray<uint32_t> ATableauEleves,
                                                              bool AGestionParEleve, bool ASupprimerResponsablesIsoles,
                                                              TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Suppression, Comptage::SansSucces, *BaseTrv().XiEleve(), ATableauEleves, AOption,
      [&](uint32_t N) { SupprimerDonneesDelegue(N, AGestionParEleve, ASupprimerResponsablesIsoles); });
}

IPtr<IResultat> TServiceEleve::SupprimerTous(bool AGestionParEleve, bool ASupprimerResponsablesIsoles,
                                             bool ALaisserDelegues, TypeOptionOperationTableau AOption) {
  TXiEleve& eleves = *BaseTrv().XiEleve();
  const TDynArray<uint32_t> tous = NumerosArticles(eleves);
  std::vector<uint32_t> aSupprimer;
  std::vector<uint32_t> delegues;
  for (const uint32_t numero : tous) {
    TypeEleve eleve;
    eleves.LireArticle(numero, eleve);
    (ALaisserDelegues && eleve.EstDelegue ? delegues : aSupprimer).push_back(numero);
  }
  IPtr<IResultat> resultat;
  DansTransaction([&] {
    resultat = SupprimerTableau(aSupprimer, AGestionParEleve, ASupprimerResponsablesIsoles, AOption);
    const IPtr<IResultat> resultatDelegues =
        SupprimerDonneesDelegueTableau(delegues, AGestionParEleve, ASupprimerResponsablesIsoles, AOption);
    if (resultat)
      resultat->AjouterResultat(resultatDelegues);
    else
      resultat = resultatDelegues;
  });
  return resultat;
}
