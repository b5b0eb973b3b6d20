// The forecast services: defaults of a new service, references, the
// finders by field, the trees of services (roots, broken and looping
// chains), alignments, durations and the duration predicates.
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelEssai.h"

namespace TableTrv_ServicePrevisionnelTest {

namespace {

class TableTrv_ServicePrevisionnelTest : public ::testing::Test {
 protected:
  // Sets the father of a service.
  void SetPere(uint32_t AService, uint32_t APere) {
    TypeServicePrevisionnel service;
    F.Services->LireArticle(AService, service);
    service.NumeroServicePere = APere;
    F.Services->Modifier(AService, service);
  }

  TPrevisionnelEssai F;
  uint32_t FMaths = F.CreerMatiere(u"MATHS");
  uint32_t FAnglais = F.CreerMatiere(u"ANGLAIS");
  uint32_t FClasseA = F.CreerClassePrev(u"2A");
  uint32_t FClasseB = F.CreerClassePrev(u"2B");
};

TEST_F(TableTrv_ServicePrevisionnelTest, NouveauServicePereAvecPonderationParDefaut) {
  TypeServicePrevisionnel service;
  service.Effectif = 30;
  service.CreationManuelle = true;
  F.Services->InitialiserArticle(service);
  EXPECT_TRUE(service.EstPere);
  EXPECT_EQ(service.NumeroPonderation, F.PonderationParDefaut);
  EXPECT_EQ(service.NumeroDiscipline, 0u);
  EXPECT_EQ(service.ModaliteDElection, TypeModaliteDElection::SansModalite);
  EXPECT_FALSE(service.CreationManuelle);
  EXPECT_FALSE(service.EstRegroupement);
  EXPECT_EQ(service.Effectif, 0u);
  EXPECT_EQ(service.NumeroServicePere, 0u);
  // Every parent record has no duration of its own, whatever it holds.
  service.DureeClasse = HeuresPrevisionnelEssai(3);
  EXPECT_FALSE(TXiServicePrevisionnel::EstAvecDuree(service));
}

TEST_F(TableTrv_ServicePrevisionnelTest, References) {
  EXPECT_THROW(F.CreerService(0, FMaths), EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerService(FClasseA, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerService(FClasseA, FMaths, [](auto& S) { S.NumeroDiscipline = 77; }),
               EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerService(FClasseA, FMaths, [](auto& S) { S.NumeroServicePere = 77; }),
               EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerService(FClasseA, FMaths, [](auto& S) { S.NumeroAlignementMatiere = 77; }),
               EExceptionReferencementInvalide);
  // Null allowed: no weighting, no discipline, no father.
  EXPECT_NE(F.CreerService(FClasseA, FMaths, [](auto& S) { S.NumeroPonderation = 0; }), 0u);
  const uint32_t service = F.CreerService(FClasseA, FMaths);
  EXPECT_THROW(F.ClassesPrev->Supprimer(FClasseA), EExceptionReferencementArticleSurSuppression);
  const uint32_t fils = F.CreerService(FClasseA, FMaths, [&](auto& S) { S.NumeroServicePere = service; });
  EXPECT_THROW(F.Services->Supprimer(service), EExceptionReferencementArticleSurSuppression);
  F.Services->Supprimer(fils);
  F.Services->Supprimer(service);
}

TEST_F(TableTrv_ServicePrevisionnelTest, ListesParChamp) {
  const uint32_t discipline = F.CreerDiscipline(u"LETTRES");
  const uint32_t demi = F.CreerPonderation(1, 2);
  const uint32_t alignement = F.CreerAlignement(FMaths);
  const uint32_t ligne = F.CreerAlignementMatiere(FMaths, alignement);
  const uint32_t s1 = F.CreerService(FClasseB, FMaths, [&](auto& S) { S.NumeroDiscipline = discipline; });
  const uint32_t s2 = F.CreerService(FClasseA, FAnglais, [&](auto& S) { S.NumeroPonderation = demi; });
  const uint32_t s3 = F.CreerService(FClasseA, FMaths, [&](auto& S) {
    S.NumeroDiscipline = discipline;
    S.NumeroAlignementMatiere = ligne;
  });
  // By class, then subject.
  EXPECT_EQ(TexteNumerosEssai(F.Services->NumerosServicesDeDiscipline(discipline)), TexteNumerosEssai({s3, s1}));
  EXPECT_EQ(TexteNumerosEssai(F.Services->NumerosServicesDeMatiere(FMaths)), TexteNumerosEssai({s3, s1}));
  EXPECT_EQ(TexteNumerosEssai(F.Services->NumerosServicesDePonderation(demi)), TexteNumerosEssai({s2}));
  EXPECT_EQ(TexteNumerosEssai(F.Services->NumerosServicesDePonderation(F.PonderationParDefaut)),
            TexteNumerosEssai({s1, s3}));
  EXPECT_EQ(TexteNumerosEssai(F.Services->NumerosServicesDAlignementMatiere(ligne)), TexteNumerosEssai({s3}));
  // By subject: MATHS (created first) before ANGLAIS.
  EXPECT_EQ(TexteNumerosEssai(F.Services->NumerosServicesDeClassePrev(FClasseA)), TexteNumerosEssai({s3, s2}));
  EXPECT_EQ(F.Services->NumerosServicesDeClassePrev(99).Count(), 0);
}

TEST_F(TableTrv_ServicePrevisionnelTest, ServicesDeClasseRacinesSeulement) {
  const uint32_t racine = F.CreerServiceRacine(FClasseA, FAnglais);
  const uint32_t fils = F.CreerService(FClasseA, FAnglais, [&](auto& S) { S.NumeroServicePere = racine; });
  const uint32_t sansPere = F.CreerService(FClasseA, FMaths);
  const uint32_t racineNonPere = F.CreerServiceRacine(FClasseA, FMaths, [](auto& S) { S.EstPere = false; });
  EXPECT_EQ(TexteNumerosEssai(F.Services->NumerosServicesDeClassePrevParMatiere(FClasseA, false)),
            TexteNumerosEssai({sansPere, racineNonPere, racine, fils}));
  EXPECT_EQ(TexteNumerosEssai(F.Services->NumerosServicesDeClassePrevParMatiere(FClasseA, true)),
            TexteNumerosEssai({racine}));
}

TEST_F(TableTrv_ServicePrevisionnelTest, ServiceRacine) {
  const uint32_t racine = F.CreerServiceRacine(FClasseA, FMaths);
  const uint32_t fils = F.CreerService(FClasseA, FMaths, [&](auto& S) { S.NumeroServicePere = racine; });
  const uint32_t petitFils = F.CreerService(FClasseA, FMaths, [&](auto& S) { S.NumeroServicePere = fils; });
  const uint32_t sansPere = F.CreerService(FClasseA, FMaths);
  const uint32_t filsDeSansPere = F.CreerService(FClasseA, FMaths, [&](auto& S) { S.NumeroServicePere = sansPere; });
  const struct {
    const char* Nom;
    uint32_t Service, Racine;
    bool EstRacine;
  } kCas[] = {
      {"racine", racine, racine, true},
      {"fils", fils, racine, false},
      {"petit-fils", petitFils, racine, false},
      {"sans pere", sansPere, 0, false},
      {"fils d'un service sans pere", filsDeSansPere, 0, false},
      {"inexistant", 99, 0, false},
      {"zero", 0, 0, false},
  };
  for (const auto& c : kCas) {
    EXPECT_EQ(F.Services->NumeroServiceRacine(c.Service), c.Racine) << c.Nom;
    EXPECT_EQ(F.Services->EstServiceRacine(c.Service), c.EstRacine) << c.Nom;
  }
}

TEST_F(TableTrv_ServicePrevisionnelTest, ChaineQuiBoucleSansRacine) {
  const uint32_t s1 = F.CreerService(FClasseA, FMaths);
  const uint32_t s2 = F.CreerService(FClasseA, FMaths, [&](auto& S) { S.NumeroServicePere = s1; });
  const uint32_t s3 = F.CreerService(FClasseA, FMaths, [&](auto& S) { S.NumeroServicePere = s2; });
  SetPere(s1, s3);
  EXPECT_EQ(F.Services->NumeroServiceRacine(s1), 0u);
  EXPECT_EQ(F.Services->NumeroServiceRacine(s3), 0u);
  EXPECT_FALSE(F.Services->EstServiceRacine(s2));
}

TEST_F(TableTrv_ServicePrevisionnelTest, Alignements) {
  const uint32_t alignement = F.CreerAlignement(FMaths);
  const uint32_t ligneMaths = F.CreerAlignementMatiere(FMaths, alignement);
  const uint32_t ligneAnglais = F.CreerAlignementMatiere(FAnglais, alignement);
  const uint32_t s1 = F.CreerService(FClasseA, FMaths, [&](auto& S) { S.NumeroAlignementMatiere = ligneMaths; });
  const uint32_t s2 = F.CreerService(FClasseB, FMaths, [&](auto& S) { S.NumeroAlignementMatiere = ligneMaths; });
  const uint32_t s3 = F.CreerService(FClasseA, FAnglais, [&](auto& S) { S.NumeroAlignementMatiere = ligneAnglais; });
  const uint32_t seul = F.CreerService(FClasseB, FAnglais);
  EXPECT_EQ(TexteNumerosEssai(F.Services->NumerosServicesDAlignement(alignement)), TexteNumerosEssai({s1, s2, s3}));
  EXPECT_EQ(F.Services->NombreServicesDAlignement(alignement), 3);
  EXPECT_EQ(F.Services->NombreServicesDAlignementMatiere(ligneMaths), 2);
  EXPECT_EQ(F.Services->NombreServicesDAlignementMatiere(ligneAnglais), 1);
  EXPECT_EQ(F.Services->NumeroAlignementPrevDeService(s3), alignement);
  EXPECT_EQ(F.Services->NumeroAlignementPrevDeService(seul), 0u);
  EXPECT_EQ(F.Services->NumeroAlignementPrevDeService(99), 0u);

  TypeEnsembleCardinal alignes;
  F.Services->NumerosServicesAlignesAvec(s3, alignes);
  EXPECT_EQ(TexteNumerosEssai(alignes), TexteNumerosEssai({s1, s2, s3}));
  EXPECT_EQ(F.Services->NombreServicesAlignesAvec(s3), 3);
  F.Services->NumerosServicesAlignesAvec(seul, alignes);
  EXPECT_EQ(TexteNumerosEssai(alignes), TexteNumerosEssai({seul}));
  F.Services->NumerosServicesAlignesAvec(99, alignes);
  EXPECT_EQ(alignes.Count(), 0);
  EXPECT_EQ(F.Services->NombreServicesAlignesAvec(99), 0);
}

TEST_F(TableTrv_ServicePrevisionnelTest, Durees) {
  const uint32_t service = F.CreerService(FClasseA, FMaths, [](auto& S) {
    S.DureeClasse = HeuresPrevisionnelEssai(3);
    S.DureeDedoublee = HeuresPrevisionnelEssai(1);
    S.DureeReduite = HeuresPrevisionnelEssai(0.5);
  });
  const struct {
    TypeGenreDureePrev Genre;
    double Heures;
  } kCas[] = {{gdpClasse, 3}, {gdpDedoublee, 1}, {gdpReduite, 0.5}};
  for (const auto& c : kCas) {
    TypeDuree duree = HeuresPrevisionnelEssai(9);
    F.Services->DureeDeService(c.Genre, service, duree);
    EXPECT_TRUE(TypeDuree::EstEgale(duree, HeuresPrevisionnelEssai(c.Heures))) << int(c.Genre);
    F.Services->DureeDeService(c.Genre, 99, duree);
    EXPECT_TRUE(TypeDuree::EstEgaleAReel(duree, 0)) << int(c.Genre);
  }
  TypeDuree total;
  F.Services->DureeTotaleDeService(service, total);
  EXPECT_TRUE(TypeDuree::EstEgale(total, HeuresPrevisionnelEssai(4.5)));
  F.Services->DureeTotaleDeService(99, total);
  EXPECT_TRUE(TypeDuree::EstEgaleAReel(total, 0));
}

TEST(TableTrv_ServicePrevisionnel, PredicatsDeDuree) {
  const auto record = [](bool APere, bool ARegroupement, bool ADesactive, double AHeures) {
    TypeServicePrevisionnel service{};
    service.EstPere = APere;
    service.EstRegroupement = ARegroupement;
    service.Desactive = ADesactive;
    service.DureeReduite = HeuresPrevisionnelEssai(AHeures);
    return service;
  };
  const struct {
    const char* Nom;
    TypeServicePrevisionnel Service;
    bool AvecDuree, ActifAvecDuree, PereAvecDuree;
  } kCas[] = {
      {"pere avec duree", record(true, false, false, 2), false, false, true},
      {"pere regroupement", record(true, true, false, 2), false, false, false},
      {"pere desactive", record(true, false, true, 2), false, false, false},
      {"pere sans duree", record(true, false, false, 0), false, false, false},
      {"fils avec duree", record(false, false, false, 2), true, true, false},
      {"fils desactive", record(false, false, true, 2), true, false, false},
      {"fils sans duree", record(false, false, false, 0), false, false, false},
      {"fils duree dans la tolerance", record(false, false, false, 1e-14), false, false, false},
  };
  for (const auto& c : kCas) {
    EXPECT_EQ(TXiServicePrevisionnel::EstAvecDuree(c.Service), c.AvecDuree) << c.Nom;
    EXPECT_EQ(TXiServicePrevisionnel::EstActifAvecDuree(c.Service), c.ActifAvecDuree) << c.Nom;
    EXPECT_EQ(TXiServicePrevisionnel::EstPereAvecDuree(c.Service), c.PereAvecDuree) << c.Nom;
  }
}

TEST_F(TableTrv_ServicePrevisionnelTest, ServicePereAvecDuree) {
  const uint32_t pere = F.CreerService(FClasseA, FMaths, [](auto& S) { S.DureeClasse = HeuresPrevisionnelEssai(2); });
  const uint32_t vide = F.CreerService(FClasseA, FMaths);
  EXPECT_TRUE(F.Services->EstServicePereAvecDuree(pere));
  EXPECT_FALSE(F.Services->EstServicePereAvecDuree(vide));
  EXPECT_FALSE(F.Services->EstServicePereAvecDuree(99));
}

}  // namespace

}  // namespace TableTrv_ServicePrevisionnelTest
