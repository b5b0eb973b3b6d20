// The descriptions of the web news items' services: the items, the lists of
// choices, the choices and the pupils' answers, each whole (its operations
// are its methods): GUIDs, getters, method counts, and every method's
// parameters, flags and row translations (the author's number by the table
// its genre selects, none for the administration), against expectations
// written here by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_InternetEnumere.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/interfaces/ServiceTrv_InternetListeReponse.h"
#include "services/interfaces/ServiceTrv_InternetReponseQuest.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsInternetActualitesTest {

TEST(DescriptionsInternetActualites, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceInternetInfosDiverses", DescriptionServiceInternetInfosDiverses,
       "{337F2A76-332B-4121-8041-7FBCE30B1BE4}", 16},
      {"IServiceInternetEnumere", DescriptionServiceInternetEnumere, "{6FEDA771-CDBC-42B8-843F-2103ED79DA4A}", 5},
      {"IServiceInternetListeReponse", DescriptionServiceInternetListeReponse,
       "{2F227C19-453C-4606-B77B-F5BF63321748}", 6},
      {"IServiceInternetReponseQuest", DescriptionServiceInternetReponseQuest,
       "{7C104624-D25E-4027-B305-498C12B9515F}", 8},
  });
  // Each declaration is whole: its operations are its methods.
  EXPECT_EQ(NomsOperationsEssai<IServiceInternetInfosDiverses>(),
            NomsMethodesEssai(DescriptionServiceInternetInfosDiverses));
  EXPECT_EQ(NomsOperationsEssai<IServiceInternetEnumere>(), NomsMethodesEssai(DescriptionServiceInternetEnumere));
  EXPECT_EQ(NomsOperationsEssai<IServiceInternetListeReponse>(),
            NomsMethodesEssai(DescriptionServiceInternetListeReponse));
  EXPECT_EQ(NomsOperationsEssai<IServiceInternetReponseQuest>(),
            NomsMethodesEssai(DescriptionServiceInternetReponseQuest));
}

TEST(DescriptionsInternetActualites, GetterDeLEnumere) {
  VerifierGetterEssai<IServiceInternetEnumere, &ServiceTrv_InternetEnumere::ServiceInternetEnumere>(
      DescriptionServiceInternetEnumere, "{6FEDA771-CDBC-42B8-843F-2103ED79DA4A}");
}

TEST(DescriptionsInternetActualites, InfosDiverses) {
  DeclarerServicesInterfaces();
  const TDescriptionService& d = DescriptionServiceInternetInfosDiverses;
  const std::string info = "ANumeroInternetInfosDiverses: numero TXiInternetInfosDiverses";
  const std::string categorie = "ANumeroCategorie: numero TXiInternetCategorie";
  const std::string enumere = "ANumeroEnumere: numero TXiInternetEnumere";
  // No table for the administration: its number travels as it is.
  const std::string individu =
      "ANumeroIndividu: numero-genre AGenreIndividu nil, TXiInspecteurPedagogique, TXiPersonnel, TXiProfesseur, "
      "TXiProfesseurHistorique";
  const std::string cree = "ANumeroCree: numero TXiInternetInfosDiverses";
  VerifierMethodesEssai({
      {d,
       0,
       "CreerSurModele(var AInternetInfosDiverses: TypeInternetInfosDiverses; out ANumeroCree: Cardinal)",
       {"AInternetInfosDiverses: article TXiInternetInfosDiverses", cree}},
      {d,
       1,
       "Creer(ANumeroCategorie: Cardinal; ANumeroEnumere: Cardinal; const ATitre: string; const ATitreQuestion: "
       "string; const ASignataire: string; AGenreReponse: TypeGenreReponseInternetInfosDiverses; ADateCreation: "
       "TDateTime; ADateDePublicationDebut: TDateTime; ADateDePublicationFin: TDateTime; AInfoPubliee: Boolean; "
       "const ATexteQuestion: string; ATailleReponse: Cardinal; AGenreIndividu: TypeGenreIndividu; ANumeroIndividu: "
       "Cardinal; out ANumeroCree: Cardinal)",
       {categorie, enumere, individu, cree}},
      {d, 2, "ModifierEnumere(ANumeroInternetInfosDiverses: Cardinal; ANumeroEnumere: Cardinal)", {info, enumere}},
      {d, 3, "ModifierTitre(ANumeroInternetInfosDiverses: Cardinal; const ATitre: string)", {info}},
      {d, 4, "ModifierTitreQuestion(ANumeroInternetInfosDiverses: Cardinal; const ATitreQuestion: string)", {info}},
      {d, 5, "ModifierTexteQuestion(ANumeroInternetInfosDiverses: Cardinal; const ATexteQuestion: string)", {info}},
      {d, 6, "ModifierSignataire(ANumeroInternetInfosDiverses: Cardinal; const ASignataire: string)", {info}},
      {d,
       7,
       "ModifierGenreReponse(ANumeroInternetInfosDiverses: Cardinal; AGenreReponse: "
       "TypeGenreReponseInternetInfosDiverses)",
       {info}},
      {d,
       8,
       "ModifierDateDePublicationDebut(ANumeroInternetInfosDiverses: Cardinal; ADateDePublicationDebut: TDateTime)",
       {info}},
      {d,
       9,
       "ModifierDateDePublicationFin(ANumeroInternetInfosDiverses: Cardinal; ADateDePublicationFin: TDateTime)",
       {info}},
      {d, 10, "ModifierInfoPubliee(ANumeroInternetInfosDiverses: Cardinal; AInfoPubliee: Boolean)", {info}},
      {d, 11, "ModifierTailleReponse(ANumeroInternetInfosDiverses: Cardinal; ATailleReponse: Cardinal)", {info}},
      {d,
       12,
       "ModifierCategorieActualite(ANumeroInternetInfosDiverses: Cardinal; ANumeroCategorie: Cardinal)",
       {info, categorie}},
      {d,
       13,
       "ModifierListePublics(ANumeroInternetInfosDiverses: Cardinal; AListePublics: TypeListeInternetPublics)",
       {info}},
      {d,
       14,
       "ModifierNumeroIndividu(ANumeroInternetInfosDiverses: Cardinal; AGenreIndividu: TypeGenreIndividu; "
       "ANumeroIndividu: Cardinal)",
       {info, individu}},
      {d, 15, "Supprimer(ANumeroInternetInfosDiverses: Cardinal)", {info}},
  });
}

TEST(DescriptionsInternetActualites, EnumereEtListeReponse) {
  DeclarerServicesInterfaces();
  const TDescriptionService& e = DescriptionServiceInternetEnumere;
  const TDescriptionService& l = DescriptionServiceInternetListeReponse;
  const std::string liste = "ANumeroInternetEnumere: numero TXiInternetEnumere";
  const std::string listeCree = "ANumeroCree: numero TXiInternetEnumere";
  const std::string choix = "ANumeroInternetListeReponse: numero TXiInternetListeReponse";
  const std::string choixCree = "ANumeroCree: numero TXiInternetListeReponse";
  const std::string enumere = "ANumeroEnumere: numero TXiInternetEnumere";
  VerifierMethodesEssai({
      {e,
       0,
       "CreerSurModele(var AInternetEnumere: TypeInternetEnumere; out ANumeroCree: Cardinal)",
       {"AInternetEnumere: article TXiInternetEnumere", listeCree}},
      {e, 1, "Creer(const ANom: string; AChoixMultiple: Boolean; out ANumeroCree: Cardinal)", {listeCree}},
      {e, 2, "ModifierNom(ANumeroInternetEnumere: Cardinal; const ANom: string)", {liste}},
      {e, 3, "ModifierChoixMultiple(ANumeroInternetEnumere: Cardinal; AChoixMultiple: Boolean)", {liste}},
      {e, 4, "Supprimer(ANumeroInternetEnumere: Cardinal)", {liste}},
      {l,
       0,
       "CreerSurModele(var AInternetListeReponse: TypeInternetListeReponse; out ANumeroCree: Cardinal)",
       {"AInternetListeReponse: article TXiInternetListeReponse", choixCree}},
      {l,
       1,
       "Creer(ANumeroEnumere: Cardinal; ARangAffiche: Cardinal; const ATexte: string; out ANumeroCree: Cardinal)",
       {enumere, choixCree}},
      {l, 2, "ModifierInternetEnumere(ANumeroInternetListeReponse: Cardinal; ANumeroEnumere: Cardinal)", {choix, enumere}},
      {l, 3, "ModifierRangAffiche(ANumeroInternetListeReponse: Cardinal; ARangAffiche: Cardinal)", {choix}},
      {l, 4, "ModifierTexte(ANumeroInternetListeReponse: Cardinal; const ATexte: string)", {choix}},
      {l, 5, "Supprimer(ANumeroInternetListeReponse: Cardinal)", {choix}},
  });
}

TEST(DescriptionsInternetActualites, ReponseQuest) {
  DeclarerServicesInterfaces();
  const TDescriptionService& r = DescriptionServiceInternetReponseQuest;
  const std::string reponse = "ANumeroInternetReponseQuest: numero TXiInternetReponseQuest";
  const std::string cree = "ANumeroCree: numero TXiInternetReponseQuest";
  VerifierMethodesEssai({
      {r,
       0,
       "CreerSurModele(var AInternetReponseQuest: TypeInternetReponseQuest; out ANumeroCree: Cardinal)",
       {"AInternetReponseQuest: article TXiInternetReponseQuest", cree}},
      // The choices picked travel as a week set.
      {r,
       1,
       "Creer(ANumeroInternetInfosDiverses: Cardinal; ANumeroEleve: Cardinal; ADateReponse: TDateTime; const "
       "AReponseEnumere: TypeDomaineHebdomadaire; const ATexteReponse: string; AReponseSurInternet: Boolean; out "
       "ANumeroCree: Cardinal)",
       {"ANumeroInternetInfosDiverses: numero TXiInternetInfosDiverses", "ANumeroEleve: numero TXiEleve", cree}},
      {r, 2, "ModifierTexteReponse(ANumeroInternetReponseQuest: Cardinal; const ATexteReponse: string)", {reponse}},
      {r, 3, "ModifierReponseSurInternet(ANumeroInternetReponseQuest: Cardinal; AReponseSurInternet: Boolean)", {reponse}},
      {r,
       4,
       "ModifierReponseEnumere(ANumeroInternetReponseQuest: Cardinal; const AReponseEnumere: "
       "TypeDomaineHebdomadaire)",
       {reponse}},
      {r, 5, "ModifierDateReponse(ANumeroInternetReponseQuest: Cardinal; ADateReponse: TDateTime)", {reponse}},
      {r, 6, "Supprimer(ANumeroInternetReponseQuest: Cardinal)", {reponse}},
      {r,
       7,
       "SupprimerTableau(const ATableauReponses: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauReponses.Elements: numero TXiInternetReponseQuest"}},
  });
}

}  // namespace DescriptionsInternetActualitesTest
