// The descriptions of the reference lists' services: each one's GUID,
// method count and operation list, and every method's parameters, flags
// and row-number translations against expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AHE.h"
#include "services/interfaces/ServiceTrv_Civilite.h"
#include "services/interfaces/ServiceTrv_CompagnieAssurance.h"
#include "services/interfaces/ServiceTrv_Contrat.h"
#include "services/interfaces/ServiceTrv_Famille.h"
#include "services/interfaces/ServiceTrv_FamilleGenerique.h"
#include "services/interfaces/ServiceTrv_FonctionPersonnel.h"
#include "services/interfaces/ServiceTrv_FonctionProf.h"
#include "services/interfaces/ServiceTrv_Grade.h"
#include "services/interfaces/ServiceTrv_LV1.h"
#include "services/interfaces/ServiceTrv_LienParente.h"
#include "services/interfaces/ServiceTrv_NatureSupport.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsReferentielsTest {

TEST(DescriptionsReferentiels, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceCivilite", DescriptionServiceCivilite, "{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}", 5},
      {"IServiceLienParente", DescriptionServiceLienParente, "{DA0AB2AD-A7F9-479C-ACAA-5C64D64FDB38}", 6},
      {"IServiceFamille", DescriptionServiceFamille, "{2738955B-6FD1-4D14-B1C0-5ABE12ED1A8C}", 6},
      {"IServiceFamilleGenerique", DescriptionServiceFamilleGenerique, "{D1F9D9B2-4260-48E9-827C-FB16D5D9183F}", 4},
      {"IServiceFonctionPersonnel", DescriptionServiceFonctionPersonnel, "{349D6FF9-7F23-4731-B64B-477C2D3FA955}", 7},
      {"IServiceFonctionProf", DescriptionServiceFonctionProf, "{03824899-2966-4E65-B15C-9917DF15E18D}", 4},
      {"IServiceGrade", DescriptionServiceGrade, "{971DCD28-F38C-49A1-A3D3-57EF0189B288}", 4},
      {"IServiceAHE", DescriptionServiceAHE, "{57CC010E-90E4-4706-BA38-3A7E5B628F5A}", 9},
      {"IServiceLV1", DescriptionServiceLV1, "{C95C0A5F-9F8D-4735-8B3A-07C71CC6FD39}", 4},
      {"IServiceNatureSupport", DescriptionServiceNatureSupport, "{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}", 4},
      {"IServiceCompagnieAssurance", DescriptionServiceCompagnieAssurance, "{3DEBB60E-B3A4-4381-9D31-72F7050BD248}", 5},
      {"IServiceContrat", DescriptionServiceContrat, "{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}", 3},
  });
  // The declarations are whole: the operation lists are the methods in order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceCivilite, IServiceCivilite::cOperations);
  verifier(DescriptionServiceLienParente, IServiceLienParente::cOperations);
  verifier(DescriptionServiceFamille, IServiceFamille::cOperations);
  verifier(DescriptionServiceFamilleGenerique, IServiceFamilleGenerique::cOperations);
  verifier(DescriptionServiceFonctionPersonnel, IServiceFonctionPersonnel::cOperations);
  verifier(DescriptionServiceFonctionProf, IServiceFonctionProf::cOperations);
  verifier(DescriptionServiceGrade, IServiceGrade::cOperations);
  verifier(DescriptionServiceAHE, IServiceAHE::cOperations);
  verifier(DescriptionServiceLV1, IServiceLV1::cOperations);
  verifier(DescriptionServiceNatureSupport, IServiceNatureSupport::cOperations);
  verifier(DescriptionServiceCompagnieAssurance, IServiceCompagnieAssurance::cOperations);
  verifier(DescriptionServiceContrat, IServiceContrat::cOperations);
}

// The translations follow one rule: the whole record of CreerSurModele, the
// created number, the row number of every single method, the elements of
// the arrays; besides, the teacher of a generic family's creation and the
// language record of its replacement.
TEST(DescriptionsReferentiels, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const auto cree = [](const std::string& ATable) { return "ANumeroCree: numero " + ATable; };
  const auto numero = [](const std::string& AParametre, const std::string& ATable) {
    return std::vector<std::string>{AParametre + ": numero " + ATable};
  };
  const TDescriptionService& c = DescriptionServiceCivilite;
  const TDescriptionService& l = DescriptionServiceLienParente;
  const TDescriptionService& f = DescriptionServiceFamille;
  const TDescriptionService& g = DescriptionServiceFamilleGenerique;
  const TDescriptionService& p = DescriptionServiceFonctionPersonnel;
  const TDescriptionService& fp = DescriptionServiceFonctionProf;
  const TDescriptionService& gr = DescriptionServiceGrade;
  const TDescriptionService& a = DescriptionServiceAHE;
  const TDescriptionService& lv = DescriptionServiceLV1;
  const TDescriptionService& ns = DescriptionServiceNatureSupport;
  const TDescriptionService& ca = DescriptionServiceCompagnieAssurance;
  const TDescriptionService& co = DescriptionServiceContrat;
  VerifierMethodesEssai({
      {c,
       0,
       "CreerSurModele(var ACivilite: TypeCivilite; out ANumeroCree: Cardinal)",
       {"ACivilite: article TXiCivilite", cree("TXiCivilite")}},
      {c, 1, "Creer(const ANomCivilite: string; out ANumeroCree: Cardinal)", {cree("TXiCivilite")}},
      {c, 2, "ModifierNom(ANumeroCivilite: Cardinal; const ANom: string)", numero("ANumeroCivilite", "TXiCivilite")},
      {c, 3, "ModifierOrigineCreation(ANumeroCivilite: Cardinal; AOrigineCreation: TypeOrigineCreationCivilite)",
       numero("ANumeroCivilite", "TXiCivilite")},
      {c, 4, "Supprimer(ANumeroCivilite: Cardinal)", numero("ANumeroCivilite", "TXiCivilite")},

      {l,
       0,
       "CreerSurModele(var ALienParente: TypeLienParente; out ANumeroCree: Cardinal)",
       {"ALienParente: article TXiLienParente", cree("TXiLienParente")}},
      {l, 1, "Creer(const ALibelleLong: string; out ANumeroCree: Cardinal)", {cree("TXiLienParente")}},
      {l, 2, "ModifierLibelleLong(ANumeroLienParente: Cardinal; const ALibelleLong: string)",
       numero("ANumeroLienParente", "TXiLienParente")},
      {l, 3, "ModifierLibelleCourt(ANumeroLienParente: Cardinal; const ALibelleCourt: string)",
       numero("ANumeroLienParente", "TXiLienParente")},
      {l, 4, "ModifierCodeSconet(ANumeroLienParente: Cardinal; const ACodeSconet: string)",
       numero("ANumeroLienParente", "TXiLienParente")},
      {l, 5, "Supprimer(ANumeroLienParente: Cardinal)", numero("ANumeroLienParente", "TXiLienParente")},

      {f,
       0,
       "Creer(const ANom: string; AGenresFamille: TypeGenresFamille; out ANumeroCree: Cardinal)",
       {cree("TXiFamille")}},
      {f, 1, "AjouterGenre(ANumeroFamille: Cardinal; AGenreFamille: TypeGenreFamille)",
       numero("ANumeroFamille", "TXiFamille")},
      {f, 2, "ModifierNom(ANumeroFamille: Cardinal; const ANom: string)", numero("ANumeroFamille", "TXiFamille")},
      {f, 3, "ModifierGenres(ANumeroFamille: Cardinal; AGenres: TypeGenresFamille)",
       numero("ANumeroFamille", "TXiFamille")},
      {f, 4, "Supprimer(ANumeroFamille: Cardinal)", numero("ANumeroFamille", "TXiFamille")},
      {f, 5,
       "SupprimerTableau(const ATableauFamilles: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       numero("ATableauFamilles.Elements", "TXiFamille")},

      {g,
       0,
       "CreerSurModele(var AFamilleGenerique: TypeFamilleGenerique; out ANumeroCree: Cardinal)",
       {"AFamilleGenerique: article TXiFamilleGenerique", cree("TXiFamilleGenerique")}},
      {g,
       1,
       "Creer(AGenre: TypeGenreFamilleGenerique; const ALibelle: string; ANumeroProfesseur: Cardinal; out "
       "ANumeroCree: Cardinal)",
       {"ANumeroProfesseur: numero TXiProfesseur", cree("TXiFamilleGenerique")}},
      {g, 2, "ModifierLibelle(ANumeroFamilleGenerique: Cardinal; const ALibelle: string)",
       numero("ANumeroFamilleGenerique", "TXiFamilleGenerique")},
      {g, 3, "Supprimer(ANumeroFamilleGenerique: Cardinal)", numero("ANumeroFamilleGenerique", "TXiFamilleGenerique")},

      {p,
       0,
       "CreerSurModele(var AFonctionPersonnel: TypeFonctionPersonnel; out ANumeroCree: Cardinal)",
       {"AFonctionPersonnel: article TXiFonctionPersonnel", cree("TXiFonctionPersonnel")}},
      {p,
       1,
       "Creer(const ANom: string; AGenreFonction: TypeGenreFonctionPersonnel; out ANumeroCree: Cardinal)",
       {cree("TXiFonctionPersonnel")}},
      {p, 2,
       "ModifierTousLesChamps(ANumeroFonctionPersonnel: Cardinal; AOrigineCreation: "
       "TypeOrigineCreationFonctionPersonnel; const ANom: string; AGenreFonction: TypeGenreFonctionPersonnel)",
       numero("ANumeroFonctionPersonnel", "TXiFonctionPersonnel")},
      {p, 3, "ModifierNom(ANumeroFonctionPersonnel: Cardinal; const ANom: string)",
       numero("ANumeroFonctionPersonnel", "TXiFonctionPersonnel")},
      {p, 4, "ModifierGenre(ANumeroFonctionPersonnel: Cardinal; AGenreFonction: TypeGenreFonctionPersonnel)",
       numero("ANumeroFonctionPersonnel", "TXiFonctionPersonnel")},
      {p, 5, "Supprimer(ANumeroFonctionPersonnel: Cardinal)",
       numero("ANumeroFonctionPersonnel", "TXiFonctionPersonnel")},
      {p, 6,
       "SupprimerTableau(const ATableauFonctionsPersonnel: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       numero("ATableauFonctionsPersonnel.Elements", "TXiFonctionPersonnel")},

      {fp,
       0,
       "CreerSurModele(var AFonctionProf: TypeFonctionProf; out ANumeroCree: Cardinal)",
       {"AFonctionProf: article TXiFonctionProf", cree("TXiFonctionProf")}},
      {fp,
       1,
       "Creer(AOrigineCreation: TypeOrigineCreationFonctionProf; const ALibelle: string; out ANumeroCree: Cardinal)",
       {cree("TXiFonctionProf")}},
      {fp, 2, "ModifierLibelle(ANumeroFonctionProf: Cardinal; const ALibelle: string)",
       numero("ANumeroFonctionProf", "TXiFonctionProf")},
      {fp, 3, "Supprimer(ANumeroFonctionProf: Cardinal)", numero("ANumeroFonctionProf", "TXiFonctionProf")},

      {gr,
       0,
       "CreerSurModele(var AGrade: TypeGrade; out ANumeroCree: Cardinal)",
       {"AGrade: article TXiGrade", cree("TXiGrade")}},
      {gr, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)", {cree("TXiGrade")}},
      {gr, 2, "ModifierLibelle(ANumeroGrade: Cardinal; const ALibelle: string)", numero("ANumeroGrade", "TXiGrade")},
      {gr, 3, "Supprimer(ANumeroGrade: Cardinal)", numero("ANumeroGrade", "TXiGrade")},

      {a, 0, "CreerSurModele(var AAHE: TypeAHE; out ANumeroCree: Cardinal)", {"AAHE: article TXiAHE", cree("TXiAHE")}},
      {a, 1, "ModifierCode(ANumeroAHE: Cardinal; const ACode: string)", numero("ANumeroAHE", "TXiAHE")},
      {a, 2, "ModifierLibelle(ANumeroAHE: Cardinal; const ALibelle: string)", numero("ANumeroAHE", "TXiAHE")},
      {a, 3, "ModifierLibelleLong(ANumeroAHE: Cardinal; const ALibelleLong: string)", numero("ANumeroAHE", "TXiAHE")},
      {a, 4, "ModifierGenre(ANumeroAHE: Cardinal; AGenre: TypeGenreAHE)", numero("ANumeroAHE", "TXiAHE")},
      {a, 5,
       "ModifierGenreTableau(const ATableauAHE: array of Cardinal; AGenre: TypeGenreAHE; AOption: "
       "TypeOptionOperationTableau): IResultat",
       numero("ATableauAHE.Elements", "TXiAHE")},
      {a, 6, "ModifierDepuisGEP(ANumeroAHE: Cardinal; ADepuisGEP: Boolean)", numero("ANumeroAHE", "TXiAHE")},
      {a, 7,
       "ModifierDepuisGEPTableau(const ATableauAHE: array of Cardinal; ADepuisGEP: Boolean; AOption: "
       "TypeOptionOperationTableau): IResultat",
       numero("ATableauAHE.Elements", "TXiAHE")},
      {a, 8, "Supprimer(ANumeroAHE: Cardinal)", numero("ANumeroAHE", "TXiAHE")},

      {lv, 0, "CreerSurModele(var ALV1: TypeLV1; out ANumeroCree: Cardinal)", {"ALV1: article TXiLV1", cree("TXiLV1")}},
      {lv, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)", {cree("TXiLV1")}},
      {lv,
       2,
       "Modifier(ANumeroLV1: Cardinal; var ALV1: TypeLV1)",
       {"ANumeroLV1: numero TXiLV1", "ALV1: article TXiLV1"}},
      {lv, 3, "Supprimer(ANumeroLV1: Cardinal)", numero("ANumeroLV1", "TXiLV1")},

      {ns,
       0,
       "CreerSurModele(var ANatureSupport: TypeNatureSupport; out ANumeroCree: Cardinal)",
       {"ANatureSupport: article TXiNatureSupport", cree("TXiNatureSupport")}},
      {ns, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)", {cree("TXiNatureSupport")}},
      {ns, 2, "ModifierLibelle(ANumeroNatureSupport: Cardinal; const ALibelle: string)",
       numero("ANumeroNatureSupport", "TXiNatureSupport")},
      {ns, 3, "Supprimer(ANumeroNatureSupport: Cardinal)", numero("ANumeroNatureSupport", "TXiNatureSupport")},

      {ca,
       0,
       "CreerSurModele(var ACompagnieAssurance: TypeCompagnieAssurance; out ANumeroCree: Cardinal)",
       {"ACompagnieAssurance: article TXiCompagnieAssurance", cree("TXiCompagnieAssurance")}},
      {ca, 1, "Creer(const ANom: string; out ANumeroCree: Cardinal)", {cree("TXiCompagnieAssurance")}},
      {ca, 2, "ModifierNom(ANumeroCompagnieAssurance: Cardinal; const ANom: string)",
       numero("ANumeroCompagnieAssurance", "TXiCompagnieAssurance")},
      {ca, 3, "Supprimer(ANumeroCompagnieAssurance: Cardinal)",
       numero("ANumeroCompagnieAssurance", "TXiCompagnieAssurance")},
      {ca, 4,
       "SupprimerTableau(const ATableauCompagnie: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       numero("ATableauCompagnie.Elements", "TXiCompagnieAssurance")},

      {co,
       0,
       "CreerSurModele(var AContrat: TypeContrat; out ANumeroCree: Cardinal)",
       {"AContrat: article TXiContrat", cree("TXiContrat")}},
      {co, 1, "Creer(const ACode: string; out ANumeroCree: Cardinal)", {cree("TXiContrat")}},
      {co, 2, "Supprimer(ANumeroContrat: Cardinal)", numero("ANumeroContrat", "TXiContrat")},
  });
}

}  // namespace DescriptionsReferentielsTest
