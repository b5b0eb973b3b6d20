#include "storage/timetable/NetTableTrv_RelationAssouplissementMatiereRessource.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_RelationAssouplissementMatiereRessource.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationAssouplissementMatiereRessourceTest {

using namespace NetTableEssai;

namespace {

class TServiceAssouplissementEssai : public TObjetInterfacable, public IServiceRelationAssouplissementMatiereRessource {
 public:
  explicit TServiceAssouplissementEssai(TXiRelationAssouplissementMatiereRessource* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeRelationAssouplissementMatiereRessource& ARelation, uint32_t& ANumeroCree) override {
    ++FCreations;
    FModele = ARelation;
    ANumeroCree = CreerLigne(*FTable, ARelation);
  }
  TXiRelationAssouplissementMatiereRessource* FTable;
  TypeRelationAssouplissementMatiereRessource FModele{};
  int FCreations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceAssouplissementEssai, IServiceRelationAssouplissementMatiereRessource>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TClass AssouplissementEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationAssouplissementMatiereRessource::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationAssouplissementMatiereRessource, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfesseur prof{};
  const uint32_t numeroProf = CreerLigne(*base->XiProfesseur(), prof);
  TypeMatiere matiere{};
  const uint32_t numeroMatiere = CreerLigne(*base->XiMatiere(), matiere);
  auto net = Mapping<TNetRelationAssouplissementMatiereRessource>(
      base.get(), base->XiRelationAssouplissementMatiereRessource(), u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE");
  TypeRelationAssouplissementMatiereRessource relation{};
  relation.Ident = 0x12;
  relation.OrigineCreation = OCRAMR_Utilisateur;
  relation.Diagnostic = DiagVoeuRessource;
  relation.GenreRessource = TypeGenreRessource::Professeur;
  relation.NumeroRessource = numeroProf;
  relation.NumeroMatiere = numeroMatiere;
  const std::string hexa = "12000000" "00" "02" "00" + Hexa32(prof.Ident) + Hexa32(matiere.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationAssouplissementMatiereRessource>(*net, hexa);
  EXPECT_EQ(lu.Diagnostic, DiagVoeuRessource);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(lu.NumeroRessource, numeroProf);
  EXPECT_EQ(lu.NumeroMatiere, numeroMatiere);
}

TEST(NetTableTrv_RelationAssouplissementMatiereRessource, GenreInconnu) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeMatiere matiere{};
  const uint32_t numeroMatiere = CreerLigne(*base->XiMatiere(), matiere);
  auto net = Mapping<TNetRelationAssouplissementMatiereRessource>(
      base.get(), base->XiRelationAssouplissementMatiereRessource(), u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE");
  TypeNetRelationAssouplissementMatiereRessource stocke{};
  stocke.Ident = 1;
  stocke.GenreRessource = 7;
  stocke.IdentRessource = 15;
  stocke.IdentMatiere = matiere.Ident;
  TypeRelationAssouplissementMatiereRessource lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.NumeroRessource, 0u);
  EXPECT_EQ(lu.NumeroMatiere, numeroMatiere);
  EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
  TypeNetRelationAssouplissementMatiereRessource ecrit{};
  lu.NumeroRessource = 3;
  net->ConvertirVersNet(lu, ecrit, erreur, 1, 0);
  EXPECT_EQ(uint32_t{ecrit.IdentRessource}, 0u);
  EXPECT_EQ(uint8_t{ecrit.GenreRessource}, 7);
  EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
  // An unknown diagnostic is reported and read as none.
  stocke.GenreRessource = 2;
  stocke.Diagnostic = 250;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.Diagnostic, DiagAucun);
  EXPECT_NE(Messages(erreur).find("250"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_RelationAssouplissementMatiereRessource, AncienFormatEtLigneVide) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeClasse classe{};
  const uint32_t numeroClasse = CreerLigne(*base->XiClasse(), classe);
  base->XiClasse()->SetNumeroClasseVide(numeroClasse);
  TypeMatiere matiere{};
  const uint32_t numeroMatiere = CreerLigne(*base->XiMatiere(), matiere);
  base->XiMatiere()->SetNumeroMatiereVide(numeroMatiere);
  TypeMatiere autre{};
  autre.Libelle = u"Autre";
  ASSERT_NE(CreerLigne(*base->XiMatiere(), autre), 0u);
  auto ancien = Mapping<TNetRelationAssouplissementMatiereRessourceQELAvantTarvik>(
      base.get(), base->XiRelationAssouplissementMatiereRessource(), u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE");
  const std::string vide = "07000000" "00" "02" + Hexa32(classe.Ident) + Hexa32(matiere.Ident);
  const auto luVide = Lire<TypeRelationAssouplissementMatiereRessource>(*ancien, vide);
  EXPECT_EQ(luVide.Ident, 7u);
  EXPECT_EQ(luVide.NumeroRessource, numeroClasse);
  EXPECT_EQ(luVide.OrigineCreation, OCRAMR_Vide);
  const std::string utilisateur = "08000000" "00" "02" + Hexa32(classe.Ident) + Hexa32(autre.Ident);
  EXPECT_EQ(Lire<TypeRelationAssouplissementMatiereRessource>(*ancien, utilisateur).OrigineCreation,
            OCRAMR_Utilisateur);
}

TEST(NetTableTrv_RelationAssouplissementMatiereRessource, LigneVideDesNouvellesBases) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeClasse classe{};
  const uint32_t numeroClasse = CreerLigne(*base->XiClasse(), classe);
  base->XiClasse()->SetNumeroClasseVide(numeroClasse);
  TypeMatiere matiere{};
  const uint32_t numeroMatiere = CreerLigne(*base->XiMatiere(), matiere);
  base->XiMatiere()->SetNumeroMatiereVide(numeroMatiere);
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceAssouplissementEssai(base->XiRelationAssouplissementMatiereRessource());
  services.RecenserProxy(IServiceRelationAssouplissementMatiereRessource::IID,
                         &static_cast<IServiceRelationAssouplissementMatiereRessource&>(*service));
  TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesSpeciaux(true);
  EXPECT_EQ(service->FCreations, 0);
  EXPECT_EQ(base->XiRelationAssouplissementMatiereRessource()->NumeroRelationVide(), 0u);
  gestionnaire.InitialiserArticlesSpeciaux(false);
  EXPECT_EQ(service->FCreations, 1);
  EXPECT_EQ(service->FModele.OrigineCreation, OCRAMR_Vide);
  EXPECT_EQ(service->FModele.Diagnostic, DiagAucun);
  EXPECT_EQ(service->FModele.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(service->FModele.NumeroRessource, numeroClasse);
  EXPECT_EQ(service->FModele.NumeroMatiere, numeroMatiere);
  const uint32_t vide = base->XiRelationAssouplissementMatiereRessource()->NumeroRelationVide();
  EXPECT_NE(vide, 0u);
  gestionnaire.InitialiserArticlesSpeciaux(false);
  EXPECT_EQ(service->FCreations, 1);
  EXPECT_EQ(base->XiRelationAssouplissementMatiereRessource()->NumeroRelationVide(), vide);
  base->SetServices(nullptr);
  // Without the service nothing is created and nothing raises.
  EXPECT_EQ(VersUtf8(GUIDToString(IServiceRelationAssouplissementMatiereRessource::IID)),
            "{8367DF09-EDF5-4359-881A-2FA04CDF98FD}");
  auto autreBase = NouvelleBaseXiTrvEssai();
  TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource sansService(autreBase.get(), false);
  EXPECT_NO_THROW(sansService.InitialiserArticlesSpeciaux(false));
  EXPECT_EQ(autreBase->XiRelationAssouplissementMatiereRessource()->NumeroRelationVide(), 0u);
}

TEST(NetTableTrv_RelationAssouplissementMatiereRessource, ChoixDuFormat) {
  EXPECT_EQ(AssouplissementEssaiClasse(PMK_QEL, 19),
            TNetRelationAssouplissementMatiereRessourceQELAvantTarvik::StaticClass());
  EXPECT_EQ(AssouplissementEssaiClasse(PMK_QEL, 20), TNetRelationAssouplissementMatiereRessource::StaticClass());
  EXPECT_EQ(AssouplissementEssaiClasse(PMK_VIRAMEL, 19), nullptr);
  EXPECT_EQ(AssouplissementEssaiClasse(PMK_TARVIK, 20), TNetRelationAssouplissementMatiereRessource::StaticClass());
}

}  // namespace NetTableTrv_RelationAssouplissementMatiereRessourceTest
