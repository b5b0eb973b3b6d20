#include "domain/VlmAppreciationAnnuelle.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmEleve.h"
#include "domain/VlmService.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"

namespace VlmAppreciationAnnuelle {

bool ChercherAppreciationAnnuelle(uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiAppreciationAnnuelle() == nullptr || ANumeroNiveau == 0) return false;
  const uint32_t eleve = OutilsCurseur::NumeroCourant(base->XiEleve());
  if (eleve == 0) return false;
  TXiAppreciationAnnuelle* appreciations = base->XiAppreciationAnnuelle();
  const uint32_t numero = appreciations->NumeroAppreciationAnnuelle(eleve, ANumeroNiveau, ANumeroMetaMatiere, 0);
  return numero != 0 && appreciations->GestionCourant() != nullptr &&
         appreciations->GestionCourant()->Acceder(numero);
}

bool ProfesseurSaisitDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve,
                                uint32_t ANumeroClasse) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumeroProfesseur == 0 || ANumeroClasse == 0) return false;
  if (TService::ServiceEnseigneParDansMetaMatiere(ANumeroMetaMatiere, ANumeroProfesseur, ANumeroEleve, ANumeroClasse))
    return true;
  return base->XiClasse()->EstProfesseurPrincipal(ANumeroClasse, ANumeroProfesseur, 0) &&
         VlmEleve::AutoriseModifAppAutresProfsInternet(ANumeroProfesseur);
}

}  // namespace VlmAppreciationAnnuelle
