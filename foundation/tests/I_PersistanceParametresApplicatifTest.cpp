#include "foundation/I_PersistanceParametresApplicatif.h"

#include <gtest/gtest.h>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"

namespace I_PersistanceParametresApplicatifTest {

namespace {

class TPersistanceEssai : public TObjetInterfacable, public IPersistanceParametresApplicatif {
 public:
  TPersistanceEssai() : TObjetInterfacable(true) {}
  bool Enregistrer() override { return true; }
  void Charger() override {}
  void Racine(IDOMElement& AElement) override { AElement = IDOMElement(); }
  bool LireNoeud(const Chaine&, IDOMElement&, int32_t&, bool&) override { return false; }
  void NoeudAEcrire(const Chaine&, int32_t, IDOMElement&, bool) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPersistanceEssai, IPersistanceParametresApplicatif>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(I_PersistanceParametresApplicatif, TrouveeDansLeRegistreOuNil) {
  EXPECT_EQ(PersistanceParametresApplicatif(), nullptr);
  IPtr<IPersistanceParametresApplicatif> persistance(new TPersistanceEssai);
  TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, persistance);
  EXPECT_EQ(PersistanceParametresApplicatif(), persistance);
  TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
  EXPECT_EQ(PersistanceParametresApplicatif(), nullptr);
  EXPECT_EQ(IPersistanceParametresApplicatif::IID, "{82CD5F7D-0452-4735-A581-B3FB0563599B}"_guid);
}

}  // namespace

}  // namespace I_PersistanceParametresApplicatifTest
