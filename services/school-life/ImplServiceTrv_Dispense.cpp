#include "services/school-life/ImplServiceTrv_Dispense.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_ElementDossier.h"

MK_DEFINIR_CADRE_SERVICE(TServiceDispense, IServiceDispense, DescriptionServiceDispense, cMasqueClientsTrvEtVlm)

TXiDispense& TServiceDispense::Xi() const { return *BaseTrv().XiDispense(); }

void TServiceDispense::Creer(uint32_t ANumeroEleve, uint32_t ANumeroMatiere, TDateTime ADateDebut, TDateTime ADateFin,
                             const Chaine& ACommentaire, uint32_t& ANumeroCree) {
  BaseTrv().XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  BaseTrv().XiMatiere()->VerifierArticleExiste(ANumeroMatiere, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeDispense& ADispense) {
    ADispense.NumeroEleve = ANumeroEleve;
    ADispense.NumeroMatiere = ANumeroMatiere;
    ADispense.DateDebut = ADateDebut;
    ADispense.DateFin = ADateFin;
    ADispense.Commentaire = ACommentaire;
  });
}

void TServiceDispense::Modifier(uint32_t ANumeroDispense, TypeDispense& ADispense) {
  TypeDispense copie = ADispense;
  RemplacementSurModele(Xi(), ANumeroDispense, copie);
}

void TServiceDispense::Supprimer(uint32_t ANumeroDispense) {
  SuppressionEnCascade(Xi(), ANumeroDispense, Controle::Existence, [&] {
    Service<IServiceElementDossier>()->SupprimerTableau(
        BaseTrv().XiElementDossier()->NumerosElementsDElement(ANumeroDispense, GE_Dispense), OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Dispense_Operations.inc"
