#include "services/people/ImplServiceTrv_RelationRemplacantMatiere.h"

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/people/TableTrv_RelationRemplacantMatiere.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationRemplacantMatiere, IServiceRelationRemplacantMatiere,
                         DescriptionServiceRelationRemplacantMatiere, cMasqueClientsTrvEtVlm)

namespace {

// Every kind of course: a teacher takes part in a course whatever it is.
constexpr TypeEnsembleStatutsCours cRemplacantStatutsCours{EnseignementNormal, ConseilDeClasse,
                                                           EnseignementRemplacement, EnseignementAnnule,
                                                           EnseignementPermanence};

}  // namespace

TXiRelationRemplacantMatiere& TServiceRelationRemplacantMatiere::Xi() const {
  return *BaseTrv().XiRelationRemplacantMatiere();
}

void TServiceRelationRemplacantMatiere::Creer(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere,
                                              uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationRemplacantMatiere& ARelation) {
    ARelation.NumeroRemplacant = ANumeroRemplacant;
    ARelation.NumeroMatiere = ANumeroMatiere;
  });
}

void TServiceRelationRemplacantMatiere::Supprimer(uint32_t ANumeroRelationRemplacantMatiere) {
  Suppression(Xi(), ANumeroRelationRemplacantMatiere, Controle::Existence);
}

IPtr<IResultat> TServiceRelationRemplacantMatiere::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsRemplacantMatiere, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(), ATableauRelationsRemplacantMatiere,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceRelationRemplacantMatiere::Affectation(uint32_t ANumeroProfesseur,
                                                    const std::function<void()>& AAffectation) {
  DansTransaction([&] {
    AAffectation();
    if (!BaseTrv().XiProfesseur()->EstRemplacantPotentiel(ANumeroProfesseur))
      Service<IServiceProfesseur>()->ModifierRemplacantPotentiel(ANumeroProfesseur, true);
  });
}

IPtr<IResultat> TServiceRelationRemplacantMatiere::AffectationTableau(
    TOpenArray<uint32_t> ANumerosProfesseurs, TypeOptionOperationTableau AOption,
    const std::function<void(uint32_t)>& AAffectation) {
  // The elements are teachers: the partial result lists them as such.
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, *BaseTrv().XiProfesseur(),
                          ANumerosProfesseurs, AOption, AAffectation);
}

void TServiceRelationRemplacantMatiere::AffecterToutesLesMatieresAuProfesseur(uint32_t ANumeroProfesseur) {
  Affectation(ANumeroProfesseur, [&] {
    TXiMatiere& matieres = *BaseTrv().XiMatiere();
    const uint32_t vide = matieres.GetNumeroMatiereVide();
    for (const uint32_t matiere : NumerosArticles(matieres)) {
      if (matiere == vide || Xi().NumeroRelation(ANumeroProfesseur, matiere) != 0) continue;
      uint32_t cree = 0;
      Creer(ANumeroProfesseur, matiere, cree);
    }
  });
}

IPtr<IResultat> TServiceRelationRemplacantMatiere::AffecterToutesLesMatieresAuxProfesseurs(
    TOpenArray<uint32_t> ANumerosProfesseurs, TypeOptionOperationTableau AOption) {
  return AffectationTableau(ANumerosProfesseurs, AOption,
                            [&](uint32_t ANumero) { AffecterToutesLesMatieresAuProfesseur(ANumero); });
}

void TServiceRelationRemplacantMatiere::AffecterLesMatieresEnseigneesAuProfesseur(uint32_t ANumeroProfesseur) {
  Affectation(ANumeroProfesseur, [&] {
    TBaseXiTrv& base = BaseTrv();
    TCardinalDynArray anciennes;
    Xi().NumerosRelationsDeRemplacant(ANumeroProfesseur, anciennes);
    SupprimerTableau(anciennes, OOT_AnnulerSiErreur);
    const TypeEnsembleCardinal enseignees = base.XiRelationCoursRessource()->NumerosMatieresDeProfesseur(
        ANumeroProfesseur, cRemplacantStatutsCours, DomaineComplet, false);
    // A course without subject wears the built-in empty one, which the
    // table never takes as a substitution subject: it gives none rather
    // than making the whole assignment fail.
    const uint32_t vide = base.XiMatiere()->GetNumeroMatiereVide();
    for (const uint32_t matiere : enseignees.VersTableau()) {
      if (matiere == 0 || matiere == vide) continue;
      uint32_t cree = 0;
      Creer(ANumeroProfesseur, matiere, cree);
    }
  });
}

IPtr<IResultat> TServiceRelationRemplacantMatiere::AffecterLesMatieresEnseigneesAuxProfesseurs(
    TOpenArray<uint32_t> ANumerosProfesseurs, TypeOptionOperationTableau AOption) {
  return AffectationTableau(ANumerosProfesseurs, AOption,
                            [&](uint32_t ANumero) { AffecterLesMatieresEnseigneesAuProfesseur(ANumero); });
}

void TServiceRelationRemplacantMatiere::AffecterMatieresAuProfesseur(TOpenArray<uint32_t> ANumerosMatieres,
                                                                     uint32_t ANumeroProfesseur) {
  Affectation(ANumeroProfesseur, [&] {
    for (const uint32_t matiere : ANumerosMatieres) {
      uint32_t cree = 0;
      Creer(ANumeroProfesseur, matiere, cree);
    }
  });
}

IPtr<IResultat> TServiceRelationRemplacantMatiere::AffecterMatieresAuxProfesseurs(
    TOpenArray<uint32_t> ANumerosMatieres, TOpenArray<uint32_t> ANumerosProfesseurs,
    TypeOptionOperationTableau AOption) {
  return AffectationTableau(ANumerosProfesseurs, AOption,
                            [&](uint32_t ANumero) { AffecterMatieresAuProfesseur(ANumerosMatieres, ANumero); });
}
