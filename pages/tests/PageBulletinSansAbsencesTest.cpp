// The pupil's report card once "Bulletin essai" no longer shows the absence
// summary, as the layout's change through the published base's proxy
// leaves the client's copy (the row written back with AfficherAbsences_Pied
// off, the rest kept): ESSAI.ELEVE's first trimester shows the number of
// absences before, not after, while the lateness count stays. The row is
// put back as it was, for the golden answers of the other page tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "pages/tests/DocumentsEleveEssai.h"
#include "pages/tests/PagesEssai.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

namespace PageBulletinSansAbsencesTest {

using DocumentsEleveEssai::ElevesEssai;
using DocumentsEleveEssai::IdentTrimestre;
using DocumentsEleveEssai::Parametres;
using PagesEssai::TReponse;
using PagesEssai::TSessionEssai;

// A layout's row, put back on leaving.
class TBulletinGarde {
 public:
  TBulletinGarde(TXiBulletin& ABulletins, uint32_t ANumero) : FBulletins(ABulletins), FNumero(ANumero) {
    FBulletins.LireArticle(FNumero, FAvant);
  }
  ~TBulletinGarde() { FBulletins.Modifier(FNumero, FAvant); }
  const TypeBulletin& Avant() const { return FAvant; }

 private:
  TXiBulletin& FBulletins;
  uint32_t FNumero;
  TypeBulletin FAvant{};
};

TEST(PageBulletinSansAbsences, LeResumeDesAbsencesDisparait) {
  TXiBulletin& bulletins = *PagesEssai::Base().XiBulletin();
  const uint32_t essai = DocumentsEleveEssai::NumeroBulletinEssai();
  ASSERT_NE(essai, 0u);
  TBulletinGarde garde(bulletins, essai);
  ASSERT_TRUE(garde.Avant().AfficherAbsences_Pied);

  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const auto page = [&] {
    return eleve.Page(u"PageBulletins", Onglet_Bulletin,
                      Parametres(ElevesEssai().Eleve, IdentTrimestre(pnTrimestre1), 2));
  };
  const TReponse avant = page();
  ASSERT_EQ(avant.Valeurs(u"ListeAbsences/NombreAbsences", u"").size(), 1u);
  const std::vector<std::string> retards = avant.Valeurs(u"ListeAbsences/NombreRetards", u"");
  ASSERT_EQ(retards.size(), 1u);

  TypeBulletin sans = garde.Avant();
  sans.AfficherAbsences_Pied = false;
  ASSERT_TRUE(bulletins.Modifier(essai, sans));
  const TReponse apres = page();
  EXPECT_TRUE(apres.Valeurs(u"ListeAbsences/NombreAbsences", u"").empty());
  EXPECT_EQ(apres.Valeurs(u"ListeAbsences/NombreRetards", u""), retards);
  EXPECT_EQ(apres.Valeurs(u"Signataire", u""), avant.Valeurs(u"Signataire", u""));
}

}  // namespace PageBulletinSansAbsencesTest
