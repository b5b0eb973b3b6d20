#include "services/marks/ImplServiceTrv_AppreciationAnnuelle.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAppreciationAnnuelle, IServiceAppreciationAnnuelle,
                         DescriptionServiceAppreciationAnnuelle, cMasqueClientsTrvEtVlm)

TXiAppreciationAnnuelle& TServiceAppreciationAnnuelle::Xi() const { return *BaseTrv().XiAppreciationAnnuelle(); }

void TServiceAppreciationAnnuelle::CreerSurModele(TypeAppreciationAnnuelle& AAppreciationAnnuelle,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AAppreciationAnnuelle);
}

void TServiceAppreciationAnnuelle::Creer(uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
                                         uint32_t ANumeroService, const Chaine& ALibelle, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  base.XiMetaMatiere()->VerifierArticleExiste(ANumeroMetaMatiere, true);
  base.XiNiveau()->VerifierArticleExiste(ANumeroNiveau, false);
  base.XiService()->VerifierArticleExiste(ANumeroService, true);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeAppreciationAnnuelle& AAppreciation) {
    AAppreciation.NumeroEleve = ANumeroEleve;
    AAppreciation.NumeroMetaMatiere = ANumeroMetaMatiere;
    AAppreciation.NumeroNiveau = ANumeroNiveau;
    AAppreciation.NumeroService = ANumeroService;
    AAppreciation.Prioritaire = false;
    AAppreciation.Libelle = ALibelle;
  });
}

void TServiceAppreciationAnnuelle::Modifier(uint32_t ANumeroAppreciationAnnuelle,
                                            TypeAppreciationAnnuelle& AAppreciationAnnuelle) {
  RemplacementSurModele(Xi(), ANumeroAppreciationAnnuelle, AAppreciationAnnuelle);
}

void TServiceAppreciationAnnuelle::Supprimer(uint32_t ANumeroAppreciationAnnuelle) {
  Suppression(Xi(), ANumeroAppreciationAnnuelle, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle_Operations.inc"
