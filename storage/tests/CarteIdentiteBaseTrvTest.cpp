// The identity card of a school base and its XML text.
#include "storage/common/CarteIdentiteBaseTrv.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/Flux.h"
#include "storage/common/FormateurXml.h"

namespace CarteIdentiteBaseTrvTest {

TEST(CarteIdentiteBaseTrv, BaseVideDatesAZero) {
  auto base = NouvelleBaseXiTrvEssai();
  const Chaine texte = TCarteIdentiteBaseTrv::TexteCarteIdentite(base.get(), nullptr, true, u"Essai<1>");
  EXPECT_EQ(texte.substr(0, 38), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  EXPECT_NE(texte.find(u"<CARTEIDENTITE><VERSION>TARVIK20</VERSION><NBMATIERES>0</NBMATIERES>"), Chaine::npos);
  EXPECT_NE(texte.find(u"<DATEECRITURE>1899-12-30T00:00:00</DATEECRITURE>"), Chaine::npos);
  EXPECT_NE(texte.find(u"<NOMBASEORIGINAL>Essai&lt;1&gt;</NOMBASEORIGINAL></CARTEIDENTITE>"), Chaine::npos);
}

TEST(CarteIdentiteBaseTrv, RelueParLeFormateur) {
  auto base = NouvelleBaseXiTrvEssai();
  TCarteIdentiteBaseTrv carte(base.get(), false, u"Origine");
  TBytesStream flux;
  {
    TFormateurXml formateur(&flux);
    carte.Serialiser(&formateur, TFSElements::Classe());
  }
  flux.SetPosition(0);
  TCarteIdentiteTrv relue;
  TFormateurXml lecteur(&flux);
  relue.Deserialiser(&lecteur, TFSElements::Classe());
  EXPECT_EQ(relue.GetNomBaseOriginal(), u"Origine");
  // Dates are written to the second.
  EXPECT_NEAR(relue.GetDateEcriture(), carte.GetDateEcriture(), 1.0 / 86400.0);
  for (int32_t i = 0; i < TCarteIdentiteTrv::cNombreCompteurs; ++i)
    EXPECT_EQ(relue.GetCompteur(i), carte.GetCompteur(i)) << i;
}

}  // namespace CarteIdentiteBaseTrvTest
