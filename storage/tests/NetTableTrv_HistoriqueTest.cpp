#include "storage/marks/NetTableTrv_Historique.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/people/TableTrv_EleveHistorique.h"

namespace NetTableTrv_HistoriqueTest {

using namespace NetTableEssai;

namespace {

TClass HistoriqueEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurHistorique::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"HISTORIQUE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A grades base of version AVersion, its history mapping, and the pupils'
// separation converter (old pupil 500 -> the historical pupil, old 600 ->
// the current pupil).
struct THistoriqueAncienEssai {
  explicit THistoriqueAncienEssai(std::initializer_list<uint8_t> AVersion) {
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurHistorique::Instancier(ANetBase); };
    contexte.Base->Ouvrir(PMK_VIRAMEL, AVersion);
    net = contexte.Base->GetNetXiParNom(u"HISTORIQUE");
    TypeEleve eleve{};
    numeroEleve = CreerLigne(*contexte.BaseXi->XiEleve(), eleve);
    TypeEleveHistorique ancien{};
    numeroEleveHistorique = CreerLigne(*contexte.BaseXi->XiEleveHistorique(), ancien);
    auto* separation = new TConvertisseurRessourceHistorique;
    separation->AjouterTranslationHistorique(500, ancien.Ident, true);
    separation->AjouterTranslationHistorique(600, eleve.Ident, false);
    ConvertisseursNetXiTrv::AjouterTranslateur(net, u"SeparationEleveHistoriqueVLM", separation);
  }
  TContexteStockageEssai contexte;
  TNetXi* net = nullptr;
  uint32_t numeroEleve = 0;
  uint32_t numeroEleveHistorique = 0;
};

}  // namespace

TEST(NetTableTrv_Historique, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleveHistorique ancien{};
  const uint32_t numeroAncien = CreerLigne(*base->XiEleveHistorique(), ancien);
  auto net = Mapping<TNetHistorique>(base.get(), base->XiHistorique(), u"HISTORIQUE");
  TypeHistorique historique{};
  historique.Ident = 2;
  historique.IdentHistoriquePere = 77;
  historique.EstPere = true;
  historique.Annee = 2019;
  historique.GenreEleveHistorique = EH_EleveHistorique;
  historique.NumeroEleve = numeroAncien;
  historique.Occurrence = 3;
  historique.MoyenneEleve = 1450;
  historique.MoyenneClasse = 1200;
  const std::string hexa = "02000000" "4D000000" "01" "E3070000" + Hexa32(ancien.Ident) + "01" "00000000" "00000000"
                           "00" "00000000" "00000000" "00" "00000000" "00000000" "03000000" "AA05" "B004";
  EXPECT_EQ(Ecrire(*net, historique), hexa);
  const auto lu = Lire<TypeHistorique>(*net, hexa);
  EXPECT_EQ(lu.IdentHistoriquePere, 77u);
  EXPECT_TRUE(lu.EstPere);
  EXPECT_EQ(lu.Annee, 2019u);
  EXPECT_EQ(lu.GenreEleveHistorique, EH_EleveHistorique);
  EXPECT_EQ(lu.NumeroEleve, numeroAncien);
  EXPECT_EQ(lu.MoyenneEleve, 1450);
  EXPECT_EQ(lu.MoyenneClasse, 1200);
}

TEST(NetTableTrv_Historique, EleveSelonSonGenre) {
  auto base = NouvelleBaseXiTrvEssai();
  // The same ident in both tables.
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeEleveHistorique ancien{};
  ancien.Ident = eleve.Ident;
  const uint32_t numeroAncien = CreerLigne(*base->XiEleveHistorique(), ancien);
  ASSERT_EQ(base->XiEleveHistorique()->GetIdentDeNumero(numeroAncien), eleve.Ident);
  auto net = Mapping<TNetHistorique>(base.get(), base->XiHistorique(), u"HISTORIQUE");
  TypeNetHistorique stocke{};
  stocke.IdentEleve = eleve.Ident;
  stocke.GenreEleveHistorique = EH_Eleve;
  TypeHistorique historique{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, historique, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(historique.NumeroEleve, numeroEleve);
  stocke.GenreEleveHistorique = EH_EleveHistorique;
  net->ConvertirDepuisNet(stocke, historique, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(historique.GenreEleveHistorique, EH_EleveHistorique);
  EXPECT_EQ(historique.NumeroEleve, numeroAncien);
  // Missing pupil and unknown genre are reported; the row still loads.
  stocke.IdentEleve = 999;
  stocke.GenreClasseHistorique = 7;
  stocke.IdentNiveau = 55;
  net->ConvertirDepuisNet(stocke, historique, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("IDENT = 999"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 7 inconnue pour le champ GenreClasseHistorique"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiNiveau - IDENT = 55"), std::string::npos) << messages;
  EXPECT_EQ(historique.NumeroEleve, 0u);
  EXPECT_EQ(historique.GenreClasseHistorique, CH_Classe);
}

TEST(NetTableTrv_Historique, EleveSepareDansLesAnciensFormats) {
  THistoriqueAncienEssai essai({19, 0, 0, 0});
  auto* net = dynamic_cast<TNetHistoriqueVLMAvantTarvik*>(essai.net);
  ASSERT_NE(net, nullptr);
  TypeNetHistoriqueVLMAvantTarvik stocke{};
  stocke.IdentEleve = 500;
  stocke.GenreEleveHistorique = EH_Eleve;  // stored, but not trusted
  TypeHistorique historique{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, historique, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(historique.GenreEleveHistorique, EH_EleveHistorique);
  EXPECT_EQ(historique.NumeroEleve, essai.numeroEleveHistorique);
  stocke.IdentEleve = 600;
  net->ConvertirDepuisNet(stocke, historique, erreur, 0);
  EXPECT_EQ(historique.GenreEleveHistorique, EH_Eleve);
  EXPECT_EQ(historique.NumeroEleve, essai.numeroEleve);
  // An old ident the converter does not know: the pupil is missing.
  stocke.IdentEleve = 700;
  net->ConvertirDepuisNet(stocke, historique, erreur, 0);
  EXPECT_EQ(historique.NumeroEleve, 0u);
  EXPECT_NE(Messages(erreur).find("IDENT = 0"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_Historique, NiveauSansLibelleSelonLaVersion) {
  for (const uint8_t version : {10, 11}) {
    THistoriqueAncienEssai essai({version, 0, 0, 0});
    TypeNiveau sansLibelle{};
    const uint32_t numeroNiveau = CreerLigne(*essai.contexte.BaseXi->XiNiveau(), sansLibelle);
    ASSERT_EQ(essai.contexte.BaseXi->XiNiveau()->GetNiveauSansLibelle(), numeroNiveau);
    TypeHistorique historique{};
    IPtr<IResultat> erreur;
    if (version == 10) {
      auto* net = dynamic_cast<TNetHistoriqueVLMAvant11_0_0*>(essai.net);
      ASSERT_NE(net, nullptr);
      // Aligned record: pupil 500, level, occurrence 1, averages.
      const std::string hexa = "01000000" "02000000" "00" "000000" "D0070000" "F4010000" "00000000" "00000000"
                               "00000000" "39300000" "00000000" + Hexa32(sansLibelle.Ident) + "01000000" "0A00"
                               "0B00";
      const auto stocke = ChaineCourteEssai::LireStocke<TypeNetHistoriqueVLMAvant11_0_0>(
          &TypeInfo_TypeNetHistoriqueVLMAvant11_0_0, hexa, false);
      net->ConvertirDepuisNet(stocke, historique, erreur, 0);
      EXPECT_FALSE(erreur) << Messages(erreur);
      EXPECT_EQ(historique.Annee, 2000u);
      EXPECT_EQ(historique.IdentHistoriquePere, 2u);
      EXPECT_EQ(historique.MoyenneClasse, 11);
      // The old establishment 12345 has no translation: none, no error.
      EXPECT_EQ(historique.NumeroEtablissement, 0u);
      EXPECT_EQ(historique.NumeroNiveau, 0u);
      EXPECT_EQ(historique.NumeroEleve, essai.numeroEleveHistorique);
      EXPECT_EQ(historique.GenreEleveHistorique, EH_EleveHistorique);
    } else {
      auto* net = dynamic_cast<TNetHistoriqueVLMAvant12_0_0*>(essai.net);
      ASSERT_NE(net, nullptr);
      TypeNetHistoriqueVLMAvant12_0_0 stocke{};
      stocke.IdentEleve = 600;
      stocke.IdentNiveau = sansLibelle.Ident;
      net->ConvertirDepuisNet(stocke, historique, erreur, 0);
      EXPECT_FALSE(erreur) << Messages(erreur);
      EXPECT_EQ(historique.NumeroNiveau, numeroNiveau);
      EXPECT_EQ(historique.NumeroEleve, essai.numeroEleve);
    }
  }
}

TEST(NetTableTrv_Historique, ChoixDuFormat) {
  EXPECT_EQ(HistoriqueEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetHistoriqueVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(HistoriqueEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetHistoriqueVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(HistoriqueEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetHistoriqueVLMAvantTarvik::StaticClass());
  EXPECT_EQ(HistoriqueEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetHistorique::StaticClass());
  EXPECT_EQ(HistoriqueEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(HistoriqueEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetHistorique::StaticClass());
  EXPECT_EQ(HistoriqueEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetHistorique::StaticClass());
  // Another product stores the table in every version: below 11 the
  // aligned record is read all the same.
  EXPECT_EQ(HistoriqueEssaiClasse(PMK_GK, {10, 0, 0, 0}), TNetHistoriqueVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(HistoriqueEssaiClasse(PMK_GK, {11, 0, 0, 0}), TNetHistorique::StaticClass());
}

}  // namespace NetTableTrv_HistoriqueTest
