#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "foundation/Erreur.h"
#include "foundation/Resultat.h"
#include "link/MessagesAvecDelai.h"
#include "shell/RessourcesShell.h"
#include "shell/tests/JournauxEvenementsEssai.h"
#include "ui/kit/AffichageResultat.h"

namespace AffichageResultatTest {

// A result that is not an error, with a message and a title.
class TResultatEssai : public TResultatAvecTitre {
 public:
  TResultatEssai(const Chaine& AMessage, const Chaine& ATitre = Chaine()) : FMessage(AMessage), FTitre(ATitre) {}
  Chaine GetMessage() override { return FMessage; }
  Chaine GetTitre() override { return FTitre; }

 private:
  Chaine FMessage, FTitre;
};

IPtr<IResultat> Resultat(const Chaine& AMessage, const Chaine& ATitre = Chaine()) {
  return IPtr<IResultat>(new TResultatEssai(AMessage, ATitre));
}
IPtr<IResultat> Erreur(const Chaine& AMessage) { return IPtr<IResultat>(new TErreur(AMessage)); }

// "message" with "un" (itself holding "un.1") and "deux".
IPtr<IResultat> Arbre(IPtr<IResultat> ARacine) {
  const IPtr<IResultat> un = Resultat(u"un", u"Premier");
  un->AjouterResultat(Resultat(u"un.1"));
  ARacine->AjouterResultat(un);
  ARacine->AjouterResultat(Resultat(u"deux", u"Second"));
  return ARacine;
}

TEST(AffichageResultat, TexteDuResultatEtDeSonDetail) {
  struct TCas {
    const char* Nom;
    IPtr<IResultat> Resultat;
    const char16_t* Attendu;
  };
  IPtr<IResultat> deux = Resultat(u"message");
  deux->AjouterResultat(Resultat(u"un"));
  deux->AjouterResultat(Resultat(u"deux"));
  const std::vector<TCas> cas = {
      {"seul", Resultat(u"message"), u"message"},
      {"deux sous-resultats", deux, u"message\r\n\r\nDétail :\r\n\r\nun\r\ndeux"},
      {"en profondeur d'abord", Arbre(Erreur(u"échec")), u"échec\r\n\r\nDétail :\r\n\r\nun\r\nun.1\r\ndeux"},
      {"aucun", IPtr<IResultat>(), u""},
  };
  for (const TCas& c : cas) {
    Chaine texte = u"ancien";
    AffichageResultat::TexteResultat(c.Resultat, texte);
    EXPECT_EQ(texte, c.Attendu) << c.Nom;
  }
}

TEST(AffichageResultat, TexteEnLignes) {
  const IPtr<IResultat> arbre = Arbre(Resultat(u"message"));
  Chaine texte;
  AffichageResultat::TexteResultatEnLignes(arbre, false, u"  - ", texte);
  EXPECT_EQ(texte, u"message\r\n  - un\r\n  - un.1\r\n  - deux");
  AffichageResultat::TexteResultatEnLignes(arbre, true, u"> ", texte);
  EXPECT_EQ(texte, u"message\r\n> Premier\r\nun\r\n> \r\nun.1\r\n> Second\r\ndeux");
  AffichageResultat::TexteResultatEnLignes(IPtr<IResultat>(), true, u"> ", texte);
  EXPECT_EQ(texte, u"");
}

// Without windows the box is the journal's stand-in: its line shows what
// would have been shown, and its answer is a box's nobody answered.
class AffichageSansFenetres : public ::testing::Test {
 protected:
  void SetUp() override {
    FPause = MKMessagesAvecDelai::Pause();
    MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
  }
  void TearDown() override { MKMessagesAvecDelai::DefinirPause(FPause); }
  TJournauxEvenementsRemplaces Journaux;
  std::chrono::milliseconds FPause{0};
};

TEST_F(AffichageSansFenetres, LaBoiteSelonLeResultat) {
  struct TCas {
    const char* Nom;
    IPtr<IResultat> Resultat;
    bool IgnorerAnnulation;
    int32_t Reponse;
    // Empty: nothing shown.
    const char16_t* Priorite;
  };
  const Chaine alerte = LoadResString(I_JournalEvenements_RS_PrioriteWarning);
  const Chaine information = LoadResString(I_JournalEvenements_RS_PrioriteInfo);
  const std::vector<TCas> cas = {
      {"annulation ignoree", IPtr<IResultat>(new TErreurAnnulation(u"annulé")), true, 1, u""},
      {"annulation montree", IPtr<IResultat>(new TErreurAnnulation(u"annulé")), false, 6, alerte.c_str()},
      {"erreur", Erreur(u"échec"), true, 6, alerte.c_str()},
      {"information", Resultat(u"fait"), false, 1, information.c_str()},
      {"aucun resultat", IPtr<IResultat>(), false, 1, u""},
  };
  for (const TCas& c : cas) {
    const size_t avant = Journaux.Evenements().size();
    EXPECT_EQ(AffichageResultat::AfficherResultat(c.Resultat, u"Titre", c.IgnorerAnnulation), c.Reponse) << c.Nom;
    if (Chaine(c.Priorite).empty()) {
      EXPECT_EQ(Journaux.Evenements().size(), avant) << c.Nom;
      continue;
    }
    ASSERT_EQ(Journaux.Evenements().size(), avant + 1) << c.Nom;
    const TEvenementEssai& e = Journaux.Evenements().back();
    EXPECT_EQ(e.Priorite, c.Priorite) << c.Nom;
    EXPECT_EQ(e.Description, u"Titre") << c.Nom;
    EXPECT_EQ(e.Detail, c.Resultat->GetMessage()) << c.Nom;
  }
  // The detail travels with the message.
  AffichageResultat::AfficherResultat(Arbre(Erreur(u"échec")), u"Titre", false);
  EXPECT_EQ(Journaux.Evenements().back().Detail, u"échec\r\n\r\nDétail :\r\n\r\nun\r\nun.1\r\ndeux");
}

}  // namespace AffichageResultatTest
