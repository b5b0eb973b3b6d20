// The courses: defaults of a new course, references, the finders, the real
// place of child courses, the state of a chain of fathers, overlapping
// siblings, the changed-field set and the identifier counter.
#include "tables/timetable/TableTrv_Cours.h"

#include <gtest/gtest.h>

#include <cstring>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/BaseCoursEssai.h"

namespace TableTrv_CoursTest {

namespace {

class TableTrv_CoursTest : public ::testing::Test {
 protected:
  void SetUp() override { FBase.CreerLignesInitiales(); }

  uint32_t CreerPere(uint32_t APlace, TypeEtatCours AEtat) {
    return FBase.CreerCours([&](TypeCours& ACours) {
      ACours.Parente = CoursPere;
      ACours.Place = APlace;
      ACours.Etat = AEtat;
    });
  }
  uint32_t CreerFils(uint32_t APere, uint32_t APlace, uint32_t ADuree = 1, TypeGenrePeriode APeriode = SemaineAB,
                     TypeStatutCours AStatut = EnseignementNormal) {
    return FBase.CreerCours([&](TypeCours& ACours) {
      ACours.Parente = CoursFils;
      ACours.NumeroCoursPere = APere;
      ACours.Place = APlace;
      ACours.Duree = ADuree;
      ACours.Periode = APeriode;
      ACours.StatutCours = AStatut;
    });
  }
  void ChangerEtat(uint32_t ANumero, TypeEtatCours AEtat) {
    TypeCours cours;
    FTable->LireArticle(ANumero, cours);
    cours.Etat = AEtat;
    FTable->Modifier(ANumero, cours);
  }

  TBaseCoursEssai FBase;
  TXiCours* FTable = FBase.Cours;
};

TEST_F(TableTrv_CoursTest, NouveauCours) {
  TypeCours cours;
  cours.StatusExportationViraMel = SJV_NonExporte;
  cours.StatutExportationSTSWEB = SESTS_ManuelNonExporter;
  cours.CoEnseignement = true;
  cours.ImpressionMonoBloc = TypeImpsMonoBloc{TISC_Groupes};
  cours.ImpressionSeancesProfs = TISP_Groupes;
  cours.Place = 12;
  FTable->InitialiserArticle(cours);
  EXPECT_EQ(cours.NumeroMatiere, FBase.Matieres->GetNumeroMatiereVide());
  EXPECT_NE(cours.NumeroMatiere, 0u);
  EXPECT_EQ(cours.NumeroPonderation, FBase.Ponderations->NumeroPonderationParDefaut());
  EXPECT_EQ(cours.NumeroAlternance, FBase.Alternances->NumeroAlternancePredefinie(OCA_Vide));
  EXPECT_EQ(cours.NumeroModalite, FBase.Modalites->NumeroModaliteCG());
  EXPECT_NE(cours.NumeroModalite, FBase.Modalites->NumeroModaliteVide());
  EXPECT_EQ(cours.NumeroLibelle, 0u);
  EXPECT_EQ(cours.NumeroSite, 0u);
  EXPECT_EQ(cours.NumeroCalendrier, 0u);
  EXPECT_EQ(cours.StatusExportationViraMel, SJV_ExporterNotation);
  EXPECT_EQ(cours.StatutExportationSTSWEB, SESTS_ManuelAutoriserExportAPriori);
  EXPECT_FALSE(cours.CoEnseignement);
  EXPECT_TRUE(cours.ImpressionMonoBloc.EstVide());
  EXPECT_EQ(cours.ImpressionSeancesProfs, TISP_Aucun);
  EXPECT_EQ(cours.Place, 0u);
  EXPECT_EQ(cours.StatutCours, EnseignementNormal);
  // The new course is accepted by every reference check.
  EXPECT_EQ(FTable->Creer(cours), 1u);
}

TEST_F(TableTrv_CoursTest, ReferencesVerifiees) {
  const struct {
    const char* Nom;
    std::function<void(TypeCours&)> Modifier;
  } kRefuses[] = {
      {"alternance 0", [](TypeCours& c) { c.NumeroAlternance = 0; }},
      {"matiere 0", [](TypeCours& c) { c.NumeroMatiere = 0; }},
      {"modalite 0", [](TypeCours& c) { c.NumeroModalite = 0; }},
      {"ponderation 0", [](TypeCours& c) { c.NumeroPonderation = 0; }},
      {"calendrier absent", [](TypeCours& c) { c.NumeroCalendrier = 9; }},
      {"pere absent", [](TypeCours& c) { c.NumeroCoursPere = 9; }},
      {"libelle absent", [](TypeCours& c) { c.NumeroLibelle = 9; }},
      {"site absent", [](TypeCours& c) { c.NumeroSite = 9; }},
  };
  for (const auto& c : kRefuses) EXPECT_ANY_THROW(FBase.CreerCours(c.Modifier)) << c.Nom;
  EXPECT_EQ(FTable->NbArticles(), 0u);

  const uint32_t site = FBase.Sites->NumeroSitePrincipal();
  const uint32_t cours = FBase.CreerCours([&](TypeCours& c) { c.NumeroSite = site; });
  EXPECT_THROW(FBase.Sites->Supprimer(site), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FTable->Supprimer(cours));
  EXPECT_TRUE(FBase.Sites->EstModifiable(site));
}

TEST_F(TableTrv_CoursTest, CoursDesTablesReferencees) {
  const uint32_t site = FBase.Sites->NumeroSitePrincipal();
  const uint32_t calendrier = FBase.CreerCalendrier(u"Annuel", 1);
  const uint32_t h = FBase.Alternances->NumeroAlternancePredefinie(OCA_Pre_H);
  FBase.CreerCours([&](TypeCours& c) { c.NumeroSite = site; });
  FBase.CreerCours([&](TypeCours& c) {
    c.NumeroCalendrier = calendrier;
    c.NumeroAlternance = h;
  });
  FBase.CreerCours([&](TypeCours& c) { c.NumeroSite = site; });
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursDeSite(site)), "[1, 3]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursDeSite(0)), "[2]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursDeCalendrier(calendrier)), "[2]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursDAlternance(h)), "[2]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursDeModalite(FBase.Modalites->NumeroModaliteCG())), "[1, 2, 3]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursDePonderation(FBase.Ponderations->NumeroPonderationParDefaut())),
            "[1, 2, 3]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursDeLibelle(0)), "[1, 2, 3]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursDeLibelle(5)), "[]");
}

TEST_F(TableTrv_CoursTest, CoursDeMatiereParPlaceDecroissante) {
  const uint32_t vide = FBase.Matieres->GetNumeroMatiereVide();
  FBase.CreerCours([](TypeCours& c) { c.Place = 5; });
  FBase.CreerCours([](TypeCours& c) { c.Place = 40; });
  FBase.CreerCours([](TypeCours& c) { c.Place = 12; });
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursDeMatiere(vide)), "[2, 3, 1]");
  EXPECT_EQ(FTable->NumeroMatiereDeCours(2), vide);
  EXPECT_EQ(FTable->NumeroMatiereDeCours(9), 0u);
}

TEST_F(TableTrv_CoursTest, LecturesDUnCours) {
  const uint32_t cours = FBase.CreerCours([](TypeCours& c) {
    c.StatutCours = EnseignementPermanence;
    c.DomaineCours = DomaineCoursEssai(3, 8);
  });
  EXPECT_EQ(FTable->GetStatutCours(cours), EnseignementPermanence);
  EXPECT_EQ(FTable->GetStatutCours(77), EnseignementNormal);
  TypeDomaine domaine = DomaineCoursEssai(1, 1);
  FTable->GetDomaineCours(cours, domaine);
  EXPECT_TRUE(domaine == DomaineCoursEssai(3, 8));
  FTable->GetDomaineCours(77, domaine);
  EXPECT_TRUE(domaine == DomaineVide);
  EXPECT_THROW(FTable->PlaceReelleDeCours(77), EExceptionArticleInexistant);
  EXPECT_THROW(FTable->NumeroCoursPereDe(77), EExceptionArticleInexistant);
}

TEST_F(TableTrv_CoursTest, CoursSimpleEnCoEnseignement) {
  const struct {
    TypeStatutCours Statut;
    TypeParenteCours Parente;
    bool CoEnseignement;
    bool Attendu;
  } kCas[] = {{EnseignementNormal, CoursSimple, true, true},
              {EnseignementNormal, CoursSimple, false, false},
              {EnseignementNormal, CoursPere, true, false},
              {EnseignementRemplacement, CoursSimple, true, false}};
  for (const auto& c : kCas) {
    TypeCours cours{};
    cours.StatutCours = c.Statut;
    cours.Parente = c.Parente;
    cours.CoEnseignement = c.CoEnseignement;
    EXPECT_EQ(TXiCours::EstCoursSimpleEnCoEnseignement(cours), c.Attendu);
  }
}

TEST_F(TableTrv_CoursTest, PlaceReelleDesCoursFils) {
  const uint32_t pere = CreerPere(100, TypeEtatCours::EnEchec);
  const uint32_t fils = CreerFils(pere, 3);
  EXPECT_EQ(FTable->PlaceReelleDeCours(fils), 100u);
  ChangerEtat(pere, TypeEtatCours::APoser);
  EXPECT_EQ(FTable->PlaceReelleDeCours(fils), 100u);
  ChangerEtat(pere, TypeEtatCours::Pose);
  EXPECT_EQ(FTable->PlaceReelleDeCours(fils), 103u);
  ChangerEtat(pere, TypeEtatCours::Impose);
  EXPECT_EQ(FTable->PlaceReelleDeCours(fils), 103u);
  EXPECT_EQ(FTable->PlaceReelleDeCours(pere), 100u);
  EXPECT_EQ(FTable->NumeroCoursPereDe(fils), pere);

  TypePlaceEtDuree placeEtDuree;
  FTable->GetPlaceEtDuree(fils, placeEtDuree);
  EXPECT_EQ(placeEtDuree.Place, 103u);
  EXPECT_EQ(placeEtDuree.Duree, 1u);
  FTable->GetPlaceEtDuree(77, placeEtDuree);
  EXPECT_EQ(placeEtDuree.Place, 0u);
  EXPECT_EQ(placeEtDuree.Duree, 0u);
  EXPECT_EQ(placeEtDuree.Periode, SemaineAB);
  EXPECT_TRUE(placeEtDuree.Domaine == DomaineVide);

  TypeCours lu;
  FTable->LireCoursPere(fils, lu);
  EXPECT_EQ(lu.Place, 100u);
  EXPECT_THROW(FTable->LireCoursPere(pere, lu), EExceptionArticleInexistant);
  TypeCours orphelin{};
  orphelin.Parente = CoursFils;
  orphelin.NumeroCoursPere = 55;
  EXPECT_THROW(FTable->PlaceReelle(orphelin), EExceptionArticleInexistant);
}

TEST_F(TableTrv_CoursTest, EtatDUneChaineDePeres) {
  const uint32_t pere = CreerPere(0, TypeEtatCours::Impose);
  const uint32_t fils = CreerFils(pere, 0);
  TypeCours cours;
  FTable->LireArticle(fils, cours);
  cours.Etat = TypeEtatCours::APoser;
  FTable->Modifier(fils, cours);
  const uint32_t petitFils = CreerFils(fils, 0);
  EXPECT_EQ(FTable->GetEtatCours(petitFils), TypeEtatCours::Impose);
  EXPECT_EQ(FTable->GetEtatCours(fils), TypeEtatCours::Impose);
  EXPECT_EQ(FTable->GetEtatCours(77), TypeEtatCours::EnEchec);
  EXPECT_TRUE(FTable->EstCoursPere(pere));
  EXPECT_FALSE(FTable->EstCoursFils(pere));
  EXPECT_TRUE(FTable->EstCoursFils(petitFils));
  EXPECT_FALSE(FTable->EstCoursPere(77));
  EXPECT_FALSE(FTable->EstCoursFils(77));
}

// A course that names itself as its father (a row received from outside)
// must not hang the server.
TEST_F(TableTrv_CoursTest, EtatDUneBoucleDePeres) {
  const uint32_t cours = FBase.CreerCours();
  TypeCours boucle;
  FTable->LireArticle(cours, boucle);
  boucle.Parente = CoursFils;
  boucle.NumeroCoursPere = cours;
  boucle.Etat = TypeEtatCours::Pose;
  FTable->ModifierArticle(cours, boucle);
  EXPECT_EQ(FTable->GetEtatCours(cours), TypeEtatCours::EnEchec);
}

TEST_F(TableTrv_CoursTest, CoursFilsEtNombreHorsFils) {
  const uint32_t pere = CreerPere(0, TypeEtatCours::Pose);
  const uint32_t fils1 = CreerFils(pere, 0);
  CreerFils(pere, 2, 1, SemaineAB, EnseignementAnnule);
  const uint32_t fils3 = CreerFils(pere, 4);
  FBase.CreerCours();
  // Only normal children.
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursFils(pere)),
            NumerosCoursEssai(TDynArray<uint32_t>{fils1, fils3}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursFils(77)), "[]");
  // One father, two normal children, one simple course.
  EXPECT_EQ(FTable->NbCoursDeStatutHorsFils(EnseignementNormal), 2);
  EXPECT_EQ(FTable->NbCoursDeStatutHorsFils(EnseignementAnnule), 0);
  EXPECT_EQ(FTable->NbCoursDeStatutHorsFils(ConseilDeClasse), 0);
}

TEST_F(TableTrv_CoursTest, CoursNormauxDansLOrdreDeLEtat) {
  FBase.CreerCours([](TypeCours& c) { c.Etat = TypeEtatCours::Pose; });
  FBase.CreerCours([](TypeCours& c) {
    c.Etat = TypeEtatCours::Pose;
    c.DansDomaine = true;
  });
  FBase.CreerCours([](TypeCours& c) { c.StatutCours = ConseilDeClasse; });
  FBase.CreerCours([](TypeCours& c) { c.Etat = TypeEtatCours::EnEchec; });
  // DansDomaine True first, then by state.
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursNormaux()), "[2, 4, 1]");
}

TEST_F(TableTrv_CoursTest, CoursFilsChevauchants) {
  const uint32_t pere = CreerPere(0, TypeEtatCours::Pose);
  const uint32_t a = CreerFils(pere, 0, 2, SemaineA);
  const uint32_t b = CreerFils(pere, 0, 2, SemaineB);
  const uint32_t ab = CreerFils(pere, 1, 2, SemaineAB);
  const uint32_t loin = CreerFils(pere, 10, 2, SemaineAB);
  const uint32_t contigu = CreerFils(pere, 2, 1, SemaineA);
  const uint32_t simple = FBase.CreerCours();
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursFilsChevauchants(a)), NumerosCoursEssai({ab}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursFilsChevauchants(b)), NumerosCoursEssai({ab}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursFilsChevauchants(ab)), NumerosCoursEssai({a, b, contigu}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursFilsChevauchants(loin)), "[]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursFilsChevauchants(simple)), "[]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursFilsChevauchants(77)), "[]");
}

TEST_F(TableTrv_CoursTest, CoursFilsDeDureeNulleEnPlaceZero) {
  const uint32_t pere = CreerPere(0, TypeEtatCours::Pose);
  const uint32_t vide = CreerFils(pere, 0, 0);
  const uint32_t autre = CreerFils(pere, 0, 3);
  // A zero duration covers no place: no overlap, and no wrap-around.
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursFilsChevauchants(vide)), "[]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursFilsChevauchants(autre)), "[]");
}

TEST_F(TableTrv_CoursTest, AnnulableSurDomaine) {
  const auto creer = [this](TypeEtatCours AEtat, TypeParenteCours AParente, TypeStatutCours AStatut) {
    return FBase.CreerCours([&](TypeCours& c) {
      c.Etat = AEtat;
      c.StatutCours = AStatut;
      c.DomaineCours = DomaineCoursEssai(1, 10);
      if (AParente == CoursPere) c.Parente = CoursPere;
    });
  };
  const uint32_t pose = creer(TypeEtatCours::Pose, CoursSimple, EnseignementNormal);
  const uint32_t impose = creer(TypeEtatCours::Impose, CoursSimple, EnseignementNormal);
  const uint32_t aPoser = creer(TypeEtatCours::APoser, CoursSimple, EnseignementNormal);
  const uint32_t pere = creer(TypeEtatCours::Pose, CoursPere, EnseignementNormal);
  const uint32_t annule = creer(TypeEtatCours::Pose, CoursSimple, EnseignementAnnule);
  TypeDomaine horsAnnee = DomaineCoursEssai(2, 3);
  horsAnnee.Inclure(54);
  const struct {
    uint32_t Cours;
    TypeDomaine Domaine;
    bool Attendu;
  } kCas[] = {
      {pose, DomaineVide, true},
      {pose, DomaineCoursEssai(2, 10), true},
      {pose, DomaineCoursEssai(9, 11), false},
      // Week 54 is no valid week.
      {pose, horsAnnee, true},
      {impose, DomaineCoursEssai(1, 10), true},
      {aPoser, DomaineVide, false},
      {pere, DomaineVide, false},
      {annule, DomaineVide, false},
      {77, DomaineVide, false},
  };
  int32_t i = 0;
  for (const auto& c : kCas) EXPECT_EQ(FTable->EstAnnulableSurDomaine(c.Cours, c.Domaine), c.Attendu) << i++;
}

TEST(TableTrv_Cours, ChampsModifies) {
  const struct {
    const char* Nom;
    std::function<void(TypeCours&)> Changer;
    int32_t Bit;  // -1: no bit
  } kCas[] = {
      {"Ident", [](TypeCours& c) { c.Ident = 9; }, 0},
      {"StatutCours", [](TypeCours& c) { c.StatutCours = ConseilDeClasse; }, 1},
      {"ChoixSemaine", [](TypeCours& c) { c.ChoixSemaine.Inclure(TypeSemaineFrequence::S2); }, 2},
      {"DomaineCours", [](TypeCours& c) { c.DomaineCours.Inclure(4); }, 3},
      {"DomainePotentiel", [](TypeCours& c) { c.DomainePotentiel.Inclure(4); }, 4},
      {"Place", [](TypeCours& c) { c.Place = 3; }, 5},
      {"Duree", [](TypeCours& c) { c.Duree = 3; }, 6},
      {"NumeroLibelle", [](TypeCours& c) { c.NumeroLibelle = 3; }, 7},
      {"Etat", [](TypeCours& c) { c.Etat = TypeEtatCours::Pose; }, 8},
      {"Periode", [](TypeCours& c) { c.Periode = SemaineQ; }, 9},
      {"RaisonEchec", [](TypeCours& c) { c.RaisonEchec = TypeRaisonEchec::PasDePlace; }, 10},
      {"ModeRepartition", [](TypeCours& c) { c.ModeRepartition = TypeModeRepartition::Alterne; }, 11},
      {"ModeRepartitionReel", [](TypeCours& c) { c.ModeRepartitionReel = TypeModeRepartition::Alterne; }, 12},
      {"Parente", [](TypeCours& c) { c.Parente = CoursPere; }, 13},
      {"IdentifiantCours", [](TypeCours& c) { c.IdentifiantCours = 3; }, 14},
      {"ModaliteDElection", [](TypeCours& c) { c.ModaliteDElection = TypeModaliteDElection::Extra; }, 15},
      {"AvecInterClasse", [](TypeCours& c) { c.AvecInterClasse = true; }, 16},
      {"InfosCours", [](TypeCours& c) { c.InfosCours.Inclure(15); }, 17},
      {"DerniereModif", [](TypeCours& c) { c.DerniereModif = 45000.5; }, 18},
      {"Fractionnable", [](TypeCours& c) { c.Fractionnable = true; }, 19},
      {"NumeroMatiere", [](TypeCours& c) { c.NumeroMatiere = 3; }, 20},
      {"NumeroSite", [](TypeCours& c) { c.NumeroSite = 3; }, 22},
      {"NumeroPonderation", [](TypeCours& c) { c.NumeroPonderation = 3; }, 23},
      {"NumeroAlternance", [](TypeCours& c) { c.NumeroAlternance = 3; }, 24},
      {"NumeroModalite", [](TypeCours& c) { c.NumeroModalite = 3; }, 25},
      {"NumeroCalendrier", [](TypeCours& c) { c.NumeroCalendrier = 3; }, 26},
      {"CoursFilsVolatiles", [](TypeCours& c) { c.CoursFilsVolatiles = true; }, 27},
      {"StatusExportationViraMel", [](TypeCours& c) { c.StatusExportationViraMel = SJV_NonExporte; }, 28},
      {"CoEnseignement", [](TypeCours& c) { c.CoEnseignement = true; }, 29},
      {"PersonnaliseForce", [](TypeCours& c) { c.PersonnaliseForce = true; }, 30},
      {"ImpressionMonoBloc", [](TypeCours& c) { c.ImpressionMonoBloc.Inclure(TISC_Parties); }, 31},
      {"ImpressionSeancesProfs", [](TypeCours& c) { c.ImpressionSeancesProfs = TISP_Classes; }, 32},
      {"VerrouJaune", [](TypeCours& c) { c.VerrouJaune = true; }, 33},
      {"NumeroCoursPere", [](TypeCours& c) { c.NumeroCoursPere = 3; }, -1},
      {"DansDomaine", [](TypeCours& c) { c.DansDomaine = true; }, -1},
      {"ValeurTri1", [](TypeCours& c) { c.ValeurTri1 = 3; }, -1},
      {"ValeurTri2", [](TypeCours& c) { c.ValeurTri2 = 3; }, -1},
      {"AnciennePlace", [](TypeCours& c) { c.AnciennePlace = 3; }, -1},
      {"EstExtrait", [](TypeCours& c) { c.EstExtrait = true; }, -1},
      {"Familles", [](TypeCours& c) { c.Familles.Inclure(3); }, -1},
      {"NumeroServiceEVS", [](TypeCours& c) { c.NumeroServiceEVS = 3; }, -1},
      {"Homogeneite", [](TypeCours& c) { c.Homogeneite.Inclure(hHomogene); }, -1},
      {"AlternanceAutomatique", [](TypeCours& c) { c.AlternanceAutomatique = true; }, -1},
      {"StatutExportationSTSWEB", [](TypeCours& c) { c.StatutExportationSTSWEB = SESTS_ManuelNonExporter; }, -1},
      {"IdentQeL", [](TypeCours& c) { c.IdentQeL = 3; }, -1},
      {"DomaineAppel", [](TypeCours& c) { c.DomaineAppel.Inclure(3); }, -1},
      {"DomaineAppelSaisieProf", [](TypeCours& c) { c.DomaineAppelSaisieProf.Inclure(3); }, -1},
      {"semaines 53 a 55", [](TypeCours& c) {
         c.DomaineCours.Inclure(53);
         c.DomaineCours.Inclure(55);
       }, -1},
  };
  for (const auto& c : kCas) {
    TypeCours ancien{};
    TypeCours nouveau{};
    c.Changer(nouveau);
    TypeChampsModifiesCours champs;
    champs.Inclure(21);
    TXiCours::ChampsModifies(ancien, nouveau, champs);
    TypeChampsModifiesCours attendu;
    if (c.Bit >= 0) attendu.Inclure(static_cast<uint8_t>(c.Bit));
    EXPECT_TRUE(champs == attendu) << c.Nom;
  }
}

TEST(TableTrv_Cours, ChampsModifiesOctets) {
  TypeCours ancien{};
  TypeCours nouveau{};
  nouveau.Duree = 2;              // bit 6
  nouveau.Periode = SemaineB;     // bit 9
  nouveau.NumeroPonderation = 1;  // bit 23
  nouveau.NumeroAlternance = 1;   // bit 24
  nouveau.VerrouJaune = true;     // bit 33
  TypeChampsModifiesCours champs;
  TXiCours::ChampsModifies(ancien, nouveau, champs);
  const uint8_t attendu[5] = {0x40, 0x02, 0x80, 0x01, 0x02};
  static_assert(sizeof(champs) == sizeof(attendu));
  EXPECT_EQ(std::memcmp(&champs, attendu, sizeof(attendu)), 0);
}

TEST_F(TableTrv_CoursTest, CompteurDIdentifiants) {
  EXPECT_EQ(FTable->NouvelIdentifiantCours(), 1u);
  FTable->SignalerIdentifiantCours(40);
  FTable->SignalerIdentifiantCours(12);
  EXPECT_EQ(FTable->IdentifiantCoursMax(), 40u);
  EXPECT_EQ(FTable->NouvelIdentifiantCours(), 41u);
  // Neither rollbacks nor emptying reset it.
  FTable->DebuterTransaction();
  FTable->NouvelIdentifiantCours();
  FTable->Rollback();
  EXPECT_EQ(FTable->IdentifiantCoursMax(), 42u);
  FTable->Vider();
  EXPECT_EQ(FTable->NouvelIdentifiantCours(), 43u);
}

TEST_F(TableTrv_CoursTest, IdentifiantsIndexes) {
  const uint32_t a = FBase.CreerCours([](TypeCours& c) { c.IdentifiantCours = 7; });
  const uint32_t b = FBase.CreerCours([](TypeCours& c) { c.IdentifiantCours = 3; });
  const uint32_t d = FBase.CreerCours([](TypeCours& c) { c.IdentifiantCours = 7; });
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursDIdentifiant(7)), NumerosCoursEssai({a, d}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCoursDIdentifiant(5)), "[]");
  EXPECT_TRUE(FTable->EstIdentifiantCoursIndexe(a));
  EXPECT_TRUE(FTable->EstIdentifiantCoursIndexe(b));
  EXPECT_THROW(FTable->EstIdentifiantCoursIndexe(77), EExceptionArticleInexistant);
}

}  // namespace

}  // namespace TableTrv_CoursTest
