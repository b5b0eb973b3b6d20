// The descriptions of the level, stream and former-class services and of
// the forecast-course and training-module interfaces the deletion of a
// level calls: each one's GUID, method count and operation list, and every
// method's parameters, flags and row-number translations against
// expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"
#include "services/interfaces/ServiceTrv_ClassePrev.h"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel.h"
#include "services/interfaces/ServiceTrv_Filiere.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_MEF.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsNiveauxTest {

// A whole declaration: its operations are its methods, in slot order.
void VerifierEntiere(const TDescriptionService& ADescription, const char16_t* const* AOperations, size_t ANombre) {
  ASSERT_EQ(static_cast<int32_t>(ANombre), ADescription.NombreMethodes) << VersUtf8(Chaine(ADescription.Nom));
  for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
}

TEST(DescriptionsNiveaux, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceNiveau", DescriptionServiceNiveau, "{D3C6C929-6D19-4034-831A-D74E16907927}", 8},
      {"IServiceFiliere", DescriptionServiceFiliere, "{C75F00F6-BF95-4B49-A337-6B4E1E978314}", 5},
      {"IServiceClasseHistorique", DescriptionServiceClasseHistorique, "{B6BC5054-D9EB-408C-8366-26B7945794C8}", 3},
      {"IServiceCoursPrevisionnel", DescriptionServiceCoursPrevisionnel, "{2DDCA35D-52A8-4930-89A1-961454EC5886}", 9},
  });
  VerifierEntiere(DescriptionServiceNiveau, IServiceNiveau::cOperations, std::size(IServiceNiveau::cOperations));
  VerifierEntiere(DescriptionServiceFiliere, IServiceFiliere::cOperations, std::size(IServiceFiliere::cOperations));
  VerifierEntiere(DescriptionServiceClasseHistorique, IServiceClasseHistorique::cOperations,
                  std::size(IServiceClasseHistorique::cOperations));
  EXPECT_EQ(VersUtf8(IServiceNiveau::cOperations[2]), "Modifier");
  EXPECT_EQ(VersUtf8(IServiceFiliere::cOperations[3]), "Supprimer");
}

TEST(DescriptionsNiveaux, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const std::string niveau = "ANumeroNiveau: numero TXiNiveau";
  const std::string filiere = "ANumeroFiliere: numero TXiFiliere";
  const std::string historique = "ANumeroClasseHistorique: numero TXiClasseHistorique";
  const std::string option = "AOption: TypeOptionOperationTableau): IResultat";
  const TDescriptionService& n = DescriptionServiceNiveau;
  const TDescriptionService& f = DescriptionServiceFiliere;
  const TDescriptionService& h = DescriptionServiceClasseHistorique;
  VerifierMethodesEssai({
      {n,
       0,
       "CreerSurModele(var ANiveau: TypeNiveau; out ANumeroCree: Cardinal)",
       {"ANiveau: article TXiNiveau", "ANumeroCree: numero TXiNiveau"}},
      {n, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiNiveau"}},
      {n, 2, "Modifier(ANumeroNiveau: Cardinal; var ANiveau: TypeNiveau)", {niveau, "ANiveau: article TXiNiveau"}},
      {n, 3, "ModifierLibelle(ANumeroNiveau: Cardinal; const ALibelle: string)", {niveau}},
      {n, 4, "ModifierTexteInformatif(ANumeroNiveau: Cardinal; const ATexteInformatif: string)", {niveau}},
      {n, 5, "ModifierPublierTexteInformatif(ANumeroNiveau: Cardinal; APublierTexteInformatif: Boolean)", {niveau}},
      {n, 6, "Supprimer(ANumeroNiveau: Cardinal)", {niveau}},
      {n,
       7,
       ("SupprimerTableau(const ATableauNiveaux: array of Cardinal; " + option).c_str(),
       {"ATableauNiveaux.Elements: numero TXiNiveau"}},
      {f,
       0,
       "CreerSurModele(var AFiliere: TypeFiliere; out ANumeroCree: Cardinal)",
       {"AFiliere: article TXiFiliere", "ANumeroCree: numero TXiFiliere"}},
      {f,
       1,
       "Creer(AGenre: TypeGenreFiliere; const ALibelleCourt: string; const ALibelleLong: string; "
       "out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiFiliere"}},
      {f,
       2,
       "Modifier(ANumeroFiliere: Cardinal; var AFiliere: TypeFiliere)",
       {filiere, "AFiliere: article TXiFiliere"}},
      {f, 3, "Supprimer(ANumeroFiliere: Cardinal)", {filiere}},
      {f,
       4,
       ("SupprimerTableau(const ATableauFilieres: array of Cardinal; " + option).c_str(),
       {"ATableauFilieres.Elements: numero TXiFiliere"}},
      {h,
       0,
       "Creer(const ANom: string; ANumeroNiveau: Cardinal; out ANumeroCree: Cardinal)",
       {niveau, "ANumeroCree: numero TXiClasseHistorique"}},
      {h, 1, "Supprimer(ANumeroClasseHistorique: Cardinal)", {historique}},
      {h,
       2,
       ("SupprimerTableau(const ATableauClassesHistoriques: array of Cardinal; " + option).c_str(),
       {"ATableauClassesHistoriques.Elements: numero TXiClasseHistorique"}},
      // What the deletions call.
      {DescriptionServiceCoursPrevisionnel,
       5,
       ("ModifierNiveauTableau(const ATableauCours: array of Cardinal; ANumeroNiveau: Cardinal; " + option).c_str(),
       {"ATableauCours.Elements: numero TXiCoursPrevisionnel", niveau}},
      {DescriptionServiceMEF,
       4,
       ("ModifierNiveauTableau(const ATableauMEF: array of Cardinal; ANumeroNiveau: Cardinal; " + option).c_str(),
       {"ATableauMEF.Elements: numero TXiMEF", niveau}},
      {DescriptionServiceClassePrev,
       4,
       ("ModifierNiveauTableau(const ATableauClassesPrev: array of Cardinal; ANumeroNiveau: Cardinal; " + option)
           .c_str(),
       {"ATableauClassesPrev.Elements: numero TXiClassePrev", niveau}},
      {DescriptionServiceGroupe,
       8,
       ("ModifierNiveauTableau(const ATableauGroupes: array of Cardinal; ANumeroNiveau: Cardinal; " + option).c_str(),
       {"ATableauGroupes.Elements: numero TXiGroupe", niveau}},
      {DescriptionServiceClasse,
       22,
       ("ModifierNiveauTableau(const ATableauClasses: array of Cardinal; ANumeroNiveau: Cardinal; "
        "AAvecRepercutionSurGroupe: Boolean; " +
        option)
           .c_str(),
       {"ATableauClasses.Elements: numero TXiClasse", niveau}},
      {DescriptionServiceClasse,
       51,
       "ModifierFiliere(ANumeroClasse: Cardinal; ANumeroFiliere: Cardinal)",
       {"ANumeroClasse: numero TXiClasse", filiere}},
  });
}

}  // namespace DescriptionsNiveauxTest
