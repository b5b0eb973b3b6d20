// A pupil's passage to a new school year (deleted, or kept with his active
// schooling turned into his previous one and the old year's links gone) and
// his leaving the school during the year (delegate duties, open absences,
// meetings and, on request, memberships closed at the leaving date).
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/BaseXiTrv.h"
#include "queries/RequetesVisu_Ressource.h"
#include "queries/Requetes_CompetenceEleve.h"
#include "queries/Requetes_Eleve.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleve.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"
#include "tables/meetings/TableTrv_Rencontre.h"

namespace EleveAnnee {

constexpr TypeOptionOperationTableau cAnnuler = OOT_AnnulerSiErreur;

TDynArray<uint32_t> Tableau(const TypeListeCardinal& AListe) { return AListe.VersTableau(); }

// The pupil has left the school before the date (a leaving date of 0 means
// he has not left).
bool SortiAvant(const TypeEleve& AEleve, TDateTime ADate) {
  return AEleve.DateSortieEtablissement > 0 && AEleve.DateSortieEtablissement < ADate;
}

}  // namespace EleveAnnee

void TServiceEleve::TtSurChangementAnneeScolaire(uint32_t ANumeroEleve, bool AConserverLesEleves,
                                                 bool ATransfererInfosScolariteEleves, bool AReinitialiserOptionsEleves,
                                                 bool AIgnorerElevesSortisDEtablissement,
                                                 bool ASupprimerResponsablesIsoles, TDateTime AAnciennePremiereDate,
                                                 TDateTime AAncienneDerniereDate) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TypeEleve eleve;
    base.XiEleve()->LireArticle(ANumeroEleve, eleve);
    const TDateTime limite =
        eleve.ScolariteActive.DateFinScolarite != 0 ? eleve.ScolariteActive.DateFinScolarite : AAncienneDerniereDate;
    if (!AConserverLesEleves || (AIgnorerElevesSortisDEtablissement && EleveAnnee::SortiAvant(eleve, limite))) {
      Supprimer(ANumeroEleve, true, ASupprimerResponsablesIsoles);
      return;
    }
    if (ATransfererInfosScolariteEleves)
      TransfererScolarite(ANumeroEleve, eleve, AReinitialiserOptionsEleves, AAnciennePremiereDate,
                          AAncienneDerniereDate);
    else
      SupprimerAppartenancesGAEV();

    Service<IServiceRencontre>()->SupprimerTableau(
        EleveAnnee::Tableau(base.XiRencontre()->NumerosRencontresDEleve(ANumeroEleve)), EleveAnnee::cAnnuler);
    Service<IServiceModificationRessource>()->SupprimerTableau(
        EleveAnnee::Tableau(base.XiModificationRessource()->NumerosModificationsDeRessource(ANumeroEleve, EleveEx)),
        EleveAnnee::cAnnuler);
    Service<IServicePublication>()->SupprimerTableau(
        EleveAnnee::Tableau(base.XiPublication()->GetPublicationsDeRessource(ANumeroEleve, EleveEx)),
        EleveAnnee::cAnnuler);
    Service<IServiceLettreEnvoyee>()->SupprimerTableau(
        base.XiLettreEnvoyee()->NumerosLettresEnvoyeesADestinataire(ANumeroEleve, GIM_Eleve), EleveAnnee::cAnnuler);
  });
}

void TServiceEleve::TransfererScolarite(uint32_t ANumeroEleve, TypeEleve& AEleve, bool AReinitialiserOptionsEleves,
                                        TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t n = ANumeroEleve;

  // The active schooling becomes the previous one, in the class the pupil
  // ended the old year in.
  TypeScolaritePrecedente& precedente = AEleve.ScolaritePrecedente;
  TypeScolariteActive& active = AEleve.ScolariteActive;
  precedente.NumeroMEF = active.NumeroMEF;
  precedente.NumeroStatutEleve = active.NumeroStatutEleve;
  precedente.DateDebutScolarite = active.DateDebutScolarite;
  precedente.DateFinScolarite = active.DateFinScolarite;
  const uint32_t classe = base.RequetesEleve()->DerniereClasseDEleve(n, AAnciennePremiereDate, AAncienneDerniereDate);
  precedente.NumeroEtablissement = classe != 0 ? base.XiClasse()->GetNumeroEtablissement(classe) : 0;
  precedente.NomClasse = classe != 0 ? base.RequetesVisuRessource()->NomClasse(classe) : Chaine();
  active.NumeroMEF = 0;
  active.Redoublant = false;
  active.DateDebutScolarite = 0;
  active.DateFinScolarite = 0;
  Service<IServiceEleve>()->ModifierSurModele(n, AEleve, false, false);

  // The subject choices: last year's go, this year's become last year's
  // (moved when the options start afresh, copied otherwise).
  TXiRelationMatiereEleve& choix = *base.XiRelationMatiereEleve();
  const auto choixDAnnee = [&](TypeGenreAnnee AGenre) {
    std::vector<uint32_t> numeros;
    for (const uint32_t relation : choix.NumerosRelationsDEleve(n).VersTableau()) {
      TypeRelationMatiereEleve record;
      if (choix.TryLireArticle(relation, record) && record.GenreAnnee == AGenre) numeros.push_back(relation);
    }
    return numeros;
  };
  const IPtr<IServiceRelationMatiereEleve> serviceChoix = Service<IServiceRelationMatiereEleve>();
  serviceChoix->SupprimerTableau(choixDAnnee(IA_Precedente), EleveAnnee::cAnnuler);
  const std::vector<uint32_t> enCours = choixDAnnee(IA_EnCours);
  if (AReinitialiserOptionsEleves) {
    serviceChoix->ModifierGenreAnneeTableau(enCours, IA_Precedente, EleveAnnee::cAnnuler);
  } else {
    for (const uint32_t relation : enCours) {
      TypeRelationMatiereEleve record;
      if (!choix.TryLireArticle(relation, record)) continue;
      uint32_t cree = 0;
      serviceChoix->AjouterMatiereALEleveJV(record.NumeroMatiere, record.NumeroEleve, record.Ordre, IA_Precedente,
                                            record.Ordre == 1, record.ModaliteDElection, cree);
    }
  }

  // The old year's memberships, his delegate status and his coefficient
  // sets go (a coefficient link that cannot go does not hold the year
  // change back).
  TXiRelationRessourceEleve& appartenances = *base.XiRelationRessourceEleve();
  const IPtr<IServiceRelationRessourceEleve> serviceAppartenances = Service<IServiceRelationRessourceEleve>();
  for (const uint32_t relation : appartenances.GetRelationsDeGenreDEleve(TypeGenreRessource::Groupe, n).VersTableau()) {
    TypeRelationRessourceEleve record;
    if (!appartenances.TryLireArticle(relation, record)) continue;
    serviceAppartenances->SupprimerEleveDuGroupe(n, record.NumeroRessource, AAnciennePremiereDate,
                                                 AAncienneDerniereDate);
  }
  serviceAppartenances->SupprimerTableau(EleveAnnee::Tableau(appartenances.GetRelationsDEleve(n)), true, false, false,
                                         EleveAnnee::cAnnuler);
  Service<IServiceEleve>()->ChangerStatutDelegue(n, false, true, false);
  Service<IServiceRelationEleveJeuCoefficient>()->SupprimerTableau(
      EleveAnnee::Tableau(base.XiRelationEleveJeuCoefficient()->NumerosRelationsDEleve(n)), OOT_ContinuerSiErreur);
}

void TServiceEleve::SupprimerAppartenancesGAEV() {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationRessourceEleve& appartenances = *base.XiRelationRessourceEleve();
  TXiPartieDeClasse& parties = *base.XiPartieDeClasse();
  // Every pupil's: the variable-size groups are rebuilt each year.
  std::vector<uint32_t> numeros;
  for (const uint32_t relation : NumerosArticles(appartenances)) {
    TypeRelationRessourceEleve record;
    if (appartenances.TryLireArticle(relation, record) && record.GenreRessource == TypeGenreRessource::PartieDivision &&
        parties.EstPartieGAEV(record.NumeroRessource))
      numeros.push_back(relation);
  }
  Service<IServiceRelationRessourceEleve>()->SupprimerTableau(numeros, true, false, false, EleveAnnee::cAnnuler);
}

IPtr<IResultat> TServiceEleve::TtTableauSurChangementAnneeScolaire(
    TOpenArray<uint32_t> ATableauEleves, bool AConserverLesEleves, bool ATransfererInfosScolariteEleves,
    bool AReinitialiserOptionsEleves, bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles,
    TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate, TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::SansSucces, *BaseTrv().XiEleve(), ATableauEleves, AOption, [&](uint32_t N) {
        TtSurChangementAnneeScolaire(N, AConserverLesEleves, ATransfererInfosScolariteEleves,
                                     AReinitialiserOptionsEleves, AIgnorerElevesSortisDEtablissement,
                                     ASupprimerResponsablesIsoles, AAnciennePremiereDate, AAncienneDerniereDate);
      });
}

void TServiceEleve::TtSurSortieEtablissement(uint32_t ANumeroEleve, TDateTime ADateSortie,
                                             bool ARepercuterAuxRessourcesDeLEleve) {
  Verifier(BaseTrv().XiEleve(), ANumeroEleve, Controle::Existence);
  DansTransaction([&] {
    // A pupil who leaves is no longer a delegate.
    const IPtr<IServiceEleve> eleves = Service<IServiceEleve>();
    eleves->EnleverContraintesDelegue(ANumeroEleve, false);
    eleves->ModifierEstDelegue(ANumeroEleve, false);
    if (ARepercuterAuxRessourcesDeLEleve) CloreAffectationsALaSortie(ANumeroEleve);
    Service<IServiceAbsenceEleve>()->FermerOuvertesDeEleveNumeroALaDate(ANumeroEleve, ADateSortie);
    Service<IServiceRencontre>()->SupprimerTableau(
        EleveAnnee::Tableau(BaseTrv().XiRencontre()->NumerosRencontresDEleve(ANumeroEleve)), EleveAnnee::cAnnuler);
  });
}

void TServiceEleve::CloreAffectationsALaSortie(uint32_t ANumeroEleve) {
  TBaseXiTrv& base = BaseTrv();
  const TParametresAnnee& annee = *base.ParametresAnnee();
  TypeEleve eleve;
  base.XiEleve()->LireArticle(ANumeroEleve, eleve);
  const TDateTime cloture =
      eleve.DateSortieEtablissement != 0 ? eleve.DateSortieEtablissement : annee.GetDerniereDate();
  TXiRelationRessourceEleve& appartenances = *base.XiRelationRessourceEleve();
  const TDynArray<uint32_t> classes = EleveAnnee::Tableau(appartenances.GetRelationsDEleveSurPeriode(
      ANumeroEleve, TypeGenreRessource::Classe, annee.GetPremiereDate(), annee.GetDerniereDate()));
  if (classes.Length() == 0) return;
  DansTransaction([&] {
    const uint32_t derniere = classes[classes.Length() - 1];
    TypeRelationRessourceEleve classe;
    appartenances.LireArticle(derniere, classe);
    const IPtr<IServiceRelationRessourceEleve> service = Service<IServiceRelationRessourceEleve>();
    service->ModifierDateFinTableau(EleveAnnee::Tableau(appartenances.GetRelationsDEleveSurPeriode(
                                        ANumeroEleve, TypeGenreRessource::Groupe, classe.DateDebut, classe.DateFin)),
                                    cloture, OOT_ContinuerSiErreur);
    service->ModifierDateFinTableau({derniere}, cloture, EleveAnnee::cAnnuler);
  });
}

void TServiceEleve::ModifierDateSortieEtablissement(uint32_t ANumeroEleve, TDateTime ADateSortieEtablissement,
                                                    bool ARepercuterAuxRessourcesDeLEleve) {
  if (ADateSortieEtablissement == -1) return;
  // One transaction around the steps (nested in the caller's when there is
  // one): a leaving treatment that fails must not leave the date stored and
  // the marks deleted.
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TXiEleve& eleves = *base.XiEleve();
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    eleve.DateSortieEtablissement = ADateSortieEtablissement;
    if (ADateSortieEtablissement > 0) {
      // He cannot leave before his last real mark or competence evaluation.
      const TDateTime derniere =
          std::max(base.XiNoteDEleve()->DateDernierDevoirNonAbsentApres(ANumeroEleve, ADateSortieEtablissement),
                   base.RequetesCompetenceEleve()->DateDerniereSaisieCompetences(ANumeroEleve));
      if (ADateSortieEtablissement < derniere) eleve.DateSortieEtablissement = derniere;
      SupprimerNotesApresSortie(ANumeroEleve, eleve.DateSortieEtablissement);
    }
    Ecriture(eleves, ANumeroEleve, eleve);
    TtSurSortieEtablissement(ANumeroEleve, eleve.DateSortieEtablissement, ARepercuterAuxRessourcesDeLEleve);
    if (ADateSortieEtablissement == 0) Service<IServiceEleve>()->ModifierMotifDeSortie(ANumeroEleve, 0);
  });
}

void TServiceEleve::SupprimerNotesApresSortie(uint32_t ANumeroEleve, TDateTime ADateSortie) {
  TBaseXiTrv& base = BaseTrv();
  const TDateTime premierJour = std::floor(ADateSortie) + 1;
  const TDateTime dernierJour = base.ParametresAnnee()->GetDerniereDate();
  TXiNoteDEleve& notes = *base.XiNoteDEleve();
  TXiDevoir& devoirs = *base.XiDevoir();
  std::vector<uint32_t> aSupprimer;
  for (const uint32_t note : notes.NumerosNotesDEleve(ANumeroEleve).VersTableau()) {
    TypeNoteDEleve record;
    TypeDevoir devoir;
    if (!notes.TryLireArticle(note, record) || !devoirs.TryLireArticle(record.NumeroDevoir, devoir)) continue;
    if (devoir.DateDevoir >= premierJour && devoir.DateDevoir <= dernierJour) aSupprimer.push_back(note);
  }
  if (aSupprimer.empty()) return;
  // Through the school base object's list, the active one when the base
  // keeps a local registry beside its remote list.
  const IPtr<IServiceNoteDEleve> service = ServiceListeBase<IServiceNoteDEleve>();
  for (const uint32_t note : aSupprimer) service->Supprimer(note, false);
}

IPtr<IResultat> TServiceEleve::ModifierDateSortieEtablissementTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                      TDateTime ADateSortieEtablissement,
                                                                      bool ARepercuterAuxRessourcesDeLEleve,
                                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption, [&](uint32_t N) {
        ModifierDateSortieEtablissement(N, ADateSortieEtablissement, ARepercuterAuxRessourcesDeLEleve);
      });
}
