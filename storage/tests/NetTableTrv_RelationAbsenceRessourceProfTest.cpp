#include "storage/school-life/NetTableTrv_RelationAbsenceRessourceProf.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"

namespace NetTableTrv_RelationAbsenceRessourceProfTest {

using namespace NetTableEssai;

namespace {

TClass RelationAbsenceRessourceProfEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationAbsenceRessourceProf::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONABSENCERESSOURCEPROF");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationAbsenceRessourceProf, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeAbsenceRessource absence{};
  const uint32_t numeroAbsence = CreerLigne(*base->XiAbsenceRessource(), absence);
  TypeProfesseur prof{};
  const uint32_t numeroProf = CreerLigne(*base->XiProfesseur(), prof);
  auto net = Mapping<TNetRelationAbsenceRessourceProf>(base.get(), base->XiRelationAbsenceRessourceProf(),
                                                       u"RELATIONABSENCERESSOURCEPROF");
  TypeRelationAbsenceRessourceProf relation{};
  relation.Ident = 0x0A;
  relation.NumeroAbsenceRessource = numeroAbsence;
  relation.NumeroProf = numeroProf;
  const std::string hexa = "0A000000" + Hexa32(absence.Ident) + Hexa32(prof.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationAbsenceRessourceProf>(*net, hexa);
  EXPECT_EQ(lu.Ident, 0x0Au);
  EXPECT_EQ(lu.NumeroAbsenceRessource, numeroAbsence);
  EXPECT_EQ(lu.NumeroProf, numeroProf);
  // Both references are required: missing rows are reported, the row is
  // still converted.
  TypeNetRelationAbsenceRessourceProf stocke{};
  stocke.Ident = 3;
  stocke.IdentAbsenceRessource = 901;
  TypeRelationAbsenceRessourceProf ligne{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, ligne, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(ligne.Ident, 3u);
  EXPECT_EQ(ligne.NumeroAbsenceRessource, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiAbsenceRessource - IDENT = 901"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiProfesseur - IDENT = 0"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationAbsenceRessourceProf, ChoixDuFormat) {
  EXPECT_EQ(RelationAbsenceRessourceProfEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(RelationAbsenceRessourceProfEssaiClasse(PMK_TARVIK, 20), TNetRelationAbsenceRessourceProf::StaticClass());
  EXPECT_EQ(RelationAbsenceRessourceProfEssaiClasse(PMK_VIRAMEL, 19), nullptr);
  EXPECT_EQ(RelationAbsenceRessourceProfEssaiClasse(PMK_QEL, 12), TNetRelationAbsenceRessourceProf::StaticClass());
}

}  // namespace NetTableTrv_RelationAbsenceRessourceProfTest
