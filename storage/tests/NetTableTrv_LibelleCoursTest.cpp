#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_LibelleCours.h"
#include "storage/timetable/NetTableTrv_LibelleCours.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_LibelleCoursTest {

using namespace NetTableEssai;

namespace {

class TServiceLibelleCoursEssai : public TObjetInterfacable, public IServiceLibelleCours {
 public:
  explicit TServiceLibelleCoursEssai(TXiLibelleCours* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeLibelleCours&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    FAppels += VersUtf8(ALibelle) + ";";
    TypeLibelleCours libelle{};
    libelle.Libelle = ALibelle;
    ANumeroCree = CreerLigne(*FTable, libelle);
  }
  void ModifierLibelle(uint32_t, const Chaine&) override {}
  void Supprimer(uint32_t) override {}
  std::string FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceLibelleCoursEssai, IServiceLibelleCours>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiLibelleCours* FTable;
};

TypeOrigineCreationLibelleCours OrigineDe(TXiLibelleCours* ATable, uint32_t ANumero) {
  TypeLibelleCours libelle;
  ATable->LireArticle(ANumero, libelle);
  return libelle.OrigineCreation;
}

}  // namespace

TEST(NetTableTrv_LibelleCours, OrigineDuLibelle) {
  using NetTableTrv_LibelleCours::OrigineCreationDeLibelle;
  struct Cas {
    const char16_t* libelle;
    uint8_t pays;
    TypeOrigineCreationLibelleCours origine;
  };
  const Cas cas[] = {
      {u"cours GÉNÉRAL", 0, OCLC_Pre_General}, {u"Travaux dirigés", 7, OCLC_Pre_TD},
      {u"TRAVAUX PRATIQUES", 0, OCLC_Pre_TP},  {u"Laboratorio", 1, OCLC_Pre_TD},
      {u"Cours général", 1, OCLC_Utilisateur}, {u"praktische arbeiten", 5, OCLC_Pre_TP},
      {u"Tutorial works", 6, OCLC_Pre_TD},     {u"General lesson", 0, OCLC_Utilisateur},
      {u"Cours", 0, OCLC_Utilisateur},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(OrigineCreationDeLibelle(c.libelle, c.pays), c.origine) << VersUtf8(c.libelle) << " " << int(c.pays);
}

TEST(NetTableTrv_LibelleCours, EnregistrementsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetLibelleCours>(base.get(), base->XiLibelleCours(), u"LIBELLECOURS");
  TypeLibelleCours libelle{};
  libelle.Ident = 2;
  libelle.OrigineCreation = OCLC_Pre_TP;
  libelle.Libelle = u"TP";
  const std::string hexa =
      "02000000"
      "03"
      "02000000"
      "5450";
  EXPECT_EQ(Ecrire(*net, libelle), hexa);
  EXPECT_EQ(Lire<TypeLibelleCours>(*net, hexa).OrigineCreation, OCLC_Pre_TP);

  // The timetable record: the origin from the label, default country.
  auto qel = Mapping<TNetLibelleCoursQELAvantTarvik>(base.get(), base->XiLibelleCours(), u"LIBELLECOURS");
  TypeNetLibelleCoursQELAvantTarvik stocke{};
  stocke.Ident = 5;
  stocke.Libelle = u"travaux dirigés";
  TypeLibelleCours lu{};
  IPtr<IResultat> erreur;
  qel->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Libelle, u"travaux dirigés");
  EXPECT_EQ(lu.OrigineCreation, OCLC_Pre_TD);
}

TEST(NetTableTrv_LibelleCours, LibellesPredefinis) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiLibelleCours* table = base->XiLibelleCours();
  TypeLibelleCours td{};
  td.Libelle = u"Travaux dirigés";
  const uint32_t numeroTD = CreerLigne(*table, td);
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceLibelleCoursEssai(table);
  services.RecenserProxy(IServiceLibelleCours::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxLibelleCours gestionnaire(base.get(), false);

  // The server's copy: nothing created, nothing adopted.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, "");
  EXPECT_EQ(table->NbArticles(), 1u);
  EXPECT_EQ(OrigineDe(table, numeroTD), OCLC_Utilisateur);

  // The user's row of that label is adopted; the two others are created.
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "Cours général;Travaux pratiques;");
  EXPECT_EQ(table->NbArticles(), 3u);
  EXPECT_EQ(OrigineDe(table, numeroTD), OCLC_Pre_TD);
  TypeLibelleCours cle{};
  for (TypeOrigineCreationLibelleCours origine : {OCLC_Pre_General, OCLC_Pre_TD, OCLC_Pre_TP}) {
    cle.OrigineCreation = origine;
    const uint32_t numero = table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1);
    ASSERT_NE(numero, 0u) << int(origine);
    EXPECT_EQ(OrigineDe(table, numero), origine);
  }

  // Once in place, a second run changes nothing.
  service->FAppels.clear();
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "");
  EXPECT_EQ(table->NbArticles(), 3u);
  base->SetServices(nullptr);
}

namespace {

TClass LibelleCoursEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurLibelleCours::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"LIBELLECOURS");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_LibelleCours, ChoixDuFormat) {
  EXPECT_EQ(LibelleCoursEssaiClasse(PMK_QEL, {12}), TNetLibelleCoursQELAvantTarvik::StaticClass());
  EXPECT_EQ(LibelleCoursEssaiClasse(PMK_QEL, {20}), TNetLibelleCours::StaticClass());
  EXPECT_EQ(LibelleCoursEssaiClasse(PMK_VIRAMEL, {19}), nullptr);
  EXPECT_EQ(LibelleCoursEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetLibelleCours::StaticClass());
}

}  // namespace NetTableTrv_LibelleCoursTest
