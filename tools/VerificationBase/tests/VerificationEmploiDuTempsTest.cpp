// The business checks of the timetable over a generated base file, end to
// end with the tool: the clean base and its timetable (eight hour-long
// courses a day over five days, week domains as bit sets), and the same
// with father and child courses, pass 12; copies given faults of the
// courses, their links, the calendar and its alternances' links, the
// availabilities, the constraints, the rooms and the memberships, written
// to their files, are reported by
// 12, repaired by 13 into bases that 12 finds clean, that read back, and
// that differ from the clean ones only in the seeded rows and what the
// services' repairs carry along. Two repairs call services the product's
// local services do not offer: their faults are reported, and 13 stops
// with the services' error and writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/XiClientServeur.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tools/VerificationBase/VerificationBase.h"
#include "tools/VerificationBase/tests/DifferencesBasesEssai.h"
#include "tools/VerificationBase/tests/VerificationFichierEssai.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"

namespace VerificationEmploiDuTempsTest {

namespace {

using namespace VerificationFichierEssai;
using DifferencesBasesEssai::Differences;
using VerificationBase::TBaseFichier;

class VerificationEmploiDuTempsFichier : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Dossier.Generer("mk-verification-emploi-du-temps"); }
  static void TearDownTestSuite() { Dossier.Retirer(); }
  static TDossierVerification Dossier;
};
TDossierVerification VerificationEmploiDuTempsFichier::Dossier;

// The seeded rows, by kind of fault.
struct TFautes {
  std::vector<uint32_t> CoursDebordants, CoursRepartition, CoursInfos, CoursPrecisionProfesseur, RelationsSalleDoublees,
      FeriesInverses, DisponibilitesDoublees, DisponibilitesInversees, ContraintesJumelles, RencontresPlacees,
      RencontresNonPlacees, SallesEspaces, AppartenancesInversees;
  uint32_t Alternance = 0;
  // A link of the weekly alternance to a period, without calendar, that
  // the empty alternance does not link there.
  uint32_t LienSansJumeau = 0;
  uint32_t PeriodeSansJumeau = 0;
  uint32_t PlacesParJour = 0;
  uint32_t NumerateurPropre = 0;
};

// The normal simple placed courses of the generated timetable, each with its
// links to resources.
struct TCoursGeneres {
  std::vector<uint32_t> Cours;
  std::map<uint32_t, std::vector<uint32_t>> Relations;
};

TCoursGeneres CoursSimplesPlaces(TBaseXiVlm& B) {
  TCoursGeneres generes;
  for (const uint32_t numero : Numeros(B.XiCours())) {
    const TypeCours cours = Lire<TypeCours>(B.XiCours(), numero);
    if (cours.StatutCours == EnseignementNormal && cours.Parente == CoursSimple && CoursPlace(cours))
      generes.Cours.push_back(numero);
  }
  for (const uint32_t relation : Numeros(B.XiRelationCoursRessource()))
    generes.Relations[Lire<TypeRelationCoursRessource>(B.XiRelationCoursRessource(), relation).NumeroCours].push_back(
        relation);
  return generes;
}

uint32_t RelationDeGenre(TBaseXiVlm& B, const TCoursGeneres& AGeneres, uint32_t ACours, TypeGenreRessource AGenre) {
  const auto relations = AGeneres.Relations.find(ACours);
  if (relations == AGeneres.Relations.end()) return 0;
  for (const uint32_t relation : relations->second)
    if (Lire<TypeRelationCoursRessource>(B.XiRelationCoursRessource(), relation).GenreRessource == AGenre)
      return relation;
  return 0;
}

// Faults the storage keeps: each written below the tables' checks into the
// base the tool then writes to its file.
void SemerFautes(TBaseXiVlm& B, TFautes& F) {
  const TCoursGeneres generes = CoursSimplesPlaces(B);
  ASSERT_GE(generes.Cours.size(), 30u);
  size_t suivant = 0;
  auto prendre = [&](std::vector<uint32_t>& AListe, size_t ANombre) {
    for (size_t i = 0; i < ANombre; ++i) AListe.push_back(generes.Cours.at(suivant++));
  };

  // Placed so that they run past the end of their day.
  F.PlacesParJour = B.ParametresGrille()->GetPlacesParJour();
  ASSERT_GE(F.PlacesParJour, 4u);
  prendre(F.CoursDebordants, 4);
  for (const uint32_t n : F.CoursDebordants)
    Endommager<TypeCours>(B.XiCours(), n, [&F](TypeCours& A) {
      A.Place = A.Place / F.PlacesParJour * F.PlacesParJour + F.PlacesParJour - 1;
      A.Duree = 3;
    });
  // A real distribution mode on courses that are no fathers, co-taught.
  prendre(F.CoursRepartition, 5);
  for (const uint32_t n : F.CoursRepartition)
    Endommager<TypeCours>(B.XiCours(), n, [](TypeCours& A) { A.ModeRepartitionReel = TypeModeRepartition::Alterne; });
  // The father's information on simple courses.
  prendre(F.CoursInfos, 4);
  for (const uint32_t n : F.CoursInfos)
    Endommager<TypeCours>(B.XiCours(), n, [](TypeCours& A) { A.InfosCours.Inclure(0); });
  // A single teacher's precise group that no administrative service gives.
  prendre(F.CoursPrecisionProfesseur, 4);
  for (const uint32_t n : F.CoursPrecisionProfesseur) {
    const uint32_t relation = RelationDeGenre(B, generes, n, TypeGenreRessource::Professeur);
    ASSERT_NE(relation, 0u) << n;
    Endommager<TypeRelationCoursRessource>(B.XiRelationCoursRessource(), relation,
                                           [](TypeRelationCoursRessource& A) { A.NomGroupe = u"Essai"; });
  }
  // A course's room linked a second time.
  std::vector<uint32_t> coursSalleDoublee;
  prendre(coursSalleDoublee, 3);
  for (const uint32_t n : coursSalleDoublee) {
    const uint32_t relation = RelationDeGenre(B, generes, n, TypeGenreRessource::Salle);
    ASSERT_NE(relation, 0u) << n;
    F.RelationsSalleDoublees.push_back(Ajouter(
        B.XiRelationCoursRessource(), Lire<TypeRelationCoursRessource>(B.XiRelationCoursRessource(), relation)));
  }

  // Holidays that end before they start.
  const TDateTime premiere = B.ParametresAnnee()->GetPremiereDate();
  for (const double debut : {10.0, 40.0, 80.0, 120.0}) {
    TypeJourFerie ferie;
    B.XiJourFerie()->InitialiserArticle(ferie);
    ferie.DateDebut = premiere + debut;
    ferie.DateFin = premiere + debut - 3;
    ferie.Libelle = u"Férié de l'essai";
    F.FeriesInverses.push_back(Ajouter(B.XiJourFerie(), ferie));
  }
  // The empty alternance given more weeks than the year and a domain.
  F.Alternance = B.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
  ASSERT_NE(F.Alternance, 0u);
  F.NumerateurPropre = Lire<TypeAlternance>(B.XiAlternance(), F.Alternance).Numerateur;
  Endommager<TypeAlternance>(B.XiAlternance(), F.Alternance, [](TypeAlternance& A) {
    A.Numerateur = 99;
    A.DomaineAlternance.Inclure(3);
  });
  // The weekly alternance linked without calendar to the first period of
  // the school's calendar, without the empty alternance's twin link.
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = B.XiRelationAlternancePeriodeCalendrierCalendrier();
  const TDynArray<uint32_t> periodes =
      liens->NumerosPeriodesDeCalendrier(B.XiCalendrier()->NumeroCalendrierParDefaut(), 1);
  ASSERT_GT(periodes.Length(), 0);
  F.PeriodeSansJumeau = periodes[0];
  ASSERT_EQ(liens->NumeroRelation(F.Alternance, F.PeriodeSansJumeau, 0), 0u);
  const uint32_t hebdomadaire = B.XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_H);
  ASSERT_NE(hebdomadaire, 0u);
  F.LienSansJumeau = Ajouter(liens, TypeRelationAlternancePeriodeCalendrierCalendrier{
                                        0, OCRAPCC_Utilisateur, hebdomadaire, F.PeriodeSansJumeau, 0});

  // A teacher's unavailability twice, and ones that end before they start.
  const std::vector<uint32_t> professeurs = Numeros(B.XiProfesseur());
  ASSERT_GE(professeurs.size(), 4u);
  auto disponibilite = [&](uint32_t AProfesseur, uint32_t ADebut, uint32_t AFin) {
    TypeDisponibilite ligne;
    B.XiDisponibilite()->InitialiserArticle(ligne);
    ligne.GenreArticle = GA_Professeur;
    ligne.NumeroArticle = AProfesseur;
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    ligne.GenreDisponibilite = GD_IndisponibiliteDure;
    ligne.DomaineDisponibilite = B.ParametresAnnee()->GetDomaineAnnee();
    return Ajouter(B.XiDisponibilite(), ligne);
  };
  for (const uint32_t professeur : {professeurs[0], professeurs[1]})
    for (int fois = 0; fois < 2; ++fois) F.DisponibilitesDoublees.push_back(disponibilite(professeur, 2, 5));
  F.DisponibilitesInversees.push_back(disponibilite(professeurs[2], 6, 3));
  F.DisponibilitesInversees.push_back(disponibilite(professeurs[3], 12, 9));

  // Two pairs of twin daily maxima of a class that differ.
  const std::vector<uint32_t> classes = Numeros(B.XiClasse());
  std::vector<uint32_t> matieres;
  for (const uint32_t matiere : Numeros(B.XiMatiere()))
    if (matiere != B.XiMatiere()->GetNumeroMatiereVide()) matieres.push_back(matiere);
  ASSERT_GE(classes.size(), 2u);
  ASSERT_GE(matieres.size(), 2u);
  for (size_t i = 0; i < 2; ++i)
    for (const bool inverse : {false, true}) {
      TypeContrainteMatiereClasse contrainte;
      B.XiContrainteMatiereClasse()->InitialiserArticle(contrainte);
      contrainte.NumeroClasse = classes[i];
      contrainte.NumeroMatiere1 = matieres[inverse ? 1 : 0];
      contrainte.NumeroMatiere2 = matieres[inverse ? 0 : 1];
      contrainte.Incompatibilite = TypeIncompatibiliteMatiereClasse::MaxHJournee;
      contrainte.MaxHeures = inverse ? 3 : 2;
      F.ContraintesJumelles.push_back(Ajouter(B.XiContrainteMatiereClasse(), contrainte));
    }

  // Rooms whose names carry blanks.
  std::vector<uint32_t> salles;
  for (const uint32_t salle : Numeros(B.XiSalle()))
    if (!Lire<TypeSalle>(B.XiSalle(), salle).Nom.empty()) salles.push_back(salle);
  ASSERT_GE(salles.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    F.SallesEspaces.push_back(salles[i]);
    Endommager<TypeSalle>(B.XiSalle(), salles[i], [i](TypeSalle& A) { A.Nom = i == 1 ? A.Nom + u" " : u" " + A.Nom; });
  }

  // Parents' meetings of the session: placed across the hour, or not
  // placed at a place.
  const std::vector<uint32_t> sessions = Numeros(B.XiRelationClasseSessionRencontre());
  ASSERT_FALSE(sessions.empty());
  const TypeRelationClasseSessionRencontre session =
      Lire<TypeRelationClasseSessionRencontre>(B.XiRelationClasseSessionRencontre(), sessions[0]);
  uint32_t eleveSession = 0;
  for (const uint32_t relation : Numeros(B.XiRelationRessourceEleve())) {
    const TypeRelationRessourceEleve membre = Lire<TypeRelationRessourceEleve>(B.XiRelationRessourceEleve(), relation);
    if (membre.GenreRessource == TypeGenreRessource::Classe && membre.NumeroRessource == session.NumeroClasse)
      eleveSession = membre.NumeroEleve;
  }
  ASSERT_NE(eleveSession, 0u);
  for (const uint32_t place : {16u * 60 + 55, 17u * 60 + 58, 17u * 60 + 10}) {
    TypeRencontre rencontre;
    B.XiRencontre()->InitialiserArticle(rencontre);
    rencontre.NumeroSessionRencontre = session.NumeroSession;
    rencontre.NumeroEleve = eleveSession;
    rencontre.NumeroClasse = session.NumeroClasse;
    rencontre.NumeroProfesseur = professeurs[F.RencontresPlacees.size() + F.RencontresNonPlacees.size()];
    rencontre.Place = place;
    rencontre.Duree = 10;
    rencontre.MeilleurePlace = TXiRencontre::cPlaceAucune;
    const bool placee = F.RencontresPlacees.size() < 2;
    rencontre.Etat = placee ? TypeEtatCours::Pose : TypeEtatCours::APoser;
    (placee ? F.RencontresPlacees : F.RencontresNonPlacees).push_back(Ajouter(B.XiRencontre(), rencontre));
  }

  // Memberships of a group that end before they start.
  for (const uint32_t relation : Numeros(B.XiRelationRessourceEleve())) {
    const TypeRelationRessourceEleve membre = Lire<TypeRelationRessourceEleve>(B.XiRelationRessourceEleve(), relation);
    if (membre.GenreRessource != TypeGenreRessource::Groupe || F.AppartenancesInversees.size() == 3) continue;
    F.AppartenancesInversees.push_back(relation);
    Endommager<TypeRelationRessourceEleve>(B.XiRelationRessourceEleve(), relation, [&](TypeRelationRessourceEleve& A) {
      A.DateDebut = premiere + 30;
      A.DateFin = premiere + 20;
    });
  }
  ASSERT_EQ(F.AppartenancesInversees.size(), 3u);
}

}  // namespace

TEST_F(VerificationEmploiDuTempsFichier, BaseGenereePropre) {
  {
    // The timetable the checks walk: eight hour-long courses a day over
    // the first five days of the grid, each linked to its class, teacher
    // and room over its weeks.
    TBaseFichier propre(Dossier.Fichier("propre.vlm"), false);
    TBaseXiVlm& B = *propre.BaseXi();
    const uint32_t parJour = B.ParametresGrille()->GetPlacesParJour();
    const TCoursGeneres generes = CoursSimplesPlaces(B);
    EXPECT_GE(generes.Cours.size(), 25u);
    for (const uint32_t n : generes.Cours) {
      EXPECT_EQ(generes.Relations.at(n).size(), 3u) << n;
      EXPECT_LT(Lire<TypeCours>(B.XiCours(), n).Place, 5 * parJour) << n;
    }
  }
  EXPECT_EQ(Dossier.Signaler("propre.vlm"), "");
}

TEST_F(VerificationEmploiDuTempsFichier, FautesSemeesSignaleesPuisReparees) {
  TFautes F;
  {
    auto copie = Dossier.Copie("fautes.vlm");
    SemerFautes(*copie->BaseXi(), F);
    if (HasFatalFailure()) return;
    copie->Enregistrer();
  }
  // The file keeps them.
  {
    TBaseFichier relue(Dossier.Fichier("fautes.vlm"), false);
    TBaseXiVlm& B = *relue.BaseXi();
    for (const uint32_t n : F.CoursRepartition)
      EXPECT_EQ(Lire<TypeCours>(B.XiCours(), n).ModeRepartitionReel, TypeModeRepartition::Alterne);
    for (const uint32_t n : F.RelationsSalleDoublees) EXPECT_TRUE(B.XiRelationCoursRessource()->ArticleExiste(n)) << n;
    for (const uint32_t n : F.DisponibilitesDoublees) EXPECT_TRUE(B.XiDisponibilite()->ArticleExiste(n)) << n;
    for (const uint32_t n : F.ContraintesJumelles) EXPECT_TRUE(B.XiContrainteMatiereClasse()->ArticleExiste(n)) << n;
    EXPECT_EQ(Lire<TypeAlternance>(B.XiAlternance(), F.Alternance).Numerateur, 99u);
    EXPECT_TRUE(B.XiRelationAlternancePeriodeCalendrierCalendrier()->ArticleExiste(F.LienSansJumeau));
  }

  const std::string rapport = Dossier.Signaler("fautes.vlm");
  struct TCompte {
    const char* Motif;
    size_t Nombre;
  };
  const TCompte comptes[] = {
      {"Doublons (Table TXiRelationCoursRessource)", 1},
      {"Cours débordant de la grille", F.CoursDebordants.size()},
      {"ModeRepartitionReel", F.CoursRepartition.size()},
      {"InfosCours (pour cours fils ou simple)", F.CoursInfos.size()},
      {"Cours à un seul prof non fils avec une précision de Groupe non issue des services GEP",
       F.CoursPrecisionProfesseur.size()},
      {"DateDebut > DateFin incorrect pour le JourFerie numéro ", F.FeriesInverses.size()},
      {"Numérateur incorrect pour l'alternance numéro ", 1},
      {"Domaine incorrect pour l'alternance ", 1},
      {"Il existe des doublons pour la disponibilité numéro ", F.DisponibilitesDoublees.size()},
      {"PlaceDebut > PlaceFin pour la disponibilité numéro ", F.DisponibilitesInversees.size()},
      {"Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro ", F.ContraintesJumelles.size()},
      {"Le nom de la salle numéro ", F.SallesEspaces.size()},
      {"Date de relation incoherente : ", F.AppartenancesInversees.size()},
      {"Place incorrecte pour la rencontre placée numéro ", F.RencontresPlacees.size()},
      {"Place incorrecte pour la rencontre non placée numéro ", F.RencontresNonPlacees.size()},
      {"n'est pas liée au calendrier", 1},
  };
  size_t seme = 0;
  for (const TCompte& c : comptes) {
    EXPECT_EQ(Compter(rapport, c.Motif), c.Nombre) << c.Motif << "\n" << rapport;
    seme += c.Nombre;
  }
  EXPECT_GE(seme, 44u);
  for (const std::string& ligne :
       {"Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro " + N(F.ContraintesJumelles[2]),
        "Il existe des doublons pour la disponibilité numéro " + N(F.DisponibilitesDoublees[1]),
        "PlaceDebut > PlaceFin pour la disponibilité numéro " + N(F.DisponibilitesInversees[0]),
        "DateDebut > DateFin incorrect pour le JourFerie numéro " + N(F.FeriesInverses[2]),
        "Le nom de la salle numéro " + N(F.SallesEspaces[1]) + " contient des espaces",
        "Place incorrecte pour la rencontre placée numéro " + N(F.RencontresPlacees[1]),
        "Place incorrecte pour la rencontre non placée numéro " + N(F.RencontresNonPlacees[0]),
        "La période calendrier" + N(F.PeriodeSansJumeau) + "n'est pas liée au calendrier0par l'alternance par défaut "})
    EXPECT_TRUE(ALaLigne(rapport, ligne)) << ligne << "\n" << rapport;

  const std::string correction = Dossier.Corriger("fautes.vlm", "corrigee.vlm");
  EXPECT_EQ(Compter(correction, "impossible"), 0u) << correction;
  EXPECT_EQ(Compter(correction, "Correction doublons pour la disponibilité numéro "), 2u) << correction;
  EXPECT_TRUE(ALaLigne(correction, "Correction standard pour le RelationAlternancePeriodeCalendrier numéro " +
                                       N(F.LienSansJumeau)))
      << correction;
  EXPECT_EQ(Dossier.Signaler("corrigee.vlm"), "") << correction;

  // The corrected base reads back. What differs from the clean base: the
  // rows whose repair does not give back the clean value; a name trimmed
  // back, a field cleared, a seeded row deleted show nothing. The file
  // numbers a table's articles anew from the first gap: the memberships
  // after the deleted ones come lower, and are compared by content.
  TBaseFichier propre(Dossier.Fichier("propre.vlm"), false, 0);
  TBaseFichier corrigee(Dossier.Fichier("corrigee.vlm"), false, 1);
  TBaseXiVlm& P = *propre.BaseXi();
  TBaseXiVlm& B = *corrigee.BaseXi();
  Lignes attendues;
  for (const uint32_t n : F.CoursDebordants) attendues.insert("TXiCours " + N(n) + " modifié");
  if (F.NumerateurPropre != B.ParametresAnnee()->GetNombreSemaines())
    attendues.insert("TXiAlternance " + N(F.Alternance) + " modifié");
  // One of each pair of twin availabilities stays.
  const std::vector<uint32_t> disponibilites = Numeros(B.XiDisponibilite());
  const size_t disponibilitesPropres = Numeros(P.XiDisponibilite()).size();
  ASSERT_EQ(disponibilites.size(), disponibilitesPropres + F.DisponibilitesDoublees.size() / 2);
  for (size_t i = disponibilitesPropres; i < disponibilites.size(); ++i)
    attendues.insert("TXiDisponibilite " + N(disponibilites[i]) + " ajouté");
  // The seeded link stays, with its twin by the empty alternance made
  // after it.
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = B.XiRelationAlternancePeriodeCalendrierCalendrier();
  const uint32_t jumeau = liens->NumeroRelation(B.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide),
                                                F.PeriodeSansJumeau, 0);
  ASSERT_NE(jumeau, 0u);
  EXPECT_EQ(Lire<TypeRelationAlternancePeriodeCalendrierCalendrier>(liens, jumeau).OrigineCreation,
            OCRAPCC_Pre_AltVidePeriode);
  for (const uint32_t n : {F.LienSansJumeau, jumeau})
    attendues.insert("TXiRelationAlternancePeriodeCalendrierCalendrier " + N(n) + " ajouté");
  // The meetings stay, off the grid.
  for (const std::vector<uint32_t>* rencontres : {&F.RencontresPlacees, &F.RencontresNonPlacees})
    for (const uint32_t n : *rencontres) attendues.insert("TXiRencontre " + N(n) + " ajouté");
  Lignes autres;
  for (const std::string& ligne : Rangees(Differences(P, B)))
    if (ligne.rfind("TXiRelationRessourceEleve ", 0) != 0) autres.insert(ligne);
  EXPECT_EQ(autres, attendues);

  using TMembre = std::tuple<uint8_t, uint32_t, uint32_t, double, double>;
  auto membres = [](TBaseXiVlm& ABase, const std::vector<uint32_t>& ASauf) {
    std::multiset<TMembre> liste;
    for (const uint32_t n : Numeros(ABase.XiRelationRessourceEleve())) {
      if (std::find(ASauf.begin(), ASauf.end(), n) != ASauf.end()) continue;
      const TypeRelationRessourceEleve m = Lire<TypeRelationRessourceEleve>(ABase.XiRelationRessourceEleve(), n);
      liste.insert({static_cast<uint8_t>(m.GenreRessource), m.NumeroRessource, m.NumeroEleve, m.DateDebut, m.DateFin});
    }
    return liste;
  };
  EXPECT_TRUE(membres(P, F.AppartenancesInversees) == membres(B, {}));
  EXPECT_EQ(Numeros(B.XiRelationRessourceEleve()).size(),
            Numeros(P.XiRelationRessourceEleve()).size() - F.AppartenancesInversees.size());

  // The repairs themselves.
  for (const uint32_t n : F.CoursDebordants) {
    const TypeCours cours = Lire<TypeCours>(B.XiCours(), n);
    EXPECT_EQ(cours.Place % F.PlacesParJour + cours.Duree, F.PlacesParJour) << n;
    EXPECT_EQ(cours.Place % F.PlacesParJour, F.PlacesParJour - 1) << n;
  }
  for (const uint32_t n : F.CoursRepartition) {
    EXPECT_EQ(Lire<TypeCours>(B.XiCours(), n).ModeRepartitionReel, TypeModeRepartition::Aucun) << n;
    EXPECT_FALSE(Lire<TypeCours>(B.XiCours(), n).CoEnseignement) << n;
  }
  for (const uint32_t n : F.CoursInfos) EXPECT_FALSE(Lire<TypeCours>(B.XiCours(), n).InfosCours.Contient(0)) << n;
  for (const uint32_t relation : Numeros(B.XiRelationCoursRessource()))
    EXPECT_EQ(Utf8V(Lire<TypeRelationCoursRessource>(B.XiRelationCoursRessource(), relation).NomGroupe), "")
        << relation;
  EXPECT_EQ(Numeros(B.XiRelationCoursRessource()).size(), Numeros(P.XiRelationCoursRessource()).size());
  for (const uint32_t n : F.SallesEspaces)
    EXPECT_EQ(Utf8V(Lire<TypeSalle>(B.XiSalle(), n).Nom), Utf8V(Lire<TypeSalle>(P.XiSalle(), n).Nom)) << n;
  const TypeAlternance alternance = Lire<TypeAlternance>(B.XiAlternance(), F.Alternance);
  EXPECT_EQ(alternance.Numerateur, B.ParametresAnnee()->GetNombreSemaines());
  EXPECT_TRUE(alternance.DomaineAlternance == TypeDomaine{});
  for (const uint32_t n : disponibilites) {
    const TypeDisponibilite disponibilite = Lire<TypeDisponibilite>(B.XiDisponibilite(), n);
    EXPECT_LE(disponibilite.PlaceDebut, disponibilite.PlaceFin) << n;
  }
  for (const std::vector<uint32_t>* rencontres : {&F.RencontresPlacees, &F.RencontresNonPlacees})
    for (const uint32_t n : *rencontres) {
      EXPECT_EQ(Lire<TypeRencontre>(B.XiRencontre(), n).Etat, TypeEtatCours::APoser) << n;
      EXPECT_EQ(Lire<TypeRencontre>(B.XiRencontre(), n).Place, TXiRencontre::cPlaceAucune) << n;
    }
  EXPECT_EQ(Numeros(B.XiContrainteMatiereClasse()).size(), Numeros(P.XiContrainteMatiereClasse()).size());
  EXPECT_EQ(Numeros(B.XiJourFerie()).size(), Numeros(P.XiJourFerie()).size());
}

// One precise group name on the class and the room of a course: 12 reports
// it. The repair clears the names through the course-resource service,
// which the product's local services do not implement: each course's
// repair is told as not done, the verification goes on to its end, and 13
// writes the corrected base, where the names are still reported.
TEST_F(VerificationEmploiDuTempsFichier, NomsDeGroupeDupliquesSignalesNonRepares) {
  std::vector<uint32_t> cours;
  {
    auto copie = Dossier.Copie("groupes.vlm");
    TBaseXiVlm& B = *copie->BaseXi();
    const TCoursGeneres generes = CoursSimplesPlaces(B);
    ASSERT_GE(generes.Cours.size(), 3u);
    cours.assign(generes.Cours.begin(), generes.Cours.begin() + 3);
    for (const uint32_t n : cours)
      for (const TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::Salle}) {
        const uint32_t relation = RelationDeGenre(B, generes, n, genre);
        ASSERT_NE(relation, 0u) << n;
        Endommager<TypeRelationCoursRessource>(B.XiRelationCoursRessource(), relation,
                                               [](TypeRelationCoursRessource& A) { A.NomGroupe = u"G1"; });
      }
    copie->Enregistrer();
  }
  const std::string rapport = Dossier.Signaler("groupes.vlm");
  EXPECT_EQ(Compter(rapport, "Duplication de nom(s) de groupe précisé :"), cours.size()) << rapport;
  EXPECT_TRUE(ALaLigne(rapport, "Duplication de nom(s) de groupe précisé : \"G1\"")) << rapport;
  const std::string correction = Dossier.Corriger("groupes.vlm", "groupes-corrigee.vlm");
  EXPECT_EQ(Compter(correction, "Modification article impossible (méthode de service non implémentée sur Viramel)"),
            cours.size())
      << correction;
  EXPECT_EQ(Compter(Dossier.Signaler("groupes-corrigee.vlm"), "Duplication de nom(s) de groupe précisé :"),
            cours.size());
  // The input is left as it was.
  EXPECT_EQ(Dossier.Signaler("groupes.vlm"), rapport);
}

// The faults the storage does not keep, in the open base: a normal course
// without a weighting (the file writes no course whose weighting names no
// row) and a simple course whose father number is 0 (the storage reads such
// a course back with its own number). 12 reports them, 13 repairs them,
// then 12 finds nothing.
TEST_F(VerificationEmploiDuTempsFichier, FautesHorsFichierSignaleesPuisReparees) {
  const std::unique_ptr<TDeclarationsVerification> declarations =
      TDeclarationsVerification::Lire(TexteDeclarationsVerificateursBase());
  TFabriqueVerificateurBaseVlm::Enregistrer();
  struct TRetrait {
    ~TRetrait() { TFabriqueVerificateurBaseVlm::Retirer(); }
  } retrait;
  auto copie = Dossier.Copie("hors-fichier.vlm");
  TBaseXiVlm& B = *copie->BaseXi();
  const TCoursGeneres generes = CoursSimplesPlaces(B);
  ASSERT_GE(generes.Cours.size(), 6u);
  const std::vector<uint32_t> sansPonderation(generes.Cours.begin(), generes.Cours.begin() + 4);
  const std::vector<uint32_t> sansPere(generes.Cours.begin() + 4, generes.Cours.begin() + 6);
  std::map<uint32_t, uint32_t> ponderations;
  for (const uint32_t n : sansPonderation) {
    ponderations[n] = Lire<TypeCours>(B.XiCours(), n).NumeroPonderation;
    Endommager<TypeCours>(B.XiCours(), n, [](TypeCours& A) { A.NumeroPonderation = 0; });
  }
  for (const uint32_t n : sansPere) Endommager<TypeCours>(B.XiCours(), n, [](TypeCours& A) { A.NumeroCoursPere = 0; });
  if (HasFatalFailure()) return;

  // Under 12 a course whose weighting names no row is a broken reference,
  // and its business checks wait for it; the father numbers are checked.
  const std::string rapport = VerificationBase::VerifierBase(*copie, 12, *declarations);
  for (const uint32_t n : sansPonderation) {
    EXPECT_TRUE(ALaLigne(rapport, "Article numéro " + N(n) + " :  TXiCours : NumeroPonderation -> TXiPonderation"))
        << rapport;
    EXPECT_TRUE(ALaLigne(rapport,
                         "TVerificateurCours - Article n°" + N(n) + " non vérifié à cause d'erreurs de référencements"))
        << rapport;
  }
  EXPECT_EQ(Compter(rapport, "Article numéro "), sansPonderation.size()) << rapport;
  EXPECT_EQ(Compter(rapport, "NumeroPonderation  : référencement incorrrect"), 0u) << rapport;
  EXPECT_EQ(Compter(rapport, "Désynchronisation entre Parente / NumeroCoursPere et les relations cours"),
            sansPere.size())
      << rapport;
  // Under 13 the course's own check gives it the initial weighting.
  const std::string correction = VerificationBase::VerifierBase(*copie, 13, *declarations);
  for (const uint32_t n : sansPonderation)
    EXPECT_TRUE(ALaLigne(correction, "NumeroPonderation  : référencement incorrrect pour le cours numero = " + N(n)))
        << correction;
  EXPECT_EQ(Compter(correction, "Modification article effectuée"), sansPonderation.size() + sansPere.size())
      << correction;
  for (const uint32_t n : sansPonderation) {
    const uint32_t ponderation = Lire<TypeCours>(B.XiCours(), n).NumeroPonderation;
    EXPECT_NE(ponderation, 0u) << n;
    EXPECT_TRUE(B.XiPonderation()->ArticleExiste(ponderation)) << n;
  }
  for (const uint32_t n : sansPere) EXPECT_EQ(Lire<TypeCours>(B.XiCours(), n).NumeroCoursPere, n) << n;
  EXPECT_EQ(VerificationBase::VerifierBase(*copie, 12, *declarations), "") << correction;
}

}  // namespace VerificationEmploiDuTempsTest

namespace VerificationEmploiDuTempsTest {

namespace {

struct TPereEtFils {
  uint32_t Pere = 0;
  std::vector<uint32_t> Fils;
};

// A father course made of a placed simple course: two children of its
// place and length, one on weeks A and one on weeks B, each with the
// father's class and teacher over the father's weeks.
TPereEtFils FaireCoursPere(TBaseXiVlm& B, const TCoursGeneres& AGeneres, uint32_t ACours) {
  TPereEtFils pere;
  pere.Pere = ACours;
  // A father's or child's links cover its potential weeks, which are whole
  // calendar periods: those of the father's links.
  const TypeDomaine semaines =
      Lire<TypeRelationCoursRessource>(B.XiRelationCoursRessource(),
                                       RelationDeGenre(B, AGeneres, ACours, TypeGenreRessource::Classe))
          .DomaineRelation;
  Endommager<TypeCours>(B.XiCours(), ACours, [&](TypeCours& A) { A.DomainePotentiel = semaines; });
  const TypeCours modele = Lire<TypeCours>(B.XiCours(), ACours);
  for (const TypeGenrePeriode periode : {SemaineA, SemaineB}) {
    TypeCours fils = modele;
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = ACours;
    fils.Place = 0;
    fils.Periode = periode;
    fils.DomaineCours = B.ParametresAnnee()->GetDomaineFrequence(periode == SemaineA ? TypeFrequencePlace::QZ1
                                                                                     : TypeFrequencePlace::QZ2);
    fils.IdentifiantCours = B.XiCours()->NouvelIdentifiantCours();
    const uint32_t numero = Ajouter(B.XiCours(), fils);
    pere.Fils.push_back(numero);
    for (const TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::Professeur}) {
      TypeRelationCoursRessource lien =
          Lire<TypeRelationCoursRessource>(B.XiRelationCoursRessource(), RelationDeGenre(B, AGeneres, ACours, genre));
      lien.NumeroCours = numero;
      Ajouter(B.XiRelationCoursRessource(), lien);
    }
    TypeRelationCours relation;
    B.XiRelationCours()->InitialiserArticle(relation);
    relation.NumeroCoursPere = ACours;
    relation.NumeroCoursFils = numero;
    Ajouter(B.XiRelationCours(), relation);
  }
  Endommager<TypeCours>(B.XiCours(), ACours, [](TypeCours& A) {
    A.Parente = CoursPere;
    A.ModeRepartition = TypeModeRepartition::Personnalise;
    A.ModeRepartitionReel = TypeModeRepartition::Personnalise;
  });
  return pere;
}

// The clean base with four of its courses made fathers, written once as
// "peres.vlm".
const std::vector<TPereEtFils>& BaseAvecPeres(const TDossierVerification& ADossier) {
  static std::vector<TPereEtFils> peres;
  if (!peres.empty()) return peres;
  auto copie = ADossier.Copie("peres.vlm");
  TBaseXiVlm& B = *copie->BaseXi();
  const TCoursGeneres generes = CoursSimplesPlaces(B);
  for (const uint32_t n : generes.Cours)
    if (Lire<TypeCours>(B.XiCours(), n).Periode == SemaineAB && peres.size() < 4)
      peres.push_back(FaireCoursPere(B, generes, n));
  copie->Enregistrer();
  return peres;
}

// A copy of "peres.vlm", open for writing.
std::unique_ptr<TBaseFichier> CopieAvecPeres(const TDossierVerification& ADossier, const char* ANom) {
  fs::copy_file(Utf8V(ADossier.Fichier("peres.vlm")), Utf8V(ADossier.Fichier(ANom)),
                fs::copy_options::overwrite_existing);
  return std::make_unique<TBaseFichier>(ADossier.Fichier(ANom), true);
}

}  // namespace

// Father and child courses made in a copy of the clean base are clean under
// 12; given faults of their own (two children of one father with one
// identifier, a father that is cancelled, a father without its real
// distribution mode) they are reported, then repaired by 13 into a clean
// base that differs from the one with fathers only in the children's
// identifiers.
TEST_F(VerificationEmploiDuTempsFichier, CoursPeresEtFilsFautesSemeesSignaleesPuisReparees) {
  const std::vector<TPereEtFils>& peres = BaseAvecPeres(Dossier);
  ASSERT_EQ(peres.size(), 4u);
  for (const TPereEtFils& pere : peres) ASSERT_EQ(pere.Fils.size(), 2u);
  ASSERT_EQ(Dossier.Signaler("peres.vlm"), "");
  uint32_t annulation = 0;
  {
    auto copie = CopieAvecPeres(Dossier, "peres-fautes.vlm");
    TBaseXiVlm& B = *copie->BaseXi();
    const uint32_t identifiant = Lire<TypeCours>(B.XiCours(), peres[1].Fils[0]).IdentifiantCours;
    Endommager<TypeCours>(B.XiCours(), peres[1].Fils[1], [&](TypeCours& A) { A.IdentifiantCours = identifiant; });
    TypeAnnulationCours annule;
    B.XiAnnulationCours()->InitialiserArticle(annule);
    annule.NumeroCours = peres[2].Pere;
    annule.GenreCauseAnnulation = cacManuelle;
    annule.DomaineAnnulation = Lire<TypeCours>(B.XiCours(), peres[2].Pere).DomaineCours;
    annulation = Ajouter(B.XiAnnulationCours(), annule);
    Endommager<TypeCours>(B.XiCours(), peres[3].Pere,
                          [](TypeCours& A) { A.ModeRepartitionReel = TypeModeRepartition::Aucun; });
    if (HasFatalFailure()) return;
    copie->Enregistrer();
  }
  const std::string rapport = Dossier.Signaler("peres-fautes.vlm");
  EXPECT_EQ(Compter(rapport, "ModeRepartitionReel"), 1u) << rapport;
  // Under 12 each of the two children names the other.
  EXPECT_EQ(Compter(rapport, "Frère de même identifiant ("), 2u) << rapport;
  EXPECT_TRUE(ALaLigne(rapport, "Frère de même identifiant (" + N(peres[1].Fils[1]) + ")")) << rapport;
  EXPECT_TRUE(ALaLigne(rapport, "Frère de même identifiant (" + N(peres[1].Fils[0]) + ")")) << rapport;
  EXPECT_EQ(Compter(rapport, "Cours non annulable :"), 1u) << rapport;
  EXPECT_EQ(Compter(rapport, "  cours père"), 1u) << rapport;

  const std::string correction = Dossier.Corriger("peres-fautes.vlm", "peres-corrigee.vlm");
  EXPECT_EQ(Compter(correction, "Frère de même identifiant ("), 1u) << correction;
  EXPECT_EQ(Dossier.Signaler("peres-corrigee.vlm"), "") << correction;

  TBaseFichier avant(Dossier.Fichier("peres.vlm"), false, 0);
  TBaseFichier corrigee(Dossier.Fichier("peres-corrigee.vlm"), false, 1);
  TBaseXiVlm& B = *corrigee.BaseXi();
  // The child verified first loses its identifier, through the course
  // service that stamps its change; the other keeps the shared one.
  EXPECT_EQ(Differences(*avant.BaseXi(), B), (Lignes{"TXiCours " + N(peres[1].Fils[0]) + " DerniereModif",
                                                     "TXiCours " + N(peres[1].Fils[0]) + " IdentifiantCours",
                                                     "TXiCours " + N(peres[1].Fils[1]) + " IdentifiantCours"}));
  // The check writes 0; the service gives a course without an identifier
  // a new one of its own.
  const uint32_t partage = Lire<TypeCours>(B.XiCours(), peres[1].Fils[1]).IdentifiantCours;
  EXPECT_EQ(partage, Lire<TypeCours>(avant.BaseXi()->XiCours(), peres[1].Fils[0]).IdentifiantCours);
  EXPECT_NE(Lire<TypeCours>(B.XiCours(), peres[1].Fils[0]).IdentifiantCours, partage);
  EXPECT_EQ(B.XiCours()->NumerosCoursDIdentifiant(partage).Length(), 1);
  EXPECT_FALSE(B.XiAnnulationCours()->ArticleExiste(annulation));
  EXPECT_EQ(Lire<TypeCours>(B.XiCours(), peres[3].Pere).ModeRepartitionReel, TypeModeRepartition::Personnalise);
}

// A placed child taught by a teacher its father lacks: 12 reports it. The
// repair takes the father off the grid through the course service, whose
// placement service the product's local services do not hold: the repair
// is told as not done, the child that still fails is then to be deleted
// (refused while its links refer to it), the verification goes on to its
// end, and 13 writes the corrected base, where the child is still
// reported.
TEST_F(VerificationEmploiDuTempsFichier, ProfesseurDeCoursFilsAbsentDuPereSignaleNonRepare) {
  const std::vector<TPereEtFils>& peres = BaseAvecPeres(Dossier);
  ASSERT_EQ(peres.size(), 4u);
  {
    auto copie = CopieAvecPeres(Dossier, "etranger.vlm");
    TBaseXiVlm& B = *copie->BaseXi();
    uint32_t professeurPere = 0, lienFils = 0, etranger = 0;
    for (const uint32_t relation : Numeros(B.XiRelationCoursRessource())) {
      const TypeRelationCoursRessource lien = Lire<TypeRelationCoursRessource>(B.XiRelationCoursRessource(), relation);
      if (lien.GenreRessource != TypeGenreRessource::Professeur) continue;
      if (lien.NumeroCours == peres[0].Pere) professeurPere = lien.NumeroRessource;
      if (lien.NumeroCours == peres[0].Fils[0]) lienFils = relation;
    }
    ASSERT_NE(professeurPere, 0u);
    ASSERT_NE(lienFils, 0u);
    for (const uint32_t p : Numeros(B.XiProfesseur()))
      if (p != professeurPere && !Lire<TypeProfesseur>(B.XiProfesseur(), p).Nom.empty() && etranger == 0) etranger = p;
    ASSERT_NE(etranger, 0u);
    Endommager<TypeRelationCoursRessource>(B.XiRelationCoursRessource(), lienFils,
                                           [&](TypeRelationCoursRessource& A) { A.NumeroRessource = etranger; });
    copie->Enregistrer();
  }
  const std::string rapport = Dossier.Signaler("etranger.vlm");
  EXPECT_EQ(Compter(rapport, "Cours fils avec ressources pas dans le père"), 1u) << rapport;
  EXPECT_EQ(Compter(rapport, "DETECTION PROBLEMES VERIFICATIONS METIERS"), 1u) << rapport;
  const std::string correction = Dossier.Corriger("etranger.vlm", "etranger-corrigee.vlm");
  EXPECT_EQ(Compter(correction, "Erreur à la correction TVerificateurRessourcesDeCoursFils"), 1u) << correction;
  EXPECT_EQ(Compter(Dossier.Signaler("etranger-corrigee.vlm"), "Cours fils avec ressources pas dans le père"), 1u);
  EXPECT_EQ(Dossier.Signaler("etranger.vlm"), rapport);
}

}  // namespace VerificationEmploiDuTempsTest
