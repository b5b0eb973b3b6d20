#include "shell/EventLogger.h"

#include <gtest/gtest.h>

#include "DossierEssaiJournaux.h"
#include "EvenementsSystemeEssai.h"
#include "shell/MkRegistre.h"

namespace EventLoggerTest {

TEST(EventLogger, TypesDesMessages) {
  struct Cas {
    void (TEventLogger::*ecrire)(const Chaine&, uint32_t, uint16_t);
    TypeEvenementSysteme type;
  };
  const Cas kCas[] = {
      {&TEventLogger::EcrireMessageErreur, TypeEvenementSysteme::TES_Erreur},
      {&TEventLogger::EcrireMessageAvertissement, TypeEvenementSysteme::TES_Avertissement},
      {&TEventLogger::EcrireMessageInformation, TypeEvenementSysteme::TES_Information},
      {&TEventLogger::EcrireMessageSuccesSecurite, TypeEvenementSysteme::TES_SuccesAudit},
      {&TEventLogger::EcrireMessageEchecSecurite, TypeEvenementSysteme::TES_EchecAudit},
  };
  EvenementsSystemeEssai systeme;
  TEventLogger logger(u"ServeurWeb ");
  for (const Cas& c : kCas) {
    (logger.*c.ecrire)(u"message", 5, 0);
    ASSERT_FALSE(systeme.Entrees.empty());
    EXPECT_EQ(systeme.Entrees.back().Type, c.type);
    EXPECT_EQ(systeme.Entrees.back().Identifiant, 5u);
    EXPECT_EQ(systeme.Entrees.back().Message, u"message");
    EXPECT_EQ(systeme.Entrees.back().Source, u"ServeurWeb ");
  }
  EXPECT_EQ(systeme.Entrees.size(), 5u);
  EXPECT_EQ(static_cast<int>(TypeEvenementSysteme::TES_EchecAudit), 16);
}

TEST(EventLogger, SourceSansNomRienNEstRapporte) {
  EvenementsSystemeEssai systeme;
  TEventLogger logger(u"");
  logger.EcrireMessageErreur(u"perdu", 1, 0);
  EXPECT_TRUE(systeme.Entrees.empty());
}

TEST(EventLogger, ClesDeRegistreDeLaSource) {
  DossierEssaiJournaux dossier;
  TEventLogger logger(u"ServeurWeb ");
  EXPECT_EQ(logger.CleSource(), u"\\SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\ServeurWeb ");
  logger.AjouterClesDeRegistre(u"/opt/serveur/ServeurWeb");
  MkRegistre::TRegistre registre(logger.CleSource());
  EXPECT_EQ(registre.LireMachineClefStr(u"EventMessageFile", u""), u"/opt/serveur/ServeurWeb");
  EXPECT_EQ(registre.LireMachineClefInt(u"TypesSupported", 0), 7);
  logger.SupprimerClesDeRegistre();
  EXPECT_EQ(registre.LireMachineClefInt(u"TypesSupported", 0), 0);
  EXPECT_TRUE(registre.WasError());
}

}  // namespace EventLoggerTest
