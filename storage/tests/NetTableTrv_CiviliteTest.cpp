#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Civilite.h"
#include "shell/tests/JournauxEvenementsEssai.h"
#include "storage/people/NetTableTrv_Civilite.h"
#include "storage/tests/AllerRetourBaseEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_CiviliteTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

class TCiviliteServiceEssai : public TObjetInterfacable, public IServiceCivilite {
 public:
  explicit TCiviliteServiceEssai(TXiCivilite* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) override {
    ++FCreations;
    ANumeroCree = CreerLigne(*FTable, ACivilite);
  }
  void ModifierOrigineCreation(uint32_t ANumeroCivilite, TypeOrigineCreationCivilite AOrigineCreation) override {
    TypeCivilite civilite;
    FTable->LireArticle(ANumeroCivilite, civilite);
    civilite.OrigineCreation = AOrigineCreation;
    FTable->Modifier(ANumeroCivilite, civilite);
  }
  int FCreations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCiviliteServiceEssai, IServiceCivilite>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiCivilite* FTable;
};

TClass CiviliteEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCivilite::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"CIVILITE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Civilite, Formes) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetCivilite>(base.get(), base->XiCivilite(), u"CIVILITE");
  const TypeCivilite civilite{7, OCC_Pre_Madame, u"Mme"};
  const std::string hexa =
      "07000000"
      "03000000" +
      ChaineFormatee(u"Mme");
  EXPECT_EQ(Ecrire(*net, civilite), hexa);
  EXPECT_EQ(Lire<TypeCivilite>(*net, hexa).OrigineCreation, OCC_Pre_Madame);
  TypeNetCivilite abime{};
  abime.OrigineCreation = 0x104;
  TypeCivilite lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(abime, lu, erreur, 0);
  EXPECT_EQ(lu.OrigineCreation, OCC_Utilisateur);
  EXPECT_NE(Messages(erreur).find("inconnue pour le champ OrigineCreation"), std::string::npos);
  // Grades product below 11: the name, trimmed and without regard to case.
  auto brut = Mapping<TNetCiviliteVLMAvant11_0_0>(base.get(), base->XiCivilite(), u"CIVILITE");
  const std::string octets =
      "08000000"
      "05"
      "206D6D6520" +
      std::string(2 * 18, '0');
  ASSERT_EQ(octets.size(), 2u * 28);
  brut->ConvertirDepuisNet(ChaineCourteEssai::DepuisHexa<TypeNetCiviliteVLMAvant11_0_0>(octets), lu, erreur, 0);
  EXPECT_EQ(lu.Ident, 8u);
  EXPECT_EQ(lu.Nom, u" mme ");
  EXPECT_EQ(lu.OrigineCreation, OCC_Pre_Madame);
  auto qel = Mapping<TNetCiviliteQELAvant1600>(base.get(), base->XiCivilite(), u"CIVILITE");
  TypeNetCiviliteQELAvant1600 stocke{};
  stocke.Ident = 9;
  stocke.Libelle = u"Dr";
  qel->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.Nom, u"Dr");
  EXPECT_EQ(lu.OrigineCreation, OCC_Utilisateur);
  EXPECT_EQ(CiviliteEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetCiviliteVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(CiviliteEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetCiviliteVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(CiviliteEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetCivilite::StaticClass());
  EXPECT_EQ(CiviliteEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetCiviliteQELAvant1600::StaticClass());
  EXPECT_EQ(CiviliteEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
}

TEST(NetTableTrv_Civilite, CivilitesPredefinies) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TCiviliteServiceEssai(base->XiCivilite());
  services.RecenserProxy(IServiceCivilite::IID, service->CommeInterface());
  TXiCivilite* table = base->XiCivilite();
  TypeCivilite mlle{0, OCC_Utilisateur, u"Mlle"};
  const uint32_t numeroMlle = CreerLigne(*table, mlle);
  TypeCivilite couple{0, OCC_Pre_MonsieurMadame, u"Mr et Mme"};
  const uint32_t numeroCouple = CreerLigne(*table, couple);
  TGestionnaireArticlesInitiauxCivilite gestionnaire(base.get(), false);
  gestionnaire.FReetiqueter = true;
  // Server copy: nothing changes.
  gestionnaire.InitialiserArticlesPredefinis(true);
  TypeCivilite relue;
  table->LireArticle(numeroMlle, relue);
  EXPECT_EQ(relue.OrigineCreation, OCC_Utilisateur);
  EXPECT_EQ(service->FCreations, 0);
  gestionnaire.InitialiserArticlesPredefinis(false);
  table->LireArticle(numeroMlle, relue);
  EXPECT_EQ(relue.OrigineCreation, OCC_Pre_Mademoiselle);
  table->LireArticle(numeroCouple, relue);
  EXPECT_EQ(relue.Nom, u"M. et Mme");
  EXPECT_EQ(service->FCreations, 2);
  // Built-in civilities are protected.
  EXPECT_FALSE(table->EstSupprimable(numeroMlle));
  base->SetServices(nullptr);
}

// A base may hold two civilities of one built-in origin (written by an older
// product, whose names the built-in ones are recognised from trimmed and
// without regard to case, by another writer, or damaged), although the
// table refuses the second one. It reads back whole: the first civility
// read keeps the origin, the next is read as a user's civility (so that it
// and everything that refers to it stay), and the event journal names it.
TEST(NetTableTrv_Civilite, DeuxCivilitesDUneOriginePredefinieSeRelisent) {
  AllerRetourBaseEssai::TBaseAllerRetour a;
  TXiCivilite* civilites = a.BaseXi->XiCivilite();
  TypeCivilite civilite;
  civilites->InitialiserArticle(civilite);
  civilite.Nom = u"Mme";
  civilite.OrigineCreation = OCC_Pre_Madame;
  const uint32_t premiere = civilites->Creer(civilite);
  civilites->InitialiserArticle(civilite);
  civilite.Nom = u"Madame";
  const uint32_t seconde = civilites->Creer(civilite);
  civilites->InitialiserArticle(civilite);
  civilite.Nom = u"Mlle";
  civilite.OrigineCreation = OCC_Pre_Mademoiselle;
  const uint32_t autre = civilites->Creer(civilite);
  EXPECT_THROW(
      {
        civilite.Nom = u"Madame";
        civilite.OrigineCreation = OCC_Pre_Madame;
        civilites->Modifier(seconde, civilite);
      },
      Exception);
  // Written below the table.
  const_cast<TypeCivilite*>(static_cast<const TypeCivilite*>(civilites->RecordDeNumero(seconde)))->OrigineCreation =
      OCC_Pre_Madame;
  std::string erreur;
  const std::vector<uint8_t> octets = AllerRetourBaseEssai::EcrireBase(*a.Base, erreur);
  ASSERT_EQ(erreur, "");

  TJournauxEvenementsRemplaces journaux;
  AllerRetourBaseEssai::TBaseAllerRetour b;
  bool toutLu = false;
  EXPECT_EQ(AllerRetourBaseEssai::LireBase(*b.Base, octets, toutLu), "");
  EXPECT_TRUE(toutLu);
  TXiCivilite* relues = b.BaseXi->XiCivilite();
  ASSERT_EQ(relues->NbArticles(), 3u);
  const auto relue = [&](uint32_t ANumero) {
    TypeCivilite ligne;
    relues->LireArticle(relues->GetNumeroDIdent(civilites->GetIdentDeNumero(ANumero)), ligne);
    return ligne;
  };
  EXPECT_EQ(relue(premiere).Nom, u"Mme");
  EXPECT_EQ(relue(premiere).OrigineCreation, OCC_Pre_Madame);
  EXPECT_EQ(relue(seconde).Nom, u"Madame");
  EXPECT_EQ(relue(seconde).OrigineCreation, OCC_Utilisateur);
  EXPECT_EQ(relue(autre).OrigineCreation, OCC_Pre_Mademoiselle);
  ASSERT_EQ(journaux.Evenements().size(), 1u);
  EXPECT_EQ(VersUtf8(journaux.Evenements()[0].Description),
            "La civilité « Madame » (ident " + std::to_string(civilites->GetIdentDeNumero(seconde)) +
                ") est lue comme une civilité de l'utilisateur : la civilité « Mme » a déjà l'origine "
                "OCC_Pre_Madame.");
  // The table's index of built-in origins holds the first one only.
  TypeCivilite cle{};
  cle.OrigineCreation = OCC_Pre_Madame;
  EXPECT_EQ(relues->FIndexOrigineCreation->NumeroPremierEgal(cle, 1),
            relues->GetNumeroDIdent(civilites->GetIdentDeNumero(premiere)));
}

// The formats of the older products give the origin from the name: two
// names that differ by blanks stand for one built-in civility. While a base
// is read the second is a user's civility; a record converted outside a
// read (a service's parameter) keeps what it says, for the table to judge.
TEST(NetTableTrv_Civilite, FormeAncienneDUneOrigineDejaLue) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCivilite::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {11, 0, 0, 0});
  auto* net = dynamic_cast<TNetCiviliteVLMAvant12_0_0*>(contexte.Base->GetNetXiParNom(u"CIVILITE"));
  ASSERT_NE(net, nullptr);
  TXiCivilite* civilites = contexte.BaseXi->XiCivilite();
  const auto convertir = [&](uint32_t AIdent, const Chaine& ANom) {
    TypeNetCiviliteVLMAvant12_0_0 stocke{};
    stocke.Ident = AIdent;
    stocke.Nom = ANom;
    TypeCivilite civilite;
    civilites->InitialiserArticle(civilite);
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, civilite, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    return civilite;
  };
  TJournauxEvenementsRemplaces journaux;
  contexte.Base->DebuterOperation(onb_Lecture);
  TypeCivilite premiere = convertir(3, u"Mme");
  EXPECT_EQ(premiere.OrigineCreation, OCC_Pre_Madame);
  ASSERT_NE(civilites->TXiCourant::Creer(&premiere), 0u);
  TypeCivilite seconde = convertir(4, u" Mme ");
  EXPECT_EQ(seconde.OrigineCreation, OCC_Utilisateur);
  EXPECT_NE(civilites->TXiCourant::Creer(&seconde), 0u);
  // The row itself, read again by ident (a change command): it keeps its
  // origin.
  EXPECT_EQ(convertir(3, u"Mme").OrigineCreation, OCC_Pre_Madame);
  EXPECT_EQ(journaux.Evenements().size(), 1u);
  contexte.Base->TerminerOperation(onb_Lecture);
  EXPECT_EQ(convertir(5, u"MME").OrigineCreation, OCC_Pre_Madame);
}

}  // namespace NetTableTrv_CiviliteTest
