// The modal loops and the program's stop, off screen: a stop asked for while
// a form is modal (SIGTERM reaching the loop, or a posted termination)
// closes it with mrCancel; once the stop is asked for a form is not kept
// modal at all; a watch runs its closing once, and never without a stop.
#include "ui/kit/SurveillanceArretModale.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>

#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Minuterie.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/tests/KitEssai.h"

namespace SurveillanceArretModaleTest {

namespace AP = ApplicationPlateforme;
using namespace std::chrono_literals;

class SurveillanceArretModale : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    TEssaiFenetres::SetUp();
    AP::Initialize();
  }
  void TearDown() override {
    AP::Initialize();
    AP::Finalize();
    TEssaiFenetres::TearDown();
  }
};

// ShowModal, ended with mrOk after a generous time should the stop not end
// it first.
int32_t Modale(TCustomForm& AFiche) {
  TMinuterie secours(10s, [&] { AFiche.SetModalResult(mrOk); });
  secours.SetActif(true);
  return AFiche.ShowModal();
}

struct TCasArret {
  const char* Nom;
  std::function<void()> Demander;
};

TEST_F(SurveillanceArretModale, ArretFermeLaFicheModale) {
  const TCasArret cas[] = {
      {"SIGTERM", [] { std::raise(SIGTERM); }},
      {"terminaison postée", [] { AP::Terminate(); }},
      {"fermeture de l'application", [] { DefinirFermetureEnCours(true); }},
  };
  for (const TCasArret& c : cas) {
    AP::Initialize();
    DefinirFermetureEnCours(false);
    TCustomForm fiche(nullptr);
    fiche.SetBounds(0, 0, 60, 40);
    bool montree = false;
    // Run by the modal loop, once the form is on the screen.
    fiche.OnShow = [&] {
      montree = true;
      PosterSurThreadPrincipal([&] { c.Demander(); });
    };
    EXPECT_EQ(Modale(fiche), mrCancel) << c.Nom;
    EXPECT_TRUE(montree) << c.Nom;
    EXPECT_FALSE(fiche.Visible()) << c.Nom;
    EXPECT_FALSE(fiche.EstModale()) << c.Nom;
    EXPECT_TRUE(AP::ArretDemande()) << c.Nom;
    // The stop still asked for: the next form does not stay modal.
    TCustomForm suivante(nullptr);
    suivante.SetBounds(0, 0, 60, 40);
    EXPECT_EQ(Modale(suivante), mrCancel) << c.Nom;
    EXPECT_FALSE(suivante.Visible()) << c.Nom;
  }
  DefinirFermetureEnCours(false);
}

// A watch runs its closing once on a stop, from the loop it watches, and
// never without one.
TEST_F(SurveillanceArretModale, FermetureUneFoisEtSeulementSurArret) {
  int fermetures = 0;
  {
    const TSurveillanceArretModale surveillance([&] { ++fermetures; });
    TraiterMessagesJusqua([] { return false; }, 200ms);
    EXPECT_EQ(fermetures, 0);
    AP::Terminate();
    EXPECT_TRUE(TraiterMessagesJusqua([&] { return fermetures > 0; }, 30s));
    // The loop runs on a while after the closing: no second one.
    TraiterMessagesJusqua([] { return false; }, 200ms);
  }
  EXPECT_EQ(fermetures, 1);
}

}  // namespace SurveillanceArretModaleTest
