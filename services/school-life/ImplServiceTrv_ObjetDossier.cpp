#include "services/school-life/ImplServiceTrv_ObjetDossier.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/internships/TableTrv_SuiviStage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceObjetDossier, IServiceObjetDossier, DescriptionServiceObjetDossier,
                         cMasqueClientsTrvEtVlm)

TXiObjetDossier& TServiceObjetDossier::Xi() const { return *BaseTrv().XiObjetDossier(); }

void TServiceObjetDossier::Creer(TypeObjetDossier& AObjetDossier, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AObjetDossier);
}

void TServiceObjetDossier::Modifier(uint32_t ANumeroObjetDossier, TypeObjetDossier& AObjetDossier) {
  RemplacementSurModele(Xi(), ANumeroObjetDossier, AObjetDossier);
}

void TServiceObjetDossier::Supprimer(uint32_t ANumeroObjetDossier) {
  const uint32_t objet = ANumeroObjetDossier;
  SuppressionEnCascade(Xi(), objet, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    // Each list is taken when its turn comes: a file's deletion may already
    // have taken punishments or sanctions of the object with it.
    const TCardinalDynArray dossiers = base.XiDossier()->NumerosDossiersDObjet(objet);
    if (dossiers.Length() != 0) Service<IServiceDossier>()->SupprimerTableau(dossiers, OOT_AnnulerSiErreur);
    const TCardinalDynArray punitions = base.XiPunition()->NumerosPunitionsDObjet(objet);
    if (punitions.Length() != 0) Service<IServicePunition>()->SupprimerTableau(punitions, OOT_AnnulerSiErreur);
    const TCardinalDynArray sanctions = base.XiSanction()->NumerosSanctionsDObjet(objet);
    if (sanctions.Length() != 0) Service<IServiceSanction>()->SupprimerTableau(sanctions, OOT_AnnulerSiErreur);
    TCardinalDynArray suivis;
    base.XiSuiviStage()->NumerosSuivisDObjetDossier(objet, suivis);
    if (suivis.Length() != 0) Service<IServiceSuiviStage>()->SupprimerTableau(suivis, OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ObjetDossier_Operations.inc"
