#include "services/structure/ImplServiceTrv_SousMatiere.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSousMatiere, IServiceSousMatiere, DescriptionServiceSousMatiere,
                         cMasqueClientsTrvEtVlm)

TXiSousMatiere& TServiceSousMatiere::Xi() const { return *BaseTrv().XiSousMatiere(); }

void TServiceSousMatiere::CreerSurModele(TypeSousMatiere& ASousMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASousMatiere);
}

void TServiceSousMatiere::CreerDeMatiere(uint32_t ANumeroMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TypeMatiere matiere;
  BaseTrv().XiMatiere()->LireArticle(ANumeroMatiere, matiere);
  if (matiere.Libelle.empty()) return;
  // The table's key on (subject, label) finds the one made before.
  ANumeroCree = Xi().NumeroSousMatiere(ANumeroMatiere, matiere.Libelle, false);
  if (ANumeroCree == 0) Creer(ANumeroMatiere, matiere.Libelle, ANumeroCree);
}

void TServiceSousMatiere::Creer(uint32_t ANumeroMatiereMere, const Chaine& ALibelleSousMatiere, uint32_t& ANumeroCree) {
  BaseTrv().XiMatiere()->VerifierArticleExiste(ANumeroMatiereMere, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSousMatiere& ASousMatiere) {
    ASousMatiere.NumeroMatiereMere = ANumeroMatiereMere;
    ASousMatiere.Libelle = ALibelleSousMatiere;
  });
}

void TServiceSousMatiere::Modifier(uint32_t ANumeroSousMatiere, TypeSousMatiere& ASousMatiere) {
  RemplacementSurModele(Xi(), ANumeroSousMatiere, ASousMatiere);
}

void TServiceSousMatiere::Supprimer(uint32_t ANumeroSousMatiere) {
  SuppressionEnCascade(Xi(), ANumeroSousMatiere, Controle::Existence, [&] {
    Service<IServiceService>()->SupprimerTableau(
        BaseTrv().XiService()->NumerosServicesDeSousMatiere(ANumeroSousMatiere).VersTableau(), OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SousMatiere_Operations.inc"
