// The elements of the lesson-book entries: one placing per entry and
// element, the references by kind, the listings by Ordre, the last place,
// the counts, the homework to learn and to do, and the folder links.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/teaching/tests/ProgressionsEssai.h"

namespace TableTrv_RelationCahierDeTexteElementTest {

using V = std::vector<uint32_t>;

namespace {

struct TElementsCahierEssai : TProgressionsEssai {
  TElementsCahierEssai() {
    const uint32_t cours = C.CreerCours();
    Cahier = CreerCahier(cours, DomaineCoursEssai(4, 4));
    AutreCahier = CreerCahier(cours, DomaineCoursEssai(5, 5));
    const uint32_t categorie = CreerCategorie(u"Cours");
    Contenu1 = CreerContenu(u"Vecteurs", categorie);
    Contenu2 = CreerContenu(u"Droites", categorie);
    AApprendre = CreerTravail(46000, G1_AApprendre);
    AFaire = CreerTravail(46001, G2_AFaire);
    Tous = CreerTravail(46002, G0_Tous);
  }
  uint32_t Cahier, AutreCahier, Contenu1, Contenu2, AApprendre, AFaire, Tous;
};

}  // namespace

TEST(TableTrv_RelationCahierDeTexteElement, UnElementUneFoisParCahier) {
  TElementsCahierEssai essai;
  const uint32_t premier = essai.CreerElementCahier(essai.AutreCahier, tGECDT_ContenuDeCours, essai.Contenu1, 0);
  EXPECT_THROW(essai.CreerElementCahier(essai.AutreCahier, tGECDT_ContenuDeCours, essai.Contenu1, 1),
               EExceptionCreationImpossible);
  const uint32_t second = essai.CreerElementCahier(essai.Cahier, tGECDT_ContenuDeCours, essai.Contenu1, 0);
  EXPECT_EQ(Vecteur(essai.ElementsCahier->NumerosRelationsDElement(essai.Contenu1, tGECDT_ContenuDeCours)),
            (V{premier, second}));
  // The entry of the link with the smaller number.
  EXPECT_EQ(essai.ElementsCahier->NumeroCahierDeTexteDElement(essai.Contenu1, tGECDT_ContenuDeCours),
            essai.AutreCahier);
  EXPECT_EQ(essai.ElementsCahier->NumeroCahierDeTexteDElement(essai.Contenu2, tGECDT_ContenuDeCours), 0u);
  EXPECT_EQ(essai.ElementsCahier->NumeroRelation(essai.Cahier, tGECDT_ContenuDeCours, essai.Contenu1), second);
  EXPECT_EQ(essai.ElementsCahier->NumeroRelation(essai.Cahier, tGECDT_TravailAFaire, essai.Contenu1), 0u);
}

TEST(TableTrv_RelationCahierDeTexteElement, References) {
  TElementsCahierEssai essai;
  EXPECT_THROW(essai.CreerElementCahier(0, tGECDT_ContenuDeCours, essai.Contenu1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerElementCahier(essai.Cahier, tGECDT_ContenuDeCours, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerElementCahier(essai.Cahier, tGECDT_TravailAFaire, essai.Tous + 10, 0),
               EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerElementCahier(essai.Cahier, tGECDT_ContenuDeCours, essai.Contenu1, 0, 999),
               EExceptionReferencementInvalide);
  const uint32_t progression =
      essai.CreerProgression(u"Alg\u00e8bre", essai.CreerNiveau(u"2NDE"), essai.CreerMatiere(u"MATHS"));
  const uint32_t dossier = essai.CreerDossier(progression, 1);
  const uint32_t depuisDossier = essai.CreerElementDossier(dossier, tGECDT_ContenuDeCours, essai.Contenu1, 1);
  const uint32_t lien = essai.CreerElementCahier(essai.Cahier, tGECDT_ContenuDeCours, essai.Contenu1, 0, depuisDossier);
  EXPECT_EQ(Vecteur(essai.ElementsCahier->NumerosRelationsDeRelationDossier(depuisDossier)), (V{lien}));
  EXPECT_THROW(essai.ElementsDossier->Supprimer(depuisDossier), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_RelationCahierDeTexteElement, ElementsParGenreEtOrdre) {
  TElementsCahierEssai essai;
  auto* elements = essai.ElementsCahier.get();
  EXPECT_EQ(elements->DernierOrdre(essai.Cahier, tGECDT_TravailAFaire), -1);
  EXPECT_EQ(elements->NombreElementsDeGenre(essai.Cahier, tGECDT_TravailAFaire), 0);
  const uint32_t faire = essai.CreerElementCahier(essai.Cahier, tGECDT_TravailAFaire, essai.AFaire, 1);
  const uint32_t c2 = essai.CreerElementCahier(essai.Cahier, tGECDT_ContenuDeCours, essai.Contenu2, 1);
  const uint32_t apprendre = essai.CreerElementCahier(essai.Cahier, tGECDT_TravailAFaire, essai.AApprendre, 0);
  const uint32_t c1 = essai.CreerElementCahier(essai.Cahier, tGECDT_ContenuDeCours, essai.Contenu1, 0);
  const uint32_t tous = essai.CreerElementCahier(essai.Cahier, tGECDT_TravailAFaire, essai.Tous, 2);
  essai.CreerElementCahier(essai.AutreCahier, tGECDT_ContenuDeCours, essai.Contenu1, 7);
  // Contents first, then homework, each by Ordre.
  EXPECT_EQ(Vecteur(elements->NumerosRelationsDeCahierDeTexte(essai.Cahier)), (V{c1, c2, apprendre, faire, tous}));
  EXPECT_EQ(Vecteur(elements->NumerosRelationsDeCahierDeTexteEtGenre(essai.Cahier, tGECDT_TravailAFaire)),
            (V{apprendre, faire, tous}));
  EXPECT_EQ(Vecteur(elements->NumerosElementsDeCahierDeTexte(essai.Cahier, tGECDT_ContenuDeCours)),
            (V{essai.Contenu1, essai.Contenu2}));
  EXPECT_EQ(elements->DernierOrdre(essai.Cahier, tGECDT_TravailAFaire), 2);
  EXPECT_EQ(elements->DernierOrdre(essai.AutreCahier, tGECDT_ContenuDeCours), 7);
  EXPECT_EQ(elements->NombreElements(essai.Cahier), 5);
  EXPECT_EQ(elements->NombreElementsDeGenre(essai.Cahier, tGECDT_ContenuDeCours), 2);
  EXPECT_EQ(elements->NumeroPremierContenu(essai.Cahier), essai.Contenu1);
  EXPECT_EQ(elements->NumeroPremierContenu(999), 0u);
  EXPECT_EQ(elements->OrdreDeRelation(tous), 2);
  EXPECT_EQ(elements->NumeroElementDeRelation(tous), essai.Tous);
  EXPECT_EQ(elements->NumeroCahierDeTexteDeRelation(tous), essai.Cahier);
  EXPECT_EQ(elements->NumeroRelationDossierDeRelation(tous), 0u);
  EXPECT_EQ(elements->OrdreDeRelation(999), 0);
  EXPECT_EQ(elements->NumeroElementDeRelation(999), 0u);
  EXPECT_EQ(elements->NumeroCahierDeTexteDeRelation(999), 0u);
}

TEST(TableTrv_RelationCahierDeTexteElement, TravauxAApprendreEtAFaire) {
  TElementsCahierEssai essai;
  auto* elements = essai.ElementsCahier.get();
  const uint32_t autreAFaire = essai.CreerTravail(46003, G2_AFaire);
  essai.CreerElementCahier(essai.Cahier, tGECDT_TravailAFaire, autreAFaire, 3);
  essai.CreerElementCahier(essai.Cahier, tGECDT_TravailAFaire, essai.Tous, 0);
  essai.CreerElementCahier(essai.Cahier, tGECDT_TravailAFaire, essai.AFaire, 1);
  essai.CreerElementCahier(essai.Cahier, tGECDT_TravailAFaire, essai.AApprendre, 2);
  // G0_Tous counts neither as to learn nor as to do.
  EXPECT_EQ(Vecteur(elements->NumerosTravauxAApprendre(essai.Cahier)), (V{essai.AApprendre}));
  EXPECT_EQ(Vecteur(elements->NumerosTravauxAFaire(essai.Cahier)), (V{essai.AFaire, autreAFaire}));
  EXPECT_EQ(elements->NombreTravauxAApprendre(essai.Cahier), 1);
  EXPECT_EQ(elements->NombreTravauxAFaire(essai.Cahier), 2);
  EXPECT_EQ(elements->NombreTravauxAFaire(essai.AutreCahier), 0);
}

TEST(TableTrv_RelationCahierDeTexteElement, ElementNulSaute) {
  TElementsCahierEssai essai;
  // A link whose element is 0 can only come from the main server's rows
  // while null references are tolerated.
  essai.ElementsCahier->SetToleranceReferencesNulles(true);
  essai.CreerElementCahier(essai.Cahier, tGECDT_ContenuDeCours, 0, 0);
  essai.CreerElementCahier(essai.Cahier, tGECDT_ContenuDeCours, essai.Contenu2, 1);
  EXPECT_EQ(Vecteur(essai.ElementsCahier->NumerosElementsDeCahierDeTexte(essai.Cahier, tGECDT_ContenuDeCours)),
            (V{essai.Contenu2}));
  EXPECT_EQ(essai.ElementsCahier->NumeroPremierContenu(essai.Cahier), essai.Contenu2);
  EXPECT_EQ(essai.ElementsCahier->NombreElements(essai.Cahier), 2);
}

TEST(TableTrv_RelationCahierDeTexteElement, RelationsDeDossier) {
  TElementsCahierEssai essai;
  const uint32_t progression =
      essai.CreerProgression(u"Alg\u00e8bre", essai.CreerNiveau(u"2NDE"), essai.CreerMatiere(u"MATHS"));
  const uint32_t dossier = essai.CreerDossier(progression, 1);
  const uint32_t d1 = essai.CreerElementDossier(dossier, tGECDT_ContenuDeCours, essai.Contenu1, 1);
  const uint32_t d2 = essai.CreerElementDossier(dossier, tGECDT_TravailAFaire, essai.AFaire, 2);
  const uint32_t d3 = essai.CreerElementDossier(dossier, tGECDT_ContenuDeCours, essai.Contenu2, 3);
  const uint32_t travail = essai.CreerElementCahier(essai.Cahier, tGECDT_TravailAFaire, essai.AFaire, 0, d2);
  const uint32_t contenu = essai.CreerElementCahier(essai.Cahier, tGECDT_ContenuDeCours, essai.Contenu1, 5, d2);
  essai.CreerElementCahier(essai.Cahier, tGECDT_ContenuDeCours, essai.Contenu2, 6, d1);
  essai.CreerElementCahier(essai.Cahier, tGECDT_TravailAFaire, essai.Tous, 1);
  essai.CreerElementCahier(essai.AutreCahier, tGECDT_ContenuDeCours, essai.Contenu1, 0, d3);
  auto* elements = essai.ElementsCahier.get();
  EXPECT_EQ(Vecteur(elements->NumerosRelationsDossierDeCahierDeTexte(essai.Cahier)), (V{d1, d2}));
  // Contents come before homework in the entry's order.
  EXPECT_EQ(elements->NumeroRelationDeCahierDeTexteEtRelationDossier(essai.Cahier, d2), contenu);
  EXPECT_EQ(elements->NumeroRelationDeCahierDeTexteEtRelationDossier(essai.Cahier, d3), 0u);
  EXPECT_EQ(elements->NumeroRelationDeCahierDeTexteEtRelationDossier(essai.Cahier, 0), 0u);
  EXPECT_EQ(elements->NumeroRelationDossierDeRelation(travail), d2);
}

}  // namespace TableTrv_RelationCahierDeTexteElementTest
