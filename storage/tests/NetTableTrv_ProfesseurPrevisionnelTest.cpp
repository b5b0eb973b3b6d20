#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/forecast/NetTableTrv_ProfesseurPrevisionnel.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ProfesseurPrevisionnelTest {

using namespace NetTableEssai;

TEST(NetTableTrv_ProfesseurPrevisionnel, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfesseur professeur{};
  const uint32_t numeroProf = CreerLigne(*base->XiProfesseur(), professeur);
  auto net = Mapping<TNetProfesseurPrevisionnel>(base.get(), base->XiProfesseurPrevisionnel(),
                                                 u"PROFESSEURPREVISIONNEL");
  TypeProfesseurPrevisionnel prev{};
  prev.Ident = 2;
  prev.NumeroProfPropose = numeroProf;
  prev.ProfDeLaDiscipline = true;
  prev.EtatService = TypeEtatServiceRepart::Attribue;
  prev.CauseEchec = ceHSMaxProfAtteint;
  prev.Desactive = true;
  const std::string hexa = "02000000" "00000000" "00000000" + Hexa32(professeur.Ident) + "00000000" "01" +
                           "0000000000000000" "01" "08" "00" "01";
  EXPECT_EQ(hexa.size(), 33u * 2);
  EXPECT_EQ(Ecrire(*net, prev), hexa);
  const auto lu = Lire<TypeProfesseurPrevisionnel>(*net, hexa);
  EXPECT_EQ(lu.NumeroProfPropose, numeroProf);
  EXPECT_EQ(lu.CauseEchec, ceHSMaxProfAtteint);
  EXPECT_EQ(lu.EtatService, TypeEtatServiceRepart::Attribue);
}

TEST(NetTableTrv_ProfesseurPrevisionnel, EnumerationInconnueSignalee) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetProfesseurPrevisionnel>(base.get(), base->XiProfesseurPrevisionnel(),
                                                 u"PROFESSEURPREVISIONNEL");
  TypeNetProfesseurPrevisionnel stocke{};
  stocke.EtatService = 4;
  stocke.CauseEchec = 10;
  TypeProfesseurPrevisionnel prev{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, prev, erreur, 0);
  EXPECT_EQ(prev.EtatService, TypeEtatServiceRepart::NonAttribue);
  EXPECT_EQ(prev.CauseEchec, ceInconnu);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("EtatService"), std::string::npos) << messages;
  EXPECT_NE(messages.find("CauseEchec"), std::string::npos) << messages;
}

TEST(NetTableTrv_ProfesseurPrevisionnel, AncienneDisciplineSansNomLueCommeAucune) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDiscipline sansNom{};
  CreerLigne(*base->XiDiscipline(), sansNom);
  TypeDiscipline nommee{};
  nommee.Nom = u"MATH";
  const uint32_t numeroNommee = CreerLigne(*base->XiDiscipline(), nommee);
  auto ancien = Mapping<TNetProfesseurPrevisionnelQELAvant1600>(base.get(), base->XiProfesseurPrevisionnel(),
                                                                u"PROFESSEURPREVISIONNEL");
  auto courant = Mapping<TNetProfesseurPrevisionnel>(base.get(), base->XiProfesseurPrevisionnel(),
                                                     u"PROFESSEURPREVISIONNEL");
  TypeNetProfesseurPrevisionnel stocke{};
  stocke.IdentDiscipline = sansNom.Ident;
  TypeProfesseurPrevisionnel prev{};
  IPtr<IResultat> erreur;
  ancien->ConvertirDepuisNet(stocke, prev, erreur, 0);
  EXPECT_EQ(prev.NumeroDiscipline, 0u);
  EXPECT_FALSE(erreur);
  courant->ConvertirDepuisNet(stocke, prev, erreur, 0);
  EXPECT_NE(prev.NumeroDiscipline, 0u);
  stocke.IdentDiscipline = nommee.Ident;
  ancien->ConvertirDepuisNet(stocke, prev, erreur, 0);
  EXPECT_EQ(prev.NumeroDiscipline, numeroNommee);
}

}  // namespace NetTableTrv_ProfesseurPrevisionnelTest
