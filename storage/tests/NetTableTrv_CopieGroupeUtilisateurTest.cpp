#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "storage/people/NetTableTrv_CopieGroupeUtilisateur.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_CopieGroupeUtilisateurTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

class TCopieGroupeUtilisateurGestionEssai : public TObjetInterfacable, public IGestionNetBaseUtilisateurs {
 public:
  explicit TCopieGroupeUtilisateurGestionEssai(TBaseXiUtilisateurs* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TBaseXiUtilisateurs* GetBaseUtilisateurs() override { return FBase; }
  TNetBaseUtilisateurs* GetNetBaseUtilisateurs() override { return nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCopieGroupeUtilisateurGestionEssai, IGestionNetBaseUtilisateurs,
                              IGestionBaseUtilisateurs>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiUtilisateurs* FBase;
};

// Registers the users base for the test's duration.
struct TCopieGroupeUtilisateurEnregistrementEssai {
  explicit TCopieGroupeUtilisateurEnregistrementEssai(TBaseXiUtilisateurs* ABase) {
    auto* gestion = new TCopieGroupeUtilisateurGestionEssai(ABase);
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID}, IPtr<IInterface>(gestion->CommeInterface()));
  }
  ~TCopieGroupeUtilisateurEnregistrementEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }
};

}  // namespace

TEST(NetTableTrv_CopieGroupeUtilisateur, LienAvecLaBaseDesUtilisateurs) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net =
      Mapping<TNetCopieGroupeUtilisateur>(base.get(), base->XiCopieGroupeUtilisateur(), u"COPIEGROUPEUTILISATEUR");
  std::unique_ptr<TBaseXiUtilisateurs> utilisateurs(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
  TCopieGroupeUtilisateurEnregistrementEssai enregistrement(utilisateurs.get());
  TypeGroupeUtilisateurs groupe{};
  groupe.Nom = u"Direction";
  const uint32_t numeroGroupe = CreerLigne(*utilisateurs->GroupesUtilisateurs(), groupe);
  const std::string hexa = "05000000" + ChaineFormatee(u"Direction") + Hexa32(groupe.Ident);
  const auto lu = Lire<TypeCopieGroupeUtilisateur>(*net, hexa);
  EXPECT_EQ(lu.NumeroOriginal, numeroGroupe);
  EXPECT_EQ(Ecrire(*net, lu), hexa);
  const auto renomme =
      Lire<TypeCopieGroupeUtilisateur>(*net, "05000000" + ChaineFormatee(u"Autre") + Hexa32(groupe.Ident));
  EXPECT_EQ(renomme.NumeroOriginal, 0u);
}

}  // namespace NetTableTrv_CopieGroupeUtilisateurTest
