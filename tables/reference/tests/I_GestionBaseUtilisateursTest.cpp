#include <gtest/gtest.h>

#include <memory>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/reference/tests/BaseUtilisateursEssai.h"

namespace I_GestionBaseUtilisateursTest {

namespace {

class TGestionEssai : public TObjetInterfacable, public IGestionNetBaseUtilisateurs {
 public:
  TGestionEssai(TBaseXiUtilisateurs* ABase, bool ALeve) : TObjetInterfacable(true), FBase(ABase), FLeve(ALeve) {}
  TBaseXiUtilisateurs* GetBaseUtilisateurs() override {
    if (FLeve) throw EInvalidOperation(u"base indisponible");
    return FBase;
  }
  TNetBaseUtilisateurs* GetNetBaseUtilisateurs() override { return nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionEssai, IGestionNetBaseUtilisateurs, IGestionBaseUtilisateurs>(this, AIID,
                                                                                                   AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiUtilisateurs* FBase;
  bool FLeve;
};

class TSansInterface : public TObjetInterfacable {
 public:
  TSansInterface() : TObjetInterfacable(true) {}
};

// Registers AObjet under both GUIDs for the test's duration.
struct Enregistrement {
  explicit Enregistrement(TObjetInterfacable* AObjet) {
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID}, IPtr<IInterface>(AObjet->CommeInterface()));
  }
  ~Enregistrement() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID); }
};

}  // namespace

TEST(I_GestionBaseUtilisateurs, RienDEnregistre) {
  EXPECT_FALSE(I_GestionBaseUtilisateurs::GestionBaseUtilisateurs());
  EXPECT_FALSE(I_GestionNetBaseUtilisateurs::GestionNetBaseUtilisateurs());
  EXPECT_EQ(I_GestionBaseUtilisateurs::TableUtilisateurs(), nullptr);
  EXPECT_EQ(I_GestionBaseUtilisateurs::TableLiveEdu(), nullptr);
}

TEST(I_GestionBaseUtilisateurs, LesTablesDeLaBaseDuGestionnaire) {
  std::unique_ptr<TBaseXiUtilisateurs> base(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
  Enregistrement enregistrement(new TGestionEssai(base.get(), false));
  EXPECT_TRUE(I_GestionNetBaseUtilisateurs::GestionNetBaseUtilisateurs());
  EXPECT_EQ(I_GestionBaseUtilisateurs::GestionBaseUtilisateurs()->GetBaseUtilisateurs(), base.get());
  EXPECT_EQ(I_GestionBaseUtilisateurs::TableProfilsServeur(), base->ProfilsServeur());
  EXPECT_EQ(I_GestionBaseUtilisateurs::TableGroupesUtilisateurs(), base->GroupesUtilisateurs());
  EXPECT_EQ(I_GestionBaseUtilisateurs::TableUtilisateurs(), base->Utilisateurs());
  EXPECT_EQ(I_GestionBaseUtilisateurs::TableAffectationsUtilisateurs(), base->AffectationsUtilisateurs());
  EXPECT_EQ(I_GestionBaseUtilisateurs::TableLiveEdu(), base->LiveEdu());
}

TEST(I_GestionBaseUtilisateurs, ErreursDuGestionnaire) {
  {
    Enregistrement enregistrement(new TGestionEssai(nullptr, true));
    EXPECT_EQ(I_GestionBaseUtilisateurs::TableUtilisateurs(), nullptr);
    EXPECT_EQ(I_GestionBaseUtilisateurs::TableProfilsServeur(), nullptr);
  }
  {
    Enregistrement enregistrement(new TGestionEssai(nullptr, false));
    EXPECT_EQ(I_GestionBaseUtilisateurs::TableGroupesUtilisateurs(), nullptr);
  }
  // An object that lacks the interfaces: the interface getters raise, the
  // table getters answer nil.
  Enregistrement enregistrement(new TSansInterface());
  EXPECT_THROW(I_GestionBaseUtilisateurs::GestionBaseUtilisateurs(), EIntfCastError);
  EXPECT_THROW(I_GestionNetBaseUtilisateurs::GestionNetBaseUtilisateurs(), EIntfCastError);
  EXPECT_EQ(I_GestionBaseUtilisateurs::TableAffectationsUtilisateurs(), nullptr);
}

}  // namespace I_GestionBaseUtilisateursTest
