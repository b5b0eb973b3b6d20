#include "services/administrative-import/ImplServiceTrv_RelationCoursServiceGEP.h"

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "queries/RequetesVisu_GroupeGEP.h"
#include "queries/Requetes_Ressource.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_DivisionGEP.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_GroupeGEP.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationCoursServiceGEP, IServiceRelationCoursServiceGEP,
                         DescriptionServiceRelationCoursServiceGEP, cMasqueClientsTrvEtVlm)

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace ImplRelationCoursServiceGEP {

// Every kind of course: the courses of a resource whose correspondences go
// are picked by EnleverCorrespondancesCoursNumero, which keeps the normal
// ones.
constexpr TypeEnsembleStatutsCours cTousStatuts{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                                                EnseignementAnnule, EnseignementPermanence};

// True when every group that holds the component is AGroupeReference (or
// none does).
bool SeulementDansGroupe(TXiRelationGroupeComposante& ARelations, TypeGenreRessource AGenre, uint32_t ANumero,
                         uint32_t AGroupeReference) {
  const TypeListeCardinal groupes = ARelations.GetNumerosGroupesDeComposante(AGenre, ANumero);
  for (int32_t i = 0; i < groupes.Count(); ++i)
    if (groupes.Element(i) != AGroupeReference) return false;
  return true;
}

}  // namespace ImplRelationCoursServiceGEP

TXiRelationCoursServiceGEP& TServiceRelationCoursServiceGEP::Xi() const {
  return *BaseTrv().XiRelationCoursServiceGEP();
}

void TServiceRelationCoursServiceGEP::CreerSurModele(TypeRelationCoursServiceGEP& ARelationCoursServiceGEP,
                                                     uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationCoursServiceGEP);
}

void TServiceRelationCoursServiceGEP::Creer(uint32_t ANumeroCoursQel, uint32_t ANumeroServiceGEP,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationCoursServiceGEP& ARelation) {
    ARelation.NumeroCoursQel = ANumeroCoursQel;
    ARelation.NumeroServiceGEP = ANumeroServiceGEP;
  });
}

uint32_t TServiceRelationCoursServiceGEP::RelationProfesseurUnique(uint32_t ANumeroCours) const {
  const TypeListeCardinal relations = BaseTrv().XiRelationCoursRessource()->NumerosRelationsDeCoursEtGenreDansDomaine(
      ANumeroCours, TypeGenreRessource::Professeur, DomaineComplet);
  return relations.Count() == 1 ? relations.Element(0) : 0;
}

void TServiceRelationCoursServiceGEP::EffacerNomGroupe(uint32_t ANumeroCours) {
  const uint32_t relation = RelationProfesseurUnique(ANumeroCours);
  if (relation == 0) return;
  Service<IServiceRessourceCoursDirect>()->ModifierPrecisionDeRelation(
      relation, TypePrecisionsRelation{cccNomGroupeRelation}, 0, 0, 0, Chaine());
}

void TServiceRelationCoursServiceGEP::Supprimer(uint32_t ANumeroRelationCoursServiceGEP) {
  SuppressionEnCascade(Xi(), ANumeroRelationCoursServiceGEP, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    TypeRelationCoursServiceGEP correspondance;
    Xi().LireArticle(ANumeroRelationCoursServiceGEP, correspondance);
    TypeServiceGEP service;
    if (!base.XiServiceGEP()->TryLireArticle(correspondance.NumeroServiceGEP, service) ||
        !EstServiceDeGroupeGEP(service))
      return;
    TypeCours cours;
    base.XiCours()->LireArticle(correspondance.NumeroCoursQel, cours);
    if (cours.StatutCours != EnseignementNormal || cours.Parente == CoursFils) return;
    const uint32_t relation = RelationProfesseurUnique(correspondance.NumeroCoursQel);
    if (relation == 0) return;
    TypeRelationCoursRessource lien;
    base.XiRelationCoursRessource()->LireArticle(relation, lien);
    // Only the name this correspondence put there: a name given by hand, or
    // by another import, stays.
    if (lien.NomGroupe == base.RequetesVisuGroupeGEP()->NomGroupeGEP(service.NumeroGroupe))
      EffacerNomGroupe(correspondance.NumeroCoursQel);
  });
}

void TServiceRelationCoursServiceGEP::EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) {
  TBaseXiTrv& base = BaseTrv();
  TypeCours cours;
  base.XiCours()->LireArticle(ANumeroCours, cours);
  if (cours.StatutCours != EnseignementNormal) return;
  const Chaine nom = base.XiRelationCoursRessource()->NomGroupeDeCours(ANumeroCours, DomaineComplet);
  const TypeListeCardinal correspondances = Xi().NumerosRelationsDeCours(ANumeroCours);
  for (int32_t i = 0; i < correspondances.Count(); ++i) {
    const uint32_t numero = correspondances.Element(i);
    TypeRelationCoursServiceGEP correspondance;
    Xi().LireArticle(numero, correspondance);
    TypeServiceGEP service;
    if (base.XiServiceGEP()->TryLireArticle(correspondance.NumeroServiceGEP, service)) {
      Service<IServiceServiceGEP>()->ModifierTraite(correspondance.NumeroServiceGEP, false);
      TypeGroupeGEP groupe;
      if (EstServiceDeGroupeGEP(service) && base.XiGroupeGEP()->TryLireArticle(service.NumeroGroupe, groupe) &&
          !nom.empty() && groupe.Nom == nom)
        EffacerNomGroupe(ANumeroCours);
    }
    Supprimer(numero);
  }
}

bool TServiceRelationCoursServiceGEP::DetacherRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                        uint32_t ANumeroGroupeReference) {
  TBaseXiTrv& base = BaseTrv();
  switch (AGenreRessource) {
    case TypeGenreRessource::Groupe: {
      TypeGroupe groupe;
      base.XiGroupe()->LireArticle(ANumeroRessource, groupe);
      if (groupe.NumeroGroupeGEP == 0) return false;
      Service<IServiceGroupeGEP>()->ModifierTraite(groupe.NumeroGroupeGEP, false);
      Service<IServiceGroupe>()->ModifierGroupeGEP(ANumeroRessource, 0);
      return true;
    }
    case TypeGenreRessource::Classe: {
      TypeClasse classe;
      base.XiClasse()->LireArticle(ANumeroRessource, classe);
      if (classe.NumeroDivisionGEP == 0) return false;
      if (ANumeroGroupeReference != 0 &&
          !ImplRelationCoursServiceGEP::SeulementDansGroupe(*base.XiRelationGroupeComposante(), AGenreRessource,
                                                            ANumeroRessource, ANumeroGroupeReference))
        return false;
      Service<IServiceDivisionGEP>()->ModifierTraite(classe.NumeroDivisionGEP, false);
      Service<IServiceClasse>()->ModifierDivisionGEP(ANumeroRessource, 0);
      return true;
    }
    case TypeGenreRessource::PartieDivision: {
      TypePartieDeClasse partie;
      base.XiPartieDeClasse()->LireArticle(ANumeroRessource, partie);
      if (partie.NumeroDivisionGEP == 0) return false;
      if (ANumeroGroupeReference != 0 &&
          !ImplRelationCoursServiceGEP::SeulementDansGroupe(*base.XiRelationGroupeComposante(), AGenreRessource,
                                                            ANumeroRessource, ANumeroGroupeReference))
        return false;
      Service<IServiceDivisionGEP>()->ModifierTraite(partie.NumeroDivisionGEP, false);
      Service<IServicePartieDeClasse>()->ModifierDivisionGEP(ANumeroRessource, 0);
      return true;
    }
    case TypeGenreRessource::Professeur:
    case TypeGenreRessource::Salle: return true;
  }
  return false;
}

void TServiceRelationCoursServiceGEP::SupprimerCorrespondancesRessource(const TypeGenreRessource& AGenreRessource,
                                                                        uint32_t ANumeroRessource,
                                                                        uint32_t ANumeroGroupeReference) {
  // One transaction over the whole: a correspondence that cannot go must
  // not leave the resource detached with only some of its courses' links
  // removed.
  DansTransaction([&] {
    if (!DetacherRessource(AGenreRessource, ANumeroRessource, ANumeroGroupeReference)) return;
    const TypeEnsembleCardinal cours = BaseTrv().XiRelationCoursRessource()->NumerosCoursDeRessourceFiltres(
        AGenreRessource, ANumeroRessource, ImplRelationCoursServiceGEP::cTousStatuts, DomaineComplet,
        TypeEnsembleParentesCours{}, false);
    for (int32_t i = 0; i < cours.Count(); ++i) EnleverCorrespondancesCoursNumero(cours.Element(i));
  });
}

void TServiceRelationCoursServiceGEP::SupprimerCorrespondancesRessourcesLieesA(
    const TypeGenreRessource& AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroGroupeReference,
    bool AAussiLesPartiesLiees) {
  TypeListeGenreRessourceEtNumero ressources;
  BaseTrv().RequetesRessource()->RessourcesLiees(AGenreRessource, ANumeroRessource, AAussiLesPartiesLiees, false, true,
                                                 false, ressources);
  for (int32_t i = 0; i < ressources.Count(); ++i) {
    const TypeGenreRessourceEtNumero ressource = ressources.Element(i);
    SupprimerCorrespondancesRessource(ressource.Genre, ressource.Numero, ANumeroGroupeReference);
  }
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationCoursServiceGEP_Operations.inc"
