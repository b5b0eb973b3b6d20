#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/ErreursClasses.h"
#include "storage/bases/NetBaseVlm.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_Utilisateur.h"

namespace NetBaseVlmTest {

namespace {

class TGestionUtilisateursVlmEssai : public TObjetInterfacable, public IGestionNetBaseUtilisateurs {
 public:
  explicit TGestionUtilisateursVlmEssai(TBaseXiUtilisateurs* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TBaseXiUtilisateurs* GetBaseUtilisateurs() override { return FBase; }
  TNetBaseUtilisateurs* GetNetBaseUtilisateurs() override { return nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionUtilisateursVlmEssai, IGestionNetBaseUtilisateurs, IGestionBaseUtilisateurs>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiUtilisateurs* FBase;
};

// Registers the users base for the test's duration.
struct EnregistrementUtilisateursVlmEssai {
  explicit EnregistrementUtilisateursVlmEssai(TBaseXiUtilisateurs* ABase) {
    auto* gestion = new TGestionUtilisateursVlmEssai(ABase);
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID}, IPtr<IInterface>(gestion->CommeInterface()));
  }
  ~EnregistrementUtilisateursVlmEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }
};

uint32_t CreerUtilisateurVlmEssai(TXiUtilisateur* ATable, const Chaine& ANom, const Chaine& AMotDePasse) {
  TypeUtilisateur utilisateur{};
  utilisateur.GenreUtilisateur = GU_Standard;
  utilisateur.NomUtilisateur = ANom;
  utilisateur.LoginUtilisateur.SetLogin(ANom);
  utilisateur.MotDePasse.SetMotDePasse(AMotDePasse);
  return ATable->Creer(&utilisateur);
}

// A base object of another product: no school tables.
class TBaseXiAutreProduitVlmEssai : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;

 protected:
  void CreerTables() override {}
};

}  // namespace

TEST(NetBaseVlm, MotDePasseDuSuperviseurTelQuIlEstStocke) {
  std::unique_ptr<TBaseXiUtilisateurs> base(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
  EnregistrementUtilisateursVlmEssai enregistrement(base.get());
  TXiUtilisateur* utilisateurs = base->Utilisateurs();
  CreerUtilisateurVlmEssai(utilisateurs, u"Autre", u"autre");
  const uint32_t superviseur = CreerUtilisateurVlmEssai(utilisateurs, u"Superviseur", u"secret");
  utilisateurs->SetNumeroSuperviseur(superviseur);
  TypeUtilisateur stocke{};
  ASSERT_TRUE(utilisateurs->CopierArticle(superviseur, &stocke));

  TypeMotDePasseCrypte motDePasse;
  NetBaseVlm::MotDePasseSuperviseur(motDePasse);
  EXPECT_EQ(std::memcmp(motDePasse.FValeurCryptee, stocke.MotDePasse.FValeurCryptee, sizeof(motDePasse.FValeurCryptee)),
            0);
  EXPECT_EQ(motDePasse.GetMotDePasse(), u"SECRET");
}

TEST(NetBaseVlm, SuperviseurAbsentDonneLeMotDePasseVide) {
  std::unique_ptr<TBaseXiUtilisateurs> base(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"ancien");
  {
    // No users base registered at all.
    NetBaseVlm::MotDePasseSuperviseur(motDePasse);
    EXPECT_EQ(motDePasse.GetMotDePasse(), u"");
  }
  EnregistrementUtilisateursVlmEssai enregistrement(base.get());
  const uint32_t numero = CreerUtilisateurVlmEssai(base->Utilisateurs(), u"Seul", u"seul");
  // No supervisor kept, then a supervisor number without a row.
  motDePasse.SetMotDePasse(u"ancien");
  NetBaseVlm::MotDePasseSuperviseur(motDePasse);
  EXPECT_EQ(motDePasse.GetMotDePasse(), u"");
  base->Utilisateurs()->SetNumeroSuperviseur(numero + 10);
  motDePasse.SetMotDePasse(u"ancien");
  NetBaseVlm::MotDePasseSuperviseur(motDePasse);
  EXPECT_EQ(motDePasse.GetMotDePasse(), u"");
}

TEST(NetBaseVlm, GardeLObjetDeBaseDuProduitDeNotes) {
  std::unique_ptr<TBaseXiTrvEssai> baseXi = NouvelleBaseXiTrvEssai();
  TNetBaseVlm base(0, nullptr, nullptr, nullptr, nullptr, 0, baseXi.get());
  EXPECT_EQ(base.GetBaseXiVlm(), baseXi.get());
  std::unique_ptr<TBaseXi> autre(TBaseXi::Creer<TBaseXiAutreProduitVlmEssai>(1));
  EXPECT_THROW(base.SetBaseXi(autre.get()), EInvalidCast);
  EXPECT_THROW(TNetBaseVlm(1, nullptr, nullptr, nullptr, nullptr, 0, autre.get()), EInvalidCast);
  base.SetBaseXi(baseXi.get());
  EXPECT_EQ(base.GetBaseXiVlm(), baseXi.get());
}

}  // namespace NetBaseVlmTest
