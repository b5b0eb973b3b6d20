// The service interfaces of the appreciations (per period, per year,
// ready-made) and of the orientation reference records, declared whole:
// each one's GUID, method count and every method's signature and row
// translations against expectations written here by hand; the orientation
// comments' interface, which no getter names, found by its GUID.
#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_AppreciationGenerique.h"
#include "services/interfaces/ServiceTrv_AvisChefDEtablissement.h"
#include "services/interfaces/ServiceTrv_AvisOrientation.h"
#include "services/interfaces/ServiceTrv_CommentaireOrientation.h"
#include "services/interfaces/ServiceTrv_ModeleOrientation.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsAppreciationsOrientationTest {

TEST(DescriptionsAppreciationsOrientation, GuidsEtMethodes) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceAppreciation", DescriptionServiceAppreciation, "{573B8596-E97E-421C-B832-377AF69FEBBD}", 7},
      {"IServiceAppreciationAnnuelle", DescriptionServiceAppreciationAnnuelle, "{64000582-BDDC-4B7D-A4D7-E6C4E156BFBB}",
       5},
      {"IServiceAppreciationGenerique", DescriptionServiceAppreciationGenerique,
       "{946760E8-52DB-4734-98C3-6E409B960DB0}", 5},
      {"IServiceAvisChefDEtablissement", DescriptionServiceAvisChefDEtablissement,
       "{5D18714C-9716-4007-B111-768B5349A1A9}", 7},
      {"IServiceAvisOrientation", DescriptionServiceAvisOrientation, "{AEA0098C-3C2E-4604-9CC2-9D95A75E89C5}", 5},
      {"IServiceCommentaireOrientation", DescriptionServiceCommentaireOrientation,
       "{E43D61AA-715A-49CB-AACC-4733643B7699}", 4},
      {"IServiceModeleOrientation", DescriptionServiceModeleOrientation, "{97485690-254D-423B-A2D9-1746E99BFC70}", 4},
  });
}

TEST(DescriptionsAppreciationsOrientation, CommentairesTrouvesParLeurGuid) {
  TListeProxiesServicesInvocables liste;
  EXPECT_EQ(MessageExceptionEssai([&] { ServicesInvocables::Service<IServiceCommentaireOrientation>(&liste); }),
            u"Service non recensé {E43D61AA-715A-49CB-AACC-4733643B7699}");
}

TEST(DescriptionsAppreciationsOrientation, MethodesDecrites) {
  DeclarerServicesInterfaces();
  const TDescriptionService& a = DescriptionServiceAppreciation;
  const TDescriptionService& n = DescriptionServiceAppreciationAnnuelle;
  const TDescriptionService& g = DescriptionServiceAppreciationGenerique;
  const TDescriptionService& c = DescriptionServiceAvisChefDEtablissement;
  const TDescriptionService& o = DescriptionServiceAvisOrientation;
  const TDescriptionService& m = DescriptionServiceCommentaireOrientation;
  const TDescriptionService& l = DescriptionServiceModeleOrientation;
  VerifierMethodesEssai({
      {a,
       0,
       "CreerSurModele(var AAppreciation: TypeAppreciation; out ANumeroCree: Cardinal)",
       {"AAppreciation: article TXiAppreciation", "ANumeroCree: numero TXiAppreciation"}},
      {a,
       1,
       "Creer(ANumeroEleve: Cardinal; ANumeroClasse: Cardinal; ANumeroService: Cardinal; ARangAppreciation: "
       "Cardinal; ANumeroPeriodeNotation: Cardinal; const AIntitule: string; out ANumeroCree: Cardinal)",
       {"ANumeroEleve: numero TXiEleve", "ANumeroClasse: numero TXiClasse", "ANumeroService: numero TXiService",
        "ANumeroPeriodeNotation: numero TXiPeriodeNotation", "ANumeroCree: numero TXiAppreciation"}},
      {a,
       2,
       "Modifier(ANumeroAppreciation: Cardinal; var AAppreciation: TypeAppreciation)",
       {"ANumeroAppreciation: numero TXiAppreciation", "AAppreciation: article TXiAppreciation"}},
      {a,
       3,
       "ModifierIntitule(ANumeroAppreciation: Cardinal; const AIntitule: string)",
       {"ANumeroAppreciation: numero TXiAppreciation"}},
      {a,
       4,
       "ModifierEvolution(ANumeroAppreciation: Cardinal; AEvolution: TypeEvolution)",
       {"ANumeroAppreciation: numero TXiAppreciation"}},
      {a, 5, "Supprimer(ANumeroAppreciation: Cardinal)", {"ANumeroAppreciation: numero TXiAppreciation"}},
      {a,
       6,
       "SupprimerTableau(const ATableauAppreciations: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauAppreciations.Elements: numero TXiAppreciation"}},
      {n,
       1,
       "Creer(ANumeroEleve: Cardinal; ANumeroMetaMatiere: Cardinal; ANumeroNiveau: Cardinal; ANumeroService: "
       "Cardinal; const ALibelle: string; out ANumeroCree: Cardinal)",
       {"ANumeroEleve: numero TXiEleve", "ANumeroMetaMatiere: numero TXiMetaMatiere", "ANumeroNiveau: numero TXiNiveau",
        "ANumeroService: numero TXiService", "ANumeroCree: numero TXiAppreciationAnnuelle"}},
      {n,
       2,
       "Modifier(ANumeroAppreciationAnnuelle: Cardinal; var AAppreciationAnnuelle: TypeAppreciationAnnuelle)",
       {"ANumeroAppreciationAnnuelle: numero TXiAppreciationAnnuelle",
        "AAppreciationAnnuelle: article TXiAppreciationAnnuelle"}},
      {g,
       1,
       "Creer(ANumeroFamilleGenerique: Cardinal; const ALibelle: string; ANumeroProfesseur: Cardinal; out "
       "ANumeroCree: Cardinal)",
       {"ANumeroFamilleGenerique: numero TXiFamilleGenerique", "ANumeroProfesseur: numero TXiProfesseur",
        "ANumeroCree: numero TXiAppreciationGenerique"}},
      {g,
       3,
       "Supprimer(ANumeroAppreciationGenerique: Cardinal; AForcerSiParDefaut: Boolean)",
       {"ANumeroAppreciationGenerique: numero TXiAppreciationGenerique"}},
      {c,
       0,
       "CreerSurModele(var AAvisChefDEtablissement: TypeAvisChefDEtablissement; out ANumeroCree: Cardinal)",
       {"AAvisChefDEtablissement: article TXiAvisChefDEtablissement", "ANumeroCree: numero TXiAvisChefDEtablissement"}},
      {c,
       1,
       "ModifierSurModele(ANumeroAvisChefDEtablissement: Cardinal; var AAvisChefDEtablissement: "
       "TypeAvisChefDEtablissement)",
       {"ANumeroAvisChefDEtablissement: numero TXiAvisChefDEtablissement",
        "AAvisChefDEtablissement: article TXiAvisChefDEtablissement"}},
      {c,
       2,
       "ModifierLibelle(ANumeroAvisChefDEtablissement: Cardinal; const ALibelle: string)",
       {"ANumeroAvisChefDEtablissement: numero TXiAvisChefDEtablissement"}},
      {c,
       3,
       "ModifierOrdre(ANumeroAvisChefDEtablissement: Cardinal; const AOrdre: Integer)",
       {"ANumeroAvisChefDEtablissement: numero TXiAvisChefDEtablissement"}},
      {c,
       4,
       "ModifierActivation(ANumeroAvisChefDEtablissement: Cardinal; const AActiver: Boolean)",
       {"ANumeroAvisChefDEtablissement: numero TXiAvisChefDEtablissement"}},
      {c,
       5,
       "Supprimer(ANumeroAvisChefDEtablissement: Cardinal)",
       {"ANumeroAvisChefDEtablissement: numero TXiAvisChefDEtablissement"}},
      {c,
       6,
       "SupprimerTableau(const ATableauAvisChefDEtablissement: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauAvisChefDEtablissement.Elements: numero TXiAvisChefDEtablissement"}},
      {o,
       0,
       "CreerSurModele(var AAvisOrientation: TypeAvisOrientation; out ANumeroCree: Cardinal)",
       {"AAvisOrientation: article TXiAvisOrientation", "ANumeroCree: numero TXiAvisOrientation"}},
      {o, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiAvisOrientation"}},
      {o,
       2,
       "ModifierLibelle(ANumeroAvisOrientation: Cardinal; const ALibelle: string)",
       {"ANumeroAvisOrientation: numero TXiAvisOrientation"}},
      {o, 3, "Supprimer(ANumeroAvisOrientation: Cardinal)", {"ANumeroAvisOrientation: numero TXiAvisOrientation"}},
      {o,
       4,
       "SupprimerTableau(const ATableauAvisOrientation: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauAvisOrientation.Elements: numero TXiAvisOrientation"}},
      {m,
       0,
       "Creer(const ALibelle: string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiCommentaireOrientation"}},
      {m,
       1,
       "Modifier(ANumeroCommentaireOrientation: Cardinal; const ALibelle: string)",
       {"ANumeroCommentaireOrientation: numero TXiCommentaireOrientation"}},
      {m,
       2,
       "ModifierSurModele(ANumeroCommentaireOrientation: Cardinal; var ACommentaireOrientation: "
       "TypeCommentaireOrientation)",
       {"ANumeroCommentaireOrientation: numero TXiCommentaireOrientation",
        "ACommentaireOrientation: article TXiCommentaireOrientation"}},
      {m,
       3,
       "Supprimer(ANumeroCommentaireOrientation: Cardinal)",
       {"ANumeroCommentaireOrientation: numero TXiCommentaireOrientation"}},
      {l, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiModeleOrientation"}},
      {l,
       2,
       "Modifier(ANumeroModeleOrientation: Cardinal; var AModeleOrientation: TypeModeleOrientation)",
       {"ANumeroModeleOrientation: numero TXiModeleOrientation", "AModeleOrientation: article TXiModeleOrientation"}},
      {l,
       3,
       "Supprimer(ANumeroModeleOrientation: Cardinal)",
       {"ANumeroModeleOrientation: numero TXiModeleOrientation"}},
  });
}

}  // namespace DescriptionsAppreciationsOrientationTest
