// The pupils of a homework given to some pupils only: one row per pupil and
// homework, the lists, and the homework given to every pupil.
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/TablesSeulesEssai.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace TableTrv_RelationTravailAFaireEleveTest {

namespace {

using V = std::vector<uint32_t>;

V Numeros(const TCardinalDynArray& ATableau) {
  V numeros;
  for (int32_t i = 0; i < ATableau.Length(); ++i) numeros.push_back(ATableau[i]);
  return numeros;
}

struct TTravauxElevesEssai {
  TTravauxElevesEssai()
      : Eleves(NouvelleTableElevesSeule()),
        Travaux(new TXiTravailAFaire()),
        Relations(new TXiRelationTravailAFaireEleve(Eleves.get(), Travaux.get())) {
    Relations->DeclarerReferences();
  }
  uint32_t CreerEleve(const char16_t* ANom) {
    TypeEleve eleve{};
    eleve.Nom = ANom;
    eleve.Ident = Eleves->NouvelIdent();
    return Eleves->CreerArticle(eleve);
  }
  uint32_t CreerTravail() {
    TypeTravailAFaire travail{};
    travail.Ident = Travaux->NouvelIdent();
    return Travaux->CreerArticle(travail);
  }
  uint32_t Lier(uint32_t ATravail, uint32_t AEleve) {
    TypeRelationTravailAFaireEleve relation;
    Relations->InitialiserArticle(relation);
    relation.NumeroTravailAFaire = ATravail;
    relation.NumeroEleve = AEleve;
    return Relations->Creer(relation);
  }

  std::unique_ptr<TXiEleve> Eleves;
  std::unique_ptr<TXiTravailAFaire> Travaux;
  // Goes before the tables it refers to.
  std::unique_ptr<TXiRelationTravailAFaireEleve> Relations;
};

}  // namespace

TEST(TableTrv_RelationTravailAFaireEleve, PourTousOuPourCertains) {
  TTravauxElevesEssai essai;
  const uint32_t travail = essai.CreerTravail();
  const uint32_t autreTravail = essai.CreerTravail();
  const uint32_t eleve = essai.CreerEleve(u"A");
  const uint32_t autreEleve = essai.CreerEleve(u"B");
  EXPECT_TRUE(essai.Relations->EstPourTousLesEleves(travail));
  const uint32_t relation = essai.Lier(travail, autreEleve);
  EXPECT_FALSE(essai.Relations->EstPourTousLesEleves(travail));
  EXPECT_TRUE(essai.Relations->EstPourTousLesEleves(autreTravail));
  EXPECT_EQ(essai.Relations->NumeroRelation(travail, autreEleve), relation);
  EXPECT_EQ(essai.Relations->NumeroRelation(travail, eleve), 0u);
  TypeRelationTravailAFaireEleve lue;
  essai.Relations->LireArticle(relation, lue);
  EXPECT_EQ(lue.DateRealisation, 0.0);
}

TEST(TableTrv_RelationTravailAFaireEleve, UniciteEtReferences) {
  TTravauxElevesEssai essai;
  const uint32_t travail = essai.CreerTravail();
  const uint32_t eleve = essai.CreerEleve(u"A");
  EXPECT_NE(essai.Lier(travail, eleve), 0u);
  EXPECT_THROW(essai.Lier(travail, eleve), EExceptionCreationImpossible);
  EXPECT_THROW(essai.Lier(0, eleve), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Lier(travail, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Lier(travail, eleve + 9), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Travaux->Supprimer(travail), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_RelationTravailAFaireEleve, Listes) {
  TTravauxElevesEssai essai;
  const uint32_t t1 = essai.CreerTravail();
  const uint32_t t2 = essai.CreerTravail();
  const uint32_t e1 = essai.CreerEleve(u"A");
  const uint32_t e2 = essai.CreerEleve(u"B");
  const uint32_t a = essai.Lier(t2, e1);
  const uint32_t b = essai.Lier(t1, e2);
  const uint32_t c = essai.Lier(t1, e1);
  TCardinalDynArray numeros;
  essai.Relations->NumerosRelationsDEleve(e1, numeros);
  EXPECT_EQ(Numeros(numeros), (V{c, a}));
  essai.Relations->NumerosRelationsDeTravailAFaire(t1, numeros);
  EXPECT_EQ(Numeros(numeros), (V{c, b}));
  essai.Relations->NumerosElevesDeTravailAFaire(t1, numeros);
  EXPECT_EQ(Numeros(numeros), (V{e1, e2}));
  essai.Relations->NumerosElevesDeTravailAFaire(999, numeros);
  EXPECT_TRUE(Numeros(numeros).empty());
}

}  // namespace TableTrv_RelationTravailAFaireEleveTest
