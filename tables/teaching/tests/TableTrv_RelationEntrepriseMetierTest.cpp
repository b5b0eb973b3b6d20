// The trades of the companies: a pair linked once, both sides required, a
// named trade kept, the finders by company and by trade.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/internships/TableTrv_Metier.h"
#include "tables/internships/TableTrv_RelationEntrepriseMetier.h"
#include "tables/teaching/tests/MessagesEssai.h"

namespace TableTrv_RelationEntrepriseMetierTest {

namespace {

struct TEssai {
  TEssai() : Metiers(new TXiMetier()), Relations(new TXiRelationEntrepriseMetier(M.Entreprises.get(), Metiers.get())) {
    Relations->DeclarerReferences();
  }
  ~TEssai() { Relations.reset(); }

  uint32_t CreerMetier(const char16_t* ALibelle) {
    TypeMetier metier;
    Metiers->InitialiserArticle(metier);
    metier.Libelle = ALibelle;
    return Metiers->Creer(metier);
  }
  uint32_t Lier(uint32_t AEntreprise, uint32_t AMetier) {
    TypeRelationEntrepriseMetier relation;
    Relations->InitialiserArticle(relation);
    relation.NumeroEntreprise = AEntreprise;
    relation.NumeroMetier = AMetier;
    return Relations->Creer(relation);
  }

  TMessagesEssai M;
  std::unique_ptr<TXiMetier> Metiers;
  std::unique_ptr<TXiRelationEntrepriseMetier> Relations;
};

}  // namespace

TEST(TableTrv_RelationEntrepriseMetier, LiensEtRecherches) {
  TEssai essai;
  const uint32_t garage = essai.M.CreerEntreprise(u"Garage Dupont");
  const uint32_t boulangerie = essai.M.CreerEntreprise(u"Boulangerie Roux");
  const uint32_t vendeur = essai.CreerMetier(u"Vendeur");
  const uint32_t mecanicien = essai.CreerMetier(u"Mécanicien");
  const uint32_t boulanger = essai.CreerMetier(u"Boulanger");
  const uint32_t garageVendeur = essai.Lier(garage, vendeur);
  const uint32_t garageMecanicien = essai.Lier(garage, mecanicien);
  const uint32_t boulangerieVendeur = essai.Lier(boulangerie, vendeur);
  EXPECT_THROW(essai.Lier(garage, vendeur), EExceptionCreationImpossible);
  EXPECT_THROW(essai.Lier(0, boulanger), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Lier(garage, 0), EExceptionReferencementInvalide);
  TCardinalDynArray n;
  // By trade number: the seller was made first.
  essai.Relations->NumerosRelationsDEntreprise(garage, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{garageVendeur, garageMecanicien}));
  essai.Relations->NumerosRelationsDeMetier(vendeur, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{garageVendeur, boulangerieVendeur}));
  essai.Relations->NumerosRelationsDeMetier(boulanger, n);
  EXPECT_TRUE(Vecteur(n).empty());
  // A trade named by a company cannot be deleted.
  EXPECT_THROW(essai.Metiers->Supprimer(mecanicien), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(essai.Metiers->Supprimer(boulanger));
}

}  // namespace TableTrv_RelationEntrepriseMetierTest
