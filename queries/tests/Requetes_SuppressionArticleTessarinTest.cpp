// Deletions of grade-book articles: the table found by its exact class name,
// and the deletion remembered only for articles that came from the base of
// origin.
#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ExceptionsXi.h"
#include "queries/Requetes_SuppressionArticleTessarin.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_SuppressionArticleTessarinTest {

namespace {

class Requetes_SuppressionArticleTessarinTest : public ::testing::Test {
 protected:
  Requetes_SuppressionArticleTessarinTest()
      : FBase(NouvelleBaseXiTrvEssai()),
        FRequetes(FBase.get(), FBase->ParametresTessarin()->GetCompteurIdentBaseDOrigine(),
                  FBase->ParametresTessarin()->GetArticlesSupprimes()) {}
  uint32_t Matiere(const Chaine& ACode) {
    TypeMatiere matiere{};
    matiere.Code = ACode;
    matiere.Libelle = ACode;
    return CreerLigne(*FBase->XiMatiere(), matiere);
  }
  TArticlesSupprimes& Supprimes() { return *FBase->ParametresTessarin()->GetArticlesSupprimes(); }

  std::unique_ptr<TBaseXiTrvEssai> FBase;
  TRequetesSuppressionArticleTessarin FRequetes;
};

TEST_F(Requetes_SuppressionArticleTessarinTest, TableDeNomDeClasseExact) {
  EXPECT_EQ(FRequetes.TableDeNomDeClasse(u"TXiMatiere"), FBase->XiMatiere());
  EXPECT_EQ(FRequetes.TableDeNomDeClasse(u"txiMatiere"), nullptr);
  EXPECT_EQ(FRequetes.TableDeNomDeClasse(u"TXiInconnue"), nullptr);
}

TEST_F(Requetes_SuppressionArticleTessarinTest, ArticleDeLaBaseDOrigineEnregistre) {
  const uint32_t ancienne = Matiere(u"MATHS");
  const uint32_t nouvelle = Matiere(u"PHYS");
  const uint32_t identAncienne = FBase->XiMatiere()->GetIdentDeNumero(ancienne);
  ASSERT_EQ(FBase->XiMatiere()->GetIdentDeNumero(nouvelle), identAncienne + 1);
  FBase->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiMatiere", identAncienne);
  // Created since the base of origin: the grade book never knew it.
  FRequetes.EnregistrerSuppression(u"TXiMatiere", nouvelle);
  EXPECT_EQ(Supprimes().GetArticles(FBase->XiMatiere()), nullptr);
  FRequetes.EnregistrerSuppression(u"TXiMatiere", ancienne);
  TXiClientServeur_* copies = Supprimes().GetArticles(FBase->XiMatiere());
  ASSERT_NE(copies, nullptr);
  EXPECT_EQ(copies->NbArticles(), 1u);
  EXPECT_EQ(copies->GetIdentDeNumero(1), identAncienne);
}

TEST_F(Requetes_SuppressionArticleTessarinTest, ErreursDuDemandeur) {
  Matiere(u"MATHS");
  FBase->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiMatiere", 1000);
  EXPECT_THROW(FRequetes.EnregistrerSuppression(u"TXiMatiere", 77), EExceptionArticleInexistant);
  try {
    FRequetes.EnregistrerSuppression(u"TXiInconnue", 1);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Aucune table de la base n'a pour classe TXiInconnue");
  }
  EXPECT_EQ(Supprimes().NombreTables(), 0);
}

}  // namespace

}  // namespace Requetes_SuppressionArticleTessarinTest
