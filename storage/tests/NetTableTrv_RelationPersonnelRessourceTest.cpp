#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "storage/people/NetTableTrv_RelationPersonnelRessource.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationPersonnelRessourceTest {

using namespace NetTableEssai;

namespace {

// Records every call; the classes given to each staff member.
class TRelationPersonnelRessourceServiceEssai : public TObjetInterfacable, public IServiceRelationPersonnelRessource {
 public:
  TRelationPersonnelRessourceServiceEssai() : TObjetInterfacable(true) {}
  IPtr<IResultat> AffecterLesResourcesAuPersonnel(TOpenArray<uint32_t> ATableauRessources, TypeGenreRessource AGenre,
                                                  uint32_t ANumeroPersonnel, TypeOptionOperationTableau AOption) override {
    EXPECT_EQ(AGenre, TypeGenreRessource::Classe);
    EXPECT_EQ(AOption, OOT_ContinuerSiErreur);
    std::vector<uint32_t> classes(ATableauRessources.begin(), ATableauRessources.begin() + ATableauRessources.Length());
    FAppels.emplace_back(ANumeroPersonnel, classes);
    return nullptr;
  }
  std::vector<std::pair<uint32_t, std::vector<uint32_t>>> FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TRelationPersonnelRessourceServiceEssai, IServiceRelationPersonnelRessource>(this, AIID,
                                                                                                           AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

uint32_t RelationPersonnelRessourceEssaiPersonnel(TBaseXiTrv& ABase, const char16_t* ANom) {
  return CreerLigneAvec(*ABase.XiPersonnel(), &TypePersonnel::Nom, Chaine(ANom));
}

}  // namespace

TEST(NetTableTrv_RelationPersonnelRessource, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t personnel = RelationPersonnelRessourceEssaiPersonnel(*base, u"DURAND");
  const uint32_t classe = CreerLigneAvec(*base->XiClasse(), &TypeClasse::Nom, Chaine(u"6A"));
  auto net = Mapping<TNetRelationPersonnelRessource>(base.get(), base->XiRelationPersonnelRessource(),
                                                     u"RELATIONPERSONNELRESSOURCE");
  TypeRelationPersonnelRessource relation{};
  relation.Ident = 5;
  relation.NumeroPersonnel = personnel;
  relation.GenreRessource = TypeGenreRessource::Classe;
  relation.NumeroRessource = classe;
  const std::string hexa = "05000000" + Hexa32(base->XiPersonnel()->GetIdentDeNumero(personnel)) + "02" +
                           Hexa32(base->XiClasse()->GetIdentDeNumero(classe));
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationPersonnelRessource>(*net, hexa);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.NumeroPersonnel, personnel);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(lu.NumeroRessource, classe);
}

TEST(NetTableTrv_RelationPersonnelRessource, GenreSansTableSignale) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t personnel = RelationPersonnelRessourceEssaiPersonnel(*base, u"DURAND");
  auto net = Mapping<TNetRelationPersonnelRessource>(base.get(), base->XiRelationPersonnelRessource(),
                                                     u"RELATIONPERSONNELRESSOURCE");
  TypeNetRelationPersonnelRessource stocke{};
  stocke.Ident = 2;
  stocke.IdentPersonnel = base->XiPersonnel()->GetIdentDeNumero(personnel);
  stocke.GenreRessource = 5;
  stocke.IdentRessource = 44;
  TypeRelationPersonnelRessource relation{};
  relation.NumeroRessource = 9;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(relation.NumeroRessource, 0u);
  EXPECT_EQ(relation.NumeroPersonnel, personnel);
  // Writing a row whose kind has no table stores no resource.
  relation.GenreRessource = static_cast<TypeGenreRessource>(5);
  relation.NumeroRessource = 3;
  TypeNetRelationPersonnelRessource ecrit{};
  ecrit.IdentRessource = 77;
  net->ConvertirVersNet(relation, ecrit, erreur, 1, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(static_cast<uint32_t>(ecrit.IdentRessource), 0u);
  EXPECT_EQ(static_cast<uint32_t>(ecrit.GenreRessource), 5u);
  EXPECT_EQ(static_cast<uint32_t>(ecrit.IdentPersonnel), static_cast<uint32_t>(stocke.IdentPersonnel));
  // A missing resource of a known kind is a reference error.
  stocke.GenreRessource = 4;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiSalle"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_RelationPersonnelRessource, BaseAvant21DonneLesClasses) {
  TContexteStockageEssai contexte;
  TBaseXiTrv& base = *contexte.BaseXi;
  const uint32_t premier = RelationPersonnelRessourceEssaiPersonnel(base, u"DURAND");
  const uint32_t second = RelationPersonnelRessourceEssaiPersonnel(base, u"MARTIN");
  const uint32_t vide = CreerLigneAvec(*base.XiClasse(), &TypeClasse::Nom, Chaine(u"VIDE"));
  const uint32_t classeA = CreerLigneAvec(*base.XiClasse(), &TypeClasse::Nom, Chaine(u"6A"));
  const uint32_t classeB = CreerLigneAvec(*base.XiClasse(), &TypeClasse::Nom, Chaine(u"6B"));
  base.XiClasse()->SetNumeroClasseVide(vide);
  TListeProxiesServicesInvocables services;
  auto* service = new TRelationPersonnelRessourceServiceEssai;
  services.RecenserProxy(IServiceRelationPersonnelRessource::IID, service->CommeInterface());
  base.SetServices(&services);

  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationPersonnelRessource::Instancier(ANetBase);
  };
  // Grades base of 19: the table is not stored yet, the pass is added.
  contexte.Base->Ouvrir(PMK_VIRAMEL, {19, 0, 0, 0});
  EXPECT_EQ(contexte.Base->GetNetXiParNom(u"RELATIONPERSONNELRESSOURCE"), nullptr);
  TDictionnaireConvertisseurs* dictionnaire = contexte.Base->GetDictionnaireConvertisseurs();
  ASSERT_NE(dictionnaire, nullptr);
  auto* passe = dynamic_cast<TConvertisseurAjoutRelations*>(dictionnaire->Get(u"RelationPersonnelRessourceAvant20"));
  ASSERT_NE(passe, nullptr);
  passe->TraiterPostLecture();

  std::vector<uint32_t> classes;
  for (uint32_t numero = 1; numero <= base.XiClasse()->PlusGrandNumero(); ++numero)
    if (base.XiClasse()->ArticleExiste(numero) && numero != vide) classes.push_back(numero);
  EXPECT_NE(std::find(classes.begin(), classes.end(), classeA), classes.end());
  EXPECT_NE(std::find(classes.begin(), classes.end(), classeB), classes.end());
  std::vector<uint32_t> personnels;
  for (uint32_t numero = 1; numero <= base.XiPersonnel()->PlusGrandNumero(); ++numero)
    if (base.XiPersonnel()->ArticleExiste(numero)) personnels.push_back(numero);
  ASSERT_EQ(service->FAppels.size(), personnels.size());
  for (size_t i = 0; i < personnels.size(); ++i) {
    EXPECT_EQ(service->FAppels[i].first, personnels[i]);
    EXPECT_EQ(service->FAppels[i].second, classes);
  }
  EXPECT_NE(std::find(personnels.begin(), personnels.end(), premier), personnels.end());
  EXPECT_NE(std::find(personnels.begin(), personnels.end(), second), personnels.end());
  base.SetServices(nullptr);
}

TEST(NetTableTrv_RelationPersonnelRessource, ExistenceEtPasseParVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    uint8_t Majeur;
    bool Stockee;
    bool Passe;
  };
  const Cas cas[] = {{PMK_TARVIK, 20, true, true},
                     {PMK_QEL, 20, true, true},
                     {PMK_VIRAMEL, 21, true, false},
                     {PMK_QEL, 15, false, true}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurRelationPersonnelRessource::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(c.Produit, {c.Majeur, 0, 0, 0});
    TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONPERSONNELRESSOURCE");
    EXPECT_EQ(net != nullptr, c.Stockee) << int(c.Produit) << " " << int(c.Majeur);
    if (net != nullptr) {
      EXPECT_EQ(net->ClassType(), TNetRelationPersonnelRessource::StaticClass());
    }
    TDictionnaireConvertisseurs* dictionnaire = contexte.Base->GetDictionnaireConvertisseurs();
    const bool passe = dictionnaire != nullptr && dictionnaire->Get(u"RelationPersonnelRessourceAvant20") != nullptr;
    EXPECT_EQ(passe, c.Passe) << int(c.Produit) << " " << int(c.Majeur);
  }
}

}  // namespace NetTableTrv_RelationPersonnelRessourceTest
