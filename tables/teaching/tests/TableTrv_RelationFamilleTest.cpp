// The memberships of elements in sub-families: the unique key, the
// references (the element by its kind, none for FAM_Aucun) and the finders
// by element, family and sub-family.
#include "tables/timetable/TableTrv_RelationFamille.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/structure/TableTrv_Famille.h"
#include "tables/structure/TableTrv_SousFamille.h"
#include "tables/teaching/tests/SallesEtRessourcesEssai.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

namespace TableTrv_RelationFamilleTest {

namespace {

// Classes, pupils, subjects, teachers and groups of the services fixture,
// rooms and courses of the rooms fixture, each kind associated with its
// table, then the families, sub-families and links with their references.
struct TFamillesEssai {
  TFamillesEssai()
      : SousFamilles(&Familles),
        Relations(SP.Classes.get(), SR.Cours.Cours, SP.Eleves.get(), &Familles, SP.Groupes.get(), SP.Matieres.get(),
                  SP.Professeurs.get(), SR.Salles.get(), &SousFamilles) {
    Assoc.Declarer(&TypeInfo_TypeGenreFamille, FAM_Classe, SP.Classes.get());
    Assoc.Declarer(&TypeInfo_TypeGenreFamille, FAM_Eleve, SP.Eleves.get());
    Assoc.Declarer(&TypeInfo_TypeGenreFamille, FAM_Matiere, SP.Matieres.get());
    Assoc.Declarer(&TypeInfo_TypeGenreFamille, FAM_Professeur, SP.Professeurs.get());
    Assoc.Declarer(&TypeInfo_TypeGenreFamille, FAM_Groupe, SP.Groupes.get());
    Assoc.Declarer(&TypeInfo_TypeGenreFamille, FAM_Salle, SR.Salles.get());
    Assoc.Declarer(&TypeInfo_TypeGenreFamille, FAM_Cours, SR.Cours.Cours);
    SousFamilles.DeclarerReferences();
    Relations.SetAssocParGenreValeurEtTable(&Assoc);
    Relations.DeclarerReferences();
  }

  uint32_t CreerFamille(const char16_t* ANom) {
    TypeFamille famille;
    Familles.InitialiserArticle(famille);
    famille.Nom = ANom;
    return Familles.Creer(famille);
  }
  uint32_t CreerSousFamille(uint32_t AFamille, const char16_t* ANom) {
    TypeSousFamille sousFamille;
    SousFamilles.InitialiserArticle(sousFamille);
    sousFamille.NumeroFamille = AFamille;
    sousFamille.Nom = ANom;
    return SousFamilles.Creer(sousFamille);
  }
  uint32_t CreerLien(uint32_t AFamille, uint32_t ASousFamille, TypeGenreFamille AGenre, uint32_t AElement) {
    TypeRelationFamille lien;
    Relations.InitialiserArticle(lien);
    lien.NumeroFamille = AFamille;
    lien.NumeroSousFamille = ASousFamille;
    lien.GenreFamilleElement = AGenre;
    lien.NumeroElement = AElement;
    return Relations.Creer(lien);
  }

  TServicesEtPeriodesEssai SP;
  TSallesEtRessourcesEssai SR;
  TAssocParGenreValeurEtTable Assoc;
  TXiFamille Familles;
  TXiSousFamille SousFamilles;
  TXiRelationFamille Relations;
};

}  // namespace

TEST(TableTrv_RelationFamille, CleUniqueEtReferences) {
  TFamillesEssai essai;
  const uint32_t famille = essai.CreerFamille(u"Niveaux");
  const uint32_t sousFamille = essai.CreerSousFamille(famille, u"Collège");
  const uint32_t classe = essai.SP.CreerClasse(u"3A");
  const uint32_t lien = essai.CreerLien(famille, sousFamille, FAM_Classe, classe);
  EXPECT_NE(lien, 0u);
  EXPECT_THROW(essai.CreerLien(famille, sousFamille, FAM_Classe, classe), EExceptionCreationImpossible);
  const uint32_t eleve = essai.SP.CreerEleve(u"Durand");
  EXPECT_THROW(essai.CreerLien(0, sousFamille, FAM_Eleve, eleve), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLien(famille, 0, FAM_Eleve, eleve), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLien(famille, sousFamille, FAM_Eleve, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLien(famille, sousFamille, FAM_Eleve, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLien(famille, sousFamille, FAM_Salle, classe + 100), EExceptionReferencementInvalide);
  // A link of no kind has no table to check its element against.
  EXPECT_NE(essai.CreerLien(famille, sousFamille, FAM_Aucun, 999), 0u);
  EXPECT_THROW(essai.SP.Classes->Supprimer(classe), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.SousFamilles.Supprimer(sousFamille), EExceptionReferencementArticleSurSuppression);

  TypeRelationFamille vide;
  vide.NumeroElement = 4;
  vide.GenreFamilleElement = FAM_Cours;
  essai.Relations.InitialiserArticle(vide);
  EXPECT_EQ(vide.NumeroElement, 0u);
  EXPECT_EQ(vide.GenreFamilleElement, FAM_Aucun);
}

TEST(TableTrv_RelationFamille, ElementsDeGenresDifferents) {
  TFamillesEssai essai;
  const uint32_t famille = essai.CreerFamille(u"Bâtiments");
  const uint32_t nord = essai.CreerSousFamille(famille, u"Nord");
  const uint32_t sud = essai.CreerSousFamille(famille, u"Sud");
  const uint32_t autreFamille = essai.CreerFamille(u"Usages");
  const uint32_t sciences = essai.CreerSousFamille(autreFamille, u"Sciences");
  const uint32_t classe = essai.SP.CreerClasse(u"3A");
  // Rooms up to a number above the class's: one of them has the class's
  // number.
  uint32_t salle = 0;
  for (char16_t lettre = u'a'; salle <= classe; ++lettre) salle = essai.SR.CreerSalle((Chaine(u"S") + lettre).c_str());
  const uint32_t salleMemeNumero = classe;
  ASSERT_TRUE(essai.SR.Salles->ArticleExiste(salleMemeNumero));
  const uint32_t cours = essai.SR.CreerCours();

  const uint32_t lSalleSud = essai.CreerLien(famille, sud, FAM_Salle, salle);
  // The same element in two sub-families of one family.
  const uint32_t lSalleNord = essai.CreerLien(famille, nord, FAM_Salle, salle);
  const uint32_t lClasse = essai.CreerLien(famille, nord, FAM_Classe, classe);
  const uint32_t lSalleMeme = essai.CreerLien(autreFamille, sciences, FAM_Salle, salleMemeNumero);
  const uint32_t lCours = essai.CreerLien(autreFamille, sciences, FAM_Cours, cours);

  TCardinalDynArray numeros;
  essai.Relations.NumerosRelationsDElement(salle, FAM_Salle, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{lSalleSud, lSalleNord}));
  // A class and a room of the same number are different elements.
  essai.Relations.NumerosRelationsDElement(classe, FAM_Classe, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{lClasse}));
  essai.Relations.NumerosRelationsDElement(salleMemeNumero, FAM_Salle, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{lSalleMeme}));
  essai.Relations.NumerosRelationsDElement(cours, FAM_Cours, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{lCours}));
  essai.Relations.NumerosRelationsDElement(salle, FAM_Eleve, numeros);
  EXPECT_EQ(numeros.Length(), 0);

  essai.Relations.NumerosRelationsDeFamille(famille, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{lSalleSud, lSalleNord, lClasse}));
  essai.Relations.NumerosRelationsDeFamille(999, numeros);
  EXPECT_EQ(numeros.Length(), 0);
  // By element, then kind.
  essai.Relations.NumerosRelationsDeSousFamille(nord, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{lClasse, lSalleNord}));
  essai.Relations.NumerosRelationsDeSousFamille(sciences, numeros);
  EXPECT_EQ(numeros.Length(), 2);
}

}  // namespace TableTrv_RelationFamilleTest
