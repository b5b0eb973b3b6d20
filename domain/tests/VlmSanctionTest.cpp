#include <gtest/gtest.h>

#include <string>

#include "domain/VlmConfirmation.h"
#include "domain/VlmNatureSanction.h"
#include "domain/VlmSanction.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesVieScolaireEssai.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Places.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_Sanction.h"

namespace VlmSanctionTest {

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }

uint32_t Nature(TBaseCouranteEssai& ABase, const char16_t* ALibelle, TypeGenreSanction AGenre) {
  TypeNatureSanction nature{};
  nature.Libelle = ALibelle;
  nature.GenreSanction = AGenre;
  return CreerLigne(*ABase->XiNatureSanction(), nature);
}

uint32_t Sanction(TBaseCouranteEssai& ABase, uint32_t AEleve, uint32_t ANature, TDateTime ADebut, float ADuree,
                  TypeGenreDureeSanction AGenreDuree = DS_Jour, TDateTime ADemande = 0) {
  TypeSanction sanction{};
  sanction.NumeroEleve = AEleve;
  sanction.NumeroNatureSanction = ANature;
  sanction.DateDebut = ADebut;
  sanction.DateFin = ADebut;
  sanction.Duree = ADuree;
  sanction.GenreDuree = AGenreDuree;
  sanction.DateDemande = ADemande;
  return CreerLigne(*ABase->XiSanction(), sanction);
}

TEST(TNatureSanction, GenreModifiable) {
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t datee = Nature(base, u"Exclusion de l'étude", GS_Autre_Exclusion);
  const uint32_t sansDate = Nature(base, u"Exclusion du CDI", GS_Autre_Exclusion);
  const uint32_t libre = Nature(base, u"Exclusion du foyer", GS_Autre_Exclusion);
  const uint32_t blame = Nature(base, u"Blâme", GS_Blame);
  const uint32_t autre = Nature(base, u"Travail", GS_Autre_Sanction);
  Sanction(base, eleve, datee, EncodeDate(2026, 3, 2), 0);
  Sanction(base, eleve, sansDate, 0, 0);
  EXPECT_FALSE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(datee));
  EXPECT_TRUE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(sansDate));
  EXPECT_TRUE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(libre));
  EXPECT_FALSE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(blame));
  EXPECT_TRUE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(autre));
  EXPECT_FALSE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(99));
  EXPECT_EQ(TNatureSanction::EstDeGenre(99), GS_Autre_Exclusion);
  EXPECT_FALSE(TNatureSanction::EstDeTypeExclusion(99));
  EXPECT_TRUE(TNatureSanction::EstDeTypeExclusion(datee));
  EXPECT_FALSE(TNatureSanction::EstDeTypeExclusion(blame));
  EXPECT_EQ(TNatureSanction::GetArticleNumero(u"travaux"), 0u);
  EXPECT_EQ(TNatureSanction::GetArticleNumero(u"blame"), blame);
}

TEST(TSanction, ExclusionDUneDemiJournee) {
  TBaseCouranteEssai base(0);
  TParametresGrille& grille = *base->ParametresGrille();
  grille.SetPlacesParSequence(2);
  grille.SetSequencesParJour(5);
  grille.SetPlaceDemiJourneeAbsence(5);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t temporaire = Nature(base, u"Exclusion temporaire", GS_ExclusionTemporaire);
  const TDateTime jeudi = EncodeDate(2026, 3, 12);
  TypeSanction apresMidi{};
  apresMidi.NumeroEleve = eleve;
  apresMidi.NumeroNatureSanction = temporaire;
  apresMidi.DateDebut = apresMidi.DateFin = jeudi;
  apresMidi.Duree = 0.5f;
  apresMidi.DemiJourneeDebut = TypeDemiJournee::ApresMidi;
  const uint32_t numero = CreerLigne(*base->XiSanction(), apresMidi);
  const uint32_t matin = base->RequetesPlaces()->PlaceDeDate(jeudi);
  EXPECT_TRUE(TSanction::EstUneExclusionDemiJournee(numero));
  EXPECT_TRUE(TSanction::ListeExclusionTemporaireDEleve(eleve, matin, matin + 9).Contient(numero));
  EXPECT_FALSE(TSanction::ListeExclusionTemporaireDEleve(eleve, matin, matin + 4).Contient(numero));
  EXPECT_TRUE(TSanction::ListeExclusionDEleveDeGenre(eleve, matin, matin + 4, GS_ExclusionTemporaire).Contient(numero));
}

TEST(TSanction, TexteDeLaDuree) {
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t temporaire = Nature(base, u"Exclusion temporaire", GS_ExclusionTemporaire);
  const uint32_t internat = Nature(base, u"Exclusion de l'internat", GS_ExclusionInternat);
  const struct {
    uint32_t Nature;
    float Duree;
    TypeGenreDureeSanction Genre;
    const char* Attendu;
  } cas[] = {
      {temporaire, 1, DS_Jour, "1 jour"},         {temporaire, 3, DS_Jour, "3 jours"},
      {internat, 3, DS_Jour, "3 nuits"},          {internat, 1, DS_Jour, "1 nuit"},
      {temporaire, 0.5f, DS_Jour, "1/2 journée"}, {temporaire, 1.5f, DS_Semaine, "1,5 semaine"},
      {temporaire, 2, DS_Semaine, "2 semaines"},  {temporaire, 2, DS_Mois, "2 mois"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Texte(TSanction::StrDuree(Sanction(base, eleve, c.Nature, 0, c.Duree, c.Genre))), c.Attendu);
  EXPECT_EQ(Texte(TSanction::StrDuree(99)), "");
}

TEST(VlmSanction, CriteresParDefaut) {
  const struct {
    TDateTime Aujourdhui;
    TDateTime Debut;
  } cas[] = {
      // The week of today; once more than 364 days have passed (or before the
      // year), the year's second week.
      {EncodeDate(2025, 10, 15), EncodeDate(2025, 10, 13)},
      {EncodeDate(2026, 9, 1), EncodeDate(2025, 9, 8)},
      {EncodeDate(2025, 8, 1), EncodeDate(2025, 9, 8)},
  };
  for (const auto& c : cas) {
    TBaseCouranteEssai base(0, false, c.Aujourdhui);
    const uint32_t classe = base.Classe(u"6A");
    TypeCriteresExtractionSanction criteres;
    criteres.TabClasses.Ajouter(77);
    VlmSanction::InitialiserCriteresExtraction(criteres);
    EXPECT_EQ(criteres.DatesDemande.Debut, c.Debut) << Texte(DateToStr(c.Aujourdhui));
    EXPECT_EQ(criteres.DatesDemande.Fin, c.Debut + 4);
    EXPECT_EQ(TexteTableauEssai(criteres.TabClasses.VersTableau()), TexteTableauEssai({classe}));
    EXPECT_TRUE(criteres.TabDecideur.Contient(0));
    EXPECT_TRUE(criteres.TabNature.Contient(0));
  }
}

TEST(VlmSanction, DepersonnalisationSansEcranPuisAvecOui) {
  TBaseCouranteEssai base(0, false, EncodeDate(2026, 10, 15));
  TJournauxDomaineInscrits journaux;
  TServicesVieScolaireEssai services(base.Base);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t nature = Nature(base, u"Avertissement", GS_Avertissement);
  const uint32_t ancienne = Sanction(base, eleve, nature, 0, 0, DS_Jour, EncodeDate(2025, 10, 1));
  Sanction(base, eleve, nature, 0, 0, DS_Jour, EncodeDate(2026, 10, 1));
  Sanction(base, 0, nature, 0, 0, DS_Jour, EncodeDate(2025, 10, 1));
  Sanction(base, eleve, nature, 0, 0, DS_Jour, 0);

  VlmSanction::ProposerDepersonnalisationDesSanctionsDePlusDUnAn();
  EXPECT_TRUE(services.Appels().empty());
  ASSERT_EQ(journaux.Lignes().size(), 1u);
  EXPECT_NE(journaux.Lignes()[0].find("Voulez-vous supprimer les sanctions datant de plus d'un an ? (1 lignes"),
            std::string::npos)
      << journaux.Lignes()[0];

  std::vector<std::string> questions;
  VlmConfirmation::InstallerReponse([&](const Chaine& AQuestion) {
    questions.push_back(Texte(AQuestion));
    return true;
  });
  VlmSanction::ProposerDepersonnalisationDesSanctionsDePlusDUnAn();
  VlmConfirmation::InstallerReponse(nullptr);
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(services.Appels(),
            (std::vector<std::string>{"Sanction.DepersonnaliserTableau [" + std::to_string(ancienne) + "] 1"}));
  EXPECT_NE(journaux.Lignes().back().find("1 sanctions de plus d'un an ont été supprimées."), std::string::npos);
}

TEST(VlmSanction, DatesRameneesAuJourApresChargement) {
  TBaseCouranteEssai base(0);
  TJournauxDomaineInscrits journaux;
  TServicesVieScolaireEssai services(base.Base);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t nature = Nature(base, u"Exclusion temporaire", GS_ExclusionTemporaire);
  const uint32_t heure = Sanction(base, eleve, nature, EncodeDate(2026, 3, 2) + 0.5, 1);
  Sanction(base, eleve, nature, EncodeDate(2026, 3, 3), 1);
  VlmSanction::CorrigerSanctionsApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 0, 9}), nullptr);
  EXPECT_TRUE(services.Appels().empty());
  VlmSanction::CorrigerSanctionsApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 0, 8}), nullptr);
  const std::string jour = std::to_string(EncodeDate(2026, 3, 2));
  EXPECT_EQ(services.Appels(),
            (std::vector<std::string>{"Sanction.ModifierDateDebut " + std::to_string(heure) + " " + jour,
                                      "Sanction.ModifierDateFin " + std::to_string(heure) + " " + jour}));
  EXPECT_EQ(journaux.Lignes().size(), 1u);
}

}  // namespace VlmSanctionTest
