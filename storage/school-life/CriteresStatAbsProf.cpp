#include "storage/school-life/CriteresStatAbsProf.h"

#include "base/BaseXiVlm.h"
#include "foundation/ClasseFinalisable.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"

namespace CriteresStatAbsProf {

namespace {

TypeCriteresSelectionStatAbsProf* gCriteresStatAbsProf = nullptr;

void CriteresStatAbsProfFinaliser() {
  TypeCriteresSelectionStatAbsProf* criteres = gCriteresStatAbsProf;
  gCriteresStatAbsProf = nullptr;
  if (criteres == nullptr) return;
  Vider(*criteres);
  delete criteres;
}

// Every live article of ATable but AExclu.
void CriteresStatAbsProfAjouterArticles(const TXi* ATable, uint32_t AExclu, TypeEnsembleCardinal& AEnsemble) {
  if (ATable == nullptr) return;
  for (uint32_t numero = 1; numero <= ATable->PlusGrandNumero(); ++numero)
    if (numero != AExclu && ATable->ArticleExiste(numero)) AEnsemble.Ajouter(numero);
}

}  // namespace

TypeCriteresSelectionStatAbsProf& Criteres() {
  if (gCriteresStatAbsProf == nullptr) {
    gCriteresStatAbsProf = new TypeCriteresSelectionStatAbsProf();
    TClasseFinalisable::EnregistrerFinalisation(TypeClasseFinalisable{&CriteresStatAbsProfFinaliser});
  }
  return *gCriteresStatAbsProf;
}

void Vider(TypeCriteresSelectionStatAbsProf& ACriteres) {
  ACriteres.TabMatieres.Vider();
  ACriteres.TabProfesseurs.Vider();
}

void Initialiser(TypeCriteresSelectionStatAbsProf& ACriteres) {
  Vider(ACriteres);
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return;
  if (TXiMatiere* matieres = base->XiMatiere())
    CriteresStatAbsProfAjouterArticles(matieres, matieres->GetNumeroMatiereVide(), ACriteres.TabMatieres);
  if (TXiProfesseur* professeurs = base->XiProfesseur())
    CriteresStatAbsProfAjouterArticles(professeurs, professeurs->GetNumeroProfesseurVide(), ACriteres.TabProfesseurs);
}

}  // namespace CriteresStatAbsProf
