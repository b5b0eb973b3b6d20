#include <gtest/gtest.h>

#include <functional>

#include "domain/VlmAutorisationPersonnel.h"
#include "domain/tests/DomaineEssai.h"
#include "platform/Conversions.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"

namespace VlmAutorisationPersonnelTest {

using TReglage = std::function<void(TypeRubriqueAutorisation&)>;

uint32_t Profil(TBaseCouranteEssai& ABase, const char16_t* ALibelle, TypeModeConnectionPersonnel AMode,
                const TReglage& ARegler) {
  TypeAutorisationPersonnel profil{};
  profil.Libelle = ALibelle;
  if (ARegler) ARegler(profil.Autorisations[AMode]);
  return CreerLigne(*ABase->XiAutorisationPersonnel(), profil);
}

uint32_t Personnel(TBaseCouranteEssai& ABase, const char16_t* ANom, uint32_t AProfil) {
  TypePersonnel personnel{};
  personnel.Nom = ANom;
  personnel.NumeroAutorisation = AProfil;
  return CreerLigne(*ABase->XiPersonnel(), personnel);
}

struct Cas {
  const char* Nom;
  bool (*Test)(uint32_t);
  TReglage Regler;
};

TEST(TAutorisationPersonnel, ChaqueTestLitSonChampDuBlocInternet) {
  const Cas cas[] = {
      {"grille", &TAutorisationPersonnel::LaPersonneEstAutoriseeASaisirGrilleAbsence,
       [](auto& R) { R.AutAbsence.AutoriserSaisie_Absence = true; }},
      {"simplifiee", &TAutorisationPersonnel::LaPersonneEstLimiteeEnSaisieSimplifieeDAbsence,
       [](auto& R) { R.AutAbsence.SaisieSimplifiee_FeuilleAppel = true; }},
      {"motifs", &TAutorisationPersonnel::LaPersonneEstAutoriseeAModifierMotifs,
       [](auto& R) { R.AutAbsence.ModifierMotifs_Absence = true; }},
      {"repas", &TAutorisationPersonnel::LaPersonneEstAutoriseeAModifierAbsencesRepas,
       [](auto& R) { R.AutAbsence.AutoriserSaisie_AbsenceRepas = true; }},
      {"internat", &TAutorisationPersonnel::LaPersonneEstAutoriseeAModifierAbsencesInternat,
       [](auto& R) { R.AutAbsence.AutoriserSaisie_AbsenceInternat = true; }},
      {"courrier", &TAutorisationPersonnel::LaPersonneEstAutoriseeAEnvoyerCourrier,
       [](auto& R) { R.AutAbsence.AutoriserEnvoi_Courrier = true; }},
      {"sms", &TAutorisationPersonnel::LaPersonneEstAutoriseeAEnvoyerSMS,
       [](auto& R) { R.AutAbsence.AutoriserEnvoi_SMS = true; }},
      {"appel", &TAutorisationPersonnel::LaPersonneEstAutoriseeASaisirFeuilleAppel,
       [](auto& R) { R.AutAbsence.AutoriserSaisie_FeuilleAppel = true; }},
      {"absences", &TAutorisationPersonnel::LaPersonneEstAutoriseeAConsulterLesAbsences,
       [](auto& R) { R.AutAbsence.ConsulterAbsence = true; }},
      {"suivis", &TAutorisationPersonnel::LaPersonneEstAutoriseeASaisirLesSuivis,
       [](auto& R) { R.AutAbsence.AutoriserSaisie_Suivi = true; }},
      {"dispenses", &TAutorisationPersonnel::LaPersonneEstAutoriseeAConsulterLesDispenses,
       [](auto& R) { R.AutAbsence.ConsulterDispense = true; }},
      {"decompte", &TAutorisationPersonnel::LaPersonneEstAutoriseeASaisirDecompteRepas,
       [](auto& R) { R.AutAbsence.AutoriserSaisieDecompteRepasAPreparer = true; }},
      {"demi-pension", &TAutorisationPersonnel::LaPersonneEstAutoriseeASaisirAbsenceDemiPension,
       [](auto& R) { R.AutAbsence.AutoriserSaisieAbsencesDemiPension = true; }},
      {"punitions", &TAutorisationPersonnel::LaPersonneEstAutoriseeAConsulterLesPunitions,
       [](auto& R) { R.AutPunition.ConsulterRetenuesEtTIG = true; }},
      {"actualites", &TAutorisationPersonnel::LaPersonneEstAutoriseeAConsulterActualites,
       [](auto& R) { R.AutVieEtablissement.ConsulterActualites = true; }},
      {"saisir actualites", &TAutorisationPersonnel::LaPersonneEstAutoriseeASaisirDesActualites,
       [](auto& R) { R.AutVieEtablissement.SaisirActualites = true; }},
      {"agenda", &TAutorisationPersonnel::LaPersonneEstAutoriseeAConsulterAgenda,
       [](auto& R) { R.AutVieEtablissement.ConsulterAgenda = true; }},
      {"menus", &TAutorisationPersonnel::LaPersonneEstAutoriseeAConsulterMenus,
       [](auto& R) { R.AutVieEtablissement.ConsulterMenus = true; }},
  };
  TBaseCouranteEssai base(0);
  const uint32_t sansRien = Personnel(base, u"Rien", Profil(base, u"vide", MCP_Net, nullptr));
  int i = 0;
  for (const auto& c : cas) {
    const Chaine suffixe = IntToStr(++i);
    const uint32_t web =
        Personnel(base, (u"Web" + suffixe).c_str(), Profil(base, (u"w" + suffixe).c_str(), MCP_Net, c.Regler));
    // Allowed in the client application only: the web is still closed.
    const uint32_t client =
        Personnel(base, (u"Client" + suffixe).c_str(), Profil(base, (u"c" + suffixe).c_str(), MCP_Viramel, c.Regler));
    EXPECT_TRUE(c.Test(web)) << c.Nom;
    EXPECT_FALSE(c.Test(client)) << c.Nom;
    EXPECT_FALSE(c.Test(sansRien)) << c.Nom;
  }
}

TEST(TAutorisationPersonnel, SansProfilNiPersonneRienNEstPermis) {
  TBaseCouranteEssai base(0);
  const uint32_t sansProfil = Personnel(base, u"Sans", 0);
  const uint32_t profilAbsent = Personnel(base, u"Perdu", 77);
  for (const uint32_t personnel : {sansProfil, profilAbsent, 0u, 99u})
    EXPECT_FALSE(TAutorisationPersonnel::LaPersonneEstAutoriseeAConsulterLesAbsences(personnel)) << personnel;
}

TEST(TAutorisationPersonnel, LaSaisieSimplifieeLEmporte) {
  TBaseCouranteEssai base(0);
  const uint32_t personnel = Personnel(base, u"Vie", Profil(base, u"Simplifié", MCP_Net, [](auto& R) {
                                         R.AutAbsence.SaisieSimplifiee_FeuilleAppel = true;
                                         R.AutAbsence.AutoriserSaisie_FeuilleAppel = false;
                                       }));
  EXPECT_TRUE(TAutorisationPersonnel::LaPersonneEstLimiteeEnSaisieSimplifieeDAbsence(personnel));
  EXPECT_FALSE(TAutorisationPersonnel::LaPersonneEstAutoriseeASaisirFeuilleAppel(personnel));
}

TEST(TAutorisationPersonnel, ReferenceSuppressionEtLibelle) {
  TBaseCouranteEssai base(0);
  const uint32_t predefini = Profil(base, u"Profil 1", MCP_Net, nullptr);
  base->XiAutorisationPersonnel()->ProtegerAutorisation(predefini);
  const uint32_t utilise = Profil(base, u"Surveillants", MCP_Net, nullptr);
  const uint32_t libre = Profil(base, u"Libre", MCP_Net, nullptr);
  Personnel(base, u"Martin", utilise);

  EXPECT_FALSE(TAutorisationPersonnel::ArticleReference(predefini));
  EXPECT_TRUE(TAutorisationPersonnel::SuppressionArticleImpossible(predefini));
  EXPECT_TRUE(TAutorisationPersonnel::ArticleReference(utilise));
  EXPECT_TRUE(TAutorisationPersonnel::SuppressionArticleImpossible(utilise));
  EXPECT_FALSE(TAutorisationPersonnel::ArticleReference(libre));
  EXPECT_FALSE(TAutorisationPersonnel::SuppressionArticleImpossible(libre));
  EXPECT_FALSE(TAutorisationPersonnel::ArticleReference(99));
  EXPECT_EQ(VersUtf8(TAutorisationPersonnel::StrLibelle(utilise)), "Surveillants");
  EXPECT_EQ(VersUtf8(TAutorisationPersonnel::StrLibelle(99)), "");
}

}  // namespace VlmAutorisationPersonnelTest
