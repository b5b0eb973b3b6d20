// The pupil-guardian relations: one per pair, one guardian per legal rank
// 1 and 2, references, the lists by pupil, guardian, rank and kinship link,
// the information and SMS tests.
#include "tables/people/TableTrv_RelationEleveResponsable.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/reference/tests/ResponsablesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"

namespace TableTrv_RelationEleveResponsableTest {

TEST(TableTrv_RelationEleveResponsable, UnicitesEtReferences) {
  TResponsablesEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t r1 = essai.CreerResponsable(u"A", u"a");
  const uint32_t r2 = essai.CreerResponsable(u"B", u"b");
  const uint32_t r3 = essai.CreerResponsable(u"C", u"c");
  const uint32_t r4 = essai.CreerResponsable(u"D", u"d");
  essai.CreerRelation(eleve, r1, 1);
  EXPECT_THROW(essai.CreerRelation(eleve, r1, 0), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerRelation(eleve, r2, 1), EExceptionCreationImpossible);
  essai.CreerRelation(eleve, r2, 0);
  essai.CreerRelation(eleve, r3, 0);
  essai.CreerRelation(eleve, r4, 2);
  EXPECT_EQ(essai.Relations->NbArticles(), 4);
  EXPECT_THROW(essai.CreerRelation(0, r1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelation(eleve, 0, 0), EExceptionReferencementInvalide);
  TypeRelationEleveResponsable relation;
  essai.Relations->InitialiserArticle(relation);
  relation.NumeroEleve = essai.CreerEleve(u"Petit");
  relation.NumeroResponsable = r1;
  relation.NumeroLienParente = 9;
  EXPECT_THROW(essai.Relations->Creer(relation), EExceptionReferencementInvalide);
  EXPECT_FALSE(relation.DestinataireBulletin);
  EXPECT_EQ(relation.ResponsableLegal, 0u);
}

TEST(TableTrv_RelationEleveResponsable, RangsLegaux) {
  TResponsablesEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t autre = essai.CreerEleve(u"Petit");
  const uint32_t r1 = essai.CreerResponsable(u"A", u"a");
  const uint32_t r2 = essai.CreerResponsable(u"B", u"b");
  const uint32_t r0 = essai.CreerResponsable(u"C", u"c");
  const uint32_t rel0 = essai.CreerRelation(eleve, r0, 0);
  const uint32_t rel2 = essai.CreerRelation(eleve, r2, 2);
  const uint32_t rel1 = essai.CreerRelation(eleve, r1, 1);
  essai.CreerRelation(autre, r1, 0);
  TXiRelationEleveResponsable& t = *essai.Relations;
  EXPECT_EQ(t.NumeroRelation(eleve, r2), rel2);
  EXPECT_TRUE(t.ExisteRelation(autre, r1));
  EXPECT_FALSE(t.ExisteRelation(autre, r2));
  EXPECT_EQ(t.NumeroRelationDeResponsableLegal(eleve, 1), rel1);
  EXPECT_EQ(t.NumeroRelationDeResponsableLegal(eleve, 0), 0u);
  EXPECT_EQ(t.NumeroPremierResponsableLegal(eleve), r1);
  EXPECT_EQ(t.NumeroSecondResponsableLegal(eleve), r2);
  EXPECT_EQ(t.NumeroSecondResponsableLegal(autre), 0u);
  EXPECT_EQ(Vecteur(t.GetRelationsLegalesDEleve(eleve)), (std::vector<uint32_t>{rel0, rel1, rel2}));
  const struct {
    int32_t genre;
    std::vector<uint32_t> attendus;
  } cas[] = {{0, {r0}}, {1, {r1}}, {2, {r2}}, {3, {r1, r2}}, {4, {}}, {-1, {}}};
  for (const auto& c : cas) EXPECT_EQ(Vecteur(t.GetResponsablesDEleveParRang(eleve, c.genre)), c.attendus) << c.genre;
  EXPECT_TRUE(t.AvecDeuxResponsablesLegaux(eleve));
  EXPECT_FALSE(t.AvecDeuxResponsablesLegaux(autre));
  EXPECT_EQ(Vecteur(t.GetResponsablesLegauxDEleve(eleve, 2)), (std::vector<uint32_t>{r2}));
  EXPECT_EQ(Vecteur(t.GetElevesDontResponsableLegal(r1)), (std::vector<uint32_t>{eleve}));
}

TEST(TableTrv_RelationEleveResponsable, ListesParEleveResponsableEtLien) {
  TResponsablesEssai essai;
  const uint32_t mere = essai.CreerLienParente(u"Mère", u"20");
  const uint32_t e1 = essai.CreerEleve(u"Martin");
  const uint32_t e2 = essai.CreerEleve(u"Petit");
  const uint32_t r1 = essai.CreerResponsable(u"A", u"a");
  const uint32_t r2 = essai.CreerResponsable(u"B", u"b");
  const uint32_t rel1 = essai.CreerRelation(e2, r1, 0);
  const uint32_t rel2 = essai.CreerRelation(e1, r2, 0);
  const uint32_t rel3 = essai.CreerRelation(e1, r1, 0);
  TypeRelationEleveResponsable relation;
  essai.Relations->LireArticle(rel2, relation);
  relation.NumeroLienParente = mere;
  essai.Relations->Modifier(rel2, relation);
  TXiRelationEleveResponsable& t = *essai.Relations;
  EXPECT_EQ(Vecteur(t.GetResponsablesDEleve(e1)), (std::vector<uint32_t>{r1, r2}));
  EXPECT_EQ(Vecteur(t.GetElevesDeResponsable(r1)), (std::vector<uint32_t>{e1, e2}));
  EXPECT_EQ(Vecteur(t.GetRelationsDeResponsable(r1)), (std::vector<uint32_t>{rel3, rel1}));
  EXPECT_EQ(Vecteur(t.GetRelationsDeLienParente(mere)), (std::vector<uint32_t>{rel2}));
  EXPECT_EQ(t.NombreElevesDeResponsable(r1), 2);
  EXPECT_EQ(t.NombreElevesDeResponsable(99), 0);
  EXPECT_TRUE(Vecteur(t.GetResponsablesDEleve(99)).empty());
}

TEST(TableTrv_RelationEleveResponsable, JoignableParSMS) {
  TResponsablesEssai essai;
  TXiCoordonnees& coordonnees = *essai.Eleves.X->Coordonnees;
  auto coordonneesSMS = [&](const char16_t* APortable) {
    TypeCoordonnees c;
    coordonnees.InitialiserArticle(c);
    c.SMSAutorise = true;
    c.TelephonePortable.Numero = APortable;
    return coordonnees.Creer(c);
  };
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t blancs = essai.CreerResponsable(u"A", u"a", coordonneesSMS(u"  \t "));
  essai.CreerRelation(eleve, blancs, 1, true);
  EXPECT_TRUE(essai.Relations->EstDestinataireInfosEleve(blancs, eleve));
  EXPECT_TRUE(essai.Relations->SansResponsableJoignableParSMS(eleve));
  const uint32_t sansInfos = essai.CreerResponsable(u"B", u"b", coordonneesSMS(u"0601"));
  essai.CreerRelation(eleve, sansInfos, 0, false);
  EXPECT_FALSE(essai.Relations->EstDestinataireInfosEleve(sansInfos, eleve));
  EXPECT_TRUE(essai.Relations->SansResponsableJoignableParSMS(eleve));
  const uint32_t joignable = essai.CreerResponsable(u"C", u"c", coordonneesSMS(u"0602"));
  essai.CreerRelation(eleve, joignable, 2, true);
  EXPECT_FALSE(essai.Relations->SansResponsableJoignableParSMS(eleve));
  EXPECT_TRUE(essai.Relations->SansResponsableJoignableParSMS(99));
}

}  // namespace TableTrv_RelationEleveResponsableTest
