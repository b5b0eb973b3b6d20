// The resources of the courses: defaults and references of a link; the links
// and resources of a course, in the weeks or not; the links and courses of a
// resource filtered by status and relation; overlaps on the grid; the
// routines on the per-kind sets.
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/ImportGEPEssai.h"
#include "tables/teaching/tests/SallesEtRessourcesEssai.h"

namespace TableTrv_RelationCoursRessourceTest {

namespace {

constexpr TypeGenreRessource gProf = TypeGenreRessource::Professeur;
constexpr TypeGenreRessource gGroupe = TypeGenreRessource::Groupe;
constexpr TypeGenreRessource gClasse = TypeGenreRessource::Classe;
constexpr TypeGenreRessource gPartie = TypeGenreRessource::PartieDivision;
constexpr TypeGenreRessource gSalle = TypeGenreRessource::Salle;

const TypeEnsembleStatutsCours kNormaux{EnseignementNormal};

class TableTrv_RelationCoursRessourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FMartin = FEssai.CreerProfesseur(u"MARTIN");
    FDurand = FEssai.CreerProfesseur(u"DURAND");
    F6A = FEssai.CreerClasse(u"6A");
    F6B = FEssai.CreerClasse(u"6B");
    FLatin = FEssai.CreerGroupe(u"Latin");
    FB12 = FEssai.CreerSalle(u"B12");
    FC14 = FEssai.CreerSalle(u"C14");
    FMaths = CreerMatiere(u"Mathématiques", u"MATHS");
    FPhysique = CreerMatiere(u"Physique", u"PHYS");
  }

  uint32_t CreerMatiere(const char16_t* ALibelle, const char16_t* ACode) {
    TypeMatiere matiere;
    FEssai.Cours.Matieres->InitialiserArticle(matiere);
    matiere.Libelle = ALibelle;
    matiere.Code = ACode;
    return FEssai.Cours.Matieres->Creer(matiere);
  }

  // A simple normal course at APlace for ADuree places in weeks 1 to 52.
  uint32_t CreerCours(uint32_t APlace = 0, uint32_t ADuree = 2, uint32_t AMatiere = 0,
                      TypeStatutCours AStatut = EnseignementNormal, TypeParenteCours AParente = CoursSimple,
                      uint32_t APere = 0) {
    return FEssai.CreerCours([&](TypeCours& ACours) {
      ACours.Place = APlace;
      ACours.Duree = ADuree;
      ACours.DomaineCours = DomaineComplet;
      if (AMatiere != 0) ACours.NumeroMatiere = AMatiere;
      ACours.StatutCours = AStatut;
      ACours.Parente = AParente;
      ACours.NumeroCoursPere = APere;
    });
  }

  TSallesEtRessourcesEssai FEssai;
  TXiRelationCoursRessource& FLiens = *FEssai.Liens;
  uint32_t FMartin = 0, FDurand = 0, F6A = 0, F6B = 0, FLatin = 0, FB12 = 0, FC14 = 0, FMaths = 0, FPhysique = 0;
};

}  // namespace

TEST_F(TableTrv_RelationCoursRessourceTest, ValeursParDefaut) {
  TypeRelationCoursRessource lien;
  lien.GenreRessource = gSalle;
  lien.NumeroCours = 4;
  lien.DomaineRelation = DomaineVide;
  FLiens.InitialiserArticle(lien);
  EXPECT_EQ(lien.GenreRessource, gProf);
  EXPECT_EQ(lien.NumeroCours, 0u);
  EXPECT_EQ(lien.NumeroRessource, 0u);
  EXPECT_EQ(lien.DomaineRelation, DomaineComplet);
  EXPECT_EQ(lien.NumeroAlternance, FEssai.Cours.Alternances->NumeroAlternancePredefinie(OCA_Vide));
  EXPECT_NE(lien.NumeroAlternance, 0u);
  EXPECT_EQ(lien.NumeroMatiere, FEssai.Cours.Matieres->GetNumeroMatiereVide());
  EXPECT_EQ(lien.NumeroPonderation, 0u);
  EXPECT_TRUE(lien.RessourceObligatoire);
}

TEST_F(TableTrv_RelationCoursRessourceTest, References) {
  const uint32_t cours = CreerCours();
  // The course and the resource must be given; the resource is looked up in
  // the table of its kind.
  EXPECT_THROW(FEssai.CreerLien(0, gProf, FMartin), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerLien(cours, gProf, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerLien(cours, gSalle, FC14 + 1), EExceptionReferencementInvalide);
  EXPECT_NO_THROW(FEssai.CreerLien(cours, gSalle, FC14));
  TypeRelationCoursRessource lien;
  FLiens.InitialiserArticle(lien);
  lien.NumeroCours = cours;
  lien.NumeroRessource = FMartin;
  lien.NumeroPonderation = 999;
  EXPECT_THROW(FLiens.Creer(lien), EExceptionReferencementInvalide);
  lien.NumeroPonderation = FEssai.Cours.Ponderations->NumeroPonderationParDefaut();
  EXPECT_NO_THROW(FLiens.Creer(lien));
  EXPECT_THROW(FEssai.Cours.Cours->Supprimer(cours), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(FEssai.Salles->Supprimer(FC14), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_RelationCoursRessourceTest, ProfesseurLieDeuxFois) {
  const uint32_t cours = CreerCours();
  const uint32_t l1 = FEssai.CreerLien(cours, gProf, FMartin, DomaineComplet, u"G1");
  const uint32_t salle = FEssai.CreerLien(cours, gSalle, FB12);
  const uint32_t l2 = FEssai.CreerLien(cours, gProf, FMartin, DomaineComplet, u"G2");
  EXPECT_EQ(VecteurDe(FLiens.NumerosProfesseursDeCours(cours)), std::vector<uint32_t>{FMartin});
  EXPECT_EQ(VecteurDe(FLiens.NumerosRelationsCoursRessource(cours, gProf, FMartin)), (std::vector<uint32_t>{l1, l2}));
  EXPECT_EQ(FLiens.NumeroRelationCoursRessource(cours, gProf, FMartin), l1);
  EXPECT_EQ(FLiens.NumeroRelationCoursRessource(cours, gProf, FDurand), 0u);
  EXPECT_EQ(VecteurDe(FLiens.NumerosRelationsDeCours(cours)), (std::vector<uint32_t>{l1, l2, salle}));
  EXPECT_EQ(VecteurDe(FLiens.NumerosRelationsDeCoursEtGenre(cours, gSalle)), std::vector<uint32_t>{salle});
}

TEST_F(TableTrv_RelationCoursRessourceTest, LiensDansLesSemaines) {
  const uint32_t cours = CreerCours();
  const uint32_t debut = FEssai.CreerLien(cours, gProf, FMartin, DomaineCoursEssai(1, 10));
  const uint32_t fin = FEssai.CreerLien(cours, gProf, FDurand, DomaineCoursEssai(20, 52));
  const uint32_t vide = FEssai.CreerLien(cours, gSalle, FB12, DomaineVide);
  EXPECT_EQ(VecteurDe(FLiens.NumerosRelationsDeCoursDansDomaine(cours, DomaineCoursEssai(10, 20))),
            (std::vector<uint32_t>{debut, fin}));
  EXPECT_EQ(VecteurDe(FLiens.NumerosRelationsDeCoursDansDomaine(cours, DomaineCoursEssai(11, 19))),
            std::vector<uint32_t>{});
  EXPECT_EQ(VecteurDe(FLiens.NumerosRelationsDeCoursEtGenreDansDomaine(cours, gProf, DomaineCoursEssai(5, 5))),
            std::vector<uint32_t>{debut});
  EXPECT_EQ(VecteurDe(FLiens.NumerosRelationsCoursRessourceDansDomaine(cours, gProf, FDurand, DomaineCoursEssai(1, 19))),
            std::vector<uint32_t>{});
  // An empty link is in no week, even all of them.
  EXPECT_EQ(FLiens.NbRessourcesDeCoursDansDomaine(cours, gSalle, DomaineComplet), 0);
  EXPECT_EQ(FLiens.NbRessourcesDeCoursDansDomaine(cours, gProf, DomaineComplet), 2);
  EXPECT_EQ(VecteurDe(FLiens.NumerosRessourcesDeCoursDansDomaine(cours, gProf, DomaineCoursEssai(30, 30))),
            std::vector<uint32_t>{FDurand});
  // Every week: the empty link counts.
  EXPECT_EQ(VecteurDe(FLiens.NumerosRessourcesDeCours(cours, gSalle)), std::vector<uint32_t>{FB12});
  EXPECT_EQ(VecteurDe(FLiens.NumerosRelationsDeCoursEtGenre(cours, gSalle)), std::vector<uint32_t>{vide});
}

TEST_F(TableTrv_RelationCoursRessourceTest, EnsemblesEtListeDesRessources) {
  const uint32_t cours = CreerCours();
  FEssai.CreerLien(cours, gProf, FMartin, DomaineCoursEssai(1, 10));
  FEssai.CreerLien(cours, gClasse, F6B, DomaineCoursEssai(20, 30));
  FEssai.CreerLien(cours, gClasse, F6A, DomaineCoursEssai(1, 52));
  FEssai.CreerLien(cours, gSalle, FB12, DomaineVide);
  FEssai.CreerLien(cours, gClasse, F6A, DomaineCoursEssai(40, 41));

  TypeEnsemblesParGenreRessource ensembles;
  ensembles[gGroupe].Ajouter(99);
  FLiens.RessourcesDeCoursDansDomaineParGenre(cours, DomaineCoursEssai(5, 5), ensembles);
  EXPECT_EQ(VecteurDe(ensembles[gProf]), std::vector<uint32_t>{FMartin});
  EXPECT_EQ(VecteurDe(ensembles[gClasse]), std::vector<uint32_t>{F6A});
  EXPECT_EQ(ensembles[gGroupe].Count(), 0);
  EXPECT_EQ(ensembles[gSalle].Count(), 0);

  FLiens.EnsemblesRessourcesDeCours(cours, DomaineCoursEssai(5, 5), false, true, ensembles);
  EXPECT_EQ(VecteurDe(ensembles[gSalle]), std::vector<uint32_t>{FB12});
  FLiens.EnsemblesRessourcesDeCours(cours, DomaineVide, true, false, ensembles);
  EXPECT_EQ(VecteurDe(ensembles[gClasse]), (std::vector<uint32_t>{F6A, F6B}));
  EXPECT_EQ(VecteurDe(ensembles[gSalle]), std::vector<uint32_t>{FB12});

  TypeListeGenreRessourceEtNumero liste;
  liste.Ajouter(CreerGenreRessourceEtNumero(gPartie, 7));
  FLiens.ListeRessourcesDeCours(cours, true, false, false, DomaineVide, liste);
  // In link order (index of the course: kind, then number), without repeats.
  ASSERT_EQ(liste.Count(), 4);
  EXPECT_TRUE(GenreRessourceEtNumeroEgaux(liste.Element(0), CreerGenreRessourceEtNumero(gProf, FMartin)));
  EXPECT_TRUE(GenreRessourceEtNumeroEgaux(liste.Element(1), CreerGenreRessourceEtNumero(gClasse, F6A)));
  EXPECT_TRUE(GenreRessourceEtNumeroEgaux(liste.Element(2), CreerGenreRessourceEtNumero(gClasse, F6B)));
  EXPECT_TRUE(GenreRessourceEtNumeroEgaux(liste.Element(3), CreerGenreRessourceEtNumero(gSalle, FB12)));
  FLiens.ListeRessourcesDeCours(cours, true, false, true, DomaineVide, liste);
  EXPECT_EQ(liste.Count(), 5);
  FLiens.ListeRessourcesDeCours(cours, false, false, true, DomaineCoursEssai(40, 40), liste);
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_TRUE(GenreRessourceEtNumeroEgaux(liste.Element(0), CreerGenreRessourceEtNumero(gClasse, F6A)));
  EXPECT_TRUE(GenreRessourceEtNumeroEgaux(liste.Element(1), CreerGenreRessourceEtNumero(gClasse, F6A)));
}

TEST_F(TableTrv_RelationCoursRessourceTest, EnsemblesParGenreRoutines) {
  TypeEnsemblesParGenreRessource a, b;
  a[gProf].AjouterTableau({1, 2, 3});
  a[gSalle].AjouterTableau({4, 5});
  b[gProf].AjouterTableau({2, 9});
  b[gClasse].Ajouter(1);
  RetirerEnsemblesParGenre(a, b);
  EXPECT_EQ(VecteurDe(a[gProf]), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(VecteurDe(a[gSalle]), (std::vector<uint32_t>{4, 5}));
  EXPECT_EQ(a[gClasse].Count(), 0);
  ViderEnsemblesParGenre(a);
  for (const TypeEnsembleCardinal& ensemble : a.Ensembles) EXPECT_EQ(ensemble.Count(), 0);
  TypeListesParGenreRessource listes;
  listes[gGroupe].Ajouter(3);
  listes[gGroupe].Ajouter(3);
  EXPECT_EQ(listes[gGroupe].Count(), 2);
  ViderListesParGenre(listes);
  for (const TypeListeCardinal& liste : listes.Listes) EXPECT_EQ(liste.Count(), 0);
}

TEST_F(TableTrv_RelationCoursRessourceTest, NomsDeGroupe) {
  const uint32_t cours = CreerCours();
  const uint32_t l1 = FEssai.CreerLien(cours, gProf, FMartin, DomaineCoursEssai(1, 20), u"G1");
  const uint32_t l2 = FEssai.CreerLien(cours, gProf, FDurand, DomaineCoursEssai(30, 52), u"G1");
  FEssai.CreerLien(cours, gSalle, FB12, DomaineComplet, u"G2");
  const uint32_t l4 = FEssai.CreerLien(cours, gClasse, F6A, DomaineComplet, u"G2");
  FEssai.CreerLien(cours, gClasse, F6B, DomaineComplet, u"");
  FEssai.CreerLien(cours, gGroupe, FLatin, DomaineComplet, u"");
  // One teacher in weeks 1 to 20; two (same group name) in every week.
  EXPECT_EQ(FLiens.NomGroupeDeCours(cours, DomaineCoursEssai(5, 6)), u"G1");
  EXPECT_EQ(FLiens.NomGroupeDeCours(cours, DomaineComplet), u"");
  EXPECT_EQ(FLiens.NomGroupeDeCours(cours, DomaineCoursEssai(21, 29)), u"");
  TypeEnsembleCardinal communs;
  EXPECT_TRUE(FLiens.RelationsANomGroupeCommun(cours, communs));
  const uint32_t salle = FLiens.NumeroRelationCoursRessource(cours, gSalle, FB12);
  EXPECT_EQ(VecteurDe(communs), (std::vector<uint32_t>{l1, l2, salle, l4}));
  const uint32_t seul = CreerCours(10);
  FEssai.CreerLien(seul, gProf, FMartin, DomaineComplet, u"G1");
  EXPECT_FALSE(FLiens.RelationsANomGroupeCommun(seul, communs));
  EXPECT_EQ(communs.Count(), 0);
}

TEST_F(TableTrv_RelationCoursRessourceTest, PremieresRessourcesEtMatieres) {
  const uint32_t cours = CreerCours(0, 2, FMaths);
  EXPECT_EQ(FLiens.PremiereClasseDeCours(cours), 0u);
  EXPECT_EQ(FLiens.NomPremiereSalleDeCours(cours), u"");
  FEssai.CreerLien(cours, gClasse, F6B);
  FEssai.CreerLien(cours, gClasse, F6A);
  FEssai.CreerLien(cours, gSalle, FC14);
  FEssai.CreerLien(cours, gSalle, FB12);
  FEssai.CreerLien(cours, gGroupe, FLatin);
  const uint32_t prof = FEssai.CreerLien(cours, gProf, FMartin);
  const uint32_t profPhysique = FEssai.CreerLien(cours, gProf, FDurand, DomaineComplet, u"", FPhysique);
  const uint32_t salle = FLiens.NumeroRelationCoursRessource(cours, gSalle, FB12);
  EXPECT_EQ(FLiens.PremiereClasseDeCours(cours), F6A);
  EXPECT_EQ(FLiens.PremierGroupeDeCours(cours), FLatin);
  EXPECT_EQ(FLiens.NomPremiereSalleDeCours(cours), u"B12");
  EXPECT_EQ(FLiens.MatiereDeRelation(prof), FMaths);
  EXPECT_EQ(FLiens.MatiereDeRelation(profPhysique), FPhysique);
  EXPECT_EQ(FLiens.MatiereDeRelation(salle), FMaths);
  EXPECT_THROW(FLiens.MatiereDeRelation(profPhysique + 100), EExceptionArticleInexistant);
  EXPECT_EQ(FLiens.NumeroCoursDeRelation(prof), cours);
  EXPECT_EQ(FLiens.NumeroCoursDeRelation(profPhysique + 100), 0u);

  EXPECT_EQ(VecteurDe(FLiens.NumerosClassesDeProfesseur(FMartin)), std::vector<uint32_t>{F6A});
  EXPECT_EQ(VecteurDe(FLiens.NumerosGroupesDeProfesseur(FMartin)), std::vector<uint32_t>{FLatin});
  EXPECT_EQ(VecteurDe(FLiens.NumerosMatieresDeProfesseur(FDurand, kNormaux, DomaineVide, true)),
            std::vector<uint32_t>{FPhysique});
  EXPECT_EQ(VecteurDe(FLiens.NumerosCoursDeProfesseurMatiereEtClasse(FMartin, FMaths, F6A, kNormaux, DomaineVide, true)),
            std::vector<uint32_t>{cours});
  EXPECT_EQ(FLiens.NumerosCoursDeProfesseurMatiereEtClasse(FMartin, FMaths, F6B, kNormaux, DomaineVide, true).Count(),
            0);
  EXPECT_EQ(FLiens.NumerosCoursDeProfesseurMatiereEtClasse(FMartin, FMaths, 0, kNormaux, DomaineVide, true).Count(), 0);
  EXPECT_EQ(FLiens.NumerosCoursDeProfesseurMatiereEtClasse(FDurand, FMaths, F6A, kNormaux, DomaineVide, true).Count(),
            0);
  EXPECT_EQ(VecteurDe(FLiens.NumerosCoursDeProfesseurMatiereEtGroupe(FDurand, FPhysique, FLatin, kNormaux,
                                                                      DomaineCoursEssai(3, 3), false)),
            std::vector<uint32_t>{cours});
}

TEST_F(TableTrv_RelationCoursRessourceTest, DomaineDeRessourceDansCours) {
  const uint32_t cours = CreerCours();
  FEssai.CreerLien(cours, gSalle, FB12, DomaineCoursEssai(1, 5));
  FEssai.CreerLien(cours, gSalle, FB12, DomaineCoursEssai(10, 15));
  FEssai.CreerLien(cours, gSalle, FC14, DomaineCoursEssai(1, 52));
  EXPECT_EQ(FLiens.DomaineDeRessourceDansCours(gSalle, FB12, cours, DomaineCoursEssai(4, 12)),
            DomaineCoursEssai(4, 5) + DomaineCoursEssai(10, 12));
  EXPECT_EQ(FLiens.DomaineDeRessourceDansCours(gSalle, FB12, cours, DomaineCoursEssai(6, 9)), DomaineVide);
  EXPECT_EQ(FLiens.DomaineDeRessourceDansCours(gProf, FMartin, cours, DomaineComplet), DomaineVide);
}

TEST_F(TableTrv_RelationCoursRessourceTest, RelationHomologue) {
  const uint32_t a = CreerCours(0);
  const uint32_t b = CreerCours(10);
  const uint32_t a1 = FEssai.CreerLien(a, gSalle, FB12, DomaineCoursEssai(1, 10));
  const uint32_t a2 = FEssai.CreerLien(a, gSalle, FB12, DomaineCoursEssai(11, 20));
  const uint32_t b1 = FEssai.CreerLien(b, gSalle, FB12);
  EXPECT_EQ(FLiens.RelationHomologueDansCours(a1, b), b1);
  EXPECT_EQ(FLiens.RelationHomologueDansCours(a2, b), 0u);
  EXPECT_EQ(FLiens.RelationHomologueDansCours(b1, a), a1);
  EXPECT_EQ(FLiens.RelationHomologueDansCours(a2, a), a2);
  EXPECT_THROW(FLiens.RelationHomologueDansCours(b1 + 10, a), EExceptionArticleInexistant);
}

TEST_F(TableTrv_RelationCoursRessourceTest, CoursDUneRessourceFiltres) {
  const uint32_t simple = CreerCours(0);
  const uint32_t pere = CreerCours(4, 2, 0, EnseignementNormal, CoursPere);
  const uint32_t fils = CreerCours(0, 1, 0, EnseignementNormal, CoursFils, pere);
  const uint32_t conseil = CreerCours(8, 2, 0, ConseilDeClasse);
  const uint32_t tard = CreerCours(12);
  for (uint32_t cours : {simple, pere, fils, conseil}) FEssai.CreerLien(cours, gClasse, F6A);
  const uint32_t lienTard = FEssai.CreerLien(tard, gClasse, F6A, DomaineCoursEssai(30, 40));
  FEssai.CreerLien(tard, gClasse, F6B);

  EXPECT_EQ(VecteurDe(FLiens.NumerosCoursDeRessourceFiltres(gClasse, F6A, kNormaux, DomaineComplet,
                                                            TypeEnsembleParentesCours{CoursFils}, false)),
            (std::vector<uint32_t>{simple, pere, tard}));
  EXPECT_EQ(VecteurDe(FLiens.NumerosCoursDeRessourceFiltres(gClasse, F6A, kNormaux, DomaineCoursEssai(1, 10),
                                                            TypeEnsembleParentesCours{CoursFils}, false)),
            (std::vector<uint32_t>{simple, pere}));
  EXPECT_EQ(VecteurDe(FLiens.NumerosCoursDeRessourceFiltres(gClasse, F6A, TypeEnsembleStatutsCours{ConseilDeClasse},
                                                            DomaineVide, TypeEnsembleParentesCours{}, true)),
            std::vector<uint32_t>{conseil});
  EXPECT_EQ(VecteurDe(FLiens.NumerosCoursDeClasse(F6A)), (std::vector<uint32_t>{simple, pere, fils, conseil, tard}));
  EXPECT_EQ(VecteurDe(FLiens.NumerosCoursDeRessource(F6B, gClasse)), std::vector<uint32_t>{tard});
  EXPECT_EQ(FLiens.NumerosCoursDeGroupe(FLatin).Count(), 0);
  EXPECT_EQ(FLiens.NumerosCoursDeProfesseur(FMartin).Count(), 0);

  const TypeListeCardinal filtrees =
      FLiens.NumerosRelationsDeRessourceFiltrees(gClasse, F6A, kNormaux, DomaineCoursEssai(35, 35), false);
  EXPECT_EQ(VecteurDe(filtrees), (std::vector<uint32_t>{FLiens.NumeroRelationCoursRessource(simple, gClasse, F6A),
                                                        FLiens.NumeroRelationCoursRessource(pere, gClasse, F6A),
                                                        FLiens.NumeroRelationCoursRessource(fils, gClasse, F6A),
                                                        lienTard}));
  EXPECT_EQ(VecteurDe(FLiens.NumerosRelationsDeRessource(F6A, gClasse)).size(), 5u);
  EXPECT_EQ(FLiens.NumerosRelationsDAlternance(FEssai.Cours.Alternances->NumeroAlternancePredefinie(OCA_Vide)).Count(),
            6);

  TypeListeNumerosEtDomaines liste;
  liste.Ajouter(77, DomaineVide, 3);
  FLiens.CoursEtDomainesDeRessource(gClasse, F6A, kNormaux, DomaineCoursEssai(35, 35), liste);
  const TypeNumerosEtDomaines elements = liste.VersTableau();
  ASSERT_EQ(elements.Length(), 4);
  EXPECT_EQ(elements[0].Numero, simple);
  EXPECT_EQ(elements[3].Numero, tard);
  EXPECT_EQ(elements[3].Domaine, DomaineCoursEssai(30, 40));
  EXPECT_EQ(elements[3].NbOccurrences, 0);
}

TEST_F(TableTrv_RelationCoursRessourceTest, CoursSurPlace) {
  // Places 0-1, 2-3 (touching the first), 4-5 for a father and 10-11 in
  // weeks 1 to 10 only.
  const uint32_t premier = CreerCours(0, 2);
  const uint32_t second = CreerCours(2, 2);
  const uint32_t pere = CreerCours(4, 2, 0, EnseignementNormal, CoursPere);
  const uint32_t court = FEssai.CreerCours([](TypeCours& ACours) {
    ACours.Place = 10;
    ACours.Duree = 2;
    ACours.DomaineCours = DomaineCoursEssai(1, 10);
  });
  const uint32_t annule = CreerCours(0, 2, 0, EnseignementAnnule);
  for (uint32_t cours : {premier, second, pere, court, annule}) FEssai.CreerLien(cours, gSalle, FB12);

  const auto surPlace = [this](uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine) {
    return VecteurDe(FLiens.NumerosCoursDeRessourceSurPlace(
        gSalle, FB12, kNormaux, TypePlaceEtDuree::Create(APlace, ADuree, SemaineAB, ADomaine)));
  };
  EXPECT_EQ(surPlace(0, 2, DomaineComplet), std::vector<uint32_t>{premier});
  EXPECT_EQ(surPlace(1, 2, DomaineComplet), (std::vector<uint32_t>{premier, second}));
  EXPECT_EQ(surPlace(4, 2, DomaineComplet), std::vector<uint32_t>{});
  EXPECT_EQ(surPlace(10, 1, DomaineCoursEssai(11, 52)), std::vector<uint32_t>{});
  EXPECT_EQ(surPlace(11, 5, DomaineCoursEssai(10, 11)), std::vector<uint32_t>{court});
  EXPECT_EQ(surPlace(0, 0, DomaineComplet), std::vector<uint32_t>{});
  // A stretch at the very end of the counting range does not wrap round.
  EXPECT_EQ(surPlace(4294967295u, 2, DomaineComplet), std::vector<uint32_t>{});
}

}  // namespace TableTrv_RelationCoursRessourceTest
