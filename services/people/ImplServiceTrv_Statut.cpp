#include "services/people/ImplServiceTrv_Statut.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Statut.h"

MK_DEFINIR_CADRE_SERVICE(TServiceStatut, IServiceStatut, DescriptionServiceStatut, cMasqueClientsTrvEtVlm)

TXiStatut& TServiceStatut::Xi() const { return *BaseTrv().XiStatut(); }

void TServiceStatut::CreerSurModele(TypeStatut& AStatut, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AStatut);
}

void TServiceStatut::Creer(const Chaine& ALibelle, TypeStatutProfesseur AStatut,
                           TypeOrigineCreationStatutProfesseur AOrigineCreation, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeStatut& AArticle) {
    AArticle.Libelle = ALibelle;
    AArticle.Statut = AStatut;
    AArticle.OrigineCreation = AOrigineCreation;
  });
}

void TServiceStatut::Supprimer(uint32_t ANumeroStatut) {
  SuppressionEnCascade(Xi(), ANumeroStatut, Controle::Supprimable, [&] {
    Service<IServiceProfesseur>()->ModifierStatutTableau(
        BaseTrv().XiProfesseur()->GetProfesseursDeStatut(ANumeroStatut).VersTableau(), Xi().GetStatutDefinitif(),
        OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Statut_Operations.inc"
