#include "datacore/SessionDeTravail.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "datacore/NetBase.h"
#include "datacore/tests/NetEssai.h"
#include "foundation/BinaryFormatter.h"

namespace SessionDeTravailTest {

namespace {

// A session class that tracks changes, as a product's screens would use.
class TSessionSuivie : public TNetSessionDeTravail {
  MK_CLASSE(TSessionSuivie);

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool SuiviActif() override { return true; }
};
MK_DEFINIR_CLASSE(TSessionSuivie, TNetSessionDeTravail, nullptr)

struct Ecouteur {
  void SurChangement(ISessionDeTravail* ASession) { Etats.push_back(ASession->EstModifiee()); }
  std::vector<bool> Etats;
};

std::unique_ptr<TNetBase> NouvelleBase(TMulticastEventsManager& AEvenements,
                                       TNetSessionDeTravailClass AClasseSession = nullptr) {
  return std::make_unique<TNetBase>(0, AClasseSession, ClasseFichierParametres<TNetFichierParametres>(),
                                    &AEvenements, nullptr, ClasseFormatter<TBinaryFormatter>(), 0, nullptr);
}

}  // namespace

TEST(SessionDeTravail, SessionParDefautNeDevientJamaisModifiee) {
  TMulticastEventsManager evenements;
  TNetSessionDeTravail session(&evenements, nullptr, nullptr);
  Ecouteur ecouteur;
  session.GetEvenementChangement().Add(TSessionDeTravailChangeEvent(&ecouteur, &Ecouteur::SurChangement));
  session.SignalerModification();
  session.SignalerModification();
  EXPECT_FALSE(session.EstModifiee());
  session.SignalerEnregistrement();
  EXPECT_TRUE(ecouteur.Etats.empty());
}

TEST(SessionDeTravail, SuiviActifDeuxModificationsUnEnregistrementDeuxEvenements) {
  TMulticastEventsManager evenements;
  TSessionSuivie session(&evenements, nullptr, nullptr);
  Ecouteur ecouteur;
  // The event lives in the manager: subscribing there reaches the session's.
  evenements.Event<TSessionDeTravailChangeEvent>().Add(TSessionDeTravailChangeEvent(&ecouteur, &Ecouteur::SurChangement));
  session.SignalerEnregistrement();
  session.SignalerModification();
  session.SignalerModification();
  EXPECT_TRUE(session.EstModifiee());
  session.SignalerEnregistrement();
  session.SignalerEnregistrement();
  EXPECT_FALSE(session.EstModifiee());
  EXPECT_EQ(ecouteur.Etats, (std::vector<bool>{true, false}));
}

TEST(SessionDeTravail, LaBaseRepondSaSessionParDelegation) {
  TMulticastEventsManager evenements;
  const auto base = NouvelleBase(evenements, ClasseSessionDeTravail<TSessionSuivie>());
  const IPtr<ISessionDeTravail> session = Supports<ISessionDeTravail>(base->CommeInterface());
  ASSERT_TRUE(session);
  session->SignalerModification();
  EXPECT_TRUE(base->SessionModifiee());
}

TEST(SessionDeTravail, ContexteTrouveDonneesEtBase) {
  TMulticastEventsManager evenements;
  const auto base = NouvelleBase(evenements);
  auto* parametres = new TDonneeEssai(base.get(), u"PARAMBASE");
  base->RecenserDonnee(parametres);
  const IPtr<TContexteSerialisationNetBase> contexte(new TContexteSerialisationNetBase(base.get()));
  EXPECT_EQ(contexte->GetObjetNomme(u"PARAMBASE"), parametres);
  EXPECT_EQ(contexte->GetObjetNomme(u"NetBase"), base.get());
  EXPECT_THROW(contexte->GetObjetNomme(u"Inconnue"), EListError);
}

}  // namespace SessionDeTravailTest
