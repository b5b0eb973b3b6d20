#include <gtest/gtest.h>

#include <string>

#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/VlmConfirmation.h"
#include "domain/VlmEleve.h"
#include "domain/VlmNaturePunition.h"
#include "domain/VlmPunition.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesVieScolaireEssai.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Conversions.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"

namespace VlmPunitionTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

uint32_t Nature(TBaseCouranteEssai& ABase, const char16_t* ALibelle, TypeGenrePunition AGenre,
                TypeOrigineCreationNaturePunition AOrigine = OCNP_Utilisateur) {
  TypeNaturePunition nature{};
  nature.Libelle = ALibelle;
  nature.GenrePunition = AGenre;
  nature.OrigineCreation = AOrigine;
  return CreerLigne(*ABase->XiNaturePunition(), nature);
}

uint32_t Punition(TBaseCouranteEssai& ABase, uint32_t AEleve, uint32_t ANature, TDateTime ADemande, uint32_t APlace = 0,
                  uint32_t AMatiere = 0, uint32_t AProfesseur = 0, uint32_t AObjet = 0) {
  TypePunition punition{};
  punition.NumeroEleve = AEleve;
  punition.NumeroNaturePunition = ANature;
  punition.DateDemande = ADemande;
  punition.PlaceExclusion = APlace;
  punition.NumeroMatiere = AMatiere;
  punition.NumeroProfesseurDemandeur = AProfesseur;
  punition.NumeroObjetDossier = AObjet;
  return CreerLigne(*ABase->XiPunition(), punition);
}

void Programmer(TBaseCouranteEssai& ABase, uint32_t APunition) {
  TypeProgrammationPunition programmation{};
  programmation.NumeroPunition = APunition;
  CreerLigne(*ABase->XiProgrammationPunition(), programmation);
}

TEST(VlmPunition, CorrectionsQuandLaBaseDemandeUneConversion) {
  TBaseCouranteEssai base(0, true);
  TJournauxDomaineInscrits journaux;
  TServicesVieScolaireEssai services(base.Base);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t predefinie = Nature(base, u"Exclusion de cours", GP_ExclusionCours, OCNP_Pre_ExclusionCours);
  const uint32_t renvoi = Nature(base, u"Renvoi de cours", GP_ExclusionCours);
  const uint32_t avecPlace = Punition(base, eleve, renvoi, EncodeDate(2026, 3, 2), 12);
  const uint32_t avecMatiere = Punition(base, eleve, renvoi, EncodeDate(2026, 3, 2), 0, 3);
  const uint32_t sansRien = Punition(base, eleve, renvoi, EncodeDate(2026, 3, 3));
  const uint32_t dejaPredefinie = Punition(base, eleve, predefinie, EncodeDate(2026, 3, 4), 12);
  for (const uint32_t punition : {avecPlace, avecMatiere, sansRien, dejaPredefinie}) Programmer(base, punition);
  const uint32_t sansProgrammation = Punition(base, eleve, predefinie, EncodeDate(2026, 3, 5));

  // Without the conversion flag, nothing from a recent base.
  VlmPunition::CorrigerPunitionsApresChargement(CreerVersion({11, 0}), ListeNetBases::NetBase(0));
  EXPECT_TRUE(services.Appels().empty());

  ListeNetBases::NetBase(0)->DebuterOperation(3);
  VlmPunition::CorrigerPunitionsApresChargement(CreerVersion({11, 0}), ListeNetBases::NetBase(0));
  EXPECT_EQ(services.Appels(),
            (std::vector<std::string>{"Punition.ModifierNature " + N(avecPlace) + " " + N(predefinie),
                                      "Punition.ModifierNature " + N(avecMatiere) + " " + N(predefinie),
                                      "ProgrammationPunition.CreerSurModele " + N(sansProgrammation)}));
  // Each change journaled.
  EXPECT_EQ(journaux.Lignes().size(), 3u);
}

TEST(VlmPunition, DossiersCreesSousLaVersion9008) {
  TBaseCouranteEssai base(0);
  TServicesVieScolaireEssai services(base.Base);
  VlmEleve::SetNumeroProfesseurCourant(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t nature = Nature(base, u"Retenue", GP_Retenues);
  TypeObjetDossier objet{};
  objet.Libelle = u"Violence";
  objet.DossierObligatoire = true;
  const uint32_t obligatoire = CreerLigne(*base->XiObjetDossier(), objet);
  objet.Libelle = u"Oubli";
  objet.DossierObligatoire = false;
  const uint32_t facultatif = CreerLigne(*base->XiObjetDossier(), objet);
  const uint32_t grave = Punition(base, eleve, nature, EncodeDate(2026, 3, 2), 0, 0, 0, obligatoire);
  Punition(base, eleve, nature, EncodeDate(2026, 3, 2), 0, 0, 0, facultatif);
  Punition(base, eleve, nature, EncodeDate(2026, 3, 2));
  VlmPunition::CorrigerPunitionsApresChargement(CreerVersion({9, 0, 0, 8}), nullptr);
  EXPECT_TRUE(services.Appels().empty());
  VlmPunition::CorrigerPunitionsApresChargement(CreerVersion({9, 0, 0, 7}), nullptr);
  EXPECT_EQ(services.Appels(),
            (std::vector<std::string>{"Dossier.CreerPourElementDeGenre 3 " + N(grave) + " " + N(obligatoire) + " 0"}));
}

TEST(TPunition, SecondeNatureDExclusionGardee) {
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t professeur = base.Professeur(u"Martin");
  const uint32_t exclusion = Nature(base, u"Exclusion", GP_ExclusionCours);
  const uint32_t renvoi = Nature(base, u"Renvoi", GP_ExclusionCours);
  const uint32_t retenue = Nature(base, u"Retenue", GP_Retenues);
  const TDateTime jour = EncodeDate(2026, 3, 2) + 0.4;
  Punition(base, eleve, exclusion, jour, 0, 0, professeur);
  const uint32_t parRenvoi = Punition(base, eleve, renvoi, jour, 0, 0, professeur);
  const uint32_t parRetenue = Punition(base, eleve, retenue, jour, 0, 0, professeur);
  Punition(base, eleve, retenue, jour + 0.01, 0, 0, professeur);
  Punition(base, eleve, retenue, jour, 0, 0, 0);
  EXPECT_EQ(VlmNaturePunition::NumeroNaturePunitionDeGenre(GP_ExclusionCours), exclusion);
  EXPECT_EQ(VlmNaturePunition::NumeroNaturePunitionDeGenre(GP_TIG), 0u);
  EXPECT_EQ(
      TexteTableauEssai(TPunition::ListePunitionsDEleveHorsExclusionDonneeParProfesseurALaDate(eleve, professeur, jour)
                            .VersTableau()),
      TexteTableauEssai({parRenvoi, parRetenue}));
  EXPECT_TRUE(TPunition::EstUneExclusion(parRenvoi));
  EXPECT_FALSE(TPunition::EstUneExclusion(parRetenue));
  EXPECT_FALSE(TPunition::EstUneExclusion(Punition(base, eleve, 99, jour)));
  EXPECT_EQ(TPunition::NombrePunitionsDEleve(eleve), 6);
}

TEST(VlmPunition, CriteresParDefaut) {
  {
    // Outside the school year: its first week.
    TBaseCouranteEssai base(0, false, EncodeDate(2026, 8, 20));
    base.Professeur(u"Martin");
    VlmPunition::InitialiserCriteresExtraction();
    const TypeCriteresExtractionPunition& criteres = VlmPunition::CriteresSurDateDemande();
    EXPECT_EQ(criteres.DatesDemande.Debut, EncodeDate(2025, 9, 1));
    EXPECT_EQ(criteres.DatesDemande.Fin, EncodeDate(2025, 9, 5));
    EXPECT_EQ(criteres.DatesProgrammation.Debut, EncodeDate(2025, 9, 1));
    EXPECT_TRUE(criteres.SurCritereDateDemande);
    EXPECT_FALSE(VlmPunition::CriteresSurProgrammation().SurCritereDateDemande);
    EXPECT_EQ(criteres.ListeDemandeur.at(u"aucun").Count(), 1);
    EXPECT_EQ(criteres.ListeDemandeur.at(u"professeur").Count(), 1);
    EXPECT_TRUE(criteres.TabObjetDossier.Contient(0));
  }
  {
    TBaseCouranteEssai base(0, false, EncodeDate(2025, 10, 15));
    base.Professeur(u"Martin");
    const uint32_t courant = base.Professeur(u"Bernard");
    VlmEleve::SetNumeroProfesseurCourant(courant);
    VlmPunition::InitialiserCriteresExtraction();
    const TypeCriteresExtractionPunition& criteres = VlmPunition::CriteresSurProgrammation();
    EXPECT_EQ(criteres.DatesDemande.Debut, EncodeDate(2025, 10, 13));
    EXPECT_EQ(criteres.ListeDemandeur.at(u"aucun").Count(), 0);
    EXPECT_EQ(TexteTableauEssai(criteres.ListeDemandeur.at(u"professeur").VersTableau()), TexteTableauEssai({courant}));
    EXPECT_EQ(criteres.ListeDemandeur.at(u"personnel").Count(), 0);
  }
}

TEST(VlmPunition, DepersonnalisationSansEcranPuisAvecOui) {
  TBaseCouranteEssai base(0, false, EncodeDate(2026, 10, 15));
  TJournauxDomaineInscrits journaux;
  TServicesVieScolaireEssai services(base.Base);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t nature = Nature(base, u"Retenue", GP_Retenues);
  const uint32_t ancienne = Punition(base, eleve, nature, EncodeDate(2025, 10, 1));
  Punition(base, eleve, nature, EncodeDate(2026, 10, 1));
  const uint32_t sansDate = Punition(base, eleve, nature, 0);
  const std::string premiereDate = std::to_string(EncodeDate(2025, 9, 1));

  VlmPunition::ProposerDepersonnalisationDesPunitionsDePlusDUnAn();
  // The punishment without date is dated; it is then older than a year too.
  EXPECT_EQ(services.Appels(),
            (std::vector<std::string>{"Punition.ModifierDateDemande " + N(sansDate) + " " + premiereDate}));
  ASSERT_EQ(journaux.Lignes().size(), 2u);
  EXPECT_NE(journaux.Lignes()[1].find("Voulez-vous supprimer les punitions datant de plus d'un an ? (2 lignes"),
            std::string::npos)
      << journaux.Lignes()[1];

  services.Journal.Appels.clear();
  VlmConfirmation::InstallerReponse([](const Chaine&) { return true; });
  VlmPunition::ProposerDepersonnalisationDesPunitionsDePlusDUnAn();
  VlmConfirmation::InstallerReponse(nullptr);
  EXPECT_EQ(services.Appels(),
            (std::vector<std::string>{"Punition.ModifierDateDemande " + N(sansDate) + " " + premiereDate,
                                      "Punition.DepersonnaliserTableau [" + N(ancienne) + "," + N(sansDate) + "] 1"}));
  EXPECT_NE(journaux.Lignes().back().find("2 punitions de plus d'un an ont été supprimées."), std::string::npos);
}

}  // namespace VlmPunitionTest
