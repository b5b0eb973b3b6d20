// The classes: the defaults of a new row, the references and the forbidden
// blank teacher, the protected empty class, and the finders (by name, by
// reference, principal teachers, levels, colours, visible classes, the start
// of the last marking period).
#include <gtest/gtest.h>

#include <functional>

#include "datacore/ExceptionsXi.h"
#include "platform/DateHeure.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/BaseProfesseursEssai.h"

namespace TableTrv_ClasseTest {

namespace {

class TableTrv_ClasseTest : public ::testing::Test {
 protected:
  TableTrv_ClasseTest() { FBase.CreerArticlesInitiaux(); }

  TypeClasse Lire(uint32_t ANumero) {
    TypeClasse classe;
    FTable.LireArticle(ANumero, classe);
    return classe;
  }
  void Modifier(uint32_t ANumero, const std::function<void(TypeClasse&)>& AChangement) {
    TypeClasse classe = Lire(ANumero);
    AChangement(classe);
    FTable.Modifier(ANumero, classe);
  }
  static std::string Texte(std::initializer_list<uint32_t> ANumeros) {
    TypeListeCardinal liste;
    for (uint32_t numero : ANumeros) liste.Ajouter(numero);
    return NumerosEssai(liste);
  }
  static TypeListeCardinal Liste(std::initializer_list<uint32_t> ANumeros) {
    TypeListeCardinal liste;
    for (uint32_t numero : ANumeros) liste.Ajouter(numero);
    return liste;
  }

  TBaseProfesseursEssai FBase;
  TXiClasse& FTable = *FBase.Classes;
};

TEST_F(TableTrv_ClasseTest, NouvelleClasseValeursParDefaut) {
  FBase.ParametresNotation->SetNotationParDefaut(TypeGenreNotation::Semestrielle);
  TypeClasse classe;
  classe.Nom = u"reste";
  classe.NumeroNiveau = 4;
  FTable.InitialiserArticle(classe);
  EXPECT_TRUE(classe.Nom.empty());
  EXPECT_EQ(classe.OrigineCreation, OCCL_Utilisateur);
  EXPECT_EQ(classe.GenreNotation, TypeGenreNotation::Semestrielle);
  EXPECT_EQ(classe.NumeroMaquetteReleve, FBase.MaquetteStandard);
  EXPECT_EQ(classe.NumeroEtablissementBase, FBase.EtablissementBasePrincipal);
  EXPECT_TRUE(classe.Visible);
  EXPECT_FALSE(classe.EstExtrait);
  EXPECT_FALSE(classe.EstExtraitPostBac);
  EXPECT_TRUE(classe.PublierBrevet);
  EXPECT_TRUE(classe.PublierCompetence);
  EXPECT_EQ(classe.Couleur, 0x99FFFF);
  EXPECT_EQ(classe.NumeroNiveau, 0u);
  EXPECT_EQ(classe.NumeroContraintes, 0u);
  EXPECT_EQ(classe.NumeroProfPrincipal, 0u);

  // The genre is read when the row is made.
  FBase.ParametresNotation->SetNotationParDefaut(TypeGenreNotation::Trimestrielle);
  const uint32_t numero = FBase.CreerClasse(u"6A");
  EXPECT_EQ(Lire(numero).GenreNotation, TypeGenreNotation::Trimestrielle);
  // A class made by a user is not in the index of the empty class.
  EXPECT_EQ(FTable.FIndexOrigineCreation->NbArticles(), 1);
}

TEST_F(TableTrv_ClasseTest, ReferencesNonNullesRefusees) {
  struct Cas {
    const char* nom;
    uint32_t TypeClasse::*champ;
  };
  const Cas cas[] = {
      {"NumeroContraintes", &TypeClasse::NumeroContraintes},
      {"NumeroEtablissementBase", &TypeClasse::NumeroEtablissementBase},
      {"NumeroMaquetteReleve", &TypeClasse::NumeroMaquetteReleve},
  };
  const uint32_t numero = FBase.CreerClasse(u"6A");
  ASSERT_NE(numero, 0u);
  for (const Cas& c : cas) {
    TypeClasse classe = Lire(numero);
    classe.*c.champ = 0;
    EXPECT_THROW(FTable.Modifier(numero, classe), EExceptionReferencementInvalide) << c.nom;
  }
  TypeClasse classe = Lire(numero);
  classe.NumeroNiveau = 99;
  EXPECT_THROW(FTable.Modifier(numero, classe), EExceptionReferencementInvalide);
  EXPECT_THROW(FBase.CreerClasse(u"6a"), EExceptionCreationImpossible);
}

TEST_F(TableTrv_ClasseTest, ProfesseurVideInterditCommeProfesseurPrincipal) {
  const uint32_t numero = FBase.CreerClasse(u"6A");
  const uint32_t dupont = FBase.CreerProfesseur(u"Dupont", u"Anne");
  for (uint32_t TypeClasse::*champ : {&TypeClasse::NumeroProfPrincipal, &TypeClasse::NumeroProfPrincipal2}) {
    TypeClasse classe = Lire(numero);
    classe.*champ = FBase.ProfesseurVide;
    EXPECT_THROW(FTable.Modifier(numero, classe), EExceptionReferencementInvalide);
    classe.*champ = dupont;
    EXPECT_TRUE(FTable.Modifier(numero, classe));
  }
}

TEST(TableTrv_ClasseSansArticlesInitiaux, AucunProfesseurInterditSansProfesseurVide) {
  TBaseProfesseursEssai base;
  // Nothing to forbid yet: a class without a principal teacher stays valid.
  base.Classes->DeclarerValeursInterdites();
  base.CreerArticlesInitiaux();
  EXPECT_NE(base.CreerClasse(u"6A"), 0u);
}

TEST_F(TableTrv_ClasseTest, ClasseVideProtegee) {
  const uint32_t numero = FBase.CreerClasse(u"6A");
  EXPECT_FALSE(FTable.EstModifiable(FBase.ClasseVide));
  EXPECT_FALSE(FTable.EstSupprimable(FBase.ClasseVide));
  EXPECT_TRUE(FTable.EstModifiable(numero));
  EXPECT_TRUE(FTable.EstSupprimable(numero));
  EXPECT_EQ(NumeroDeCle(FTable.FIndexOrigineCreation, {OCCL_Vide}), FBase.ClasseVide);

  // Not part of the transaction state.
  FTable.DebuterTransaction();
  FTable.SetNumeroClasseVide(FBase.CreerClasse(u"6B"));
  FTable.Rollback();
  EXPECT_NE(FTable.GetNumeroClasseVide(), FBase.ClasseVide);

  FTable.Vider();
  EXPECT_EQ(FTable.GetNumeroClasseVide(), 0u);
  EXPECT_FALSE(FTable.EstModifiable(0));
  EXPECT_TRUE(FTable.EstModifiable(1));
}

TEST_F(TableTrv_ClasseTest, RechercheParNom) {
  const uint32_t classe = FBase.CreerClasse(u"Seconde Élite");
  FBase.CreerClasse(u"Terminale");
  EXPECT_EQ(FTable.NumeroClasseDeNom(u"Seconde Élite"), classe);
  EXPECT_EQ(FTable.ChercherParNom(u"Seconde Élite", false), classe);
  EXPECT_EQ(FTable.ChercherParNom(u"seconde elite", false), 0u);
  EXPECT_EQ(FTable.ChercherParNom(u"SECONDE ELITE", true), classe);
  // No trimming in this search.
  EXPECT_EQ(FTable.ChercherParNom(u"Seconde Elite ", true), 0u);
  EXPECT_EQ(FTable.ChercherParNom(u"Premiere", true), 0u);
}

TEST_F(TableTrv_ClasseTest, ListesParReference) {
  const uint32_t a = FBase.CreerClasse(u"6A");
  const uint32_t b = FBase.CreerClasse(u"6B");
  struct Cas {
    const char* nom;
    uint32_t TypeClasse::*champ;
    std::function<uint32_t()> creerCible;
    std::function<TypeListeCardinal(uint32_t)> finder;
  };
  TBaseProfesseursEssai& base = FBase;
  const Cas cas[] = {
      {"Calendrier", &TypeClasse::NumeroCalendrier,
       [&] {
         TypeCalendrier calendrier{};
         calendrier.Libelle = u"Trimestres";
         calendrier.Rang = 1;
         return base.Calendriers->CreerArticle(calendrier);
       },
       [&](uint32_t ANumero) { return FTable.GetClassesDeCalendrier(ANumero); }},
      {"DivisionGEP", &TypeClasse::NumeroDivisionGEP,
       [&] {
         TypeDivisionGEP division{};
         division.Nom = u"6EME A";
         return base.DivisionsGEP->CreerArticle(division);
       },
       [&](uint32_t ANumero) { return FTable.GetClassesDeDivisionGEP(ANumero); }},
      {"ExamenScolaire", &TypeClasse::NumeroExamenScolaire,
       [&] {
         TypeExamenScolaire examen{};
         examen.Abreviation = u"DNB";
         examen.LibelleCourt = u"DNB";
         examen.LibelleLong = u"Diplôme national du brevet";
         return base.Examens->CreerArticle(examen);
       },
       [&](uint32_t ANumero) { return FTable.GetClassesDExamenScolaire(ANumero); }},
      {"Filiere", &TypeClasse::NumeroFiliere,
       [&] {
         TypeFiliere filiere{};
         filiere.LibelleCourt = u"GEN";
         filiere.LibelleLong = u"Générale";
         return base.Filieres->CreerArticle(filiere);
       },
       [&](uint32_t ANumero) { return FTable.GetClassesDeFiliere(ANumero); }},
      {"MaquetteReleve", &TypeClasse::NumeroMaquetteReleve,
       [&] {
         TypeMaquetteReleve maquette{};
         maquette.Libelle = u"Détaillé";
         return base.Maquettes->CreerArticle(maquette);
       },
       [&](uint32_t ANumero) { return FTable.GetClassesDeMaquetteReleve(ANumero); }},
      {"Niveau", &TypeClasse::NumeroNiveau,
       [&] { return base.CreerNiveau(u"CAP", TypeOrigineCreationNiveau::OCN_Utilisateur); },
       [&](uint32_t ANumero) { return FTable.GetClassesDeNiveau(ANumero); }},
      {"ProfPrincipal", &TypeClasse::NumeroProfPrincipal, [&] { return base.CreerProfesseur(u"Dupont", u"Anne"); },
       [&](uint32_t ANumero) { return FTable.GetClassesDeProfPrincipal(ANumero); }},
      {"ProfPrincipal2", &TypeClasse::NumeroProfPrincipal2, [&] { return base.CreerProfesseur(u"Martin", u"Luc"); },
       [&](uint32_t ANumero) { return FTable.GetClassesDeProfPrincipal2(ANumero); }},
  };
  for (const Cas& c : cas) {
    const uint32_t cible = c.creerCible();
    ASSERT_NE(cible, 0u) << c.nom;
    Modifier(b, [&](TypeClasse& AClasse) { AClasse.*c.champ = cible; });
    Modifier(a, [&](TypeClasse& AClasse) { AClasse.*c.champ = cible; });
    EXPECT_EQ(NumerosEssai(c.finder(cible)), Texte({a, b})) << c.nom;
  }
  // The standard template is no longer used by these two.
  EXPECT_EQ(NumerosEssai(FTable.GetClassesDeMaquetteReleve(FBase.MaquetteStandard)), Texte({FBase.ClasseVide}));
}

TEST_F(TableTrv_ClasseTest, ChampsLusEtValeursDesClassesAbsentes) {
  const uint32_t niveau = FBase.Niveaux->GetNiveau6EME();
  const uint32_t dupont = FBase.CreerProfesseur(u"Dupont", u"Anne");
  const uint32_t martin = FBase.CreerProfesseur(u"Martin", u"Luc");
  const uint32_t numero = FBase.CreerClasse(u"6A", niveau);
  Modifier(numero, [&](TypeClasse& AClasse) {
    AClasse.NumeroProfPrincipal = dupont;
    AClasse.NumeroProfPrincipal2 = martin;
    AClasse.GenreNotation = TypeGenreNotation::Annuelle;
    AClasse.Couleur = 0x123456;
  });
  EXPECT_EQ(FTable.GetGenreNotation(numero), TypeGenreNotation::Annuelle);
  EXPECT_EQ(FTable.GetNumeroNiveau(numero), niveau);
  EXPECT_EQ(FTable.GetNumeroProfPrincipal(numero), dupont);
  EXPECT_EQ(FTable.GetNumeroProfPrincipal2(numero), martin);
  EXPECT_EQ(FTable.GetNumeroEtablissementBase(numero), FBase.EtablissementBasePrincipal);
  EXPECT_EQ(FTable.GetNumeroEtablissement(numero), 1u);
  EXPECT_EQ(FTable.GetCouleur(numero), 0x123456);
  for (uint32_t absente : {0u, 999u}) {
    EXPECT_EQ(FTable.GetGenreNotation(absente), TypeGenreNotation::Aucun);
    EXPECT_EQ(FTable.GetNumeroNiveau(absente), 0u);
    EXPECT_EQ(FTable.GetNumeroProfPrincipal(absente), 0u);
    EXPECT_EQ(FTable.GetNumeroProfPrincipal2(absente), 0u);
    EXPECT_EQ(FTable.GetNumeroEtablissementBase(absente), 0u);
    EXPECT_EQ(FTable.GetNumeroEtablissement(absente), 0u);
    EXPECT_EQ(FTable.GetCouleur(absente), 0x99FFFF);
  }
}

TEST_F(TableTrv_ClasseTest, NiveauxDOrigineEtCollege) {
  const uint32_t sixieme = FBase.CreerClasse(u"6A", FBase.Niveaux->GetNiveau6EME());
  const uint32_t troisieme = FBase.CreerClasse(u"3A", FBase.Niveaux->GetNiveau3EME());
  const uint32_t autre =
      FBase.CreerClasse(u"CAP", FBase.CreerNiveau(u"CAP", TypeOrigineCreationNiveau::OCN_Utilisateur));
  const uint32_t sansNiveau = FBase.CreerClasse(u"X");
  EXPECT_TRUE(FTable.EstClasseDeNiveauDOrigine(sixieme, TypeOrigineCreationNiveau::OCN_Pre_6EME));
  EXPECT_FALSE(FTable.EstClasseDeNiveauDOrigine(sixieme, TypeOrigineCreationNiveau::OCN_Pre_5EME));
  EXPECT_TRUE(FTable.EstClasseDeTroisieme(troisieme));
  EXPECT_FALSE(FTable.EstClasseDeTroisieme(sixieme));
  EXPECT_FALSE(FTable.EstClasseDeTroisieme(999));
  EXPECT_TRUE(FTable.EstClasseDeCollege(sixieme));
  EXPECT_TRUE(FTable.EstClasseDeCollege(troisieme));
  EXPECT_FALSE(FTable.EstClasseDeCollege(autre));
  EXPECT_FALSE(FTable.EstClasseDeCollege(sansNiveau));
  EXPECT_FALSE(FTable.EstClasseDeCollege(999));
  // No predefined level of that origin: not even a class without level.
  EXPECT_FALSE(FTable.EstClasseDeNiveauDOrigine(sansNiveau, TypeOrigineCreationNiveau::OCN_Pre_2ND));
  EXPECT_FALSE(FTable.EstClasseDeNiveauDOrigine(sansNiveau, TypeOrigineCreationNiveau::OCN_Utilisateur));
}

TEST_F(TableTrv_ClasseTest, ProfesseurPrincipalSelonGenre) {
  const uint32_t dupont = FBase.CreerProfesseur(u"Dupont", u"Anne");
  const uint32_t martin = FBase.CreerProfesseur(u"Martin", u"Luc");
  const uint32_t durand = FBase.CreerProfesseur(u"Durand", u"Eve");
  const uint32_t classe = FBase.CreerClasse(u"6A");
  Modifier(classe, [&](TypeClasse& AClasse) {
    AClasse.NumeroProfPrincipal = dupont;
    AClasse.NumeroProfPrincipal2 = martin;
  });
  struct Cas {
    uint32_t classe;
    uint32_t professeur;
    int32_t genre;
    bool attendu;
  };
  const Cas cas[] = {
      {classe, dupont, 0, true},   {classe, martin, 0, true},  {classe, durand, 0, false}, {classe, dupont, 1, true},
      {classe, martin, 1, false},  {classe, dupont, 2, false}, {classe, martin, 2, true},  {classe, dupont, 3, false},
      {classe, martin, -1, false}, {999, dupont, 0, false},    {classe, 999, 0, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FTable.EstProfesseurPrincipal(c.classe, c.professeur, c.genre), c.attendu)
        << c.classe << " " << c.professeur << " " << c.genre;
  // A class without a second principal teacher: 0 is no teacher.
  EXPECT_FALSE(FTable.EstProfesseurPrincipal(FBase.CreerClasse(u"6B"), 0, 2));
}

TEST_F(TableTrv_ClasseTest, DebutDeLaDernierePeriode) {
  const TDateTime finT2 = EncodeDate(2027, 3, 12);
  const TDateTime finS1 = EncodeDate(2027, 1, 22);
  FBase.ParametresAnnee->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre, finT2);
  FBase.ParametresAnnee->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre, finS1);
  struct Cas {
    TypeGenreNotation genre;
    TDateTime attendu;
  };
  const Cas cas[] = {
      {TypeGenreNotation::Trimestrielle, finT2 + 1},
      {TypeGenreNotation::Semestrielle, finS1 + 1},
      {TypeGenreNotation::Annuelle, FBase.ParametresAnnee->GetPremiereDate()},
      {TypeGenreNotation::Multiple, 0},
      {TypeGenreNotation::Aucun, 0},
  };
  TypeClasse classe;
  FTable.InitialiserArticle(classe);
  for (const Cas& c : cas) {
    classe.GenreNotation = c.genre;
    EXPECT_EQ(FTable.GetDateDebutDernierePeriode(classe), c.attendu) << static_cast<int>(c.genre);
  }
}

TEST_F(TableTrv_ClasseTest, NombreDeClassesParGenreSansLaClasseVide) {
  Modifier(FBase.ClasseVide, [](TypeClasse& AClasse) { AClasse.GenreNotation = TypeGenreNotation::Trimestrielle; });
  const uint32_t a = FBase.CreerClasse(u"6A");
  const uint32_t b = FBase.CreerClasse(u"6B");
  Modifier(a, [](TypeClasse& AClasse) { AClasse.GenreNotation = TypeGenreNotation::Trimestrielle; });
  Modifier(b, [](TypeClasse& AClasse) { AClasse.GenreNotation = TypeGenreNotation::Aucun; });
  EXPECT_EQ(FTable.NbClassesDeGenreNotation(TypeGenreNotation::Trimestrielle), 1);
  EXPECT_EQ(FTable.NbClassesDeGenreNotation(TypeGenreNotation::Aucun), 1);
  EXPECT_EQ(FTable.NbClassesDeGenreNotation(TypeGenreNotation::Multiple), 0);
}

TEST_F(TableTrv_ClasseTest, NiveauEtCouleurCommuns) {
  const uint32_t niveau = FBase.Niveaux->GetNiveau5EME();
  const uint32_t a = FBase.CreerClasse(u"5A", niveau);
  const uint32_t b = FBase.CreerClasse(u"5B", niveau);
  const uint32_t sans = FBase.CreerClasse(u"X");
  EXPECT_EQ(FTable.GetNumeroNiveauCommun(Liste({a, b})), niveau);
  EXPECT_EQ(FTable.GetNumeroNiveauCommun(Liste({a})), niveau);
  EXPECT_EQ(FTable.GetNumeroNiveauCommun(Liste({a, b, sans})), 0u);
  EXPECT_EQ(FTable.GetNumeroNiveauCommun(Liste({a, 999})), 0u);
  EXPECT_EQ(FTable.GetNumeroNiveauCommun(Liste({})), 0u);

  Modifier(a, [](TypeClasse& AClasse) { AClasse.Couleur = 0xFF0000; });
  Modifier(b, [](TypeClasse& AClasse) { AClasse.Couleur = 0xFF0000; });
  EXPECT_EQ(FTable.GetCouleurCommune(Liste({a, b})), 0xFF0000);
  EXPECT_EQ(FTable.GetCouleurCommune(Liste({a, b, sans})), 0x99FFFF);
  EXPECT_EQ(FTable.GetCouleurCommune(Liste({})), 0x99FFFF);
}

TEST_F(TableTrv_ClasseTest, ListesParNomEtVisibles) {
  const uint32_t niveau = FBase.Niveaux->GetNiveau4EME();
  const uint32_t b = FBase.CreerClasse(u"4B", niveau);
  const uint32_t cache = FBase.CreerClasse(u"4C", niveau, false);
  const uint32_t a = FBase.CreerClasse(u"4A", niveau);
  const uint32_t extraite = FBase.CreerClasse(u"Z extraite", 0, true, true);
  const uint32_t autre = FBase.CreerClasse(u"3A", FBase.Niveaux->GetNiveau3EME());
  // The empty class is visible and named "", yet left out everywhere.
  ASSERT_TRUE(Lire(FBase.ClasseVide).Visible);

  EXPECT_EQ(NumerosEssai(FTable.GetClassesVisibles()), Texte({extraite, autre, a, b}));
  EXPECT_EQ(NumerosEssai(FTable.GetClassesParNom()), Texte({autre, a, b, cache, extraite}));
  EXPECT_EQ(NumerosEssai(FTable.GetClassesDeNiveauParNom(niveau)), Texte({a, b, cache}));
  EXPECT_EQ(NumerosEssai(FTable.GetClassesDeNiveauParNom(0)), Texte({extraite}));
}

}  // namespace

namespace {

// A table made without the blocks and tables its defaults read (as the
// tests of other tables do) still takes rows; asking for a default is a
// mistake that the table reports.
TEST(TableTrv_ClasseSansTablesLiees, ValeursParDefautSignaleesCommeErreur) {
  TXiClasse classes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr);
  TypeClasse classe{};
  classe.Nom = u"6A";
  EXPECT_EQ(classes.CreerArticle(classe), 1u);
  EXPECT_EQ(classes.NumeroClasseDeNom(u"6A"), 1u);
  EXPECT_THROW(classes.InitialiserArticle(classe), EAssertionFailed);
  EXPECT_THROW(classes.EstClasseDeCollege(1), EAssertionFailed);
  EXPECT_THROW(classes.DeclarerValeursInterdites(), EAssertionFailed);
}

}  // namespace

}  // namespace TableTrv_ClasseTest
