#include "services/timetable/ImplServiceTrv_Ponderation.h"

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

MK_DEFINIR_CADRE_SERVICE(TServicePonderation, IServicePonderation, DescriptionServicePonderation,
                         cMasqueClientsTrvEtVlm)

namespace {

[[noreturn]] void LeverModificationPonderationImpossible() {
  throw EResultat(IPtr<IResultat>(new TResultatBaseModificationElementImpossible()));
}

}  // namespace

TXiPonderation& TServicePonderation::Xi() const { return *BaseTrv().XiPonderation(); }

void TServicePonderation::VerifierDenominateur(const TypePonderation& APonderation) {
  if (APonderation.Denominateur == 0) LeverModificationPonderationImpossible();
}

void TServicePonderation::CreerSurModele(TypePonderation& APonderation, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), APonderation);
}

void TServicePonderation::Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypePonderation& APonderation) {
    APonderation.Numerateur = ANumerateur;
    APonderation.Denominateur = ADenominateur;
    APonderation.DepuisSTSWEB = ADepuisSTSWEB;
  });
}

void TServicePonderation::ModifierNumerateur(uint32_t ANumeroPonderation, double ANumerateur) {
  Modification(Xi(), ANumeroPonderation, [&](TypePonderation& APonderation) {
    APonderation.Numerateur = ANumerateur;
    VerifierDenominateur(APonderation);
  });
}

void TServicePonderation::ModifierDenominateur(uint32_t ANumeroPonderation, double ADenominateur) {
  Modification(Xi(), ANumeroPonderation, [&](TypePonderation& APonderation) {
    if (ADenominateur == 0) LeverModificationPonderationImpossible();
    APonderation.Denominateur = ADenominateur;
    VerifierDenominateur(APonderation);
  });
}

void TServicePonderation::ModifierDepuisSTSWEB(uint32_t ANumeroPonderation, bool ADepuisSTSWEB) {
  ModificationSansControle(Xi(), ANumeroPonderation,
                           [&](TypePonderation& APonderation) { APonderation.DepuisSTSWEB = ADepuisSTSWEB; });
}

void TServicePonderation::ModifierNumerateurDenominateur(uint32_t ANumeroPonderation, double ANumerateur,
                                                         double ADenominateur) {
  Modification(Xi(), ANumeroPonderation, [&](TypePonderation& APonderation) {
    if (ADenominateur == 0) LeverModificationPonderationImpossible();
    APonderation.Numerateur = ANumerateur;
    APonderation.Denominateur = ADenominateur;
    VerifierDenominateur(APonderation);
  });
}

void TServicePonderation::Supprimer(uint32_t ANumeroPonderation) {
  const uint32_t ponderation = ANumeroPonderation;
  SuppressionEnCascade(Xi(), ponderation, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    const uint32_t parDefaut = Xi().NumeroPonderationParDefaut();
    const TDynArray<uint32_t> cours = base.XiCours()->NumerosCoursDePonderation(ponderation);
    if (cours.Length() != 0) {
      const TypeRefusMultiple refus = Service<IServiceCours>()->ModifierPonderation(cours, parDefaut, DomaineComplet);
      if (refus.Length() != 0) LeverModificationPonderationImpossible();
    }
    EnUnAppel<IServiceRelationMatiereMEF>(
        base.XiRelationMatiereMEF()->NumerosRelationsDePonderation(ponderation).VersTableau(),
        [&](IServiceRelationMatiereMEF& S, TOpenArray<uint32_t> N) {
          S.ModifierPonderationTableau(N, parDefaut, OOT_AnnulerSiErreur);
        });
    EnUnAppel<IServiceServicePrevisionnel>(
        base.XiServicePrevisionnel()->NumerosServicesDePonderation(ponderation).VersTableau(),
        [&](IServiceServicePrevisionnel& S, TOpenArray<uint32_t> N) {
          S.ModifierPonderationTableau(N, parDefaut, OOT_AnnulerSiErreur);
        });
    EnUnAppel<IServiceStructurePRV>(
        base.XiStructurePRV()->NumerosStructuresDePonderation(ponderation).VersTableau(),
        [&](IServiceStructurePRV& S, TOpenArray<uint32_t> N) {
          S.ModifierPonderationTableau(N, parDefaut, OOT_AnnulerSiErreur);
        });
    EnUnAppel<IServiceSaisiePrecision>(
        base.XiSaisiePrecision()->NumerosPrecisionsDePonderation(ponderation).VersTableau(),
        [&](IServiceSaisiePrecision& S, TOpenArray<uint32_t> N) {
          S.ModifierPonderationTableau(N, parDefaut, OOT_AnnulerSiErreur);
        });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Ponderation_Operations.inc"
