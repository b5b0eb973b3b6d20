// The common behaviour of the stored parameter groups: the tag check with
// the old tags of the grades product, the canary and the base object.
#include "storage/settings/NetParametresBaseTrv.h"

#include <gtest/gtest.h>

#include "datacore/NetBase.h"
#include "foundation/ExceptionNet.h"
#include "platform/ErreursClasses.h"
#include "storage/tests/NetParametresTrvEssai.h"

namespace NetParametresBaseTrvTest {

namespace {

struct CasTag {
  const char* nom;
  TypeProduitMorvaneKelsa produit;
  std::initializer_list<uint8_t> version;
  const char* tagLu;
  const char16_t* tagGroupe;
  bool accepte;
};

std::string MessageDe(const Exception& AException) { return VersUtf8(AException.Message()); }

}  // namespace

TEST(NetParametresBaseTrv, ControleDuTag) {
  const CasTag cas[] = {
      {"même tag", PMK_TARVIK, {21, 0, 0, 0}, "ABS", u"ABS", true},
      {"casse ignorée", PMK_TARVIK, {21, 0, 0, 0}, "abs", u"ABS", true},
      {"autre tag", PMK_TARVIK, {21, 0, 0, 0}, "BRE", u"ABS", false},
      {"TPS notes 11.5", PMK_VIRAMEL, {11, 5, 0, 0}, "TPS", u"ANNEE", true},
      {"TPS notes 12", PMK_VIRAMEL, {12, 0, 0, 0}, "TPS", u"ANNEE", false},
      {"TPS emploi du temps", PMK_QEL, {11, 5, 0, 0}, "TPS", u"ANNEE", false},
      {"LIBH notes 19", PMK_VIRAMEL, {19, 0, 0, 0}, "LIBH", u"LIBL", true},
      {"CFG notes 19.9", PMK_VIRAMEL, {19, 9, 0, 0}, "CFG", u"PCF", true},
      {"IDN notes 20", PMK_VIRAMEL, {20, 0, 0, 0}, "IDN", u"PID", false},
      {"ancien tag en minuscules", PMK_VIRAMEL, {19, 0, 0, 0}, "idn", u"PID", false},
  };
  for (const CasTag& c : cas) {
    TContexteParametresTrv contexte(c.produit, c.version);
    TNetParametresBase* groupe = contexte.Groupe(c.tagGroupe);
    auto* tarvik = dynamic_cast<TNetParametresBaseTarvik*>(groupe);
    ASSERT_NE(tarvik, nullptr) << c.nom;
    TFluxParametresTrv flux(HexTexteParametresTrv(c.tagLu));
    if (c.accepte) {
      EXPECT_NO_THROW(tarvik->TNetParametresBaseTarvik::Lire(&flux.Formatter)) << c.nom;
    } else {
      try {
        tarvik->TNetParametresBaseTarvik::Lire(&flux.Formatter);
        ADD_FAILURE() << c.nom;
      } catch (const EExceptionLectureFichier& e) {
        EXPECT_NE(MessageDe(e).find("Nom de paramètres de base incorrect (décalage ?)"), std::string::npos) << c.nom;
      }
    }
  }
}

TEST(NetParametresBaseTrv, Canary) {
  TFluxParametresTrv ecriture;
  TNetParametresBase::EcrireCanary(&ecriture.Formatter);
  EXPECT_EQ(ecriture.Hex(), "ABCDEFFF");
  TFluxParametresTrv faux("ABCDEFFE");
  try {
    TNetParametresBase::VerifierCanary(&faux.Formatter);
    FAIL();
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_NE(MessageDe(e).find("Canary non vérifié (décalage ?)"), std::string::npos);
  }
}

TEST(NetParametresBaseTrv, LectureAuDelaDeLaFin) {
  TContexteParametresTrv contexte;
  TFluxParametresTrv flux(HexTexteParametresTrv("STAT") + "01");
  EXPECT_THROW(contexte.Groupe(u"STAT")->Lire(&flux.Formatter), EReadError);
}

TEST(NetParametresBaseTrv, RefuseUneBaseQuiNEstPasScolaire) {
  TBaseXi* autre = nullptr;
  TNetBase base(0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, autre);
  EXPECT_THROW(TNetParametresBaseTarvik(&base, nullptr, u"X"), EInvalidCast);
}

}  // namespace NetParametresBaseTrvTest
