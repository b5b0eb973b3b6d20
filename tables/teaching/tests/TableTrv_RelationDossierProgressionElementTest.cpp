// The elements filed in the progression folders: one filing per folder and
// element, the references by kind of element, the listings by Ordre and the
// folder and progression of an element.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/teaching/tests/ProgressionsEssai.h"

namespace TableTrv_RelationDossierProgressionElementTest {

using V = std::vector<uint32_t>;

namespace {

struct TElementsDossierEssai : TProgressionsEssai {
  TElementsDossierEssai() {
    Progression = CreerProgression(u"Alg\u00e8bre", CreerNiveau(u"2NDE"), CreerMatiere(u"MATHS"));
    Dossier = CreerDossier(Progression, 1);
    AutreDossier = CreerDossier(Progression, 2);
    const uint32_t categorie = CreerCategorie(u"Cours");
    Contenu = CreerContenu(u"Vecteurs", categorie);
    AutreContenu = CreerContenu(u"Droites", categorie);
    Travail = CreerTravail(46000);
  }
  uint32_t Progression, Dossier, AutreDossier, Contenu, AutreContenu, Travail;
};

}  // namespace

TEST(TableTrv_RelationDossierProgressionElement, NouvelleRelation) {
  TElementsDossierEssai essai;
  TypeRelationDossierProgressionElement relation;
  relation.EstPublic = true;
  relation.GenreElementCDT = tGECDT_TravailAFaire;
  relation.Ordre = 4;
  essai.ElementsDossier->InitialiserArticle(relation);
  EXPECT_FALSE(relation.EstPublic);
  EXPECT_EQ(relation.GenreElementCDT, tGECDT_ContenuDeCours);
  EXPECT_EQ(relation.Ordre, 0);
}

TEST(TableTrv_RelationDossierProgressionElement, UnElementUneFoisParDossier) {
  TElementsDossierEssai essai;
  const uint32_t premier = essai.CreerElementDossier(essai.AutreDossier, tGECDT_TravailAFaire, essai.Travail, 1);
  EXPECT_THROW(essai.CreerElementDossier(essai.AutreDossier, tGECDT_TravailAFaire, essai.Travail, 2),
               EExceptionCreationImpossible);
  const uint32_t second = essai.CreerElementDossier(essai.Dossier, tGECDT_TravailAFaire, essai.Travail, 1);
  EXPECT_EQ(Vecteur(essai.ElementsDossier->NumerosRelationsDElement(essai.Travail, tGECDT_TravailAFaire)),
            (V{premier, second}));
  // The folder of the link with the smaller number.
  EXPECT_EQ(essai.ElementsDossier->NumeroPremiereRelationDElement(essai.Travail, tGECDT_TravailAFaire), premier);
  EXPECT_EQ(essai.ElementsDossier->NumeroDossierDElement(essai.Travail, tGECDT_TravailAFaire), essai.AutreDossier);
  EXPECT_EQ(essai.ElementsDossier->NumeroProgressionDElement(essai.Travail, tGECDT_TravailAFaire), essai.Progression);
  EXPECT_EQ(essai.ElementsDossier->NumeroDossierDElement(essai.Contenu, tGECDT_ContenuDeCours), 0u);
  EXPECT_EQ(essai.ElementsDossier->NumeroProgressionDElement(essai.Contenu, tGECDT_ContenuDeCours), 0u);
}

TEST(TableTrv_RelationDossierProgressionElement, ReferencesParGenre) {
  TElementsDossierEssai essai;
  EXPECT_THROW(essai.CreerElementDossier(0, tGECDT_ContenuDeCours, essai.Contenu, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerElementDossier(essai.Dossier, tGECDT_ContenuDeCours, 0, 1), EExceptionReferencementInvalide);
  // The number is looked up in the table of its kind.
  EXPECT_THROW(essai.CreerElementDossier(essai.Dossier, tGECDT_TravailAFaire, essai.Travail + 10, 1),
               EExceptionReferencementInvalide);
  EXPECT_NE(essai.CreerElementDossier(essai.Dossier, tGECDT_ContenuDeCours, essai.Contenu, 1), 0u);
  EXPECT_THROW(essai.Contenus->Supprimer(essai.Contenu), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_RelationDossierProgressionElement, ElementsDeDossierParOrdre) {
  TElementsDossierEssai essai;
  auto* elements = essai.ElementsDossier.get();
  EXPECT_EQ(elements->DernierOrdreDeDossier(essai.Dossier), 0);
  const uint32_t r3 = essai.CreerElementDossier(essai.Dossier, tGECDT_ContenuDeCours, essai.Contenu, 3);
  const uint32_t r1 = essai.CreerElementDossier(essai.Dossier, tGECDT_TravailAFaire, essai.Travail, 1);
  const uint32_t r2 = essai.CreerElementDossier(essai.Dossier, tGECDT_ContenuDeCours, essai.AutreContenu, 2);
  EXPECT_EQ(Vecteur(elements->NumerosRelationsDeDossier(essai.Dossier)), (V{r1, r2, r3}));
  EXPECT_EQ(Vecteur(elements->NumerosRelationsDeDossierDepuisOrdre(essai.Dossier, 2)), (V{r2, r3}));
  EXPECT_EQ(Vecteur(elements->NumerosContenusDeDossier(essai.Dossier)), (V{essai.AutreContenu, essai.Contenu}));
  EXPECT_EQ(Vecteur(elements->NumerosTravauxDeDossier(essai.Dossier)), (V{essai.Travail}));
  EXPECT_EQ(elements->DernierOrdreDeDossier(essai.Dossier), 3);
  EXPECT_EQ(elements->NumeroRelation(essai.Dossier, tGECDT_ContenuDeCours, essai.AutreContenu), r2);
  EXPECT_EQ(elements->NumeroRelation(essai.Dossier, tGECDT_TravailAFaire, essai.AutreContenu), 0u);
}

TEST(TableTrv_RelationDossierProgressionElement, LecteursDeChamps) {
  TElementsDossierEssai essai;
  auto* elements = essai.ElementsDossier.get();
  const uint32_t travail = essai.CreerElementDossier(essai.AutreDossier, tGECDT_TravailAFaire, essai.Travail, 5);
  const uint32_t contenu = essai.CreerElementDossier(essai.Dossier, tGECDT_ContenuDeCours, essai.Contenu, 1);
  EXPECT_EQ(elements->OrdreDeRelation(travail), 5);
  EXPECT_EQ(elements->NumeroElementDeRelation(travail), essai.Travail);
  EXPECT_EQ(elements->GenreElementDeRelation(travail), tGECDT_TravailAFaire);
  EXPECT_EQ(elements->NumeroDossierDeRelation(travail), essai.AutreDossier);
  EXPECT_TRUE(elements->EstRelationTravail(travail));
  EXPECT_FALSE(elements->EstRelationContenu(travail));
  EXPECT_TRUE(elements->EstRelationContenu(contenu));
  EXPECT_FALSE(elements->EstRelationTravail(contenu));
  // An absent link.
  EXPECT_EQ(elements->OrdreDeRelation(999), 0);
  EXPECT_EQ(elements->NumeroElementDeRelation(999), 0u);
  EXPECT_EQ(elements->GenreElementDeRelation(999), tGECDT_ContenuDeCours);
  EXPECT_EQ(elements->NumeroDossierDeRelation(999), 0u);
  EXPECT_FALSE(elements->EstRelationContenu(999));
  EXPECT_FALSE(elements->EstRelationTravail(999));
}

}  // namespace TableTrv_RelationDossierProgressionElementTest
