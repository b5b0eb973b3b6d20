#include "queries/tests/SubstitutsEssai.h"

#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

TSubstitutsEssai::TSubstitutsEssai() {
  TBaseXiTrvEssai& b = *Base;
  TypeValeursParDefautGrille valeurs;
  valeurs.JoursOuvres = {true, true, true, true, true, false, false};
  valeurs.PremierJourSemaine = 2;
  valeurs.PlacesParSequence = 1;
  valeurs.SequencesParJour = cPPJ;
  valeurs.DureeSequence = TypeDuree::DepuisReel(1.0 / 24);
  b.ParametresGrille()->AppliquerValeursParDefaut(valeurs);
  b.ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3), Boolean(true));
  b.ParametresLibelle()->InitialiserLibellesHeures(EncodeTime(8, 0, 0, 0));

  SessionsConseil = std::make_unique<TRequetesSessionsConseil>(
      b.XiSessionConseil(), b.XiConseilDeClasse(), b.XiCours(), b.XiCoursGenantSession(), b.XiRelationCoursRessource(),
      b.ParametresGrille(), b.ParametresAnnee(), Places.get(), CoursDeRessource.get());
  Conseils = std::make_unique<TRequetesConseils>(b.XiConseilDeClasse(), b.XiSessionConseil(), b.XiHoraireSession(),
                                                 b.XiCours(), b.XiClasse(), b.XiRelationCoursRessource(),
                                                 b.XiConvocationConseil(), b.XiPersonnel(), b.ParametresGrille(),
                                                 SessionsConseil.get());
  Substituts = std::make_unique<TRequetesSubstituts>(
      b.XiCours(), b.XiRelationCoursSubstitut(), b.XiRelationCoursRessource(), b.XiAnnulationCours(),
      b.ParametresAnnee(), Ressource.get(), CoursDeRessource.get(), Groupes.get(), Places.get(), SessionsConseil.get(),
      Conseils.get());
  AbsenceRessource = std::make_unique<TRequetesAbsenceRessource>(
      b.XiAbsenceRessource(), b.XiMotifAbsenceRessource(), b.XiJourFerie(), b.XiRelationAbsenceRessourceProf(),
      b.ParametresGrille(), b.ParametresAnnee(), Places.get(), Ressource.get());
  AnnulationsCours = std::make_unique<TRequetesAnnulationsCours>(
      b.XiAnnulationCours(), b.XiCours(), b.XiRelationCoursSubstitut(), b.XiRelationCoursRessource(),
      b.XiAbsenceRessource(), CoursDeRessource.get(), Places.get(), AbsenceRessource.get());
  CoursDEleve = std::make_unique<TRequetesCoursDEleve>(
      b.XiCours(), b.XiRelationCoursRessource(), b.XiRelationRessourceEleve(), b.ParametresAnnee(),
      b.ParametresGrille(), RequetesCours.get(), CoursDeRessource.get(), Eleves.get(), Places.get(), Substituts.get());
  Indisponibilites =
      std::make_unique<TRequetesIndisponibiliteParticipantConseil>(b.XiIndisponibiliteParticipantConseil());
  VisuCivilite = std::make_unique<TRequetesVisuCivilite>(b.XiCivilite());
  VisuProfesseur = std::make_unique<TRequetesVisuProfesseur>(
      b.XiProfesseur(), b.XiDiscipline(), b.XiGrade(), b.XiMatiere(), b.XiModaliteService(), b.XiModaliteAffectation(),
      nullptr, nullptr, VisuCivilite.get(), nullptr, nullptr);
  EtiquetteCours = std::make_unique<TRequetesVisuEtiquetteCours>(
      b.XiEtiquetteCours(), b.XiCours(), b.XiAnnulationCours(), b.XiAbsenceRessource(), b.XiRelationCoursEtiquette(),
      b.XiRelationCoursRessource(), b.XiRelationCoursSubstitut(), Substituts.get(), AbsenceRessource.get(),
      VisuProfesseur.get());
}

// The queries go before the base and the pupil queries they refer to, each
// before those it uses.
TSubstitutsEssai::~TSubstitutsEssai() {
  EtiquetteCours.reset();
  VisuProfesseur.reset();
  VisuCivilite.reset();
  Indisponibilites.reset();
  CoursDEleve.reset();
  AnnulationsCours.reset();
  AbsenceRessource.reset();
  Substituts.reset();
  Conseils.reset();
  SessionsConseil.reset();
}

TypeDomaine TSubstitutsEssai::Semaine(uint8_t AS) {
  TypeDomaine domaine;
  domaine.Inclure(AS);
  return domaine;
}

TDateTime TSubstitutsEssai::Lundi(int32_t AS) { return EncodeDate(2025, 9, 1) + 7 * (AS - 1); }

uint32_t TSubstitutsEssai::PlaceAbsolue(int32_t AS, uint32_t AJour, uint32_t ATranche) {
  return (uint32_t(AS - 1) * 7 + AJour) * cPPJ + ATranche;
}

uint32_t TSubstitutsEssai::LierObligatoire(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
  TypeRelationCoursRessource relation{};
  relation.NumeroCours = ACours;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  relation.DomaineRelation = DomaineComplet;
  relation.RessourceObligatoire = true;
  return CreerLigne(*Base->XiRelationCoursRessource(), relation);
}

uint32_t TSubstitutsEssai::JourFerie(TDateTime ADebut, TDateTime AFin) {
  TypeJourFerie jour{};
  jour.DateDebut = ADebut;
  jour.DateFin = AFin;
  jour.Libelle = u"Férié " + DepuisUtf8(std::to_string(Base->XiJourFerie()->NbArticles() + 1));
  return CreerLigne(*Base->XiJourFerie(), jour);
}

uint32_t TSubstitutsEssai::Personnel(const char16_t* ANom, bool APresident) {
  TypePersonnel personnel{};
  personnel.Nom = ANom;
  personnel.PresidentConseil = APresident;
  return CreerLigne(*Base->XiPersonnel(), personnel);
}

uint32_t TSubstitutsEssai::Session(TDateTime ADebut, TDateTime AFin, uint32_t APlaceRelative,
                                   uint32_t APlacesParSequence, uint32_t ADureeParJour) {
  TypeSessionConseil session{};
  session.Libelle = u"Session " + DepuisUtf8(std::to_string(Base->XiSessionConseil()->NbArticles() + 1));
  session.DateDebut = ADebut;
  session.DateFin = AFin;
  session.PlaceRelativeAQeL = APlaceRelative;
  session.PlacesParSequence = APlacesParSequence;
  session.DureeParJour = ADureeParJour;
  session.NumeroPeriodeNotation = 1;
  return CreerLigne(*Base->XiSessionConseil(), session);
}

uint32_t TSubstitutsEssai::Conseil(uint32_t ASession, uint32_t ACours) {
  TypeConseilDeClasse conseil{};
  conseil.NumeroSession = ASession;
  conseil.NumeroCours = ACours;
  return CreerLigne(*Base->XiConseilDeClasse(), conseil);
}

uint32_t TSubstitutsEssai::Convocation(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t AConvoque,
                                       bool AObligatoire) {
  TypeConvocationConseil convocation{};
  convocation.NumeroConseil = AConseil;
  convocation.GenreConvoque = AGenre;
  convocation.NumeroConvoque = AConvoque;
  convocation.EstObligatoire = AObligatoire;
  return CreerLigne(*Base->XiConvocationConseil(), convocation);
}

uint32_t TSubstitutsEssai::CoursGenant(uint32_t ASession, uint32_t ACours, TypePrioriteCoursGenant APriorite) {
  TypeCoursGenantSession genant{};
  genant.NumeroSession = ASession;
  genant.NumeroCours = ACours;
  genant.Priorite = APriorite;
  return CreerLigne(*Base->XiCoursGenantSession(), genant);
}

uint32_t TSubstitutsEssai::Motif(const char16_t* ALibelle, TypeStatutMotif AStatutProfesseur) {
  TypeMotifAbsenceRessource motif{};
  motif.Libelle = ALibelle;
  motif.StatutMotif.fill(TypeStatutMotif::SMAucun);
  motif.StatutMotif[size_t(TypeGenreRessource::Professeur)] = AStatutProfesseur;
  return CreerLigne(*Base->XiMotifAbsenceRessource(), motif);
}

uint32_t TSubstitutsEssai::Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif,
                                   uint32_t APlaceDebut, uint32_t APlaceFin) {
  TypeAbsenceRessource absence{};
  absence.GenreRessource = AGenre;
  absence.NumeroRessource = ARessource;
  absence.NumeroMotif = AMotif;
  absence.PlaceDebut = APlaceDebut;
  absence.PlaceFin = APlaceFin;
  return CreerLigne(*Base->XiAbsenceRessource(), absence);
}

uint32_t TSubstitutsEssai::LienAccompagnateur(uint32_t AAbsence, uint32_t AProfesseur) {
  TypeRelationAbsenceRessourceProf relation{};
  relation.NumeroAbsenceRessource = AAbsence;
  relation.NumeroProf = AProfesseur;
  return CreerLigne(*Base->XiRelationAbsenceRessourceProf(), relation);
}

uint32_t TSubstitutsEssai::Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                                      const TypeDomaine& ADomaine) {
  TypeAnnulationCours annulation{};
  annulation.NumeroCours = ACours;
  annulation.GenreCauseAnnulation = ACause;
  annulation.NumeroCauseAnnulation = ANumeroCause;
  annulation.DomaineAnnulation = ADomaine;
  return CreerLigne(*Base->XiAnnulationCours(), annulation);
}

uint32_t TSubstitutsEssai::Substitution(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine) {
  TypeRelationCoursSubstitut relation{};
  relation.NumeroCoursNormal = ANormal;
  relation.NumeroCoursSubstitut = ASubstitut;
  relation.Domaine = ADomaine;
  return CreerLigne(*Base->XiRelationCoursSubstitut(), relation);
}

uint32_t TSubstitutsEssai::Etiquette(TypeOrigineCreationEtiquetteCours AOrigine, const char16_t* ARaison) {
  TypeEtiquetteCours etiquette{};
  etiquette.OrigineCreation = AOrigine;
  etiquette.Raison = ARaison;
  const Chaine raison = ARaison;
  etiquette.Libelles = {raison + u" (prof)", raison + u" (groupe)", raison + u" (classe)", raison + u" (partie)",
                        raison + u" (salle)"};
  return CreerLigne(*Base->XiEtiquetteCours(), etiquette);
}

uint32_t TSubstitutsEssai::EtiquetteSemaine(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
  TypeRelationCoursEtiquette relation{};
  relation.NumeroCours = ACours;
  relation.NumeroEtiquetteCours = AEtiquette;
  relation.Semaine = ASemaine;
  return CreerLigne(*Base->XiRelationCoursEtiquette(), relation);
}
