// The ministry identifier of pupils and guardians: the stored value when it is
// one, otherwise a free value below 100000 (from the ident, the stored value,
// or drawn), free of both its forms among the people of the kind.
#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "queries/Requetes_Sconet.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_SconetTest {

namespace {

class Requetes_SconetTest : public ::testing::Test {
 protected:
  Requetes_SconetTest() : FBase(NouvelleBaseXiTrvEssai()), FRequetes(FBase->XiResponsable(), FBase->XiEleve()) {}
  uint32_t Eleve(const Chaine& ANom, uint32_t AIdPrv) {
    TypeEleve eleve{};
    eleve.Nom = ANom;
    eleve.IdPrv = AIdPrv;
    return CreerLigne(*FBase->XiEleve(), eleve);
  }
  uint32_t Responsable(const Chaine& ANom, uint32_t AIdPrv) {
    TypeResponsable responsable{};
    responsable.Nom = ANom;
    responsable.IdPrv = AIdPrv;
    return CreerLigne(*FBase->XiResponsable(), responsable);
  }

  std::unique_ptr<TBaseXiTrvEssai> FBase;
  TRequetesSconet FRequetes;
};

TEST_F(Requetes_SconetTest, ValeurStockee) {
  const uint32_t eleve = Eleve(u"A", 123);
  bool stocke = false;
  EXPECT_EQ(FRequetes.IdPrvEleve(eleve, stocke), 123);
  EXPECT_TRUE(stocke);
  const uint32_t responsable = Responsable(u"R", 99999);
  stocke = false;
  EXPECT_EQ(FRequetes.IdPrvResponsable(responsable, stocke), 99999);
  EXPECT_TRUE(stocke);
}

TEST_F(Requetes_SconetTest, ValeurLocaleRameneeSousLaBorne) {
  const uint32_t eleve = Eleve(u"A", 100123);
  bool stocke = true;
  EXPECT_EQ(FRequetes.IdPrvEleve(eleve, stocke), 123);
  EXPECT_FALSE(stocke);
  const uint32_t responsable = Responsable(u"R", 200456);
  EXPECT_EQ(FRequetes.IdPrvResponsable(responsable, stocke), 456);
  EXPECT_FALSE(stocke);
}

TEST_F(Requetes_SconetTest, SansValeurLIdentEstEssaye) {
  const uint32_t eleve = Eleve(u"A", 0xFFFFFFFFu);
  bool stocke = true;
  EXPECT_EQ(FRequetes.IdPrvEleve(eleve, stocke), static_cast<int32_t>(FBase->XiEleve()->GetIdentDeNumero(eleve)));
  EXPECT_FALSE(stocke);
  const uint32_t responsable = Responsable(u"R", cIdPrvResponsableAucun);
  EXPECT_EQ(FRequetes.IdPrvResponsable(responsable, stocke),
            static_cast<int32_t>(FBase->XiResponsable()->GetIdentDeNumero(responsable)));
}

TEST_F(Requetes_SconetTest, ValeurTenueParUnAutreEstTireeAuHasard) {
  Eleve(u"Tient", 123);
  const uint32_t eleve = Eleve(u"A", 100123);
  bool stocke = true;
  const int32_t tire = FRequetes.IdPrvEleve(eleve, stocke);
  EXPECT_FALSE(stocke);
  EXPECT_NE(tire, 123);
  EXPECT_GE(tire, 0);
  EXPECT_LT(tire, 100000);
  // A value whose local form another pupil holds is not free either.
  Eleve(u"Local", 100777);
  const uint32_t autre = Eleve(u"B", 200777);
  EXPECT_NE(FRequetes.IdPrvEleve(autre, stocke), 777);
  Responsable(u"Tient", 100555);
  const uint32_t responsable = Responsable(u"R", 300555);
  EXPECT_NE(FRequetes.IdPrvResponsable(responsable, stocke), 555);
}

TEST_F(Requetes_SconetTest, PersonneAbsente) {
  bool stocke = true;
  EXPECT_EQ(FRequetes.IdPrvEleve(42, stocke), TRequetesSconet::cIdPrvAucun);
  EXPECT_TRUE(stocke);
  stocke = false;
  EXPECT_EQ(FRequetes.IdPrvResponsable(42, stocke), TRequetesSconet::cIdPrvAucun);
  EXPECT_FALSE(stocke);
}

}  // namespace

}  // namespace Requetes_SconetTest
