#include "storage/people/NetTableTrv_PrecisionDroit.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace NetTableTrv_PrecisionDroitTest {

using namespace NetTableEssai;

namespace {

TClass PrecisionDroitEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurPrecisionDroit::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PRECISIONDROIT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_PrecisionDroit, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfesseur professeur{};
  professeur.Ident = 6;
  const uint32_t numeroProfesseur = base->XiProfesseur()->CreerArticle(professeur);
  TypeSalle salle{};
  salle.Ident = 9;
  const uint32_t numeroSalle = base->XiSalle()->CreerArticle(salle);
  auto net = Mapping<TNetPrecisionDroit>(base.get(), base->XiPrecisionDroit(), u"PRECISIONDROIT");
  TypePrecisionDroit precision{};
  precision.Ident = 1;
  precision.Genre = GPD_SuppressionCours;
  precision.Pour.Genre = GPDP_Professeur;
  precision.Pour.NumeroPour = numeroProfesseur;
  precision.Sur.Genre = GPDS_Salle;
  precision.Sur.NumeroSur = numeroSalle;
  // 15 bytes: the inner records' padding is not stored.
  const std::string hexa = "01000000" "01" "03" "06000000" "01" "09000000";
  EXPECT_EQ(Ecrire(*net, precision), hexa);
  const auto lu = Lire<TypePrecisionDroit>(*net, hexa);
  EXPECT_EQ(lu.Genre, GPD_SuppressionCours);
  EXPECT_EQ(lu.Pour.Genre, GPDP_Professeur);
  EXPECT_EQ(lu.Pour.NumeroPour, numeroProfesseur);
  EXPECT_EQ(lu.Sur.Genre, GPDS_Salle);
  EXPECT_EQ(lu.Sur.NumeroSur, numeroSalle);
  // A holder no row has: none, without error.
  const auto sansTitulaire = Lire<TypePrecisionDroit>(*net, "01000000" "01" "03" "07000000" "01" "09000000");
  EXPECT_EQ(sansTitulaire.Pour.NumeroPour, 0u);
  EXPECT_EQ(sansTitulaire.Sur.NumeroSur, numeroSalle);
}

TEST(NetTableTrv_PrecisionDroit, ErreursDeLecture) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetPrecisionDroit>(base.get(), base->XiPrecisionDroit(), u"PRECISIONDROIT");
  TypeNetPrecisionDroit stocke{};
  stocke.Ident = 2;
  TypeNetPrecisionDroitPour pour{};
  pour.Genre = 5;
  pour.IdentPour = 6;
  std::memcpy(reinterpret_cast<uint8_t*>(&stocke) + offsetof(TypeNetPrecisionDroit, NetPour), &pour, sizeof pour);
  TypePrecisionDroit article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.Pour.NumeroPour, 0u);
  std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur hors bornes TypeGenrePrecisionDroitPour (5)"), std::string::npos) << messages;
  // A course of ident 0 is a missing required reference.
  EXPECT_NE(messages.find("Article inexistant TXiCours - IDENT = 0"), std::string::npos) << messages;
  // The same holder kind out of range is refused when writing too.
  TypePrecisionDroit precision{};
  precision.Pour.Genre = static_cast<TypeGenrePrecisionDroitPour>(4);
  TypeNetPrecisionDroit ecrit{};
  net->ConvertirVersNet(precision, ecrit, erreur, 0, 0);
  messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur hors bornes TypeGenrePrecisionDroitPour (4)"), std::string::npos) << messages;
  // An unknown object kind is reported and leaves no object.
  TypeNetPrecisionDroitSur sur{};
  sur.Genre = 2;
  sur.IdentSur = 3;
  pour = TypeNetPrecisionDroitPour{};
  std::memcpy(reinterpret_cast<uint8_t*>(&stocke) + offsetof(TypeNetPrecisionDroit, NetPour), &pour, sizeof pour);
  std::memcpy(reinterpret_cast<uint8_t*>(&stocke) + offsetof(TypeNetPrecisionDroit, NetSur), &sur, sizeof sur);
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.Sur.NumeroSur, 0u);
  EXPECT_EQ(article.Sur.Genre, GPDS_Cours);
  messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 2 inconnue pour le champ NetSur.Genre"), std::string::npos) << messages;
}

TEST(NetTableTrv_PrecisionDroit, ChoixDuFormat) {
  EXPECT_EQ(PrecisionDroitEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(PrecisionDroitEssaiClasse(PMK_QEL, 20), TNetPrecisionDroit::StaticClass());
  EXPECT_EQ(PrecisionDroitEssaiClasse(PMK_VIRAMEL, 19), nullptr);
  EXPECT_EQ(PrecisionDroitEssaiClasse(PMK_TARVIK, 21), TNetPrecisionDroit::StaticClass());
}

}  // namespace NetTableTrv_PrecisionDroitTest
