#include "services/structure/ImplServiceTrv_Discipline.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationInspecteurDiscipline.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

MK_DEFINIR_CLASSE(TServiceDiscipline, TServiceLocal, nullptr)

TServiceDiscipline::TServiceDiscipline(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceDiscipline::EnregistrerProxies() {
  EnregistrerSiAbsent(DescriptionServiceDiscipline, cMasqueClientsTrvEtVlm);
  EnregistrerLocal(IServiceIntegriteDiscipline::IID);
}

TXiDiscipline& TServiceDiscipline::Xi() const { return *BaseTrv().XiDiscipline(); }

void TServiceDiscipline::CreerSurModele(TypeDiscipline& ADiscipline, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeDiscipline>(Xi(), ADiscipline);
}

void TServiceDiscipline::Creer(const Chaine& ANom, const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeDiscipline>(Xi(), [&](TypeDiscipline& ADiscipline) {
    ADiscipline.Nom = ANom;
    ADiscipline.Libelle = ALibelle;
  });
}

void TServiceDiscipline::ModifierDisciplineGEP(uint32_t ANumeroDiscipline, uint32_t ANumeroDisciplineGEP) {
  TXi::VerifierArticleExiste(BaseTrv().XiDisciplineGEP(), ANumeroDisciplineGEP, true);
  ModificationChamp(Xi(), ANumeroDiscipline, &TypeDiscipline::NumeroDisciplineGEP, ANumeroDisciplineGEP);
}

IPtr<IResultat> TServiceDiscipline::SupprimerNonUtilisees(TypeOptionOperationTableau AOption) {
  TCardinalDynArray disciplines;
  Xi().FIndexNom->GetNumeros(disciplines);
  std::vector<uint32_t> inutilisees;
  for (const uint32_t discipline : disciplines)
    if (EstSupprimable(discipline)) inutilisees.push_back(discipline);
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), inutilisees, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceDiscipline::Supprimer(uint32_t ANumeroDiscipline) {
  const uint32_t n = ANumeroDiscipline;
  TBaseXiTrv& base = BaseTrv();
  SuppressionEnCascade(Xi(), n, Controle::Supprimable, [&] {
    Service<IServiceRelationMatiereMEF>()->ModifierDisciplineTableau(
        base.XiRelationMatiereMEF()->NumerosRelationsDeDiscipline(n).VersTableau(), 0, OOT_AnnulerSiErreur);
    Service<IServiceStructurePRV>()->ModifierDisciplineTableau(
        base.XiStructurePRV()->NumerosStructuresDeDiscipline(n).VersTableau(), 0, OOT_AnnulerSiErreur);
    Service<IServiceServicePrevisionnel>()->ModifierDisciplineTableau(
        base.XiServicePrevisionnel()->NumerosServicesDeDiscipline(n).VersTableau(), 0, OOT_AnnulerSiErreur);
    Service<IServiceProfesseurPrevisionnel>()->ModifierDisciplineTableau(
        base.XiProfesseurPrevisionnel()->NumerosProfesseursPrevisionnelsDeDiscipline(n).VersTableau(), 0,
        OOT_AnnulerSiErreur);
    Service<IServiceMatiere>()->ModifierDisciplineTableau(base.XiMatiere()->GetMatieresDeDiscipline(n).VersTableau(),
                                                          0, OOT_AnnulerSiErreur);
    const IPtr<IServiceProfesseur> professeurs = Service<IServiceProfesseur>();
    professeurs->ModifierDisciplineTableau(base.XiProfesseur()->GetProfesseursDeDiscipline(n).VersTableau(), 0,
                                           OOT_AnnulerSiErreur);
    professeurs->ModifierDisciplineRecrutTableau(base.XiProfesseur()->GetProfesseursDeDisciplineRecrut(n).VersTableau(),
                                                 0, OOT_AnnulerSiErreur);
    Service<IServiceStructureClassePrev>()->ModifierDisciplineTableau(
        base.XiStructureClassePrev()->NumerosStructuresClassePrevDeDiscipline(n).VersTableau(), 0,
        OOT_AnnulerSiErreur);
    TCardinalDynArray relationsStructures;
    base.XiRelationDisciplineStructurePRV()->NumerosRelationsDeDiscipline(n, relationsStructures);
    Service<IServiceRelationDisciplineStructurePRV>()->ModifierDisciplineTableau(relationsStructures, 0,
                                                                                 OOT_AnnulerSiErreur);
    Service<IServiceRelationInspecteurDiscipline>()->SupprimerTableau(
        base.XiRelationInspecteurDiscipline()->GetRelationsDeDiscipline(n).VersTableau(), OOT_AnnulerSiErreur);
  });
}

bool TServiceDiscipline::EstSupprimable(uint32_t ANumeroDiscipline) {
  Verifier(&Xi(), ANumeroDiscipline, Controle::Existence);
  TBaseXiTrv& base = BaseTrv();
  return Xi().EstSupprimable(ANumeroDiscipline) && !Xi().EstReferencePar(ANumeroDiscipline, base.XiMatiere()) &&
         !Xi().EstReferencePar(ANumeroDiscipline, base.XiProfesseur()) &&
         !Xi().EstReferencePar(ANumeroDiscipline, base.XiRelationInspecteurDiscipline());
}

bool TServiceDiscipline::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceDiscipline, IServiceDiscipline, IServiceIntegriteDiscipline>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Discipline_Operations.inc"
