#include "services/structure/ImplServiceTrv_Niveau.h"

#include <exception>

#include "base/BaseXiTrv.h"
#include "foundation/ExceptionResultat.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_ClassePrev.h"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_MEF.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationNiveauPeriodeNotation.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfNiveau.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/people/TableTrv_RelationProfNiveau.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

MK_DEFINIR_CADRE_SERVICE(TServiceNiveau, IServiceNiveau, DescriptionServiceNiveau, cMasqueClientsTrvEtVlm)

TXiNiveau& TServiceNiveau::Xi() const { return *BaseTrv().XiNiveau(); }

void TServiceNiveau::CreerSurModele(TypeNiveau& ANiveau, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeNiveau>(Xi(), ANiveau);
}

void TServiceNiveau::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeNiveau>(Xi(), [&](TypeNiveau& ANiveau) { ANiveau.Libelle = ALibelle; });
}

void TServiceNiveau::Modifier(uint32_t ANumeroNiveau, TypeNiveau& ANiveau) {
  RemplacementSurModele<TypeNiveau>(Xi(), ANumeroNiveau, ANiveau);
}

void TServiceNiveau::Supprimer(uint32_t ANumeroNiveau) {
  SuppressionEnCascade(Xi(), ANumeroNiveau, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    const uint32_t n = ANumeroNiveau;
    // Each set is read just before its step: an earlier step may have
    // changed the rows that a later lookup finds.
    Service<IServiceClasse>()->ModifierNiveauTableau(base.XiClasse()->GetClassesDeNiveau(n).VersTableau(), 0, false,
                                                     OOT_AnnulerSiErreur);
    Service<IServiceGroupe>()->ModifierNiveauTableau(base.XiGroupe()->GetGroupesDeNiveau(n).VersTableau(), 0,
                                                     OOT_AnnulerSiErreur);
    for (const uint32_t relation : base.XiRelationNiveauMetaMatiere()->NumerosRelationsDeNiveau(n).VersTableau())
      Service<IServiceRelationNiveauMetaMatiere>()->Supprimer(relation);
    TCardinalDynArray orientations;
    base.XiRelationOrientationNiveau()->NumerosRelationsDeNiveau(n, orientations);
    Service<IServiceRelationOrientationNiveau>()->SupprimerTableau(orientations, OOT_AnnulerSiErreur);
    for (const uint32_t relation : base.XiRelationNiveauPeriodeNotation()->NumerosRelationsDeNiveau(n).VersTableau())
      Service<IServiceRelationNiveauPeriodeNotation>()->Supprimer(relation);
    TCardinalDynArray appreciations;
    base.XiAppreciationAnnuelle()->NumerosAppreciationsAnnuellesDeNiveau(n, appreciations);
    for (const uint32_t appreciation : appreciations) Service<IServiceAppreciationAnnuelle>()->Supprimer(appreciation);
    TCardinalDynArray historiques;
    base.XiHistorique()->NumerosHistoriquesDeNiveau(n, historiques);
    for (const uint32_t historique : historiques) Service<IServiceHistorique>()->Supprimer(historique);
    for (const uint32_t relation : base.XiRelationProfMetaMatiere()->NumerosRelationsDeNiveau(n).VersTableau())
      Service<IServiceRelationProfMetaMatiere>()->Supprimer(relation);
    Service<IServiceCoursPrevisionnel>()->ModifierNiveauTableau(
        base.XiCoursPrevisionnel()->NumerosCoursPrevisionnelsDeNiveau(n).VersTableau(), 0, OOT_AnnulerSiErreur);
    Service<IServiceMEF>()->ModifierNiveauTableau(base.XiMEF()->GetMEFsDeNiveau(n).VersTableau(), 0,
                                                  OOT_AnnulerSiErreur);
    Service<IServiceStructurePRV>()->ModifierNiveauTableau(
        base.XiStructurePRV()->NumerosStructuresDeNiveau(n).VersTableau(), 0, OOT_AnnulerSiErreur);
    TCardinalDynArray professeurs;
    base.XiRelationProfNiveau()->NumerosRelationsDeNiveau(n, professeurs);
    Service<IServiceRelationProfNiveau>()->SupprimerTableau(professeurs, OOT_AnnulerSiErreur);
    Service<IServiceClassePrev>()->ModifierNiveauTableau(
        base.XiClassePrev()->NumerosClassesPrevDeNiveau(n).VersTableau(), 0, OOT_AnnulerSiErreur);
    Service<IServiceEvaluationHistorique>()->SupprimerTableau(
        base.XiEvaluationHistorique()->NumerosEvaluationsDeNiveau(n).VersTableau(), OOT_AnnulerSiErreur);
    Service<IServiceProgression>()->SupprimerTableau(base.XiProgression()->NumerosProgressionsDeNiveau(n), true,
                                                     OOT_AnnulerSiErreur);
  });
}

namespace {

// Carries an exception other than EResultat out of the array loop, which
// would otherwise record it: the loop passes through what is no Exception.
struct TSortieImmediate {
  std::exception_ptr Exception;
};

}  // namespace

IPtr<IResultat> TServiceNiveau::SupprimerTableau(TOpenArray<uint32_t> ATableauNiveaux,
                                                 TypeOptionOperationTableau AOption) {
  try {
    return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauNiveaux, AOption,
                            [&](uint32_t ANumero) {
                              try {
                                Supprimer(ANumero);
                              } catch (EResultat&) {
                                throw;
                              } catch (...) {
                                throw TSortieImmediate{std::current_exception()};
                              }
                            });
  } catch (TSortieImmediate& sortie) {
    std::rethrow_exception(sortie.Exception);
  }
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Niveau_Operations.inc"
