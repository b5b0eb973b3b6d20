#include "tables/lesson-book/TableTrv_DocumentJoint.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "platform/Conversions.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/CahierDeTexteEssai.h"

namespace TableTrv_DocumentJointTest {

TEST(TableTrv_DocumentJoint, DocumentsDeProfesseurParLibelle) {
  TCahierDeTexteEssai essai;
  const uint32_t dupont = essai.Pr.CreerProfesseur(u"Dupont", u"Anne");
  const uint32_t martin = essai.Pr.CreerProfesseur(u"Martin", u"Paul");
  const uint32_t zeta = essai.CreerDocument(dupont, u"Zeta", DJ_URL);
  const uint32_t alpha = essai.CreerDocument(dupont, u"Alpha", DJ_URL);
  // Another teacher may use the same name.
  const uint32_t alphaMartin = essai.CreerDocument(martin, u"Alpha", DJ_URL);
  EXPECT_THROW(essai.CreerDocument(dupont, u"Alpha", DJ_Fichier), EExceptionCreationImpossible);
  EXPECT_EQ(TexteNumerosEssai(essai.Documents->NumerosDocumentsDeProfesseur(dupont)), TexteNumerosEssai({alpha, zeta}));
  EXPECT_EQ(TexteNumerosEssai(essai.Documents->NumerosDocumentsDeProfesseur(martin)), TexteNumerosEssai({alphaMartin}));
  EXPECT_EQ(essai.Documents->NumerosDocumentsDeProfesseur(999).Count(), 0);
}

TEST(TableTrv_DocumentJoint, References) {
  TCahierDeTexteEssai essai;
  const uint32_t dupont = essai.Pr.CreerProfesseur(u"Dupont", u"Anne");
  EXPECT_THROW(essai.CreerDocument(0, u"A", DJ_URL), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerDocument(dupont, u"A", DJ_Fichier, 999), EExceptionReferencementInvalide);
  const uint32_t fichier = essai.CreerFichier(u"cours.pdf");
  const uint32_t document = essai.CreerDocument(dupont, u"Cours", DJ_Fichier, fichier);
  EXPECT_NE(document, 0u);
  EXPECT_THROW(essai.Pr.Professeurs->Supprimer(dupont), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(essai.Documents->Supprimer(document));
}

TEST(TableTrv_DocumentJoint, EstDocumentFichier) {
  TCahierDeTexteEssai essai;
  const uint32_t dupont = essai.Pr.CreerProfesseur(u"Dupont", u"Anne");
  const uint32_t url = essai.CreerDocument(dupont, u"Site", DJ_URL);
  const uint32_t fichier = essai.CreerDocument(dupont, u"Fiche", DJ_Fichier);
  EXPECT_FALSE(essai.Documents->EstDocumentFichier(url));
  EXPECT_TRUE(essai.Documents->EstDocumentFichier(fichier));
  EXPECT_FALSE(essai.Documents->EstDocumentFichier(999));
  TypeDocumentJoint document{};
  document.LienExterne.NatureDocument = DJ_Fichier;
  EXPECT_TRUE(TXiDocumentJoint_Base::EstFichier(document));
  document.LienExterne.NatureDocument = DJ_URL;
  EXPECT_FALSE(TXiDocumentJoint_Base::EstFichier(document));
}

TEST(TableTrv_DocumentJoint, RepertoireDeProfesseur) {
  TCahierDeTexteEssai essai;
  const uint32_t dupont = essai.Pr.CreerProfesseur(u"Dupont", u"Anne");
  const uint32_t ident = essai.Pr.Professeurs->GetIdentDeNumero(dupont);
  EXPECT_EQ(essai.Documents->RepertoireDeProfesseur(dupont), UIntToStr(ident) + u"\\");
  TypeProfesseur professeur;
  essai.Pr.Professeurs->LireArticle(dupont, professeur);
  professeur.Ident = 1234;
  essai.Pr.Professeurs->ModifierArticle(dupont, professeur);
  EXPECT_EQ(essai.Documents->RepertoireDeProfesseur(dupont), u"1234\\");
  professeur.Ident = 0;
  essai.Pr.Professeurs->ModifierArticle(dupont, professeur);
  EXPECT_EQ(essai.Documents->RepertoireDeProfesseur(dupont), u"0\\");
  EXPECT_THROW(essai.Documents->RepertoireDeProfesseur(999), EExceptionArticleInexistant);
}

}  // namespace TableTrv_DocumentJointTest
