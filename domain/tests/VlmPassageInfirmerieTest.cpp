#include <gtest/gtest.h>

#include <string>

#include "domain/AppelService.h"
#include "domain/ServiceTrv_PassageInfirmerie.h"
#include "domain/VlmPassageInfirmerie.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesVieScolaireEssai.h"
#include "platform/Conversions.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_ActeMedical.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/school-life/TableTrv_SymptomeMedical.h"

namespace VlmPassageInfirmerieTest {

TDateTime Moment(int AJour, int AMois, int AHeure, int AMinute) {
  return EncodeDate(2026, AMois, AJour) + EncodeTime(AHeure, AMinute, 0, 0);
}

uint32_t Passage(TBaseCouranteEssai& ABase, uint32_t AEleve, TDateTime ADepart, TDateTime ARetour) {
  TypePassageInfirmerie passage{};
  passage.NumeroEleve = AEleve;
  passage.HeureDepart = ADepart;
  passage.HeureRetour = ARetour;
  return CreerLigne(*ABase->XiPassageInfirmerie(), passage);
}

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }

TEST(TChainePassageInfirmerie, DateEtDuree) {
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t revenu = Passage(base, eleve, Moment(12, 3, 10, 15), Moment(12, 3, 11, 40));
  const uint32_t ouvert = Passage(base, eleve, Moment(13, 3, 10, 15), 0);
  EXPECT_EQ(Texte(TChainePassageInfirmerie::StrDate(revenu)), "Le 12/03 de 10h15 à 11h40");
  EXPECT_EQ(Texte(TChainePassageInfirmerie::StrDuree(revenu)), "1h25");
  EXPECT_EQ(Texte(TChainePassageInfirmerie::StrDate(ouvert)), "Le 13/03 à 10h15");
  EXPECT_EQ(Texte(TChainePassageInfirmerie::StrDuree(ouvert)), "?");
  EXPECT_EQ(Texte(TChainePassageInfirmerie::StrDate(99)), "");
  EXPECT_EQ(Texte(TChainePassageInfirmerie::StrDuree(99)), "");
}

TEST(VlmPeriodeNotation, StrHeuresMinutes) {
  const struct {
    int Heures, Minutes;
    const char* Attendu;
  } cas[] = {{0, 40, "40min"}, {1, 5, "1h05"}, {1, 25, "1h25"}, {2, 0, "2h00"}, {0, 0, "0min"}, {10, 10, "10h10"}};
  for (const auto& c : cas) {
    // Subtracted moments carry rounding errors, as the visits' durations do.
    const TDateTime duree = Moment(12, 3, 8 + c.Heures, c.Minutes) - Moment(12, 3, 8, 0);
    EXPECT_EQ(Texte(VlmPeriodeNotation::StrHeuresMinutes(duree)), c.Attendu) << c.Attendu;
  }
}

TEST(TPassageInfirmerie, PassagesDUneSemaine) {
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t autre = base.Eleve(u"Petit");
  const uint32_t jeudi = Passage(base, eleve, Moment(12, 3, 10, 15), Moment(12, 3, 11, 40));
  Passage(base, autre, Moment(12, 3, 9, 0), Moment(12, 3, 9, 30));
  const TDateTime lundi = EncodeDate(2026, 3, 9), dimanche = EncodeDate(2026, 3, 15) + 0.99999;
  EXPECT_EQ(TexteTableauEssai(TPassageInfirmerie::ListePassagesInfirmerieDEleve(eleve, lundi, dimanche).VersTableau()),
            TexteTableauEssai({jeudi}));
  EXPECT_EQ(TPassageInfirmerie::NombreDePassageInfirmerieDeLEleveSurLaPeriode(eleve, lundi + 7, dimanche + 7), 0);
  EXPECT_EQ(TPassageInfirmerie::NombreDePassageInfirmerieDeLEleveSurLaPeriode(eleve, lundi - 7, dimanche - 7), 0);
}

TEST(TPassageInfirmerie, UnPassageSansRetourResteOuvert) {
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t ouvert = Passage(base, eleve, Moment(12, 3, 10, 15), 0);
  const TDateTime lundi = EncodeDate(2026, 3, 9), dimanche = EncodeDate(2026, 3, 15) + 0.99999;
  // Still at the infirmary: listed in its week and in every later period.
  for (const int semaines : {0, 1, 5})
    EXPECT_EQ(TPassageInfirmerie::ListePassagesInfirmerieDEleve(eleve, lundi + 7 * semaines, dimanche + 7 * semaines)
                  .Contient(ouvert),
              true)
        << semaines;
  // Not before it left.
  EXPECT_EQ(TPassageInfirmerie::NombreDePassageInfirmerieDeLEleveSurLaPeriode(eleve, lundi - 7, dimanche - 7), 0);
}

TEST(TChainePassageInfirmerie, TextesDesEnumeresEtDesTables) {
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  TypeSymptomeMedical symptome{};
  symptome.Libelle = u"Fièvre";
  TypeActeMedical acte{};
  acte.Libelle = u"Repos";
  TypePassageInfirmerie passage{};
  passage.NumeroEleve = eleve;
  passage.HeureDepart = Moment(12, 3, 10, 15);
  passage.NumeroSymptomeMedical = CreerLigne(*base->XiSymptomeMedical(), symptome);
  passage.NumeroActeMedical = CreerLigne(*base->XiActeMedical(), acte);
  passage.Commentaire = u"Pâle\r\nfatigué";
  passage.TypeIntervention = TII_Aucun;
  passage.IssueIntervention = III_RetourClasse;
  const uint32_t numero = CreerLigne(*base->XiPassageInfirmerie(), passage);
  EXPECT_EQ(Texte(TChainePassageInfirmerie::StrSymptome(numero)), "Fièvre");
  EXPECT_EQ(Texte(TChainePassageInfirmerie::StrActe(numero)), "Repos");
  EXPECT_EQ(Texte(TChainePassageInfirmerie::StrType(numero)), "");
  EXPECT_EQ(Texte(TChainePassageInfirmerie::StrIssue(numero)), "Retour en classe");
  EXPECT_EQ(Texte(TChainePassageInfirmerie::StrCommentaire(numero, false)), "Pâle fatigué");
  EXPECT_EQ(Texte(TChainePassageInfirmerie::StrCommentaire(numero, true)), "Pâle\r\nfatigué");
  const struct {
    TypeTypeInterventionInfirmerie Type;
    TypeIssueInterventionInfirmerie Issue;
    const char* TexteType;
    const char* TexteIssue;
  } cas[] = {{TII_Aucun, III_Aucun, "", ""},
             {TII_Breve, III_Hospitalisation, "Brève", "Hospitalisation"},
             {TII_Prolongee, III_RetourClasse, "Prolongée", "Retour en classe"},
             {TII_Temporaire, III_RetourDomicile, "Temporaire", "Retour au domicile"}};
  for (const auto& c : cas) {
    EXPECT_EQ(Texte(VlmPassageInfirmerie::StrTypeIntervention(c.Type)), c.TexteType);
    EXPECT_EQ(Texte(VlmPassageInfirmerie::StrIssueIntervention(c.Issue)), c.TexteIssue);
  }
}

TEST(ServiceTrv_PassageInfirmerie, SupprimerUnAppelFauxSiRefuse) {
  TBaseCouranteEssai base(0);
  {
    TServicesVieScolaireEssai services(base.Base);
    EXPECT_TRUE(ServiceTrv_PassageInfirmerie::Supprimer(4));
    services.Journal.Reponse = TypeReponseServiceEssai::Exception;
    EXPECT_FALSE(ServiceTrv_PassageInfirmerie::Supprimer(5));
    EXPECT_EQ(services.Appels(),
              (std::vector<std::string>{"PassageInfirmerie.Supprimer 4", "PassageInfirmerie.Supprimer 5"}));
  }
  // No service registered: False, nothing raised.
  EXPECT_FALSE(ServiceTrv_PassageInfirmerie::Supprimer(4));
}

}  // namespace VlmPassageInfirmerieTest
