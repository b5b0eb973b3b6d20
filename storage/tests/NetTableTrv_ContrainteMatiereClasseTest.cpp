#include "storage/timetable/NetTableTrv_ContrainteMatiereClasse.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ContrainteMatiereClasseTest {

using namespace NetTableEssai;

TEST(NetTableTrv_ContrainteMatiereClasse, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeMatiere maths{};
  maths.Code = u"M";
  const uint32_t numeroMaths = CreerLigne(*base->XiMatiere(), maths);
  TypeMatiere eps{};
  eps.Code = u"E";
  const uint32_t numeroEps = CreerLigne(*base->XiMatiere(), eps);
  auto net = Mapping<TNetContrainteMatiereClasse>(base.get(), base->XiContrainteMatiereClasse(),
                                                  u"CONTRAINTEMATIERECLASSE");
  TypeContrainteMatiereClasse contrainte{};
  contrainte.Ident = 3;
  contrainte.NumeroMatiere1 = numeroMaths;
  contrainte.NumeroMatiere2 = numeroEps;
  contrainte.Incompatibilite = TypeIncompatibiliteMatiereClasse::SuccessionImposee;
  contrainte.MaxHeures = 2;
  contrainte.GenreSuccessionImposee = gsiJplus1;
  const std::string hexa = "03000000" "00000000" + Hexa32(maths.Ident) + Hexa32(eps.Ident) + "07" "02000000" "02";
  EXPECT_EQ(Ecrire(*net, contrainte), hexa);
  const auto lu = Lire<TypeContrainteMatiereClasse>(*net, hexa);
  EXPECT_EQ(lu.NumeroClasse, 0u);
  EXPECT_EQ(lu.NumeroMatiere2, numeroEps);
  EXPECT_EQ(lu.Incompatibilite, TypeIncompatibiliteMatiereClasse::SuccessionImposee);
  EXPECT_EQ(lu.GenreSuccessionImposee, gsiJplus1);
  // Unknown kinds and a missing subject are reported.
  TypeNetContrainteMatiereClasse stocke{};
  stocke.IdentMatiere1 = maths.Ident;
  stocke.IdentMatiere2 = 999;
  stocke.Incompatibilite = 12;
  stocke.GenreSuccessionImposee = 3;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, contrainte, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("IDENT = 999"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 12 inconnue pour le champ Incompatibilite"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 3 inconnue pour le champ GenreSuccessionImposee"), std::string::npos) << messages;
  EXPECT_EQ(contrainte.Incompatibilite, TypeIncompatibiliteMatiereClasse::MemeDemiJournee);
}

TEST(NetTableTrv_ContrainteMatiereClasse, EmploiDuTempsAvant16) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurContrainteMatiereClasse::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_QEL, {15, 0, 0, 0});
  auto* net = dynamic_cast<TNetContrainteMatiereClasseQELAvant1600*>(contexte.Base->GetNetXiParNom(
      u"CONTRAINTEMATIERECLASSE"));
  ASSERT_NE(net, nullptr);
  TypeMatiere matiere{};
  const uint32_t numero = CreerLigne(*contexte.BaseXi->XiMatiere(), matiere);
  const std::string hexa = "04000000" "00000000" + Hexa32(matiere.Ident) + Hexa32(matiere.Ident) + "05" "03000000";
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetContrainteMatiereClasseQELAvant1600>(
      &TypeInfo_TypeNetContrainteMatiereClasseQELAvant1600, hexa, false);
  TypeContrainteMatiereClasse contrainte{};
  contrainte.GenreSuccessionImposee = gsiDemiJournee;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, contrainte, erreur, 0);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(contrainte.NumeroMatiere1, numero);
  EXPECT_EQ(contrainte.Incompatibilite, TypeIncompatibiliteMatiereClasse::MaxHJournee);
  EXPECT_EQ(contrainte.MaxHeures, 3u);
  EXPECT_EQ(contrainte.GenreSuccessionImposee, gsiDemiJournee);
  TContexteStockageEssai courant;
  courant.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurContrainteMatiereClasse::Instancier(ANetBase); };
  courant.Base->Ouvrir(PMK_QEL, {16, 0, 0, 0});
  TNetXi* netCourant = courant.Base->GetNetXiParNom(u"CONTRAINTEMATIERECLASSE");
  ASSERT_NE(netCourant, nullptr);
  EXPECT_EQ(netCourant->ClassType(), TNetContrainteMatiereClasse::StaticClass());
}

}  // namespace NetTableTrv_ContrainteMatiereClasseTest
