#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "datacore/SingletonVerifiables.h"
#include "foundation/Erreur.h"
#include "foundation/Repertoire.h"
#include "link/ImplOptionsVerification.h"
#include "link/MenuMorvane.h"
#include "shell/ApplicationMorvane.h"
#include "shell/MkRegistre.h"
#include "shell/OptionsProduits.h"

namespace MenuMorvaneTest {

// The messages shown by the application.
class TApplicationMenuEssai : public TApplicationMorvane {
 public:
  void AfficherMessage(const Chaine& ATitre, const Chaine& AMessage) override {
    Messages.push_back({VersUtf8(ATitre), VersUtf8(AMessage)});
  }
  std::vector<std::pair<std::string, std::string>> Messages;
};

// A verifier answering the error it was given, and recording the options
// it was asked with and its switch's changes.
class TVerifiableEssai : public TObjetInterfacable, public IVerifiable {
 public:
  TVerifiableEssai() : TObjetInterfacable(true) {}
  void ErreurDetectee(IOptionsVerification*, IErreur*) override {}
  bool GetVerificationActive() override { return Active; }
  void SetVerificationActive(bool AValue) override {
    Active = AValue;
    ++Changements;
  }
  void Verifier(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override {
    Options = AOptions != nullptr ? AOptions->GetOptions() : 0xFF;
    AErreur = Erreur;
  }
  IPtr<IErreur> Erreur;
  TypeOptionsVerification Options = 0;
  bool Active = false;
  int32_t Changements = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TVerifiableEssai, IVerifiable>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class MenuMorvane : public ::testing::Test {
 protected:
  void SetUp() override {
    FApplication = new TApplicationMenuEssai();
    ASSERT_TRUE(TInstanceApplicationMorvane::Enregistrer(FApplication));
    FVerifiable = new TVerifiableEssai();
    FReference = IPtr<IVerifiable>(FVerifiable);
  }
  void TearDown() override {
    FReference = nullptr;
    TInstanceApplicationMorvane::Finaliser();
  }
  TApplicationMenuEssai* FApplication = nullptr;
  TVerifiableEssai* FVerifiable = nullptr;
  IPtr<IVerifiable> FReference;
};

constexpr TypeOptionsVerification cManuel = (1u << OV_AvecMessage) | (1u << OV_InvocationManuelle);

TEST_F(MenuMorvane, VerificationManuelle) {
  // Without an error: the timed notice, and the verification put on.
  TMenuMorvane::VerifierBaseManuellement(FReference.get());
  EXPECT_EQ(FVerifiable->Options, cManuel);
  ASSERT_EQ(FApplication->Messages.size(), 1u);
  EXPECT_TRUE(std::regex_match(FApplication->Messages[0].first,
                               std::regex("Aucune erreur base de données détectée ! \\([0-9]+ ms\\)")))
      << FApplication->Messages[0].first;
  EXPECT_EQ(FApplication->Messages[0].second, "");
  EXPECT_TRUE(FVerifiable->Active);

  // An error with its sub-results: the detail below the text.
  FVerifiable->Active = false;
  FVerifiable->Changements = 0;
  IPtr<IErreur> erreur(new TErreur(u"Base incohérente"));
  erreur->AjouterResultat(IPtr<IResultat>(new TErreur(u"Élève 12 sans classe")));
  erreur->AjouterResultat(IPtr<IResultat>(new TErreur(u"Classe 3 sans niveau")));
  FVerifiable->Erreur = erreur;
  TMenuMorvane::VerifierBaseManuellement(FReference.get());
  ASSERT_EQ(FApplication->Messages.size(), 2u);
  EXPECT_TRUE(std::regex_match(FApplication->Messages[1].first, std::regex("Erreur base de données \\([0-9]+ ms\\)")));
  EXPECT_EQ(FApplication->Messages[1].second,
            "Base incohérente\r\n\r\nDétail :\r\n\r\nÉlève 12 sans classe\r\nClasse 3 sans niveau");
  EXPECT_EQ(FVerifiable->Changements, 0);

  // An error without sub-results: its text alone.
  FVerifiable->Erreur = IPtr<IErreur>(new TErreur(u"Index abîmé"));
  TMenuMorvane::VerifierBaseManuellement(FReference.get());
  EXPECT_EQ(FApplication->Messages[2].second, "Index abîmé");
}

TEST_F(MenuMorvane, Correction) {
  TMenuMorvane::CorrigerBase(FReference.get());
  EXPECT_EQ(FVerifiable->Options, cManuel | (1u << OV_AvecCorrection));
  ASSERT_EQ(FApplication->Messages.size(), 1u);
  EXPECT_EQ(FApplication->Messages[0].first, "Aucune correction nécessaire de la base de données !");
  EXPECT_EQ(FApplication->Messages[0].second, "");
  EXPECT_TRUE(FVerifiable->Active);

  FVerifiable->Active = false;
  IPtr<IErreur> erreur(new TErreur(u"3 corrections"));
  erreur->AjouterResultat(IPtr<IResultat>(new TErreur(u"Cours 7 supprimé")));
  FVerifiable->Erreur = erreur;
  TMenuMorvane::CorrigerBase(FReference.get());
  ASSERT_EQ(FApplication->Messages.size(), 2u);
  EXPECT_EQ(FApplication->Messages[1].first, "Correction base de données");
  EXPECT_EQ(FApplication->Messages[1].second, "3 corrections\r\n\r\nDétail :\r\n\r\nCours 7 supprimé");
  EXPECT_FALSE(FVerifiable->Active);
}

TEST_F(MenuMorvane, ActiverDesactiverVerificateur) {
  const bool actif = TSingletonVerifiables::GetServiceActif();
  ::MenuMorvane::TMenuItem item;
  TMenuMorvane::ActiverDesactiverVerificateurBase(&item, FReference.get());
  EXPECT_TRUE(item.Checked);
  EXPECT_TRUE(TSingletonVerifiables::GetServiceActif());
  EXPECT_TRUE(FVerifiable->Active);
  TMenuMorvane::ActiverDesactiverVerificateurBase(&item, FReference.get());
  EXPECT_FALSE(item.Checked);
  EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
  // The verifier's own switch stays on either way.
  EXPECT_TRUE(FVerifiable->Active);
  TSingletonVerifiables::SetServiceActif(actif);
  // The windowed screens' entries leave the menu alone.
  ::MenuMorvane::TMainMenu menu;
  TMenuMorvane::AjouterIdentiteControleActif(&menu, &item);
  TMenuMorvane::AjouterTraceArborescenceMoteurAffichage(&menu, &item);
  TMenuMorvane::ShowDebugLogger();
  EXPECT_FALSE(item.Checked);
  EXPECT_TRUE(FApplication->Messages.empty());
  EXPECT_FALSE(FermerFenetres());
  EXPECT_FALSE(FermerFenetres(FApplication));
}

TEST(MenuMorvaneVisible, OptionEtRegistre) {
  char modele[] = "/tmp/menumorvaneXXXXXX";
  const std::string racine = ::mkdtemp(modele);
  TDirectory::FixerRacineDonnees(DepuisUtf8(racine));
  const bool option = GOptionsCommunProduits.VerifRegistreMenuMorvane;
  const Chaine clef = u"Software\\Morvane Kelsa\\UsageInterne\\";
  MkRegistre::TRegistre registre;
  const struct {
    bool Option;
    const char16_t* Valeur;  // nil: no key
    bool Visible;
  } cas[] = {
      {false, nullptr, true}, {true, nullptr, false}, {true, u"1", true},
      {true, u"0", false},    {true, u"1 ", false},   {true, u"", false},
  };
  for (const auto& c : cas) {
    GOptionsCommunProduits.VerifRegistreMenuMorvane = c.Option;
    if (c.Valeur != nullptr) registre.EcrireMachineClef(clef, u"MenuMorvane", c.Valeur);
    EXPECT_EQ(TMenuMorvane::EstVisible(), c.Visible) << c.Option << " " << (c.Valeur ? VersUtf8(c.Valeur) : "-");
  }
  GOptionsCommunProduits.VerifRegistreMenuMorvane = option;
  TDirectory::FixerRacineDonnees(u"");
  std::filesystem::remove_all(racine);
}

}  // namespace MenuMorvaneTest
