#include "foundation/AttenteRetourAsynchrone.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/BoucleMessages.h"
#include "platform/Exceptions.h"

namespace AttenteRetourAsynchroneTest {

namespace {

IPtr<IAttenteRetourAsynchrone> NouvelleAttente() {
  return IPtr<IAttenteRetourAsynchrone>(new TAttenteRetourAsynchrone(true));
}

Chaine MessageAbandon(IAttenteRetourAsynchrone& AAttente) {
  try {
    AAttente.Attendre();
  } catch (const EAbort& e) {
    return e.Message();
  }
  return u"(pas d'abandon)";
}

TEST(AttenteRetourAsynchrone, AttendreTraiteLesMessagesEnAttente) {
  auto attente = NouvelleAttente();
  int faits = 0;
  PosterSurThreadPrincipal([&] { ++faits; });
  PosterSurThreadPrincipal([&] { ++faits; });
  attente->Attendre();
  EXPECT_EQ(faits, 2);
}

TEST(AttenteRetourAsynchrone, SignalerDUnAutreThreadReveilleAttendre) {
  auto attente = NouvelleAttente();
  std::thread travailleur([&] { attente->Signaler(); });
  attente->Attendre();  // returns once the wake-up has arrived
  travailleur.join();
}

TEST(AttenteRetourAsynchrone, InterrompreFaitLeverSansTraiterDeMessage) {
  auto attente = NouvelleAttente();
  bool traite = false;
  PosterSurThreadPrincipal([&] { traite = true; });
  attente->Interrompre();
  EXPECT_EQ(MessageAbandon(*attente), u"Le traitement a été interrompu.");
  EXPECT_FALSE(traite);
  EXPECT_EQ(MessageAbandon(*attente), u"Le traitement a été interrompu.");
  TraiterMessagesJusqua([&] { return traite; }, std::chrono::seconds(10));
}

TEST(AttenteRetourAsynchrone, ApplicationEnFermeture) {
  auto attente = NouvelleAttente();
  DefinirFermetureEnCours(true);
  EXPECT_EQ(MessageAbandon(*attente), u"Fermeture de l'application en cours");
  DefinirFermetureEnCours(false);
  // The wake-up posted by the change is handled by a normal wait.
  attente->Attendre();
}

TEST(AttenteRetourAsynchrone, FermetureDemandeePendantLAttente) {
  auto attente = NouvelleAttente();
  PosterSurThreadPrincipal([] { DefinirFermetureEnCours(true); });
  EXPECT_EQ(MessageAbandon(*attente), u"Fermeture de l'application en cours");
  DefinirFermetureEnCours(false);
  TraiterMessages();
}

TEST(AttenteRetourAsynchrone, RepondASonInterface) {
  IPtr<IInterface> objet(static_cast<IAttenteRetourAsynchrone*>(new TAttenteRetourAsynchrone(true)));
  EXPECT_TRUE(Supports<IAttenteRetourAsynchrone>(objet.get()));
}

}  // namespace

}  // namespace AttenteRetourAsynchroneTest
