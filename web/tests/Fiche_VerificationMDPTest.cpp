// The password dialog of the reserved account: a password the stored field
// keeps whole is handed on upper-cased, input forbidden until the login
// allows it again; a longer one is handed nowhere, its refusal said, the
// input allowed again at once.
#include "web/Fiche_VerificationMDP.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Interface.h"
#include "platform/Conversions.h"

namespace Fiche_VerificationMDPTest {

namespace {

class TGestionEssai : public TObjetInterfacable, public IGestionVerificationMDPReseau {
 public:
  TGestionEssai() : TObjetInterfacable(true) {}
  void IdentiteParDefaut(Chaine& ATitre, Chaine& ACompte, bool& ACompteModifiable) override {
    ATitre.clear();
    ACompte = u"SPR";
    ACompteModifiable = false;
  }
  void ValiderSaisie(const Chaine& ACompte, const Chaine& AMotDePasse) override {
    Recus.push_back(VersUtf8(ACompte) + " " + VersUtf8(AMotDePasse));
  }
  void AnnulerSaisie() override {}

  std::vector<std::string> Recus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionEssai, IGestionVerificationMDPReseau>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

const char kRefus[] = "Le mot de passe ne peut pas être enregistré : 12 caractères au plus, sans caractère nul.";

}  // namespace

TEST(DlgVerificationMDP, MotDePasseQueLeChampGardeEntierSeulement) {
  const struct {
    const char16_t* Tape;
    const char* Transmis;
  } cas[] = {
      {u"Abcdef123456", "SPR ABCDEF123456"},
      {u"Abcdef1234567", nullptr},
      {u"l1FzCD3SXhtydluG", nullptr},
      {u"éèàùçôîêâëïü", "SPR éèàùçôîêâëïü"},
      {u"éèàùçôîêâëïüé", nullptr},
      // Upper-cased as the field stores it, "ß" takes two characters.
      {u"ß23456789012", nullptr},
  };
  for (const auto& c : cas) {
    IPtr<TGestionEssai> gestion(new TGestionEssai());
    TDlgVerificationMDP dialogue(u"Connexion");
    dialogue.SetGestion(gestion.get());
    std::vector<std::string> refus;
    dialogue.OnRefus = [&refus](const Chaine& ARefus) { refus.push_back(VersUtf8(ARefus)); };
    dialogue.Afficher();
    dialogue.Valider(c.Tape);
    if (c.Transmis != nullptr) {
      EXPECT_EQ(gestion->Recus, std::vector<std::string>{c.Transmis}) << VersUtf8(c.Tape);
      EXPECT_TRUE(refus.empty()) << VersUtf8(c.Tape);
      EXPECT_TRUE(dialogue.Refus().empty());
      EXPECT_FALSE(dialogue.BtnOKEnabled()) << VersUtf8(c.Tape);
      EXPECT_FALSE(dialogue.EditMotDePasseEnabled());
    } else {
      EXPECT_TRUE(gestion->Recus.empty()) << VersUtf8(c.Tape);
      EXPECT_EQ(refus, std::vector<std::string>{kRefus}) << VersUtf8(c.Tape);
      EXPECT_EQ(VersUtf8(dialogue.Refus()), kRefus);
      EXPECT_TRUE(dialogue.BtnOKEnabled()) << VersUtf8(c.Tape);
      EXPECT_TRUE(dialogue.EditMotDePasseEnabled());
      EXPECT_TRUE(dialogue.Enabled());
      // Shown again, the dialog starts without the refusal.
      dialogue.Afficher();
      EXPECT_TRUE(dialogue.Refus().empty());
    }
  }
}

}  // namespace Fiche_VerificationMDPTest
