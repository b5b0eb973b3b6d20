#include "services/tests/DisciplineEssai.h"

#include <utility>

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "platform/TableauDynamique.h"
#include "queries/Requetes_Places.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/tests/LignesEssai.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace {

using LignesEssai::LigneBrute;

constexpr TDateTime cPremierLundi = 45901;  // Monday 1 September 2025

// Rows the services only read, made as plain rows.
uint32_t Lettre(TBaseXiTrv& ABase, const char16_t* ALibelle) {
  TypeLettreTypeCP lettre{};
  lettre.Libelle = ALibelle;
  return LigneBrute(*ABase.XiLettreType(), lettre);
}

uint32_t Texto(TBaseXiTrv& ABase, const char16_t* ALibelle) {
  TypeSMSTypeCP sms{};
  sms.Libelle = ALibelle;
  sms.Texte = ALibelle;
  return LigneBrute(*ABase.XiSMSType(), sms);
}

uint32_t NaturePunition(TBaseXiTrv& ABase, const char16_t* ALibelle, TypeOrigineCreationNaturePunition AOrigine,
                        TypeGenrePunition AGenre, uint32_t ALettre, uint32_t ASMS) {
  TypeNaturePunition nature{};
  nature.Libelle = ALibelle;
  nature.OrigineCreation = AOrigine;
  nature.GenrePunition = AGenre;
  nature.NumeroLettreType = ALettre;
  nature.NumeroSMSType = ASMS;
  return LigneBrute(*ABase.XiNaturePunition(), nature);
}

uint32_t NatureSanction(TBaseXiTrv& ABase, const char16_t* ALibelle, TypeOrigineCreationNatureSanction AOrigine,
                        TypeGenreSanction AGenre, uint32_t ALettre = 0, uint32_t ASMS = 0) {
  TypeNatureSanction nature{};
  nature.Libelle = ALibelle;
  nature.OrigineCreation = AOrigine;
  nature.GenreSanction = AGenre;
  nature.NumeroLettreType = ALettre;
  nature.NumeroSMSType = ASMS;
  return LigneBrute(*ABase.XiNatureSanction(), nature);
}

uint32_t Motif(TBaseXiTrv& ABase, const char16_t* ALibelle, uint32_t ALettre, uint32_t ASMS) {
  TypeMotifRetard motif{};
  motif.Code = ALibelle;
  motif.Libelle = ALibelle;
  motif.NumeroLettreType = ALettre;
  motif.NumeroSMSType = ASMS;
  return LigneBrute(*ABase.XiMotifRetard(), motif);
}

uint32_t Matiere(TBaseXiTrv& ABase, const char16_t* ALibelle) {
  TypeMatiere matiere{};
  matiere.Code = ALibelle;
  matiere.Libelle = ALibelle;
  return LigneBrute(*ABase.XiMatiere(), matiere);
}

// A guardian of the pupil who receives his news; allowed SMS, with the
// mobile given ("" for none).
uint32_t Responsable(TBaseXiTrv& ABase, uint32_t AEleve, const char16_t* ANom, const char16_t* APortable) {
  TypeCoordonnees coordonnees;
  ABase.XiCoordonnees()->InitialiserArticle(coordonnees);
  coordonnees.SMSAutorise = Boolean(true);
  coordonnees.TelephonePortable.Numero = APortable;
  TypeResponsable responsable{};
  responsable.Nom = ANom;
  responsable.NumeroCoordonnees = LigneBrute(*ABase.XiCoordonnees(), coordonnees);
  const uint32_t numero = LigneBrute(*ABase.XiResponsable(), responsable);
  TypeRelationEleveResponsable relation{};
  relation.NumeroEleve = AEleve;
  relation.NumeroResponsable = numero;
  relation.DestinataireInfosEleve = Boolean(true);
  LigneBrute(*ABase.XiRelationEleveResponsable(), relation);
  return numero;
}

}  // namespace

TDateTime TDisciplineEssai::Aujourdhui() { return EncodeDate(2026, 1, 14) + EncodeTime(10, 0, 0, 0); }

TDateTime TDisciplineEssai::Lundi(int32_t ASemaine) { return cPremierLundi + 7.0 * (ASemaine - 1); }

TBaseXiTrv& TDisciplineEssai::Base() const { return B.Base(); }

uint32_t TDisciplineEssai::Place(TDateTime ADate, uint32_t ATranche) const {
  return Base().RequetesPlaces()->PlaceDeDate(ADate) + ATranche;
}

uint32_t TDisciplineEssai::Cours(uint32_t APlace, uint32_t ADuree, uint32_t AMatiere, uint32_t APere) {
  TypeCours cours{};
  cours.StatutCours = EnseignementNormal;
  cours.Place = APlace;
  cours.Duree = ADuree;
  cours.Periode = SemaineAB;
  cours.DomaineCours = DomaineComplet;
  cours.DomainePotentiel = DomaineComplet;
  cours.Parente = APere == 0 ? CoursSimple : CoursFils;
  cours.NumeroCoursPere = APere;
  cours.Etat = TypeEtatCours::Pose;
  cours.NumeroMatiere = AMatiere;
  return LigneBrute(*Base().XiCours(), cours);
}

void TDisciplineEssai::RessourcesDeCours(uint32_t ACours, uint32_t AMatiere, uint32_t AProfesseur) {
  for (const auto& [genre, ressource] :
       {std::pair{TypeGenreRessource::Classe, Classe}, std::pair{TypeGenreRessource::Professeur, AProfesseur}}) {
    TypeRelationCoursRessource relation{};
    relation.NumeroCours = ACours;
    relation.GenreRessource = genre;
    relation.NumeroRessource = ressource;
    relation.DomaineRelation = DomaineComplet;
    relation.NumeroMatiere = genre == TypeGenreRessource::Classe ? AMatiere : 0;
    LigneBrute(*Base().XiRelationCoursRessource(), relation);
  }
}

std::vector<uint32_t> TDisciplineEssai::SuivisDeRetard(uint32_t ARetard) const {
  TCardinalDynArray numeros;
  Base().XiSuiviAbsenceRetard()->NumerosSuivisDElement(ARetard, GAR_Retard, numeros);
  return std::vector<uint32_t>(numeros.begin(), numeros.end());
}

void TDisciplineEssai::SimulerSuivis() {
  D.Simuler(DescriptionServiceSuiviAbsenceRetard, [this](int32_t ASlot, void* const* A) {
    TXiSuiviAbsenceRetard& suivis = *Base().XiSuiviAbsenceRetard();
    const TDescriptionService& description = DescriptionServiceSuiviAbsenceRetard;
    if (DoublesServicesEssai::Methode(description, ASlot, u"Creer"))
      ArgumentService<uint32_t>(A, 1) = suivis.Creer(ArgumentService<TypeSuiviAbsenceRetard>(A, 0));
    else if (DoublesServicesEssai::Methode(description, ASlot, u"Supprimer"))
      suivis.Supprimer(ArgumentService<uint32_t>(A, 0));
    else if (DoublesServicesEssai::Methode(description, ASlot, u"SupprimerTableau"))
      for (const uint32_t numero : DoublesServicesEssai::Tableau(A, 1)) suivis.Supprimer(numero);
  });
}

void TDisciplineEssai::SetUp() {
  DeclarerServicesInterfaces();
  TBaseXiTrv& b = Base();

  B.AppliquerGrilleSemaine(cPlacesParJour);
  TParametresGrille& grille = *b.ParametresGrille();
  grille.SetPlaceDemiJourneeAbsence(5);
  for (uint32_t jour = 0; jour <= 6; ++jour) {
    grille.SetJourLibre(TypeDemiJournee::Matin, jour, Boolean(false));
    grille.SetJourLibre(TypeDemiJournee::ApresMidi, jour, Boolean(false));
  }
  b.ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3), Boolean(true));
  b.ParametresLibelle()->InitialiserLibellesHeures(EncodeTime(8, 0, 0, 0));
  b.ParametresConfiguration()->SetActivationParGenreRepas(RepasMidi, true);
  b.ParametresConfiguration()->SetActivationParGenreRepas(RepasSoir, true);
  JourFerie = EncodeDate(2025, 11, 11);
  TypeJourFerie ferie{};
  ferie.DateDebut = JourFerie;
  ferie.DateFin = JourFerie;
  ferie.Libelle = u"Armistice";
  LigneBrute(*b.XiJourFerie(), ferie);
  FixerHorloge(Aujourdhui());

  ServicesLocauxExistants::Creer(B.Liste(), &b, B.NetBase());

  // Templates, their idents apart from their numbers as in a base that
  // lived.
  b.XiLettreType()->SetDernierIdent(100);
  b.XiSMSType()->SetDernierIdent(200);
  LettreRetard = Lettre(b, u"Retard");
  SMSRetard = Texto(b, u"Retard");
  LettrePunition = Lettre(b, u"Punition");
  SMSPunition = Texto(b, u"Punition");
  LettreSanction = Lettre(b, u"Sanction");
  SMSSanction = Texto(b, u"Sanction");
  LettreMotif = Lettre(b, u"Motif");
  SMSMotif = Texto(b, u"Motif");
  TypeModelesMotifInconnu modeles = b.ParametresAbsenceEleve()->GetModelesMotifInconnu();
  modeles.LettreTypeRetardDeMotifInconnu = LignesEssai::Lire(*b.XiLettreType(), LettreRetard).Ident;
  modeles.SMSTypeRetardDeMotifInconnu = LignesEssai::Lire(*b.XiSMSType(), SMSRetard).Ident;
  b.ParametresAbsenceEleve()->SetModelesMotifInconnu(modeles);

  NatureExclusionCours = NaturePunition(b, u"Exclusion de cours", OCNP_Pre_ExclusionCours, GP_ExclusionCours,
                                        LettrePunition, SMSPunition);
  NatureRetenue = NaturePunition(b, u"Retenue", OCNP_Pre_Retenue, GP_Retenues, 0, 0);
  NatureDevoir = NaturePunition(b, u"Devoir supplémentaire", OCNP_Pre_DevoirsSupp, GP_Devoir, 0, 0);
  using O = TypeOrigineCreationNatureSanction;
  NatureAvertissement = NatureSanction(b, u"Avertissement", O::OCNS_Pre_Avertissement, GS_Avertissement);
  NatureExclusionTemporaire = NatureSanction(b, u"Exclusion temporaire", O::OCNS_Pre_ExclusionTemporaire,
                                             GS_ExclusionTemporaire, LettreSanction, SMSSanction);
  NatureExclusionDefinitive =
      NatureSanction(b, u"Exclusion définitive", O::OCNS_Pre_ExclusionDefinitive, GS_ExclusionDefinitive);
  NatureExclusionInternat =
      NatureSanction(b, u"Exclusion de l'internat", O::OCNS_Pre_ExclusionInternat, GS_ExclusionInternat);
  NatureExclusionDP = NatureSanction(b, u"Exclusion de la demi-pension", O::OCNS_Pre_ExclusionDP, GS_ExclusionDP);
  MotifAvecModeles = Motif(b, u"Transport", LettreMotif, SMSMotif);
  MotifSansModele = Motif(b, u"Réveil", 0, 0);

  TypePersonnel personnel{};
  personnel.Nom = u"CPE";
  Personnel = LigneBrute(*b.XiPersonnel(), personnel);
  TypeObjetDossier objet{};
  objet.GenreCategorieDossier = CD_Comportement;
  objet.Libelle = u"Violence";
  objet.DossierObligatoire = Boolean(true);
  ObjetAvecDossier = LigneBrute(*b.XiObjetDossier(), objet);
  objet.Libelle = u"Bavardage";
  objet.DossierObligatoire = Boolean(false);
  ObjetSansDossier = LigneBrute(*b.XiObjetDossier(), objet);
  TypeLieuDossier lieu{};
  lieu.GenreLieu = LD_VieScolaire;
  lieu.Nom = u"Salle de permanence";
  Lieu = LigneBrute(*b.XiLieuDossier(), lieu);

  // The class and its timetable.
  TypeClasse classe{};
  classe.Nom = u"6A";
  Classe = LigneBrute(*b.XiClasse(), classe);
  TypeProfesseur professeur{};
  professeur.Nom = u"DUPONT";
  Prof1 = LigneBrute(*b.XiProfesseur(), professeur);
  professeur.Nom = u"MARTIN";
  Prof2 = LigneBrute(*b.XiProfesseur(), professeur);
  Francais = Matiere(b, u"Français");
  Maths = Matiere(b, u"Mathématiques");
  Histoire = Matiere(b, u"Histoire");
  CoursFrancais = Cours(1, 2, Francais);
  RessourcesDeCours(CoursFrancais, Francais, Prof1);
  CoursMaths = Cours(cPlacesParJour + 3, 1, Maths);
  RessourcesDeCours(CoursMaths, Maths, Prof2);
  CoursHistoire = Cours(3 * cPlacesParJour + 6, 1, Histoire);
  RessourcesDeCours(CoursHistoire, Histoire, Prof2);

  // The pupils, all of 6A the whole year.
  TypeRegimeEleve regime{};
  regime.LibelleLong = u"Demi-pensionnaire";
  regime.GenreRegime = TypeRepasEleve{RepasMidi};
  RegimeDemiPension = LigneBrute(*b.XiRegimeEleve(), regime);
  regime.LibelleLong = u"Interne";
  regime.GenreRegime = TypeRepasEleve{RepasMidi, RepasSoir};
  regime.Internat = Boolean(true);
  RegimeInternat = LigneBrute(*b.XiRegimeEleve(), regime);
  Eleve = B.CreerEleve(u"DURAND", 0);
  Interne = B.CreerEleve(u"LEROY", 0);
  Externe = B.CreerEleve(u"MOREAU", 0);
  const TypeRepasEleve midi{RepasMidi};
  const TypeRepasEleve deux{RepasMidi, RepasSoir};
  LignesEssai::Changer(*b.XiEleve(), Eleve, [&](TypeEleve& E) {
    E.ScolariteActive.NumeroRegimeEleve = RegimeDemiPension;
    E.RegimeHebdomadaire = {midi, midi, {}, midi, midi, {}, {}};
  });
  LignesEssai::Changer(*b.XiEleve(), Interne, [&](TypeEleve& E) {
    E.ScolariteActive.NumeroRegimeEleve = RegimeInternat;
    E.RegimeHebdomadaire = {deux, deux, deux, deux, midi, {}, {}};
  });
  for (const uint32_t eleve : {Eleve, Interne, Externe}) {
    TypeRelationRessourceEleve relation{};
    relation.NumeroEleve = eleve;
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = Classe;
    relation.DateDebut = EncodeDate(2025, 9, 1);
    relation.DateFin = EncodeDate(2026, 7, 3);
    LigneBrute(*b.XiRelationRessourceEleve(), relation);
  }
  ResponsableJoignable = Responsable(b, Eleve, u"DURAND", u"0601020304");
  ResponsableSansPortable = Responsable(b, Interne, u"LEROY", u"");
}

void TDisciplineEssai::TearDown() { LibererHorloge(); }
