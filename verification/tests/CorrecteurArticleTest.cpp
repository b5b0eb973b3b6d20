#include "verification/CorrecteurArticle.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/Erreur.h"
#include "foundation/InfosChamps.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace CorrecteurArticleTest {

namespace {

std::string Message(const IPtr<IErreur>& AErreur) { return AErreur ? Utf8V(AErreur->GetMessage()) : "(nil)"; }

}  // namespace

// The field is found whatever its case, a sub-record's by its dotted name;
// only a Cardinal binds.
TEST(CorrecteurArticle, ResolutionDuChamp) {
  const std::unique_ptr<TBaseVerificationEssai> base(TBaseVerificationEssai::Nouvelle());
  const struct {
    const char16_t* champ;
    bool lie;
    const char* nom;
  } cas[] = {
      {u"NumeroClasse", true, "NumeroClasse"},
      {u"numeroclasse", true, "NumeroClasse"},
      {u"Scolarite.NumeroRegime", true, "Scolarite.NumeroRegime"},
      {u"Rang", false, ""},
      {u"Nom", false, ""},
      {u"Scolarite.Annee", false, ""},
      {u"NumeroAbsent", false, ""},
  };
  for (const auto& c : cas) {
    const IPtr<ICorrecteurArticle> correcteur(new TCorrecteurModification(c.champ, 0));
    EXPECT_EQ(correcteur->Init(base.get(), base->Eleves), c.lie) << Utf8V(c.champ);
    if (c.lie) EXPECT_EQ(Utf8V(correcteur->GetChamp()->NomChamp()), c.nom);
    else EXPECT_EQ(correcteur->GetChamp(), nullptr);
  }
}

TEST(CorrecteurArticle, ModificationEtSuppression) {
  const std::unique_ptr<TBaseVerificationEssai> base(TBaseVerificationEssai::Nouvelle());
  const uint32_t classe = base->CreerClasse(u"6A");
  const uint32_t ana = base->CreerEleve(u"Ana", classe);
  const uint32_t bob = base->CreerEleve(u"Bob", classe);
  base->CreerNote(bob, 12);
  InjecterValeur(base->Eleves, ana, u"Scolarite.NumeroRegime", 40);

  const IPtr<ICorrecteurArticle> remiseAZero(new TCorrecteurModification(u"Scolarite.NumeroRegime", 0));
  ASSERT_TRUE(remiseAZero->Init(base.get(), base->Eleves));
  IPtr<IErreur> compte;
  remiseAZero->Corriger(ana, compte);
  EXPECT_EQ(Message(compte), "Modification article effectuée");
  EXPECT_EQ(LireValeur(base->Eleves, ana, u"Scolarite.NumeroRegime"), 0u);
  remiseAZero->Corriger(57, compte);
  EXPECT_EQ(Message(compte), "Modification article impossible - Numero invalide");

  // A reset the table refuses: a mark's pupil may not be 0.
  const IPtr<ICorrecteurArticle> refuse(new TCorrecteurModification(u"NumeroEleve", 0));
  ASSERT_TRUE(refuse->Init(base.get(), base->Notes));
  refuse->Corriger(1, compte);
  EXPECT_EQ(Message(compte).rfind("Modification article impossible (", 0), 0u) << Message(compte);
  EXPECT_EQ(LireValeur(base->Notes, 1, u"NumeroEleve"), bob);

  const IPtr<ICorrecteurArticle> suppression(new TCorrecteurSuppression(u"NumeroClasse"));
  ASSERT_TRUE(suppression->Init(base.get(), base->Eleves));
  suppression->Corriger(bob, compte);
  EXPECT_EQ(Message(compte).rfind("Suppression article impossible (", 0), 0u) << Message(compte);
  EXPECT_TRUE(base->Eleves->ArticleExiste(bob));
  suppression->Corriger(ana, compte);
  EXPECT_EQ(Message(compte), "Suppression article effectuée");
  EXPECT_FALSE(base->Eleves->ArticleExiste(ana));
}

TEST(CorrecteurArticle, ErreurStandardEtCorrecteurSansReparation) {
  const std::unique_ptr<TBaseVerificationEssai> base(TBaseVerificationEssai::Nouvelle());
  const IPtr<ICorrecteurArticle> correcteur(new TCorrecteurArticle(u"NumeroClasse"));
  ASSERT_TRUE(correcteur->Init(base.get(), base->Eleves));
  IPtr<IErreur> erreur(new TErreur(u"avant"));
  correcteur->Corriger(1, erreur);
  EXPECT_FALSE(erreur);
  dynamic_cast<TCorrecteurArticle*>(correcteur.get())->GenerationErreurStandard(u"Classe absente", 0, erreur);
  EXPECT_EQ(Message(erreur), "Classe absente (Table TXiEleveV ArticleNumero 0)");
}

}  // namespace CorrecteurArticleTest
