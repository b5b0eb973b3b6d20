#include <gtest/gtest.h>

#include "shell/ModulesProgramme.h"
#include "shell/tests/ProgrammeEssai.h"

namespace ModulesProgrammeTest {

namespace {

TEST(ModulesProgramme, LeProgrammeEstLePremierModule) {
  ProgrammeEssai programme;
  const HMODULE instance = ModulesProgramme::HInstance();
  EXPECT_NE(instance, 0u);
  const auto liste = ModulesProgramme::ListeModules();
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].Instance, instance);
  EXPECT_EQ(liste[0].ResInstance, instance);
  EXPECT_EQ(liste[0].NomFichier, programme.CheminU("ressources"));
  EXPECT_EQ(ModulesProgramme::DossierDuModule(instance), programme.CheminU("ressources"));
}

TEST(ModulesProgramme, ChargementCompteLesReferences) {
  ProgrammeEssai programme;
  EXPECT_EQ(ModulesProgramme::ChargerModuleCommeDonnees(programme.CheminU("absent")), 0u);
  programme.Module("fr", "x");
  const HMODULE a = ModulesProgramme::ChargerModuleCommeDonnees(programme.CheminU("fr"));
  ASSERT_NE(a, 0u);
  EXPECT_EQ(ModulesProgramme::ChargerModuleCommeDonnees(programme.CheminU("fr")), a);
  EXPECT_EQ(ModulesProgramme::ReferencesDuModule(a), 2);
  EXPECT_TRUE(ModulesProgramme::LibererModule(a));
  EXPECT_EQ(ModulesProgramme::DossierDuModule(a), programme.CheminU("fr"));
  EXPECT_TRUE(ModulesProgramme::LibererModule(a));
  EXPECT_EQ(ModulesProgramme::ReferencesDuModule(a), 0);
  EXPECT_EQ(ModulesProgramme::DossierDuModule(a), u"");
  EXPECT_FALSE(ModulesProgramme::LibererModule(a));
}

TEST(ModulesProgramme, ListeDuDernierEnregistreAuPremier) {
  ProgrammeEssai programme;
  const HMODULE instance = ModulesProgramme::HInstance();
  const HMODULE paquet = ModulesProgramme::EnregistrerModule(programme.CheminU("paquet"));
  const auto liste = ModulesProgramme::ListeModules();
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0].Instance, paquet);
  EXPECT_EQ(liste[1].Instance, instance);
  EXPECT_TRUE(ModulesProgramme::DefinirModuleRessources(paquet, 42));
  EXPECT_EQ(ModulesProgramme::ListeModules()[0].ResInstance, 42u);
  EXPECT_FALSE(ModulesProgramme::DefinirModuleRessources(9999, 1));
}

}  // namespace

}  // namespace ModulesProgrammeTest
