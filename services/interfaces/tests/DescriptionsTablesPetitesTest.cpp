// The descriptions of the small table services: the timetable, absence
// and grid sequences, the business sectors, the precision entries, the
// timetable publications and the web-publication settings, the room-group
// priorities, the optimiser preferences, the precisions of rights, the
// guardians' family situations and the pupils' statuses. Each
// one's GUID, method count and whole operation list, and the parameters and
// row-number translations of every method, against expectations written
// here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "services/interfaces/ServiceTrv_PrefsOptim.h"
#include "services/interfaces/ServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "services/interfaces/ServiceTrv_SecteurDActivite.h"
#include "services/interfaces/ServiceTrv_Sequence.h"
#include "services/interfaces/ServiceTrv_SequenceAbsence.h"
#include "services/interfaces/ServiceTrv_SequenceGrille.h"
#include "services/interfaces/ServiceTrv_Situation.h"
#include "services/interfaces/ServiceTrv_Specialite.h"
#include "services/interfaces/ServiceTrv_StatutEleve.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsTablesPetitesTest {

// The declarations are whole: the operation lists are the methods in order.
template <class TOperations>
void VerifierOperations(const TDescriptionService& ADescription, const TOperations& AOperations) {
  ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes) << VersUtf8(ADescription.Nom);
  for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
}

TEST(DescriptionsTablesPetites, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceSequence", DescriptionServiceSequence, "{AC46F093-F6C4-47CD-93CE-2805C0B0FF40}", 4},
      {"IServiceSequenceAbsence", DescriptionServiceSequenceAbsence, "{777D381F-2830-486A-9F86-B35087449C29}", 5},
      {"IServiceSequenceGrille", DescriptionServiceSequenceGrille, "{6402234B-E533-445B-A3CD-41217ED46C98}", 4},
      {"IServiceSecteurDActivite", DescriptionServiceSecteurDActivite, "{AA732514-208E-491F-8848-ADBF23DB116F}", 4},
      {"IServiceSaisiePrecision", DescriptionServiceSaisiePrecision, "{62C68136-2ECE-4698-B06A-2E9A01DE9DC0}", 14},
      {"IServicePublication", DescriptionServicePublication, "{327575B5-DF18-43E0-B2BD-0025C48DCA84}", 6},
      {"IServicePublicationSurInternet", DescriptionServicePublicationSurInternet,
       "{31A1F17D-0981-4547-8E5A-BDBE8DB05EAA}", 8},
      {"IServicePrioriteRessourceGroupeDeSalles", DescriptionServicePrioriteRessourceGroupeDeSalles,
       "{B2CA5433-A7B3-4D08-9009-871AB65DB810}", 5},
      {"IServicePrefsOptim", DescriptionServicePrefsOptim, "{93658BE7-7297-4183-A5F2-A4D966B6E703}", 5},
      {"IServicePrecisionDroit", DescriptionServicePrecisionDroit, "{6DF05687-ED38-4C2C-A9A2-C4500193D075}", 5},
      {"IServiceSituation", DescriptionServiceSituation, "{B651A87C-3CB6-4DE4-93E2-0FCE97EE2BC5}", 6},
      {"IServiceStatutEleve", DescriptionServiceStatutEleve, "{E5567429-7AEF-40D5-9D95-527099B0D7CB}", 6},
  });
  VerifierOperations(DescriptionServiceSequence, IServiceSequence::cOperations);
  VerifierOperations(DescriptionServiceSequenceAbsence, IServiceSequenceAbsence::cOperations);
  VerifierOperations(DescriptionServiceSequenceGrille, IServiceSequenceGrille::cOperations);
  VerifierOperations(DescriptionServiceSecteurDActivite, IServiceSecteurDActivite::cOperations);
  VerifierOperations(DescriptionServiceSaisiePrecision, IServiceSaisiePrecision::cOperations);
  VerifierOperations(DescriptionServicePublication, IServicePublication::cOperations);
  VerifierOperations(DescriptionServicePublicationSurInternet, IServicePublicationSurInternet::cOperations);
  VerifierOperations(DescriptionServicePrioriteRessourceGroupeDeSalles,
                     IServicePrioriteRessourceGroupeDeSalles::cOperations);
  VerifierOperations(DescriptionServicePrefsOptim, IServicePrefsOptim::cOperations);
  VerifierOperations(DescriptionServicePrecisionDroit, IServicePrecisionDroit::cOperations);
  VerifierOperations(DescriptionServiceSituation, IServiceSituation::cOperations);
  VerifierOperations(DescriptionServiceStatutEleve, IServiceStatutEleve::cOperations);
}

TEST(DescriptionsTablesPetites, SequencesEtSecteurs) {
  DeclarerServicesInterfaces();
  const TDescriptionService& s = DescriptionServiceSequence;
  const TDescriptionService& a = DescriptionServiceSequenceAbsence;
  const TDescriptionService& g = DescriptionServiceSequenceGrille;
  const TDescriptionService& d = DescriptionServiceSecteurDActivite;
  const std::string option = "AOption: TypeOptionOperationTableau): IResultat";
  VerifierMethodesEssai({
      {s,
       0,
       "CreerSurModele(var ASequence: TypeSequence; out ANumeroCree: Cardinal)",
       {"ASequence: article TXiSequence", "ANumeroCree: numero TXiSequence"}},
      {s,
       1,
       "Creer(const ACode: string; APlaceDebut: Cardinal; ADuree: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiSequence"}},
      {s,
       2,
       "Modifier(ANumeroSequence: Cardinal; var ASequence: TypeSequence)",
       {"ANumeroSequence: numero TXiSequence", "ASequence: article TXiSequence"}},
      {s, 3, "Supprimer(ANumeroSequence: Cardinal)", {"ANumeroSequence: numero TXiSequence"}},
      {a,
       0,
       "CreerSurModele(var ASequenceAbsence: TypeSequenceAbsence; out ANumeroCree: Cardinal)",
       {"ASequenceAbsence: article TXiSequenceAbsence", "ANumeroCree: numero TXiSequenceAbsence"}},
      {a,
       1,
       "Creer(const ACodeSeq: string; const AChaineHeureD: string; const AChaineHeureF: string; AGenre: "
       "TypeGenreSequence; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiSequenceAbsence"}},
      {a, 2, "Supprimer(ANumeroSequenceAbsence: Cardinal)", {"ANumeroSequenceAbsence: numero TXiSequenceAbsence"}},
      {a,
       3,
       ("SupprimerTableau(const ATableauSequencesAbsence: array of Cardinal; " + option).c_str(),
       {"ATableauSequencesAbsence.Elements: numero TXiSequenceAbsence"}},
      {a, 4, "SupprimerToutes(AOption: TypeOptionOperationTableau): IResultat", {}},
      {g,
       0,
       "CreerSurModele(var ASequenceGrille: TypeSequenceGrille; out ANumeroCree: Cardinal)",
       {"ASequenceGrille: article TXiSequenceGrille", "ANumeroCree: numero TXiSequenceGrille"}},
      {g,
       1,
       "Creer(const ANom: string; AAffEcran: Boolean; AAffImpression: Boolean; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiSequenceGrille"}},
      {g, 2, "Supprimer(ANumeroSequenceGrille: Cardinal)", {"ANumeroSequenceGrille: numero TXiSequenceGrille"}},
      {g,
       3,
       ("SupprimerTableau(const ATableauSequenceGrille: array of Cardinal; " + option).c_str(),
       {"ATableauSequenceGrille.Elements: numero TXiSequenceGrille"}},
      {d,
       0,
       "CreerSurModele(var ASecteurDActivite: TypeSecteurDActivite; out ANumeroCree: Cardinal)",
       {"ASecteurDActivite: article TXiSecteurDActivite", "ANumeroCree: numero TXiSecteurDActivite"}},
      {d, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiSecteurDActivite"}},
      {d,
       2,
       "Modifier(ANumeroSecteurDActivite: Cardinal; var ASecteurDActivite: TypeSecteurDActivite)",
       {"ANumeroSecteurDActivite: numero TXiSecteurDActivite", "ASecteurDActivite: article TXiSecteurDActivite"}},
      {d, 3, "Supprimer(ANumeroSecteurDActivite: Cardinal)", {"ANumeroSecteurDActivite: numero TXiSecteurDActivite"}},
  });
  // The specialities, declared whole: the change the sector deletion calls
  // and the array deletion an orientation's deletion calls among them.
  ASSERT_EQ(DescriptionServiceSpecialite.NombreMethodes, 5);
  for (int32_t i = 0; i < DescriptionServiceSpecialite.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(IServiceSpecialite::cOperations[i]), Chaine(DescriptionServiceSpecialite.Methodes[i].Nom)) << i;
  VerifierMethodeEssai(DescriptionServiceSpecialite, 0,
                       "CreerSurModele(var ASpecialite: TypeSpecialite; out ANumeroCree: Cardinal)",
                       {"ASpecialite: article TXiSpecialite", "ANumeroCree: numero TXiSpecialite"});
  VerifierMethodeEssai(DescriptionServiceSpecialite, 1,
                       "Creer(const ALibelle: string; ANumeroOrientation: Cardinal; out ANumeroCree: Cardinal)",
                       {"ANumeroOrientation: numero TXiOrientation", "ANumeroCree: numero TXiSpecialite"});
  VerifierMethodeEssai(DescriptionServiceSpecialite, 2,
                       "Modifier(ANumeroSpecialite: Cardinal; var ASpecialite: TypeSpecialite)",
                       {"ANumeroSpecialite: numero TXiSpecialite", "ASpecialite: article TXiSpecialite"});
  VerifierMethodeEssai(DescriptionServiceSpecialite, 3, "Supprimer(ANumeroSpecialite: Cardinal)",
                       {"ANumeroSpecialite: numero TXiSpecialite"});
  VerifierMethodeEssai(DescriptionServiceSpecialite, 4,
                       "SupprimerTableau(const ATableauSpecialites: array of Cardinal; AOption: "
                       "TypeOptionOperationTableau): IResultat",
                       {"ATableauSpecialites.Elements: numero TXiSpecialite"});
}

TEST(DescriptionsTablesPetites, SaisiesDePrecision) {
  DeclarerServicesInterfaces();
  const TDescriptionService& p = DescriptionServiceSaisiePrecision;
  const std::string saisie = "ANumeroSaisiePrecision: numero TXiSaisiePrecision";
  const std::string saisies = "ATableauSaisiePrecisions.Elements: numero TXiSaisiePrecision";
  const std::string option = "AOption: TypeOptionOperationTableau): IResultat";
  const std::string tableau = "(const ATableauSaisiePrecisions: array of Cardinal; ";
  VerifierMethodesEssai({
      {p,
       0,
       "CreerSurModele(var ASaisiePrecision: TypeSaisiePrecision; out ANumeroCree: Cardinal)",
       {"ASaisiePrecision: article TXiSaisiePrecision", "ANumeroCree: numero TXiSaisiePrecision"}},
      {p,
       1,
       "ModifierSurModele(ANumeroSaisiePrecision: Cardinal; var ASaisiePrecision: TypeSaisiePrecision)",
       {saisie, "ASaisiePrecision: article TXiSaisiePrecision"}},
      {p, 2, "ModifierFormePrecision(ANumeroSaisiePrecision: Cardinal; AFormePrecision: TypeFormePrecision)", {saisie}},
      {p,
       3,
       "ModifierPartition(ANumeroSaisiePrecision: Cardinal; ANumeroPartitionImposee: Cardinal)",
       {saisie, "ANumeroPartitionImposee: numero TXiPartition"}},
      {p,
       4,
       ("ModifierPartitionTableau" + tableau + "ANumeroPartitionImposee: Cardinal; " + option).c_str(),
       {saisies, "ANumeroPartitionImposee: numero TXiPartition"}},
      {p,
       5,
       "ModifierMatiere(ANumeroSaisiePrecision: Cardinal; ANumeroMatiere: Cardinal)",
       {saisie, "ANumeroMatiere: numero TXiMatiere"}},
      {p,
       6,
       ("ModifierMatiereTableau" + tableau + "ANumeroMatiere: Cardinal; " + option).c_str(),
       {saisies, "ANumeroMatiere: numero TXiMatiere"}},
      {p,
       7,
       "ModifierAlternance(ANumeroSaisiePrecision: Cardinal; ANumeroAlternance: Cardinal)",
       {saisie, "ANumeroAlternance: numero TXiAlternance"}},
      {p,
       8,
       ("ModifierAlternanceTableau" + tableau + "ANumeroAlternance: Cardinal; " + option).c_str(),
       {saisies, "ANumeroAlternance: numero TXiAlternance"}},
      {p,
       9,
       "ModifierPonderation(ANumeroSaisiePrecision: Cardinal; ANumeroPonderation: Cardinal)",
       {saisie, "ANumeroPonderation: numero TXiPonderation"}},
      {p,
       10,
       ("ModifierPonderationTableau" + tableau + "ANumeroPonderation: Cardinal; " + option).c_str(),
       {saisies, "ANumeroPonderation: numero TXiPonderation"}},
      {p, 11, "Supprimer(ANumeroSaisiePrecision: Cardinal)", {saisie}},
      {p, 12, ("SupprimerTableau" + tableau + option).c_str(), {saisies}},
      {p, 13, "SupprimerToutes(AOption: TypeOptionOperationTableau): IResultat", {}},
  });
}

TEST(DescriptionsTablesPetites, Publications) {
  DeclarerServicesInterfaces();
  const TDescriptionService& p = DescriptionServicePublication;
  const TDescriptionService& w = DescriptionServicePublicationSurInternet;
  const std::string publication = "ANumeroPublication: numero TXiPublication";
  const std::string reglage = "ANumeroPublicationSurInternet: numero TXiPublicationSurInternet";
  VerifierMethodesEssai({
      {p,
       0,
       "CreerSurModele(var APublication: TypePublication; out ANumeroCree: Cardinal)",
       {"APublication: article TXiPublication", "ANumeroCree: numero TXiPublication"}},
      {p,
       1,
       "Creer(AGenreRessourceEx: TypeGenreRessourceEx; ANumeroRessource: Cardinal; AGenrePublication: "
       "TypeGenrePublication; ADate: TDateTime; const ADomaine: TypeDomaine; ANumeroCalendrier: Cardinal; out "
       "ANumeroCree: Cardinal)",
       {"ANumeroRessource: numero-genre AGenreRessourceEx TXiProfesseur, TXiGroupe, TXiClasse, TXiPartieDeClasse, "
        "TXiSalle, TXiEleve, TXiResponsable, TXiPersonnel, nil",
        "ANumeroCalendrier: numero TXiCalendrier", "ANumeroCree: numero TXiPublication"}},
      {p,
       2,
       "ModifierDates(ANumeroPublication: Cardinal; ADate: TDateTime; const ADomaine: TypeDomaine)",
       {publication}},
      {p,
       3,
       "ModifierDatesTableau(const ATableauPublications: array of Cardinal; ADate: TDateTime; const ADomaine: "
       "TypeDomaine; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauPublications.Elements: numero TXiPublication"}},
      {p, 4, "Supprimer(ANumeroPublication: Cardinal)", {publication}},
      {p,
       5,
       "SupprimerTableau(const ATableauPublications: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauPublications.Elements: numero TXiPublication"}},
      {w,
       0,
       "CreerSurModele(var APublicationSurInternet: TypePublicationSurInternet; out ANumeroCree: Cardinal)",
       {"APublicationSurInternet: article TXiPublicationSurInternet", "ANumeroCree: numero TXiPublicationSurInternet"}},
      // AIdentPere is an ident: it travels as it is.
      {w,
       1,
       "Creer(AIdentPere: Cardinal; const ANom: string; AIndice: Cardinal; ATypeVariable: TypeHttpVariable; const "
       "AValeur: string; ARangPublication: Cardinal; APublie: Boolean; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiPublicationSurInternet"}},
      {w,
       2,
       "Modifier(ANumeroPublicationSurInternet: Cardinal; var APublicationSurInternet: TypePublicationSurInternet)",
       {reglage, "APublicationSurInternet: article TXiPublicationSurInternet"}},
      {w,
       3,
       "ModifierValeur(ANumeroPublicationSurInternet: Cardinal; const AValeur: string; AValeurModifie: Boolean)",
       {reglage}},
      {w,
       4,
       "ModifierRang(ANumeroPublicationSurInternet: Cardinal; ARangPublication: Cardinal; ARangModifie: Boolean)",
       {reglage}},
      {w, 5, "ModifierIndice(ANumeroPublicationSurInternet: Cardinal; AIndice: Cardinal)", {reglage}},
      {w,
       6,
       "ModifierPublie(ANumeroPublicationSurInternet: Cardinal; APublie: Boolean; APublieModifie: Boolean)",
       {reglage}},
      {w, 7, "Supprimer(ANumeroPublicationSurInternet: Cardinal)", {reglage}},
  });
}

TEST(DescriptionsTablesPetites, PrioritesPreferencesEtPrecisionsDeDroits) {
  DeclarerServicesInterfaces();
  const TDescriptionService& s = DescriptionServicePrioriteRessourceGroupeDeSalles;
  const TDescriptionService& o = DescriptionServicePrefsOptim;
  const TDescriptionService& d = DescriptionServicePrecisionDroit;
  const std::string priorite = "ANumeroPrioriteRessourceGroupeDeSalles: numero TXiPrioriteRessourceGroupeDeSalles";
  const std::string pour =
      "APour.NumeroPour: numero-genre APour.Genre TXiCopieGroupeUtilisateur, TXiCopieUtilisateur, "
      "TXiAutorisationProfesseur, TXiProfesseur";
  const std::string precisions = "ATableauArticles.Elements: numero TXiPrecisionDroit";
  VerifierMethodesEssai({
      {s,
       0,
       "Creer(ANumeroGroupeDeSalles: Cardinal; ANumeroRessource: Cardinal; AGenreRessource: TypeGenreRessource; "
       "APrioriteRessource: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroGroupeDeSalles: numero TXiSalle",
        "ANumeroRessource: numero-genre AGenreRessource TXiProfesseur, TXiGroupe, TXiClasse, TXiPartieDeClasse, "
        "TXiSalle",
        "ANumeroCree: numero TXiPrioriteRessourceGroupeDeSalles"}},
      {s,
       1,
       "ModifierPrioriteRessource(ANumeroPrioriteRessourceGroupeDeSalles: Cardinal; APriorite: Cardinal)",
       {priorite}},
      {s, 2, "Supprimer(ANumeroPrioriteRessourceGroupeDeSalles: Cardinal)", {priorite}},
      {s,
       3,
       "SupprimerTableau(const ATableauPrioriteRessourceGroupeDeSalles: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauPrioriteRessourceGroupeDeSalles.Elements: numero TXiPrioriteRessourceGroupeDeSalles"}},
      {s, 4, "MiseAJourDeGroupeDeSalles(ANumeroGroupeDeSalles: Cardinal)", {"ANumeroGroupeDeSalles: numero TXiSalle"}},
      {o,
       0,
       "Creer(var APrefsOptim: TypePrefsOptim; out ANumeroCree: Cardinal)",
       {"APrefsOptim: article TXiPrefsOptim", "ANumeroCree: numero TXiPrefsOptim"}},
      {o,
       1,
       "Modifier(ANumeroPrefsOptim: Cardinal; var APrefsOptim: TypePrefsOptim)",
       {"ANumeroPrefsOptim: numero TXiPrefsOptim", "APrefsOptim: article TXiPrefsOptim"}},
      {o, 2, "CreerOuModifier(var APrefsOptim: TypePrefsOptim)", {"APrefsOptim: article TXiPrefsOptim"}},
      {o, 3, "Supprimer(ANumeroPrefsOptim: Cardinal)", {"ANumeroPrefsOptim: numero TXiPrefsOptim"}},
      {o,
       4,
       "SupprimerTableau(const ATableauArticles: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauArticles.Elements: numero TXiPrefsOptim"}},
      {d,
       0,
       "Creer(AGenre: TypeGenrePrecisionDroit; const APour: TypePrecisionDroitPour; const ASur: "
       "TypePrecisionDroitSur; out ANumeroCree: Cardinal)",
       {pour, "ASur.NumeroSur: numero-genre ASur.Genre TXiCours, TXiSalle", "ANumeroCree: numero TXiPrecisionDroit"}},
      {d,
       1,
       "ModifierPour(ANumeroPrecisionDroit: Cardinal; const APour: TypePrecisionDroitPour)",
       {"ANumeroPrecisionDroit: numero TXiPrecisionDroit", pour}},
      {d,
       2,
       "ModifierTableauPour(const ATableauArticles: array of Cardinal; const APour: TypePrecisionDroitPour; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {precisions, pour}},
      {d,
       3,
       "Supprimer(ANumeroPrecisionDroit: Cardinal): IResultat",
       {"ANumeroPrecisionDroit: numero TXiPrecisionDroit"}},
      {d,
       4,
       "SupprimerTableau(const ATableauArticles: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {precisions}},
  });
}

// The two services of one shape: three labels changed one by one, the
// pupils' status created from its long label alone.
TEST(DescriptionsTablesPetites, SituationsEtStatutsDEleve) {
  DeclarerServicesInterfaces();
  const TDescriptionService& s = DescriptionServiceSituation;
  const TDescriptionService& e = DescriptionServiceStatutEleve;
  const std::string situation = "ANumeroSituation: numero TXiSituation";
  const std::string statut = "ANumeroStatutEleve: numero TXiStatutEleve";
  VerifierMethodesEssai({
      {s,
       0,
       "CreerSurModele(var ASituation: TypeSituation; out ANumeroCree: Cardinal)",
       {"ASituation: article TXiSituation", "ANumeroCree: numero TXiSituation"}},
      {s,
       1,
       "Creer(const ALibelleLong: string; const ALibelleCourt: string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiSituation"}},
      {s, 2, "ModifierLibelleLong(ANumeroSituation: Cardinal; const ALibelleLong: string)", {situation}},
      {s, 3, "ModifierLibelleCourt(ANumeroSituation: Cardinal; const ALibelleCourt: string)", {situation}},
      {s, 4, "ModifierCodeSconet(ANumeroSituation: Cardinal; const ACodeSconet: string)", {situation}},
      {s, 5, "Supprimer(ANumeroSituation: Cardinal)", {situation}},
      {e,
       0,
       "CreerSurModele(var AStatutEleve: TypeStatutEleve; out ANumeroCree: Cardinal)",
       {"AStatutEleve: article TXiStatutEleve", "ANumeroCree: numero TXiStatutEleve"}},
      {e, 1, "Creer(const ALibelleLong: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiStatutEleve"}},
      {e, 2, "ModifierLibelleLong(ANumeroStatutEleve: Cardinal; const ALibelleLong: string)", {statut}},
      {e, 3, "ModifierLibelleCourt(ANumeroStatutEleve: Cardinal; const ALibelleCourt: string)", {statut}},
      {e, 4, "ModifierCodeSconet(ANumeroStatutEleve: Cardinal; const ACodeSconet: string)", {statut}},
      {e, 5, "Supprimer(ANumeroStatutEleve: Cardinal)", {statut}},
  });
}

}  // namespace DescriptionsTablesPetitesTest
