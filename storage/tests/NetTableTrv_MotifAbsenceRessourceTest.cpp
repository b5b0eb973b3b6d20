#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceRessource.h"
#include "storage/school-life/NetTableTrv_MotifAbsenceRessource.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_MotifAbsenceRessourceTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

class TMotifAbsenceRessourceServiceEssai : public TObjetInterfacable, public IServiceMotifAbsenceRessource {
 public:
  explicit TMotifAbsenceRessourceServiceEssai(TXiMotifAbsenceRessource* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeMotifAbsenceRessource& AMotif, uint32_t& ANumeroCree) override {
    FCrees.push_back(AMotif);
    ANumeroCree = CreerLigne(*FTable, AMotif);
  }
  std::vector<TypeMotifAbsenceRessource> FCrees;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TMotifAbsenceRessourceServiceEssai, IServiceMotifAbsenceRessource>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiMotifAbsenceRessource* FTable;
};

TClass MotifAbsenceRessourceEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurMotifAbsenceRessource::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"MOTIFABSENCERESSOURCE");
  return net != nullptr ? net->ClassType() : nullptr;
}

TypeStatutMotif MotifAbsenceRessourceStatut(const TypeMotifAbsenceRessource& AMotif, TypeGenreRessource AGenre) {
  return AMotif.StatutMotif[static_cast<size_t>(AGenre)];
}

}  // namespace

TEST(NetTableTrv_MotifAbsenceRessource, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetMotifAbsenceRessource>(base.get(), base->XiMotifAbsenceRessource(), u"MOTIFABSENCERESSOURCE");
  TypeMotifAbsenceRessource motif;
  TMotifsAbsenceParDefaut::GetArticlePreExistant(base->XiMotifAbsenceRessource(), OCMAR_Pre_Stage, motif);
  motif.Ident = 4;
  motif.StatutDEP = depSystemeEducatif;
  const std::string hexa =
      "04000000"
      "0F"
      "FF00FF00"
      "0004040400" +
      ChaineFormatee(u"Stage") + "02";
  EXPECT_EQ(Ecrire(*net, motif), hexa);
  const auto lu = Lire<TypeMotifAbsenceRessource>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCMAR_Pre_Stage);
  EXPECT_EQ(lu.CouleurMotif, 0xFF00FF);
  EXPECT_EQ(MotifAbsenceRessourceStatut(lu, TypeGenreRessource::Classe), TypeStatutMotif::AbsEleve);
  EXPECT_EQ(MotifAbsenceRessourceStatut(lu, TypeGenreRessource::Salle), TypeStatutMotif::SMAucun);
  EXPECT_EQ(lu.Libelle, u"Stage");
  EXPECT_EQ(lu.StatutDEP, depSystemeEducatif);
  // Unknown statuses and DEP categories: the first value, reported.
  TypeNetMotifAbsenceRessource stocke{};
  stocke.StatutMotif = {9, 1, 0, 0, 0};
  stocke.StatutDEP = 4;
  TypeMotifAbsenceRessource relu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relu, erreur, 0);
  EXPECT_EQ(MotifAbsenceRessourceStatut(relu, TypeGenreRessource::Professeur), TypeStatutMotif::SMAucun);
  EXPECT_EQ(MotifAbsenceRessourceStatut(relu, TypeGenreRessource::Groupe), TypeStatutMotif::Administratif);
  EXPECT_EQ(relu.StatutDEP, depAucun);
  EXPECT_NE(Messages(erreur).find("Valeur 9 inconnue pour le champ StatutMotif"), std::string::npos)
      << Messages(erreur);
  EXPECT_NE(Messages(erreur).find("Valeur 4 inconnue pour le champ StatutDEP"), std::string::npos);
}

TEST(NetTableTrv_MotifAbsenceRessource, ReconnaissanceDesMotifsPredefinis) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetMotifAbsenceRessourceVLMAvantTARVIK>(base.get(), base->XiMotifAbsenceRessource(), u"M");
  struct Cas {
    const char16_t* Stocke;
    TypeOrigineCreationMotifAbsenceRessource Origine;
    const char16_t* Libelle;
  };
  const Cas cas[] = {{u"  maladie  ", OCMAR_Pre_Maladie, u"Maladie"},
                     {u"Evenement familial", OCMAR_Pre_EvenementFamilial, u"Ev\u00E8nement familial"},
                     {u"Maladie grave", OCMAR_Utilisateur, u"Maladie grave"},
                     {u"STAGE", OCMAR_Pre_Stage, u"Stage"}};
  for (const Cas& c : cas) {
    TypeNetMotifAbsenceRessourceVLMAvantTARVIK stocke{};
    stocke.Ident = 3;
    stocke.CouleurMotif = 0x123456;
    stocke.StatutMotif = static_cast<uint8_t>(TypeStatutMotif::Accompagnateur);
    stocke.Libelle = c.Stocke;
    TypeMotifAbsenceRessource motif{};
    motif.StatutDEP = depFormationContinue;
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, motif, erreur, 0);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(motif.OrigineCreation, c.Origine) << VersUtf8(c.Stocke);
    EXPECT_EQ(motif.Libelle, c.Libelle);
    EXPECT_EQ(motif.StatutDEP, depAucun);
    // The stored colour and statuses stay.
    EXPECT_EQ(motif.CouleurMotif, 0x123456);
    EXPECT_EQ(MotifAbsenceRessourceStatut(motif, TypeGenreRessource::Professeur), TypeStatutMotif::Accompagnateur);
    EXPECT_EQ(MotifAbsenceRessourceStatut(motif, TypeGenreRessource::Groupe), TypeStatutMotif::SMAucun);
  }
  // Below 11, raw: the grades product's own status 3 is none.
  auto netBrut = Mapping<TNetMotifAbsenceProfesseurVLMAvant11_0_0>(base.get(), base->XiMotifAbsenceRessource(), u"M");
  const std::string hexa =
      "07000000"
      "FF000000"
      "03"
      "08"
      "53796E6469636174" +
      std::string(2 * 18, '0');
  ASSERT_EQ(hexa.size(), 2u * 36);
  TypeMotifAbsenceRessource motif{};
  IPtr<IResultat> erreur;
  netBrut->ConvertirDepuisNet(ChaineCourteEssai::DepuisHexa<TypeNetMotifAbsenceProfesseurVLMAvant11_0_0>(hexa), motif,
                              erreur, 0);
  EXPECT_EQ(motif.Ident, 7u);
  EXPECT_EQ(MotifAbsenceRessourceStatut(motif, TypeGenreRessource::Professeur), TypeStatutMotif::SMAucun);
  EXPECT_EQ(motif.OrigineCreation, OCMAR_Pre_Syndicat);
  auto net12 = Mapping<TNetMotifAbsenceProfesseurVLMAvant12_0_0>(base.get(), base->XiMotifAbsenceRessource(), u"M");
  TypeNetMotifAbsenceProfesseurVLMAvant12_0_0 stocke12{};
  stocke12.StatutMotif = MAP_Personnel;
  stocke12.Libelle = u"Absent";
  net12->ConvertirDepuisNet(stocke12, motif, erreur, 0);
  EXPECT_EQ(MotifAbsenceRessourceStatut(motif, TypeGenreRessource::Professeur), TypeStatutMotif::Personnel);
  EXPECT_EQ(motif.OrigineCreation, OCMAR_Utilisateur);
  // The timetable product kept its origin and DEP category: no recognition.
  auto netQel = Mapping<TNetMotifAbsenceRessourceQELAvantTarvik>(base.get(), base->XiMotifAbsenceRessource(), u"M");
  TypeNetMotifAbsenceRessourceQELAvantTarvik qel{};
  qel.Libelle = u"maladie";
  qel.StatutDEP = depRaisonIndividuelle;
  qel.OrigineCreation = OCMAR_Pre_Autres;
  qel.StatutMotif = {2, 0, 0, 0, 4};
  netQel->ConvertirDepuisNet(qel, motif, erreur, 0);
  EXPECT_EQ(motif.OrigineCreation, OCMAR_Pre_Autres);
  EXPECT_EQ(motif.Libelle, u"maladie");
  EXPECT_EQ(motif.StatutDEP, depRaisonIndividuelle);
  EXPECT_EQ(MotifAbsenceRessourceStatut(motif, TypeGenreRessource::Salle), TypeStatutMotif::AbsEleve);
}

TEST(NetTableTrv_MotifAbsenceRessource, MotifsPredefinisDeLaBase) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TMotifAbsenceRessourceServiceEssai(base->XiMotifAbsenceRessource());
  services.RecenserProxy(IServiceMotifAbsenceRessource::IID, service->CommeInterface());
  TXiMotifAbsenceRessource* table = base->XiMotifAbsenceRessource();
  TypeMotifAbsenceRessource maladie;
  table->InitialiserArticle(maladie);
  maladie.Libelle = u"Maladie";
  const uint32_t numeroMaladie = CreerLigne(*table, maladie);
  TGestionnaireArticlesInitiauxMotifAbsenceRessource gestionnaire(base.get(), false);
  // Read-only: looked up, recorded, nothing created.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_TRUE(service->FCrees.empty());
  EXPECT_EQ(table->NumeroMotifPredefini(OCMAR_Pre_Maladie), numeroMaladie);
  EXPECT_EQ(table->NumeroMotifPredefini(OCMAR_Pre_Stage), 0u);
  gestionnaire.InitialiserArticlesPredefinis(false);
  ASSERT_EQ(service->FCrees.size(), 14u);
  EXPECT_EQ(service->FCrees[0].OrigineCreation, OCMAR_Pre_GardeEnfant);
  EXPECT_EQ(service->FCrees.back().Libelle, u"Stage");
  EXPECT_NE(table->NumeroMotifPredefini(OCMAR_Pre_Stage), 0u);
  EXPECT_EQ(table->NumeroMotifPredefini(OCMAR_Pre_Maladie), numeroMaladie);
  // Found by its label, the user's row keeps its own origin.
  TypeMotifAbsenceRessource relu;
  table->LireArticle(numeroMaladie, relu);
  EXPECT_EQ(relu.OrigineCreation, OCMAR_Utilisateur);
  // The next run finds every row.
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FCrees.size(), 14u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_MotifAbsenceRessource, ChoixDuFormat) {
  EXPECT_EQ(MotifAbsenceRessourceEssaiClasse(PMK_QEL, {19, 0, 0, 0}),
            TNetMotifAbsenceRessourceQELAvantTarvik::StaticClass());
  EXPECT_EQ(MotifAbsenceRessourceEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetMotifAbsenceRessource::StaticClass());
  EXPECT_EQ(MotifAbsenceRessourceEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}),
            TNetMotifAbsenceProfesseurVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(MotifAbsenceRessourceEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}),
            TNetMotifAbsenceProfesseurVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(MotifAbsenceRessourceEssaiClasse(PMK_VIRAMEL, {15, 0, 0, 0}),
            TNetMotifAbsenceRessourceVLMAvantTARVIK::StaticClass());
  EXPECT_EQ(MotifAbsenceRessourceEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetMotifAbsenceRessource::StaticClass());
  EXPECT_EQ(MotifAbsenceRessourceEssaiClasse(PMK_GK, {19, 0, 0, 0}), TNetMotifAbsenceRessource::StaticClass());
  EXPECT_EQ(MotifAbsenceRessourceEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_MotifAbsenceRessourceTest
