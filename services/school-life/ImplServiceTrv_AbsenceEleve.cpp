#include "services/school-life/ImplServiceTrv_AbsenceEleve.h"

#include <cmath>

#include "base/BaseXiTrv.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_Places.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/school-life/Aux_DossiersIncidents.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAbsenceEleve, IServiceAbsenceEleve, DescriptionServiceAbsenceEleve,
                         cMasqueClientsTrvEtVlm)

namespace {

constexpr uint32_t cPlaceOuverte = TXiAbsenceEleve::cPlaceFinAbsenceOuverte;
// How many days the conversion walks to find an open day for a start: a
// grid without any open day (or holidays over years) would otherwise walk
// an open absence to the end of the place range.
constexpr uint32_t cJoursCherchesAuPlus = 3700;

}  // namespace

TXiAbsenceEleve& TServiceAbsenceEleve::Xi() const { return *BaseTrv().XiAbsenceEleve(); }

TRequetesAbsenceEleve& TServiceAbsenceEleve::Requetes() const { return *BaseTrv().RequetesAbsenceEleve(); }

int32_t TServiceAbsenceEleve::DemiJourneesBulletinBrutesOuCalculees(uint32_t ANumeroAbsenceEleve, bool ABrutes) {
  return ABrutes ? 100 * Requetes().NombreDemiJourneesAbsence(ANumeroAbsenceEleve)
                 : Requetes().CentiemesDemiJourneesAbsence(ANumeroAbsenceEleve);
}

void TServiceAbsenceEleve::AvertirRepas(uint32_t ANumeroAbsenceEleve, bool APourCreation) {
  TypeAbsenceEleve absence;
  if (!Xi().TryLireArticle(ANumeroAbsenceEleve, absence)) return;
  const uint32_t fin = Requetes().PlaceFinAbsence(ANumeroAbsenceEleve);
  ServiceListeBase<IServiceAbsenceRepas>()
      ->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
          absence.NumeroEleve, absence.PlaceDebut, fin, APourCreation);
}

// ------------------------------------------------------------ creation

void TServiceAbsenceEleve::Creer(TypeAbsenceEleve& AAbsenceEleve, bool AAffecterStatutMotif, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    Xi().VerifierReferences(&AAbsenceEleve);
    TypeAbsenceEleve absence = AAbsenceEleve;
    const TParametresAbsenceEleve& parametres = *base.ParametresAbsenceEleve();
    // Asked only when an SMS template is to be given.
    const auto joignableParSMS = [&] {
      return !base.XiRelationEleveResponsable()->SansResponsableJoignableParSMS(absence.NumeroEleve);
    };
    if (absence.NumeroMotif > 0) {
      TypeMotifAbsenceEleve motif;
      base.XiMotifAbsenceEleve()->LireArticle(absence.NumeroMotif, motif);
      if (AAffecterStatutMotif) {
        absence.CauseSante = motif.Sante;
        absence.MotifRecevable = motif.Recevable;
        absence.HorsEtablissement = motif.HorsEtablissement;
        absence.NumeroLettreType = motif.NumeroLettreType;
        if (joignableParSMS()) absence.NumeroSMSType = motif.NumeroSMSType;
        absence.DateEcheance = DossiersIncidents::EcheancePourLettre(absence.NumeroLettreType);
        if (parametres.GetReglementAbsenceAuto()) absence.Reglee = absence.MotifRecevable;
      }
    } else {
      // The templates of an absence of unknown reason are kept as idents.
      absence.NumeroLettreType = base.XiLettreType()->GetNumeroDIdent(parametres.GetLettreTypeAbsenceDeMotifInconnu());
      absence.DateEcheance = DossiersIncidents::EcheancePourLettre(absence.NumeroLettreType);
      if (joignableParSMS())
        absence.NumeroSMSType = base.XiSMSType()->GetNumeroDIdent(parametres.GetSMSTypeAbsenceDeMotifInconnu());
    }
    const uint32_t numero = Creation(Xi(), absence);
    ANumeroCree = numero;
    if (AAbsenceEleve.DemiJourneesBulletin == -1)
      ModifierDJBulletin(numero, static_cast<uint32_t>(Requetes().DemiJourneesBulletin(numero)));

    DossiersIncidents::CreerSuivi(*this, numero, GAR_Absence);

    AvertirRepas(numero, true);
  });
}

// ------------------------------------------------------------ plain setters

void TServiceAbsenceEleve::Modifier(uint32_t ANumeroAbsenceEleve, TypeAbsenceEleve& AAbsenceEleve) {
  RemplacementSurModele(Xi(), ANumeroAbsenceEleve, AAbsenceEleve);
}

void TServiceAbsenceEleve::ModifierDJBulletin(uint32_t ANumeroAbsenceEleve, uint32_t ADJBulletin) {
  ModificationChampSansControle(Xi(), ANumeroAbsenceEleve, &TypeAbsenceEleve::DemiJourneesBulletin,
                                static_cast<int32_t>(ADJBulletin));
}

void TServiceAbsenceEleve::ModifierLettreTypeEntreprise(uint32_t ANumeroAbsenceEleve,
                                                        uint32_t ANumeroLettreTypeEntreprise) {
  BaseTrv().XiLettreType()->VerifierArticleExiste(ANumeroLettreTypeEntreprise, true);
  ModificationChampSansControle(Xi(), ANumeroAbsenceEleve, &TypeAbsenceEleve::NumeroLettreTypeEntreprise,
                                ANumeroLettreTypeEntreprise);
}

void TServiceAbsenceEleve::ModifierProfesseur(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroProfesseur) {
  BaseTrv().XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, true);
  ModificationChampSansControle(Xi(), ANumeroAbsenceEleve, &TypeAbsenceEleve::NumeroProfesseur, ANumeroProfesseur);
}

void TServiceAbsenceEleve::ModifierSMSType(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSType) {
  BaseTrv().XiSMSType()->VerifierArticleExiste(ANumeroSMSType, true);
  ModificationChampSansControle(Xi(), ANumeroAbsenceEleve, &TypeAbsenceEleve::NumeroSMSType, ANumeroSMSType);
}

void TServiceAbsenceEleve::ModifierPourPublipostage(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType,
                                                    TDateTime ADateEcheance, bool AEnvoyerLettre) {
  ModificationSansControle(Xi(), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& AAbsence) {
    AAbsence.NumeroLettreType = ANumeroLettreType;
    AAbsence.DateEcheance = ADateEcheance;
    AAbsence.EnvoyerLettre = Boolean(AEnvoyerLettre);
  });
}

// ------------------------------------------------------------ array forms

IPtr<IResultat> TServiceAbsenceEleve::ModifierMotifTableau(TOpenArray<uint32_t> ATableauAbsences, uint32_t ANumeroMotif,
                                                           TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauAbsences, AOption,
                          [&](uint32_t ANumero) { ModifierMotifAbsence(ANumero, ANumeroMotif, true); });
}

IPtr<IResultat> TServiceAbsenceEleve::ModifierLettreTypeEntrepriseTableau(TOpenArray<uint32_t> ATableauAbsences,
                                                                          uint32_t ANumeroLettreTypeEntreprise,
                                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauAbsences, AOption,
      [&](uint32_t ANumero) { ModifierLettreTypeEntreprise(ANumero, ANumeroLettreTypeEntreprise); });
}

IPtr<IResultat> TServiceAbsenceEleve::AffecterDJBulletinAbsenceTableau(TOpenArray<uint32_t> ATableauAbsences,
                                                                       bool ADJBruteSelect,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauAbsences, AOption, [&](uint32_t ANumero) {
        ModifierDJBulletin(ANumero,
                           static_cast<uint32_t>(DemiJourneesBulletinBrutesOuCalculees(ANumero, ADJBruteSelect)));
      });
}

// ------------------------------------------------------------ end, reason

void TServiceAbsenceEleve::ModifierPlaceFin(uint32_t ANumeroAbsenceEleve, uint32_t APlaceFin) {
  TypeAbsenceEleve absence;
  Xi().LireArticle(ANumeroAbsenceEleve, absence);
  DansTransaction([&] {
    absence.PlaceFin = APlaceFin;
    Ecriture(Xi(), ANumeroAbsenceEleve, absence);
    // An open absence counts as far as now, as the settings count.
    const int32_t compte =
        APlaceFin == cPlaceOuverte
            ? DemiJourneesBulletinBrutesOuCalculees(ANumeroAbsenceEleve,
                                                    BaseTrv().ParametresAbsenceEleve()->GetDemiJourneeBruteBulletin())
            : Requetes().DemiJourneesBulletin(ANumeroAbsenceEleve);
    ModifierDJBulletin(ANumeroAbsenceEleve, static_cast<uint32_t>(compte));
  });
}

void TServiceAbsenceEleve::ModifierMotifAbsence(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroMotif,
                                                bool AAvecRegroupement) {
  TBaseXiTrv& base = BaseTrv();
  base.XiMotifAbsenceEleve()->VerifierArticleExiste(ANumeroMotif, true);
  DansTransaction([&] {
    TypeAbsenceEleve absence;
    Xi().LireArticle(ANumeroAbsenceEleve, absence);
    absence.NumeroMotif = ANumeroMotif;
    if (ANumeroMotif > 0) {
      TypeMotifAbsenceEleve motif;
      base.XiMotifAbsenceEleve()->LireArticle(ANumeroMotif, motif);
      absence.CauseSante = motif.Sante;
      absence.MotifRecevable = motif.Recevable;
      absence.HorsEtablissement = motif.HorsEtablissement;
      absence.NumeroLettreType = motif.NumeroLettreType;
      absence.DateEcheance = DossiersIncidents::EcheancePourLettre(absence.NumeroLettreType);
      if (motif.Dispense) absence.DemiJourneesBulletin = 0;
      absence.NumeroSMSType = motif.NumeroSMSType;
      if (base.ParametresAbsenceEleve()->GetReglementAbsenceAuto()) absence.Reglee = motif.Recevable;
    } else {
      absence.DateEcheance = 0.0;
    }
    Ecriture(Xi(), ANumeroAbsenceEleve, absence);
    if (AAvecRegroupement) RegrouperContinues(absence.NumeroEleve);
  });
}

void TServiceAbsenceEleve::Fermer(uint32_t ANumeroAbsenceEleve, uint32_t APlace) {
  DansTransaction([&] {
    Verifier(&Xi(), ANumeroAbsenceEleve, Controle::Existence);
    const uint32_t fin = APlace != 0 ? APlace : Requetes().PlaceFinAbsence(ANumeroAbsenceEleve);
    ModifierPlaceFin(ANumeroAbsenceEleve, fin);
  });
}

void TServiceAbsenceEleve::FermerOuvertesDeEleveNumeroALaDate(uint32_t ANumeroEleve, TDateTime ADate) {
  TBaseXiTrv& base = BaseTrv();
  const TParametresAnnee& annee = *base.ParametresAnnee();
  if (ADate < annee.GetPremiereDate() || ADate >= annee.GetDerniereDate()) return;
  DansTransaction([&] {
    base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
    const uint32_t derniere =
        base.RequetesPlaces()->PlaceDeDate(ADate) + base.ParametresGrille()->GetPlacesParJour() - 1;
    for (const uint32_t numero : Xi().NumerosAbsencesDEleve(ANumeroEleve).VersTableau())
      DansTransaction([&] {
        if (Xi().EstAbsenceOuverte(numero)) Fermer(numero, derniere);
      });
  });
}

// ------------------------------------------------------------ merge

IPtr<IResultat> TServiceAbsenceEleve::RegrouperContinues(uint32_t ANumeroEleve) {
  const TDynArray<uint32_t> absences = Xi().NumerosAbsencesDEleve(ANumeroEleve).VersTableau();
  if (absences.Length() == 0) return nullptr;
  TBaseXiTrv& base = BaseTrv();
  const TParametresGrille& grille = *base.ParametresGrille();
  const TRequetesPlaces& places = *base.RequetesPlaces();
  const uint32_t parJour = grille.GetPlacesParJour();
  const uint32_t matin = grille.GetPlaceDemiJourneeAbsence();
  // Compared signed, as a place past the grid's origin may not be.
  const int64_t derniereDeLAnnee =
      int64_t(places.PlaceDeDate(base.ParametresAnnee()->GetDerniereDate())) + int64_t(parJour) - 1;
  DansTransaction([&] {
    uint32_t courante = absences[0];
    for (const uint32_t suivante : absences) {
      if (suivante == courante) continue;
      TypeAbsenceEleve r1;
      Xi().TryLireArticle(courante, r1);
      if (r1.PlaceFin == cPlaceOuverte) r1.PlaceFin = Requetes().PlaceFinAbsence(courante);
      TypeAbsenceEleve r2;
      if (!Xi().TryLireArticle(suivante, r2)) continue;
      // The end of the current absence stretched over the time without
      // school that follows it, half-day by half-day (holidays are school
      // time here).
      while (parJour > 0) {
        const uint32_t p = r1.PlaceFin + 1;
        const bool apresMidi = p % parJour >= matin;
        if (grille.EstJourOuvre(places.DateDePlace(p)) && !places.EstDemiJourneeLibre(p)) break;
        if (int64_t(int32_t(r1.PlaceFin)) >= derniereDeLAnnee) break;
        r1.PlaceFin += apresMidi ? parJour - matin : matin;
      }
      if (!Requetes().AbsencesContigues(r2, r1)) {
        courante = suivante;
        continue;
      }
      DupliquerSuivisAbsenceRetardFils(suivante, courante);
      // The pupil is absent when he was before: the meals either absence
      // covered are the survivor's now, and the canteen's rows for them
      // (validated, settled, with their letters) stay as the school left
      // them. Neither the deletion nor the new end tells the meal service.
      SupprimerSansRepas(suivante);
      ModifierPlaceFin(courante, r2.PlaceFin);
      ModifierDJBulletin(courante, static_cast<uint32_t>(Requetes().DemiJourneesBulletin(courante)));
      if (r2.NumeroProfesseur > 1) ModifierProfesseur(courante, r2.NumeroProfesseur);
    }
  });
  return nullptr;
}

void TServiceAbsenceEleve::DupliquerSuivisAbsenceRetardFils(uint32_t AOldAbsence, uint32_t ANewAbsence) {
  TXiSuiviAbsenceRetard& suivis = *BaseTrv().XiSuiviAbsenceRetard();
  DansTransaction([&] {
    TCardinalDynArray numeros;
    suivis.NumerosSuivisDElement(AOldAbsence, GAR_Absence, numeros);
    for (const uint32_t numero : numeros) {
      TypeSuiviAbsenceRetard suivi;
      if (!suivis.TryLireArticle(numero, suivi)) continue;
      // An empty follow-up says nothing worth keeping.
      if (suivi.Envoi.NumeroMedia == 0 && suivi.Reponse.NumeroMedia == 0 && suivi.NumeroLettreType == 0 &&
          suivi.NumeroSMSType == 0)
        continue;
      suivi.NumeroElement = ANewAbsence;
      uint32_t numeroCree = 0;
      ServiceListeBase<IServiceSuiviAbsenceRetard>()->Creer(suivi, numeroCree);
    }
  });
}

// ------------------------------------------------------------ deletion

void TServiceAbsenceEleve::Supprimer(uint32_t ANumeroAbsenceEleve) { SupprimerAvecCascade(ANumeroAbsenceEleve, true); }

void TServiceAbsenceEleve::SupprimerSansRepas(uint32_t ANumeroAbsenceEleve) {
  SupprimerAvecCascade(ANumeroAbsenceEleve, false);
}

void TServiceAbsenceEleve::SupprimerAvecCascade(uint32_t ANumeroAbsenceEleve, bool AAvertirRepas) {
  DansTransaction([&] {
    Verifier(&Xi(), ANumeroAbsenceEleve, Controle::Existence);
    DossiersIncidents::SupprimerElementsEtSuivis(*this, ANumeroAbsenceEleve, GE_Absence, GAR_Absence);
    if (AAvertirRepas) AvertirRepas(ANumeroAbsenceEleve, false);
    Suppression(Xi(), ANumeroAbsenceEleve, Controle::Aucun);
  });
}

// ------------------------------------------------------------ conversion

void TServiceAbsenceEleve::ConvertirSuivantJoursOuvresEtFeries(bool AActualiserDJBulletin) {
  TBaseXiTrv& base = BaseTrv();
  const TParametresGrille& grille = *base.ParametresGrille();
  const TRequetesPlaces& places = *base.RequetesPlaces();
  TXiJourFerie& feries = *base.XiJourFerie();
  const uint32_t parJour = grille.GetPlacesParJour();
  if (parJour == 0) return;
  const auto ferme = [&](uint32_t APlace) {
    const TDateTime date = places.DateDePlace(APlace);
    return !grille.EstJourOuvre(date) || feries.EstJourFerie(date);
  };
  const auto supprimer = [&](uint32_t ANumero) {
    if (Xi().EstSupprimable(ANumero)) Supprimer(ANumero);
  };
  DansTransaction([&] {
    for (const uint32_t numero : NumerosArticles(Xi())) {
      TypeAbsenceEleve absence;
      if (!Xi().TryLireArticle(numero, absence)) continue;
      const TDateTime d1 = places.DateDePlace(absence.PlaceDebut);
      const TDateTime d2 = places.DateDePlace(Requetes().PlaceFinAbsence(numero));
      if (d1 == d2 && ferme(absence.PlaceDebut)) {
        supprimer(numero);
        continue;
      }
      const bool ouverte = absence.PlaceFin == cPlaceOuverte;
      bool sansJourOuvert = false;
      uint32_t jours = 0;
      while (ferme(absence.PlaceDebut) && absence.PlaceDebut <= absence.PlaceFin) {
        const uint64_t lendemain = uint64_t(absence.PlaceDebut - absence.PlaceDebut % parJour) + parJour;
        if (lendemain > 0xFFFFFFFFull || ++jours > cJoursCherchesAuPlus) {
          sansJourOuvert = true;
          break;
        }
        absence.PlaceDebut = uint32_t(lendemain);
      }
      if (sansJourOuvert || absence.PlaceDebut > absence.PlaceFin) {
        supprimer(numero);
        continue;
      }
      if (!ouverte) {
        bool supprimee = false;
        while (ferme(absence.PlaceFin)) {
          const uint32_t premiere = absence.PlaceFin - absence.PlaceFin % parJour;
          if (premiere == 0) {
            supprimer(numero);
            supprimee = true;
            break;
          }
          absence.PlaceFin = premiere - 1;
        }
        if (supprimee) continue;
      }
      if (AActualiserDJBulletin) absence.DemiJourneesBulletin = Requetes().DemiJourneesBulletin(numero);
      if (Xi().EstModifiable(numero)) Ecriture(Xi(), numero, absence);
      RegrouperContinues(absence.NumeroEleve);
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AbsenceEleve_Operations.inc"
