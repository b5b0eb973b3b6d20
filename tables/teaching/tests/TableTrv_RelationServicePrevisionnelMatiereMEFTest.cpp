// The links of forecast services to subject-MEF relations: one link per
// pair, the finders, the MEF of a service, the two matching tests and the
// choice of the service of a class that should implement a relation.
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelEssai.h"

namespace TableTrv_RelationServicePrevisionnelMatiereMEFTest {

namespace {

class TableTrv_RelationServicePrevisionnelMatiereMEFTest : public ::testing::Test {
 protected:
  // A relation of the MEF and subject with 3 h whole class, 1 h split, no
  // reduced groups (made its own mother).
  uint32_t CreerRelation(uint32_t AMEF, uint32_t AMatiere,
                         const std::function<void(TypeRelationMatiereMEF&)>& AModifier = {}) {
    return F.CreerRelationMatiereMEF(AMEF, AMatiere, true, [&](TypeRelationMatiereMEF& R) {
      R.DureeClasseEtablissement = HeuresPrevisionnelEssai(3);
      R.DureeDedoubleeEtablissement = HeuresPrevisionnelEssai(1);
      if (AModifier) AModifier(R);
    });
  }
  // A root father service of the class and subject with the same durations.
  uint32_t CreerRacine(uint32_t AClasse, uint32_t AMatiere,
                       const std::function<void(TypeServicePrevisionnel&)>& AModifier = {}) {
    return F.CreerServiceRacine(AClasse, AMatiere, [&](TypeServicePrevisionnel& S) {
      S.DureeClasse = HeuresPrevisionnelEssai(3);
      S.DureeDedoublee = HeuresPrevisionnelEssai(1);
      if (AModifier) AModifier(S);
    });
  }

  TPrevisionnelEssai F;
  uint32_t FMaths = F.CreerMatiere(u"MATHS");
  uint32_t FAnglais = F.CreerMatiere(u"ANGLAIS");
  uint32_t FMEF1 = F.CreerMEF(u"20010018110");
  uint32_t FMEF2 = F.CreerMEF(u"20010019110");
  uint32_t FClasse = F.CreerClassePrev(u"2A");
};

TEST_F(TableTrv_RelationServicePrevisionnelMatiereMEFTest, UnLienParPaire) {
  const uint32_t relation = CreerRelation(FMEF1, FMaths);
  const uint32_t service = CreerRacine(FClasse, FMaths);
  F.CreerLienServiceRelation(service, relation);
  EXPECT_THROW(F.CreerLienServiceRelation(service, relation), EExceptionCreationImpossible);
  EXPECT_THROW(F.CreerLienServiceRelation(0, relation), EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerLienServiceRelation(service, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(F.Services->Supprimer(service), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(F.RelationsMatiereMEF->Supprimer(relation), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_RelationServicePrevisionnelMatiereMEFTest, Trouveurs) {
  const uint32_t r1 = CreerRelation(FMEF2, FMaths);
  const uint32_t r2 = CreerRelation(FMEF1, FMaths);
  const uint32_t s1 = CreerRacine(FClasse, FMaths);
  const uint32_t s2 = CreerRacine(FClasse, FMaths);
  const uint32_t l1 = F.CreerLienServiceRelation(s1, r1);
  const uint32_t l2 = F.CreerLienServiceRelation(s2, r1);
  const uint32_t l3 = F.CreerLienServiceRelation(s1, r2);
  EXPECT_EQ(TexteNumerosEssai(F.ServicesMatiereMEF->NumerosRelationsDeService(s1)), TexteNumerosEssai({l1, l3}));
  EXPECT_EQ(TexteNumerosEssai(F.ServicesMatiereMEF->NumerosRelationsMatiereMEFDeService(s1)),
            TexteNumerosEssai({r1, r2}));
  EXPECT_EQ(TexteNumerosEssai(F.ServicesMatiereMEF->NumerosServicesDeRelationMatiereMEF(r1)),
            TexteNumerosEssai({s1, s2}));
  EXPECT_EQ(F.ServicesMatiereMEF->NumeroRelation(s2, r1), l2);
  EXPECT_EQ(F.ServicesMatiereMEF->NumeroRelation(s2, r2), 0u);
  EXPECT_EQ(TexteNumerosEssai(F.ServicesMatiereMEF->NumerosMEFDeService(s1)), TexteNumerosEssai({FMEF1, FMEF2}));
  EXPECT_EQ(F.ServicesMatiereMEF->NumerosMEFDeService(99).Count(), 0);
  EXPECT_TRUE(F.ServicesMatiereMEF->EstServiceRacine(s1));
  EXPECT_FALSE(F.ServicesMatiereMEF->EstServiceRacine(99));
}

TEST_F(TableTrv_RelationServicePrevisionnelMatiereMEFTest, MEFDeServiceAvecRelationManquante) {
  const uint32_t relation = CreerRelation(FMEF1, FMaths);
  const uint32_t service = CreerRacine(FClasse, FMaths);
  F.CreerLienServiceRelation(service, relation);
  // A link that names a relation gone without the check of the references
  // to it.
  F.RelationsMatiereMEF->TXiCourant::Supprimer(relation);
  EXPECT_THROW(F.ServicesMatiereMEF->NumerosMEFDeService(service), EExceptionArticleInexistant);
}

TEST_F(TableTrv_RelationServicePrevisionnelMatiereMEFTest, ServiceConformeEtCorrespondant) {
  const uint32_t lettres = F.CreerDiscipline(u"LETTRES");
  const uint32_t demi = F.CreerPonderation(1, 2);
  const uint32_t relation = CreerRelation(FMEF1, FMaths, [](auto& R) {
    R.ModaliteDElection = TypeModaliteDElection::Obligatoire;
  });
  const auto avecModalite = [](TypeServicePrevisionnel& S) {
    S.ModaliteDElection = TypeModaliteDElection::Obligatoire;
  };
  const uint32_t racine = CreerRacine(FClasse, FMaths, avecModalite);
  const uint32_t fils = F.CreerService(FClasse, FMaths, [&](auto& S) {
    avecModalite(S);
    S.EstPere = false;
    S.NumeroServicePere = racine;
    S.DureeClasse = HeuresPrevisionnelEssai(3);
    S.DureeDedoublee = HeuresPrevisionnelEssai(1);
  });
  const uint32_t autreModalite = CreerRacine(FClasse, FMaths);
  const uint32_t regroupement = CreerRacine(FClasse, FMaths, [&](auto& S) {
    avecModalite(S);
    S.EstRegroupement = true;
  });
  const uint32_t racineNonPere = CreerRacine(FClasse, FMaths, [&](auto& S) {
    avecModalite(S);
    S.EstPere = false;
  });
  const uint32_t autreDiscipline = CreerRacine(FClasse, FMaths, [&](auto& S) {
    avecModalite(S);
    S.NumeroDiscipline = lettres;
  });
  const uint32_t autrePonderation = CreerRacine(FClasse, FMaths, [&](auto& S) {
    avecModalite(S);
    S.NumeroPonderation = demi;
  });
  const uint32_t autreMatiere = CreerRacine(FClasse, FAnglais, avecModalite);
  const uint32_t autreDuree = CreerRacine(FClasse, FMaths, [&](auto& S) {
    avecModalite(S);
    S.DureeReduite = HeuresPrevisionnelEssai(1);
  });
  const uint32_t dureeDansLaTolerance = CreerRacine(FClasse, FMaths, [&](auto& S) {
    avecModalite(S);
    S.DureeClasse = TypeDuree::DepuisReel(S.DureeClasse.FValeur * (1 + 1e-13));
  });
  const struct {
    const char* Nom;
    uint32_t Service;
    bool Conforme, Correspondant;
  } kCas[] = {
      {"racine", racine, true, true},
      {"fils", fils, false, false},
      {"autre modalite", autreModalite, true, false},
      {"regroupement", regroupement, false, true},
      {"racine non pere", racineNonPere, false, true},
      {"autre discipline", autreDiscipline, false, false},
      {"autre ponderation", autrePonderation, false, false},
      {"autre matiere", autreMatiere, false, false},
      {"autre duree", autreDuree, false, false},
      {"duree dans la tolerance", dureeDansLaTolerance, true, true},
      {"inexistant", 99, false, false},
  };
  for (const auto& c : kCas) {
    EXPECT_EQ(F.ServicesMatiereMEF->EstServiceConformeARelation(c.Service, relation), c.Conforme) << c.Nom;
    EXPECT_EQ(F.ServicesMatiereMEF->EstServiceCorrespondantARelation(c.Service, relation), c.Correspondant) << c.Nom;
  }
  EXPECT_FALSE(F.ServicesMatiereMEF->EstServiceConformeARelation(racine, 99));
  EXPECT_FALSE(F.ServicesMatiereMEF->EstServiceCorrespondantARelation(racine, 99));
  EXPECT_TRUE(F.ServicesMatiereMEF->EstDureesConformes(relation, dureeDansLaTolerance));
  EXPECT_FALSE(F.ServicesMatiereMEF->EstDureesConformes(relation, autreDuree));
  EXPECT_FALSE(F.ServicesMatiereMEF->EstDureesConformes(99, racine));
  EXPECT_FALSE(F.ServicesMatiereMEF->EstDureesConformes(relation, 99));

  F.CreerLienServiceRelation(autreDuree, relation);
  F.CreerLienServiceRelation(dureeDansLaTolerance, relation);
  F.CreerLienServiceRelation(racine, relation);
  F.CreerLienServiceRelation(fils, relation);
  EXPECT_EQ(TexteNumerosEssai(F.ServicesMatiereMEF->NumerosServicesConformesDeRelation(relation)),
            TexteNumerosEssai({racine, dureeDansLaTolerance}));
}

TEST_F(TableTrv_RelationServicePrevisionnelMatiereMEFTest, ServiceCorrespondant) {
  const uint32_t relation1 = CreerRelation(FMEF1, FMaths);
  const uint32_t relation2 = CreerRelation(FMEF2, FMaths);
  const uint32_t autreMEF1 = CreerRelation(FMEF1, FMaths, [](auto& R) { R.Effectif = 3; });
  const uint32_t autreClasse = F.CreerClassePrev(u"2B");
  EXPECT_EQ(F.ServicesMatiereMEF->NumeroServiceCorrespondant(FClasse, relation1), 0u);
  CreerRacine(autreClasse, FMaths);
  const uint32_t s1 = CreerRacine(FClasse, FMaths);
  const uint32_t s2 = CreerRacine(FClasse, FMaths);
  // No link yet: the first service.
  EXPECT_EQ(F.ServicesMatiereMEF->NumeroServiceCorrespondant(FClasse, relation1), s1);
  // The service already linked to the relation.
  F.CreerLienServiceRelation(s2, relation2);
  EXPECT_EQ(F.ServicesMatiereMEF->NumeroServiceCorrespondant(FClasse, relation2), s2);
  // s1 already implements MEF1 through another relation: s2 is chosen.
  F.CreerLienServiceRelation(s1, autreMEF1);
  EXPECT_EQ(F.ServicesMatiereMEF->NumeroServiceCorrespondant(FClasse, relation1), s2);
  // Both implement MEF1: none.
  F.CreerLienServiceRelation(s2, autreMEF1);
  EXPECT_EQ(F.ServicesMatiereMEF->NumeroServiceCorrespondant(FClasse, relation1), 0u);
  EXPECT_EQ(F.ServicesMatiereMEF->NumeroServiceCorrespondant(FClasse, 99), 0u);
  EXPECT_EQ(F.ServicesMatiereMEF->NumeroServiceCorrespondant(99, relation1), 0u);
}

}  // namespace

}  // namespace TableTrv_RelationServicePrevisionnelMatiereMEFTest
