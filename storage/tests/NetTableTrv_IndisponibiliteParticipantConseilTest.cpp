#include "storage/meetings/NetTableTrv_IndisponibiliteParticipantConseil.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace NetTableTrv_IndisponibiliteParticipantConseilTest {

using namespace NetTableEssai;

namespace {

TClass IndispoParticipantEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurIndisponibiliteParticipantConseil::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"INDISPONIBILITEPARTICIPANTCONSEIL");
  return net != nullptr ? net->ClassType() : nullptr;
}

uint32_t IndispoParticipantEssaiSession(TBaseXiTrv* ABase) {
  TypeSessionConseil session{};
  session.Libelle = u"S";
  CreerLigne(*ABase->XiSessionConseil(), session);
  return session.Ident;
}

}  // namespace

TEST(NetTableTrv_IndisponibiliteParticipantConseil, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t identSession = IndispoParticipantEssaiSession(base.get());
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  auto net = Mapping<TNetIndisponibiliteParticipantConseil>(base.get(), base->XiIndisponibiliteParticipantConseil(),
                                                            u"INDISPONIBILITEPARTICIPANTCONSEIL");
  TypeIndisponibiliteParticipantConseil indispo{};
  indispo.Ident = 2;
  indispo.NumeroSession = base->XiSessionConseil()->GetNumeroDIdent(identSession);
  indispo.PlaceDebut = 1;
  indispo.PlaceFin = 3;
  indispo.GenreParticipant = PC_Eleve;
  indispo.NumeroParticipant = numeroEleve;
  const std::string hexa = "02000000" + Hexa32(identSession) + "01000000" "03000000" "01" + Hexa32(eleve.Ident);
  EXPECT_EQ(Ecrire(*net, indispo), hexa);
  const auto lu = Lire<TypeIndisponibiliteParticipantConseil>(*net, hexa);
  EXPECT_EQ(lu.NumeroSession, indispo.NumeroSession);
  EXPECT_EQ(lu.GenreParticipant, PC_Eleve);
  EXPECT_EQ(lu.NumeroParticipant, numeroEleve);
  EXPECT_EQ(lu.PlaceFin, 3u);
}

TEST(NetTableTrv_IndisponibiliteParticipantConseil, GenreInconnuCourant) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t identSession = IndispoParticipantEssaiSession(base.get());
  auto net = Mapping<TNetIndisponibiliteParticipantConseil>(base.get(), base->XiIndisponibiliteParticipantConseil(),
                                                            u"INDISPONIBILITEPARTICIPANTCONSEIL");
  TypeNetIndisponibiliteParticipantConseil stocke{};
  stocke.Ident = 4;
  stocke.IdentSession = identSession;
  stocke.GenreParticipant = 4;
  stocke.IdentParticipant = 55;
  TypeIndisponibiliteParticipantConseil indispo{};
  indispo.NumeroParticipant = 9;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, indispo, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Participant conseil inexistant"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(erreur->GetTousLesResultats().Length(), 1) << Messages(erreur);
  EXPECT_EQ(indispo.NumeroParticipant, 0u);
  EXPECT_NE(indispo.NumeroSession, 0u);
  // Written: a kind above the last one stores no participant and reports.
  TypeIndisponibiliteParticipantConseil article = indispo;
  article.GenreParticipant = static_cast<TypeParticipantConseil>(7);
  article.NumeroParticipant = 1;
  TypeNetIndisponibiliteParticipantConseil ecrit{};
  net->ConvertirVersNet(article, ecrit, erreur, 1, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Participant conseil inexistant"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(ecrit.IdentParticipant, 0u);
  EXPECT_EQ(ecrit.GenreParticipant, 7u);
}

TEST(NetTableTrv_IndisponibiliteParticipantConseil, AncienPresidentDevientPersonnel) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurIndisponibiliteParticipantConseil::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(PMK_QEL, {19, 0, 0, 0});
  auto* net = dynamic_cast<TNetIndisponibiliteParticipantConseilQELAvantTarvik*>(
      contexte.Base->GetNetXiParNom(u"INDISPONIBILITEPARTICIPANTCONSEIL"));
  ASSERT_NE(net, nullptr);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const uint32_t identSession = IndispoParticipantEssaiSession(base);
  TypeNetIndisponibiliteParticipantConseilQELAvantTarvik stocke{};
  stocke.Ident = 1;
  stocke.IdentSession = identSession;
  stocke.GenreParticipant = 1;  // a council president
  stocke.IdentParticipant = 40;
  TypeIndisponibiliteParticipantConseil indispo{};
  IPtr<IResultat> erreur;
  // Without the president converter: staff, no number, reported.
  net->ConvertirDepuisNet(stocke, indispo, erreur, 0);
  EXPECT_EQ(indispo.GenreParticipant, PC_Personnel);
  EXPECT_EQ(indispo.NumeroParticipant, 0u);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Participant conseil inexistant"), std::string::npos) << Messages(erreur);
  // With it: the staff row the converter made.
  TypePersonnel personnel{};
  const uint32_t numeroPersonnel = CreerLigne(*base->XiPersonnel(), personnel);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(
      net, NetTableTrv_IndisponibiliteParticipantConseil::cConvertisseurPresidentConseil));
  ConvertisseursNetXiTrv::AjouterTranslation(
      net, NetTableTrv_IndisponibiliteParticipantConseil::cConvertisseurPresidentConseil, 40, numeroPersonnel);
  net->ConvertirDepuisNet(stocke, indispo, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(indispo.GenreParticipant, PC_Personnel);
  EXPECT_EQ(indispo.NumeroParticipant, numeroPersonnel);
}

TEST(NetTableTrv_IndisponibiliteParticipantConseil, AnciensGenres) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t identSession = IndispoParticipantEssaiSession(base.get());
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  auto net = Mapping<TNetIndisponibiliteParticipantConseilQELAvantTarvik>(
      base.get(), base->XiIndisponibiliteParticipantConseil(), u"INDISPONIBILITEPARTICIPANTCONSEIL");
  TypeNetIndisponibiliteParticipantConseilQELAvantTarvik stocke{};
  stocke.IdentSession = identSession;
  stocke.GenreParticipant = 0x80;  // a teacher, high bit ignored
  stocke.IdentParticipant = professeur.Ident;
  TypeIndisponibiliteParticipantConseil indispo{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, indispo, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(indispo.GenreParticipant, PC_Professeur);
  EXPECT_EQ(indispo.NumeroParticipant, numeroProfesseur);
  // Other participants without their converter, and an unknown kind.
  for (uint8_t genre : {uint8_t(4), uint8_t(9)}) {
    stocke.GenreParticipant = genre;
    net->ConvertirDepuisNet(stocke, indispo, erreur, 0);
    EXPECT_EQ(indispo.GenreParticipant, genre == 4 ? PC_Personnel : PC_Professeur);
    EXPECT_EQ(indispo.NumeroParticipant, 0u);
    ASSERT_TRUE(erreur);
    EXPECT_NE(Messages(erreur).find("Participant conseil inexistant"), std::string::npos) << Messages(erreur);
  }
}

TEST(NetTableTrv_IndisponibiliteParticipantConseil, ChoixDuFormat) {
  EXPECT_EQ(IndispoParticipantEssaiClasse(PMK_QEL, {12, 0, 0, 0}),
            TNetIndisponibiliteParticipantConseilQELAvantTarvik::StaticClass());
  EXPECT_EQ(IndispoParticipantEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetIndisponibiliteParticipantConseil::StaticClass());
  EXPECT_EQ(IndispoParticipantEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), nullptr);
  EXPECT_EQ(IndispoParticipantEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}),
            TNetIndisponibiliteParticipantConseil::StaticClass());
}

}  // namespace NetTableTrv_IndisponibiliteParticipantConseilTest
