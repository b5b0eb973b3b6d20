#pragma once
// What the services of the lesson-book elements (lesson contents, homework)
// do alike, each for its own kind of element: the documents linked to a
// copy or let go with a deletion, the entries an element leaves empty, and
// the weeks over which an element of a progression folder is assigned to
// courses (each course with the weeks at its own position, one entry a
// week whose domain is that week alone). Included by the implementations
// only.
#include <cstdint>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "platform/Exceptions.h"
#include "platform/TableauDynamique.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_DocumentJoint.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/Types_ServiceTrv_TravailAFaire.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"

namespace ElementsCahierDeTexte {

// Every readable document link of the element ASource linked to the
// element ACopie of the same kind too.
inline void CopierDocuments(const TServiceLocal& AService, TypeGenreElementCDT AGenre, uint32_t ASource,
                            uint32_t ACopie) {
  TXiRelationDocumentJointTAF& relations = *AService.BaseTrv().XiRelationDocumentJointTAF();
  for (const uint32_t numero : relations.NumerosRelationsDElement(ASource, AGenre)) {
    const TypeRelationDocumentJointTAF* relation = RecordSiExiste(relations, numero);
    if (relation == nullptr) continue;
    // Taken before the call: the creation may move the table's rows.
    const uint32_t document = relation->NumeroDocumentJoint;
    uint32_t cree = 0;
    AService.Service<IServiceRelationDocumentJointTAF>()->Creer(document, AGenre, ACopie, cree);
  }
}

// The documents of the element deleted: one that other elements share
// keeps them, losing this link only; one this element alone holds goes,
// with its stored file when AFichiers. A link to no document (a reference
// a base's reading could not translate) links nothing and goes: it would
// keep the element from going.
inline void SupprimerDocuments(const TServiceLocal& AService, TypeGenreElementCDT AGenre, uint32_t AElement,
                               bool AFichiers) {
  TXiRelationDocumentJointTAF& documents = *AService.BaseTrv().XiRelationDocumentJointTAF();
  for (const uint32_t numero : documents.NumerosRelationsDElement(AElement, AGenre)) {
    const TypeRelationDocumentJointTAF* relation = RecordSiExiste(documents, numero);
    if (relation == nullptr) continue;
    const uint32_t document = relation->NumeroDocumentJoint;
    if (document == 0 || documents.NumerosRelationsDeDocument(document).Length() > 1)
      AService.Service<IServiceRelationDocumentJointTAF>()->Supprimer(numero, false);
    else
      AService.Service<IServiceDocumentJoint>()->Supprimer(document, AFichiers, false);
  }
}

// The entries whose only element the lesson-book links ALiens hold, to be
// counted before any of those links goes.
inline std::vector<uint32_t> CahiersVidesApres(TXiRelationCahierDeTexteElement& ARelations,
                                               const TCardinalDynArray& ALiens) {
  std::vector<uint32_t> cahiers;
  for (const uint32_t lien : ALiens) {
    const uint32_t cahier = ARelations.NumeroCahierDeTexteDeRelation(lien);
    if (ARelations.NombreElements(cahier) == 1) cahiers.push_back(cahier);
  }
  return cahiers;
}

// The weeks an assignment scans: the school year's. A week set's bits for
// weeks 53 to 55 are ignored by every comparison of week sets (the entries'
// index among them), so entries of those weeks could not be told from one
// another nor from an entry of no week.
constexpr uint32_t cDerniereSemaine = 52;

// The domain of the week ASemaine alone.
inline TypeDomaine DomaineDeSemaine(uint32_t ASemaine) {
  TypeDomaine domaine;
  domaine.Inclure(static_cast<uint8_t>(ASemaine));
  return domaine;
}

// Each course goes with the weeks at its own position: a list of weeks
// shorter than the courses' has no weeks to read for the last courses.
inline void VerifierCorrespondance(const TypeCoursDomaine& ACoursDomaine) {
  if (ACoursDomaine.Domaines.Length() < ACoursDomaine.Cours.Length())
    throw Exception(u"Les cours et les domaines à affecter ne se correspondent pas");
}

// AFaire(course, week, domain of that week alone) for each course in order
// and each week of its domain, ascending.
template <class TFaire>
void PourChaqueSemaine(const TypeCoursDomaine& ACoursDomaine, TFaire&& AFaire) {
  for (int32_t i = 0; i < ACoursDomaine.Cours.Length(); ++i) {
    const uint32_t cours = ACoursDomaine.Cours[i];
    const TypeDomaine& domaine = ACoursDomaine.Domaines[i];
    for (uint32_t semaine = 1; semaine <= cDerniereSemaine; ++semaine)
      if (domaine.Contient(semaine)) AFaire(cours, semaine, DomaineDeSemaine(semaine));
  }
}

}  // namespace ElementsCahierDeTexte
