// The documents attached to the lesson-book elements: one attachment per
// document and element, the references by kind, and the documents of an
// element, each once.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/teaching/tests/ProgressionsEssai.h"

namespace TableTrv_RelationDocumentJointTAFTest {

using V = std::vector<uint32_t>;

namespace {

struct TDocumentsElementEssai : TProgressionsEssai {
  TDocumentsElementEssai() {
    const uint32_t professeur = Pr.CreerProfesseur(u"Blanc", u"Marc");
    Document1 = CreerDocument(professeur, u"Fiche", DJ_URL);
    Document2 = CreerDocument(professeur, u"Corrig\u00e9", DJ_URL);
    Contenu = CreerContenu(u"Vecteurs", CreerCategorie(u"Cours"));
    Travail = CreerTravail(46000);
  }
  uint32_t Document1, Document2, Contenu, Travail;
};

}  // namespace

TEST(TableTrv_RelationDocumentJointTAF, UnDocumentUneFoisParElement) {
  TDocumentsElementEssai essai;
  essai.CreerDocumentElement(essai.Document1, tGECDT_TravailAFaire, essai.Travail);
  EXPECT_THROW(essai.CreerDocumentElement(essai.Document1, tGECDT_TravailAFaire, essai.Travail),
               EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerDocumentElement(essai.Document1, tGECDT_ContenuDeCours, essai.Contenu), 0u);
  EXPECT_THROW(essai.CreerDocumentElement(0, tGECDT_ContenuDeCours, essai.Contenu), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerDocumentElement(essai.Document2, tGECDT_ContenuDeCours, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerDocumentElement(essai.Document2, tGECDT_TravailAFaire, essai.Travail + 10),
               EExceptionReferencementInvalide);
}

TEST(TableTrv_RelationDocumentJointTAF, RelationsEtDocuments) {
  TDocumentsElementEssai essai;
  auto* documents = essai.DocumentsElement.get();
  const uint32_t r1 = essai.CreerDocumentElement(essai.Document2, tGECDT_TravailAFaire, essai.Travail);
  const uint32_t r2 = essai.CreerDocumentElement(essai.Document1, tGECDT_TravailAFaire, essai.Travail);
  const uint32_t r3 = essai.CreerDocumentElement(essai.Document1, tGECDT_ContenuDeCours, essai.Contenu);
  EXPECT_EQ(Vecteur(documents->NumerosRelationsDElement(essai.Travail, tGECDT_TravailAFaire)), (V{r1, r2}));
  EXPECT_EQ(Vecteur(documents->NumerosRelationsDeTravail(essai.Travail)), (V{r1, r2}));
  EXPECT_EQ(Vecteur(documents->NumerosRelationsDeContenu(essai.Contenu)), (V{r3}));
  // By kind (contents first), then element number.
  EXPECT_EQ(Vecteur(documents->NumerosRelationsDeDocument(essai.Document1)), (V{r3, r2}));
  EXPECT_EQ(Vecteur(documents->NumerosDocumentsDElement(essai.Travail, tGECDT_TravailAFaire)),
            (V{essai.Document2, essai.Document1}));
  EXPECT_EQ(Vecteur(documents->NumerosDocumentsDeTravail(essai.Travail)), (V{essai.Document2, essai.Document1}));
  EXPECT_EQ(Vecteur(documents->NumerosDocumentsDeContenu(essai.Contenu)), (V{essai.Document1}));
  EXPECT_EQ(documents->NumerosDocumentsDeContenu(999).Length(), 0);
}

TEST(TableTrv_RelationDocumentJointTAF, DocumentNulSaute) {
  TDocumentsElementEssai essai;
  // A link without document only comes from rows read while null
  // references are tolerated.
  essai.DocumentsElement->SetToleranceReferencesNulles(true);
  essai.CreerDocumentElement(0, tGECDT_TravailAFaire, essai.Travail);
  essai.CreerDocumentElement(essai.Document1, tGECDT_TravailAFaire, essai.Travail);
  EXPECT_EQ(Vecteur(essai.DocumentsElement->NumerosDocumentsDeTravail(essai.Travail)), (V{essai.Document1}));
}

}  // namespace TableTrv_RelationDocumentJointTAFTest
