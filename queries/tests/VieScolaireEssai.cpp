#include "queries/tests/VieScolaireEssai.h"

#include "queries/RequetesCP_Message.h"
#include "queries/RequetesVisu_Communication.h"
#include "queries/RequetesVisu_Punition.h"
#include "queries/RequetesVisu_Retard.h"
#include "queries/RequetesVisu_Sanction.h"
#include "queries/Requetes_Dispense.h"
#include "queries/Requetes_ElementDossier.h"
#include "queries/Requetes_Punition.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_Retard.h"

TVieScolaireEssai::TVieScolaireEssai() : Base(NouvelleBaseXiTrvEssai()) {
  TParametresGrille& grille = *Base->ParametresGrille();
  TypeValeursParDefautGrille valeurs;
  for (int rang = 0; rang < 5; ++rang) valeurs.JoursOuvres[size_t(rang)] = Boolean(true);
  valeurs.PremierJourSemaine = 2;
  valeurs.PlacesParSequence = 1;
  valeurs.SequencesParJour = cPlacesParJour;
  valeurs.DureeSequence = TypeDuree::DepuisReel(55.0 / 1440);
  grille.AppliquerValeursParDefaut(valeurs);
  grille.SetPlaceDemiJourneeAbsence(cPlaceCoupure);
  for (uint32_t jour = 0; jour <= 6; ++jour) {
    grille.SetJourLibre(TypeDemiJournee::Matin, jour, Boolean(false));
    grille.SetJourLibre(TypeDemiJournee::ApresMidi, jour, Boolean(false));
  }
  Base->ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3), Boolean(true));
  Base->ParametresLibelle()->InitialiserLibellesHeures(EncodeTime(8, 0, 0, 0));
  Places = std::make_unique<TRequetesPlaces>(Base->XiJourFerie(), Base->ParametresGrille(), Base->ParametresAnnee(),
                                             Base->ParametresLibelle());
}

uint32_t TVieScolaireEssai::Place(TDateTime ADate, uint32_t ATranche) const {
  return Places->PlaceDeDate(ADate) + ATranche;
}

uint32_t TVieScolaireEssai::CreerEleve() {
  TypeEleve eleve{};
  eleve.Nom = u"Martin";
  return CreerLigne(*Base->XiEleve(), eleve);
}

uint32_t TVieScolaireEssai::CreerAbsence(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t AMotif) {
  TypeAbsenceEleve absence{};
  absence.NumeroEleve = AEleve;
  absence.PlaceDebut = APlaceDebut;
  absence.PlaceFin = APlaceFin;
  absence.NumeroMotif = AMotif;
  return CreerLigne(*Base->XiAbsenceEleve(), absence);
}

uint32_t TVieScolaireEssai::CreerMotif(bool ADispense) {
  TypeMotifAbsenceEleve motif{};
  motif.Libelle = ADispense ? u"Dispensé" : u"Maladie";
  motif.Dispense = Boolean(ADispense);
  return CreerLigne(*Base->XiMotifAbsenceEleve(), motif);
}

uint32_t TVieScolaireEssai::CreerRetard(uint32_t AEleve, uint32_t APlace, uint32_t ADuree) {
  TypeRetard retard{};
  retard.NumeroEleve = AEleve;
  retard.Place = APlace;
  retard.Duree = ADuree;
  return CreerLigne(*Base->XiRetard(), retard);
}

uint32_t TVieScolaireEssai::CreerJourFerie(TDateTime ADebut, TDateTime AFin) {
  TypeJourFerie jour{};
  jour.DateDebut = ADebut;
  jour.DateFin = AFin;
  return CreerLigne(*Base->XiJourFerie(), jour);
}

TDossierVieScolaireEssai::TDossierVieScolaireEssai() {
  TBaseXiTrvEssai& b = *Base;
  b.ParametresAbsenceEleve()->SetPriseEnCompteCoursCalculDansDJ(Boolean(false));
  b.ParametresAbsenceEleve()->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(Boolean(true));
  Dispense = std::make_unique<TRequetesDispense>(b.XiDispense(), b.XiCours(), b.ParametresAnnee(), b.ParametresGrille(),
                                                 nullptr, Places.get(), nullptr);
  ElementDossier = std::make_unique<TRequetesElementDossier>(b.XiElementDossier(), b.XiAbsenceEleve(),
                                                             b.XiCommunication(), b.XiDispense(), b.XiPunition(),
                                                             b.XiRetard(), b.XiSanction(), Places.get());
  Punition = std::make_unique<TRequetesPunition>(b.XiPunition(), b.XiProgrammationPunition(), b.XiReportPunition(),
                                                 b.XiCours(), nullptr, Places.get());
  Message = std::make_unique<TRequetesMessage>(b.XiFichierExterne(), b.XiLettreType(), b.XiLettreEnvoyee(),
                                               b.XiSMSType());
  VisuRetard = std::make_unique<TRequetesVisuRetard>(b.XiRetard(), b.ParametresAnnee(), b.ParametresGrille());
  VisuPunition = std::make_unique<TRequetesVisuPunition>(
      b.XiFonctionPersonnel(), b.XiLieuDossier(), b.XiNaturePunition(), b.XiProgrammationPunition(), b.XiPunition(),
      b.ParametresLibelle(), b.ParametresGrille(), Punition.get(), nullptr, nullptr);
  VisuSanction = std::make_unique<TRequetesVisuSanction>(b.XiNatureSanction(), b.XiSanction(), nullptr);
  VisuCommunication = std::make_unique<TRequetesVisuCommunication>(b.XiCommunication(), b.XiLettreEnvoyee(),
                                                                   b.XiMedia(), Message.get(), nullptr);
}

TDossierVieScolaireEssai::~TDossierVieScolaireEssai() = default;

uint32_t TDossierVieScolaireEssai::CreerElementDossier(TypeGenreElementDossier AGenre, uint32_t ANumero) {
  TypeElementDossier element{};
  element.NumeroDossier = 1;
  element.GenreElement = AGenre;
  element.NumeroElement = ANumero;
  return CreerLigne(*Base->XiElementDossier(), element);
}
