#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "storage/people/NetTableTrv_CopieGroupeUtilisateur.h"
#include "storage/people/NetTableTrv_CopieUtilisateur.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_CopieUtilisateurTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

class TCopieUtilisateurGestionEssai : public TObjetInterfacable, public IGestionNetBaseUtilisateurs {
 public:
  explicit TCopieUtilisateurGestionEssai(TBaseXiUtilisateurs* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TBaseXiUtilisateurs* GetBaseUtilisateurs() override { return FBase; }
  TNetBaseUtilisateurs* GetNetBaseUtilisateurs() override { return nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCopieUtilisateurGestionEssai, IGestionNetBaseUtilisateurs, IGestionBaseUtilisateurs>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiUtilisateurs* FBase;
};

// Registers the users base for the test's duration.
struct TCopieUtilisateurEnregistrementEssai {
  explicit TCopieUtilisateurEnregistrementEssai(TBaseXiUtilisateurs* ABase) {
    auto* gestion = new TCopieUtilisateurGestionEssai(ABase);
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID}, IPtr<IInterface>(gestion->CommeInterface()));
  }
  ~TCopieUtilisateurEnregistrementEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }
};

}  // namespace

TEST(NetTableTrv_CopieUtilisateur, LienAvecLaBaseDesUtilisateurs) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetCopieUtilisateur>(base.get(), base->XiCopieUtilisateur(), u"COPIEUTILISATEUR");
  TypeCopieGroupeUtilisateur groupe{};
  groupe.Nom = u"Profs";
  const uint32_t numeroGroupe = CreerLigne(*base->XiCopieGroupeUtilisateur(), groupe);
  TypeNetCopieUtilisateur stocke{};
  stocke.Ident = 4;
  stocke.Nom = u"Paul";
  stocke.IdentOriginal = 1;
  stocke.IdentCopieGroupe = groupe.Ident;
  {
    // Without a users base the link is none, both ways.
    TypeCopieUtilisateur copie{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, copie, erreur, 0);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(copie.NumeroOriginal, 0u);
    EXPECT_EQ(copie.NumeroCopieGroupe, numeroGroupe);
    const std::string hexa = "04000000" + ChaineFormatee(u"Paul") + "00000000" + Hexa32(groupe.Ident);
    EXPECT_EQ(Ecrire(*net, copie), hexa);
  }
  std::unique_ptr<TBaseXiUtilisateurs> utilisateurs(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
  TCopieUtilisateurEnregistrementEssai enregistrement(utilisateurs.get());
  TypeUtilisateur utilisateur{};
  utilisateur.GenreUtilisateur = GU_Standard;
  utilisateur.NomUtilisateur = u"Pierre";
  utilisateur.LoginUtilisateur.SetLogin(u"Pierre");
  const uint32_t numeroUtilisateur = utilisateurs->Utilisateurs()->Creer(&utilisateur);
  stocke.IdentOriginal = utilisateurs->Utilisateurs()->GetIdentDeNumero(numeroUtilisateur);
  TypeCopieUtilisateur copie{};
  IPtr<IResultat> erreur;
  // A new copy whose user was renamed since loses the link; a modification
  // keeps it.
  net->ConvertirDepuisNet(stocke, copie, erreur, 0);
  EXPECT_EQ(copie.NumeroOriginal, 0u);
  net->ConvertirDepuisNet(stocke, copie, erreur, 1);
  EXPECT_EQ(copie.NumeroOriginal, numeroUtilisateur);
  TypeNetCopieUtilisateur reecrit{};
  net->ConvertirVersNet(copie, reecrit, erreur, 0, 0);
  EXPECT_EQ(reecrit.IdentOriginal, stocke.IdentOriginal);
  stocke.Nom = u"Pierre";
  net->ConvertirDepuisNet(stocke, copie, erreur, 0);
  EXPECT_EQ(copie.NumeroOriginal, numeroUtilisateur);
}

}  // namespace NetTableTrv_CopieUtilisateurTest
