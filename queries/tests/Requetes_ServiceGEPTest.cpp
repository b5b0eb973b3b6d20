#include "queries/Requetes_ServiceGEP.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_ServiceGEPTest {

namespace {

class Requetes_ServiceGEPTest : public ::testing::Test {
 protected:
  Requetes_ServiceGEPTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Requetes(Base->XiRelationCoursServiceGEP(), Base->XiServiceGEP(), Base->XiGroupeGEP()) {}

  uint32_t Service(bool AGroupe, uint32_t ANumeroGroupe) {
    TypeServiceGEP service{};
    SetServiceDeGroupeGEP(service, AGroupe);
    service.NumeroGroupe = ANumeroGroupe;
    service.Matricule = u"S" + DepuisUtf8(std::to_string(Base->XiServiceGEP()->DernierIdent() + 1));
    return CreerLigne(*Base->XiServiceGEP(), service);
  }

  void Lier(uint32_t ACours, uint32_t AService) {
    TypeRelationCoursServiceGEP lien{};
    lien.NumeroCoursQel = ACours;
    lien.NumeroServiceGEP = AService;
    CreerLigne(*Base->XiRelationCoursServiceGEP(), lien);
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesServiceGEP Requetes;
};

TEST_F(Requetes_ServiceGEPTest, NomDuPremierGroupe) {
  TypeGroupeGEP groupe{};
  groupe.Nom = u"4LAT";
  const uint32_t latin = CreerLigne(*Base->XiGroupeGEP(), groupe);
  groupe.Nom = u"4GREC";
  const uint32_t grec = CreerLigne(*Base->XiGroupeGEP(), groupe);
  // A division's service first: skipped.
  Lier(1, Service(false, latin));
  Lier(1, Service(true, latin));
  Lier(1, Service(true, grec));
  Chaine nom = u"avant";
  Requetes.NomGroupeGEPDeCours(1, nom);
  EXPECT_EQ(nom, u"4LAT");
}

TEST_F(Requetes_ServiceGEPTest, SansGroupe) {
  Lier(2, Service(false, 1));
  // The first group service's group does not exist: empty, the walk stops.
  Lier(3, Service(true, 77));
  Chaine nom = u"avant";
  Requetes.NomGroupeGEPDeCours(2, nom);
  EXPECT_EQ(nom, u"");
  nom = u"avant";
  Requetes.NomGroupeGEPDeCours(3, nom);
  EXPECT_EQ(nom, u"");
  nom = u"avant";
  Requetes.NomGroupeGEPDeCours(4, nom);
  EXPECT_EQ(nom, u"");
}

}  // namespace

}  // namespace Requetes_ServiceGEPTest
