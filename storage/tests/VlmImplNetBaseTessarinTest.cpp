#include "storage/bases/VlmImplNetBaseTessarin.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetDonneeParametresBaseTrv.h"
#include "storage/settings/NetParametresTrv_Tessarin.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"

namespace VlmImplNetBaseTessarinTest {

namespace {

struct TypeCreationClassePilierLienEssai {
  uint32_t Classe, Pilier, Palier;
  bool operator==(const TypeCreationClassePilierLienEssai&) const = default;
};

// Records the relations asked for; the first FEchecs calls are refused.
class TServiceClassePilierLienEssai : public TObjetInterfacable, public IServiceRelationClassePilierDeCompetence {
 public:
  TServiceClassePilierLienEssai() : TObjetInterfacable(true) {}
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
             uint32_t& ANumeroCree) override {
    FCreations.push_back({ANumeroClasse, ANumeroPilierDeCompetence, ANumeroPalier});
    if (FCreations.size() <= FEchecs) throw Exception(u"refus");
    ANumeroCree = static_cast<uint32_t>(FCreations.size());
  }
  std::vector<TypeCreationClassePilierLienEssai> FCreations;
  size_t FEchecs = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceClassePilierLienEssai, IServiceRelationClassePilierDeCompetence>(this, AIID,
                                                                                                       AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

struct TLienCarnetEssai {
  TLienCarnetEssai() : Base(NouvelleBaseXiTrvEssai()) {}
  ~TLienCarnetEssai() { Base->SetServices(nullptr); }

  uint32_t Niveau(const Chaine& ALibelle, TypeOrigineCreationNiveau AOrigine) {
    TypeNiveau niveau{};
    niveau.Libelle = ALibelle;
    niveau.OrigineCreation = AOrigine;
    return CreerLigne(*Base->XiNiveau(), niveau);
  }
  uint32_t Palier(const Chaine& ACode) {
    TypePalier palier{};
    palier.Ordre = FOrdre++;
    palier.Code = ACode;
    palier.Libelle = ACode;
    return CreerLigne(*Base->XiPalier(), palier);
  }
  uint32_t Pilier(const Chaine& ACode) {
    TypePilierDeCompetence pilier{};
    pilier.Ordre = FOrdre++;
    pilier.Code = ACode;
    pilier.Libelle = ACode;
    return CreerLigne(*Base->XiPilierDeCompetence(), pilier);
  }
  uint32_t Classe(const Chaine& ANom, uint32_t ANiveau) {
    TypeClasse classe{};
    classe.Nom = ANom;
    classe.NumeroNiveau = ANiveau;
    return CreerLigne(*Base->XiClasse(), classe);
  }
  void PalierPilier(uint32_t APalier, uint32_t APilier) {
    TypeRelationPalierPilierDeCompetence relation{};
    relation.NumeroPalier = APalier;
    relation.NumeroPilierDeCompetence = APilier;
    relation.OrdreDansPalier = FOrdre++;
    CreerLigne(*Base->XiRelationPalierPilierDeCompetence(), relation);
  }
  void ClassePilier(uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
    TypeRelationClassePilierDeCompetence relation{};
    relation.NumeroClasse = AClasse;
    relation.NumeroPilierDeCompetence = APilier;
    relation.NumeroPalier = APalier;
    CreerLigne(*Base->XiRelationClassePilierDeCompetence(), relation);
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TListeProxiesServicesInvocables Services;
  int32_t FOrdre = 1;
};

}  // namespace

TEST(VlmImplNetBaseTessarin, RelationsDesClassesDesNiveauxPredefinis) {
  TLienCarnetEssai e;
  // The levels' numbers are those of the pillars' levels in these bases.
  const uint32_t sixieme = e.Niveau(u"6EME", TypeOrigineCreationNiveau::OCN_Pre_6EME);
  const uint32_t cinquieme = e.Niveau(u"5EME", TypeOrigineCreationNiveau::OCN_Pre_5EME);
  const uint32_t autre = e.Niveau(u"AUTRE", TypeOrigineCreationNiveau::OCN_Utilisateur);
  ASSERT_EQ(e.Palier(u"P1"), sixieme);
  ASSERT_EQ(e.Palier(u"P2"), cinquieme);
  ASSERT_EQ(e.Palier(u"P3"), autre);
  const uint32_t a = e.Pilier(u"A");
  const uint32_t b = e.Pilier(u"B");
  e.PalierPilier(sixieme, a);
  e.PalierPilier(sixieme, b);
  e.PalierPilier(cinquieme, a);
  e.PalierPilier(autre, a);
  const uint32_t c5 = e.Classe(u"5A", cinquieme);
  const uint32_t c6 = e.Classe(u"6A", sixieme);
  e.Classe(u"XA", autre);
  const uint32_t c6b = e.Classe(u"6B", sixieme);
  e.ClassePilier(c6, a, sixieme);

  auto* service = new TServiceClassePilierLienEssai();
  e.Services.RecenserProxy(IServiceRelationClassePilierDeCompetence::IID,
                           service->CommeInterface());
  e.Base->SetServices(&e.Services);
  // The first creation is refused; the others are still asked.
  service->FEchecs = 1;
  TVlmImplNetBaseTessarin::CreerRelationsClassesPiliers(e.Base.get());
  const std::vector<TypeCreationClassePilierLienEssai> attendues = {
      {c6, b, sixieme}, {c6b, a, sixieme}, {c6b, b, sixieme}, {c5, a, cinquieme}};
  EXPECT_EQ(service->FCreations, attendues);
}

TEST(VlmImplNetBaseTessarin, SansServiceRienNEstCree) {
  TLienCarnetEssai e;
  const uint32_t sixieme = e.Niveau(u"6EME", TypeOrigineCreationNiveau::OCN_Pre_6EME);
  e.Palier(u"P1");
  e.PalierPilier(sixieme, e.Pilier(u"A"));
  e.Classe(u"6A", sixieme);
  e.Base->SetServices(&e.Services);
  EXPECT_NO_THROW(TVlmImplNetBaseTessarin::CreerRelationsClassesPiliers(e.Base.get()));
  EXPECT_NO_THROW(TVlmImplNetBaseTessarin::CreerRelationsClassesPiliers(nullptr));
  EXPECT_EQ(e.Base->XiRelationClassePilierDeCompetence()->NbArticles(), 0u);
}

TEST(VlmImplNetBaseTessarin, DeclareLeGroupeDuCarnetDansLaBase) {
  std::unique_ptr<TBaseXiTrvEssai> xi = NouvelleBaseXiTrvEssai();
  TNetBaseClientServeurVLM base(0, nullptr, nullptr, nullptr, nullptr, 0, xi.get());
  auto* lien = new TVlmImplNetBaseTessarin(&base);
  base.SetNetBaseTessarin(lien);
  EXPECT_EQ(lien->GetNetParametres(), nullptr);
  base.SetProduit(PMK_VIRAMEL);
  // Declaring the stored data asks the link for its group.
  base.SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}), true);
  TNetParametresTessarin* groupe = lien->GetNetParametres();
  ASSERT_NE(groupe, nullptr);
  ASSERT_NE(base.GetNetParametres(), nullptr);
  EXPECT_EQ(base.GetNetParametres()->GetDictionnaire()->GetParametre(u"TESSARIN"), groupe);
  // The base answers the link's interface by the link itself.
  const IPtr<INetBaseTessarin> interface = Supports<INetBaseTessarin>(static_cast<IInfosNetBase*>(&base));
  EXPECT_EQ(interface.get(), static_cast<INetBaseTessarin*>(lien));
  base.SetNetBaseTessarin(nullptr);
  EXPECT_FALSE(Supports<INetBaseTessarin>(static_cast<IInfosNetBase*>(&base)));
}

}  // namespace VlmImplNetBaseTessarinTest
