#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_SequenceAbsence.h"
#include "storage/school-life/NetTableTrv_SequenceAbsence.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_SequenceAbsenceTest {

using namespace NetTableEssai;

namespace {

// Creates the slots directly in the table and notes each code asked for.
class TServiceSequenceAbsenceEssai : public TObjetInterfacable, public IServiceSequenceAbsence {
 public:
  explicit TServiceSequenceAbsenceEssai(TXiSequenceAbsence* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeSequenceAbsence&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void Creer(const Chaine& ACodeSeq, const Chaine& AChaineHeureD, const Chaine& AChaineHeureF, TypeGenreSequence AGenre,
             uint32_t& ANumeroCree) override {
    FAppels += VersUtf8(ACodeSeq) + " " + VersUtf8(AChaineHeureD) + "-" + VersUtf8(AChaineHeureF) + " " +
               std::to_string(AGenre) + ";";
    if (ACodeSeq == u"M3") throw Exception(u"refus");
    TypeSequenceAbsence sequence{};
    sequence.CodeSequence = ACodeSeq;
    sequence.ChaineHeureDebut = AChaineHeureD;
    sequence.ChaineHeureFin = AChaineHeureF;
    sequence.GenreSequence = AGenre;
    ANumeroCree = CreerLigne(*FTable, sequence);
  }
  void Supprimer(uint32_t) override {}
  std::string FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSequenceAbsenceEssai, IServiceSequenceAbsence>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiSequenceAbsence* FTable;
};

}  // namespace

TEST(NetTableTrv_SequenceAbsence, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSequenceAbsence>(base.get(), base->XiSequenceAbsence(), u"SEQUENCEABSENCE");
  TypeSequenceAbsence sequence{};
  sequence.Ident = 2;
  sequence.OrigineCreation = OCSA_Expl_S0;
  sequence.CodeSequence = u"S0";
  sequence.HeureDebutSequence = 0.5;
  sequence.HeureFinSequence = 1.0;
  sequence.ChaineHeureDebut = u"12H";
  sequence.ChaineHeureFin = u"13H";
  sequence.GenreSequence = SeqSoir;
  const std::string hexa =
      "02000000"
      "06"
      "02000000"
      "5330"
      "000000000000E03F"
      "000000000000F03F"
      "03000000"
      "313248"
      "03000000"
      "313348"
      "02";
  EXPECT_EQ(Ecrire(*net, sequence), hexa);
  const auto lu = Lire<TypeSequenceAbsence>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCSA_Expl_S0);
  EXPECT_EQ(lu.CodeSequence, u"S0");
  EXPECT_EQ(lu.HeureDebutSequence, 0.5);
  EXPECT_EQ(lu.ChaineHeureFin, u"13H");
  EXPECT_EQ(lu.GenreSequence, SeqSoir);
}

TEST(NetTableTrv_SequenceAbsence, GenreInconnuSignale) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSequenceAbsence>(base.get(), base->XiSequenceAbsence(), u"SEQUENCEABSENCE");
  TypeNetSequenceAbsence stocke{};
  stocke.Ident = 4;
  stocke.OrigineCreation = static_cast<TypeOrigineCreationSequenceAbsence>(11);
  stocke.GenreSequence = static_cast<TypeGenreSequence>(9);
  TypeSequenceAbsence sequence{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, sequence, erreur, 0);
  EXPECT_EQ(sequence.OrigineCreation, OCSA_Utilisateur);
  EXPECT_EQ(sequence.GenreSequence, SeqMatin);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 11 inconnue pour le champ OrigineCreation"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 9 inconnue pour le champ GenreSequence"), std::string::npos) << messages;
}

TEST(NetTableTrv_SequenceAbsence, AnciensFormatsOrigineDuCode) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSequenceAbsenceVLMAvantTarvik>(base.get(), base->XiSequenceAbsence(), u"SEQUENCEABSENCE");
  struct Cas {
    const char16_t* code;
    TypeOrigineCreationSequenceAbsence origine;
  };
  const Cas cas[] = {{u"m3", OCSA_Expl_M3}, {u"S4", OCSA_Expl_S4}, {u"M6", OCSA_Utilisateur}, {u"", OCSA_Utilisateur}};
  for (const Cas& c : cas) {
    TypeNetSequenceAbsenceVLMAvantTarvik stocke{};
    stocke.Ident = 3;
    stocke.CodeSequence = c.code;
    stocke.ChaineHeureDebut = u"10H00";
    stocke.GenreSequence = SeqSoir;
    TypeSequenceAbsence sequence{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, sequence, erreur, 0);
    EXPECT_EQ(sequence.OrigineCreation, c.origine) << VersUtf8(c.code);
    EXPECT_EQ(sequence.ChaineHeureDebut, u"10H00");
    EXPECT_EQ(sequence.GenreSequence, SeqSoir);
  }
  // A deletion command converts nothing.
  TypeNetSequenceAbsenceVLMAvantTarvik stocke{};
  stocke.Ident = 8;
  TypeSequenceAbsence sequence{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, sequence, erreur, 2);
  EXPECT_EQ(sequence.Ident, 0u);
}

TEST(NetTableTrv_SequenceAbsence, EnregistrementAligneVLMAvant11) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSequenceAbsenceVLMAvant11_0_0>(base.get(), base->XiSequenceAbsence(), u"SEQUENCEABSENCE");
  // Raw: code at 4, times at 8 and 16, their texts at 24 and 30, genre at 36.
  const std::string hexa =
      "09000000"
      "02"
      "4D32"
      "00"
      "0000000000000000"
      "000000000000F03F"
      "05"
      "3039483030"
      "05"
      "3130483030"
      "00"
      "000000";
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetSequenceAbsenceVLMAvant11_0_0>(
      &TypeInfo_TypeNetSequenceAbsenceVLMAvant11_0_0, hexa, false);
  TypeSequenceAbsence sequence{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, sequence, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(sequence.Ident, 9u);
  EXPECT_EQ(sequence.CodeSequence, u"M2");
  EXPECT_EQ(sequence.OrigineCreation, OCSA_Expl_M2);
  EXPECT_EQ(sequence.HeureFinSequence, 1.0);
  EXPECT_EQ(sequence.ChaineHeureDebut, u"09H00");
  EXPECT_EQ(sequence.ChaineHeureFin, u"10H00");
  EXPECT_EQ(sequence.GenreSequence, SeqMatin);
}

TEST(NetTableTrv_SequenceAbsence, DixCreneauxPourUneTableVide) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceSequenceAbsenceEssai(base->XiSequenceAbsence());
  services.RecenserProxy(IServiceSequenceAbsence::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxSequenceAbsence gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesParDefaut(0);
  // Every slot is asked for, in order; the refused one is left out.
  EXPECT_EQ(service->FAppels,
            "M1 08H00-09H00 0;M2 09H00-10H00 0;M3 10H00-11H00 0;M4 11H00-12H00 0;M5 12H00-13H00 0;"
            "S0 13H00-14H00 2;S1 14H00-15H00 2;S2 15H00-16H00 2;S3 16H00-17H00 2;S4 17H00-18H00 2;");
  EXPECT_EQ(base->XiSequenceAbsence()->NbArticles(), 9u);
  // A slot already there is not asked for again.
  service->FAppels.clear();
  gestionnaire.InitialiserArticlesParDefaut(0);
  EXPECT_EQ(service->FAppels, "M3 10H00-11H00 0;");
  base->SetServices(nullptr);
}

TEST(NetTableTrv_SequenceAbsence, TableNonVideOuSansService) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceSequenceAbsenceEssai(base->XiSequenceAbsence());
  services.RecenserProxy(IServiceSequenceAbsence::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxSequenceAbsence gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesParDefaut(1);
  EXPECT_EQ(service->FAppels, "");
  base->SetServices(nullptr);
  // Without any service the slots are simply not made.
  EXPECT_NO_THROW(gestionnaire.InitialiserArticlesParDefaut(0));
  EXPECT_EQ(base->XiSequenceAbsence()->NbArticles(), 0u);
}

namespace {

TClass SequenceAbsenceEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSequenceAbsence::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SEQUENCEABSENCE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_SequenceAbsence, ChoixDuFormat) {
  EXPECT_EQ(SequenceAbsenceEssaiClasse(PMK_VIRAMEL, {10}), TNetSequenceAbsenceVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(SequenceAbsenceEssaiClasse(PMK_VIRAMEL, {11}), TNetSequenceAbsenceVLMAvantTarvik::StaticClass());
  EXPECT_EQ(SequenceAbsenceEssaiClasse(PMK_VIRAMEL, {20}), TNetSequenceAbsence::StaticClass());
  EXPECT_EQ(SequenceAbsenceEssaiClasse(PMK_QEL, {19}), nullptr);
  EXPECT_EQ(SequenceAbsenceEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetSequenceAbsence::StaticClass());
}

}  // namespace NetTableTrv_SequenceAbsenceTest
