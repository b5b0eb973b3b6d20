#include "storage/school-life/CriteresAppelNonFait.h"

#include "base/BaseXiVlm.h"
#include "foundation/ClasseFinalisable.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Professeur.h"

namespace CriteresAppelNonFait {

namespace {

TypeCriteresExtractionAppelNonFait* gCriteresAppelNonFait = nullptr;

void CriteresAppelNonFaitFinaliser() {
  TypeCriteresExtractionAppelNonFait* criteres = gCriteresAppelNonFait;
  gCriteresAppelNonFait = nullptr;
  if (criteres == nullptr) return;
  Vider(*criteres);
  delete criteres;
}

}  // namespace

TypeCriteresExtractionAppelNonFait& Criteres() {
  if (gCriteresAppelNonFait == nullptr) {
    gCriteresAppelNonFait = new TypeCriteresExtractionAppelNonFait();
    TClasseFinalisable::EnregistrerFinalisation(TypeClasseFinalisable{&CriteresAppelNonFaitFinaliser});
  }
  return *gCriteresAppelNonFait;
}

void Vider(TypeCriteresExtractionAppelNonFait& ACriteres) {
  ACriteres.TabClasses.Vider();
  ACriteres.TabProfesseurs.Vider();
  ACriteres.TabJours.Vider();
}

void JoursOuvres(TypeEnsembleCardinal& AJours) {
  AJours.Vider();
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->ParametresGrille() == nullptr) return;
  const TypeDrapeauxJours& ouverts = base->ParametresGrille()->GetJoursOuvres();
  for (uint32_t jour = 0; jour < ouverts.size(); ++jour)
    if (ouverts[jour]) AJours.Ajouter(jour);
}

void Initialiser(TypeCriteresExtractionAppelNonFait& ACriteres) {
  Vider(ACriteres);
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  if (base != nullptr && base->XiClasse() != nullptr) {
    const TypeListeCardinal classes = base->XiClasse()->GetClassesVisibles();
    for (int32_t i = 0; i < classes.Count(); ++i) ACriteres.TabClasses.Ajouter(classes.Element(i));
  }
  ACriteres.TabProfesseurs.Vider();
  // Teacher number 1 is always part of the selection, even in a base
  // without teachers.
  ACriteres.TabProfesseurs.Ajouter(1);
  if (base != nullptr && base->XiProfesseur() != nullptr) {
    const TXiProfesseur* professeurs = base->XiProfesseur();
    for (uint32_t numero = 1; numero <= professeurs->PlusGrandNumero(); ++numero)
      if (professeurs->ArticleExiste(numero)) ACriteres.TabProfesseurs.Ajouter(numero);
  }
  JoursOuvres(ACriteres.TabJours);
}

}  // namespace CriteresAppelNonFait
