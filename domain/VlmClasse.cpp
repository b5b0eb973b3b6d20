#include "domain/VlmClasse.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_Professeur.h"

using OutilsCurseur::LireCourant;
using OutilsCurseur::NumeroCourant;

bool TClasse::ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiClasse() == nullptr) return false;
  const uint32_t professeur = NumeroCourant(base->XiProfesseur());
  if (professeur == 0) return false;
  TXiClasse* classes = base->XiClasse();
  return VlmOutilsBase::ParcourirClassesDuProfesseurPrincipal(
      professeur, [&] { return classes->EstClasseDeTroisieme(NumeroCourant(classes)) && AFonction(); });
}

Chaine TClasse::NomDeClasse(uint32_t ANumeroClasse) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiClasse() == nullptr) return Chaine();
  TXiClasse* classes = base->XiClasse();
  TGardeCurseur garde(classes);
  TypeClasse classe;
  if (!classes->GestionCourant()->Acceder(ANumeroClasse) || !LireCourant(classes, classe)) return Chaine();
  return classe.Nom;
}
