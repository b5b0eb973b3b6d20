#include "queries/Requetes_Contrat.h"

#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"

MK_DEFINIR_CLASSE(TRequetesContrat, TRequetesXi, nullptr)

TRequetesContrat::TRequetesContrat(TXiClasse* AClasses, TXiContrat* AContrats, TXiDivisionGEP* ADivisionsGEP,
                                   TXiGroupe* AGroupes, TXiRelationGroupeComposante* ARelationsGroupeComposante)
    : FClasses(AClasses),
      FContrats(AContrats),
      FDivisionsGEP(ADivisionsGEP),
      FGroupes(AGroupes),
      FRelationsGroupeComposante(ARelationsGroupeComposante) {}

bool TRequetesContrat::EstContratDeGroupeValide(uint32_t ANumeroGroupe, uint32_t& AContrat) const {
  const TypeGroupe* groupe = RecordSiExiste(*FGroupes, ANumeroGroupe);
  if (groupe == nullptr) return false;
  const uint32_t reserve = FContrats->NumeroContratVide();
  const uint32_t contratGroupe = groupe->NumeroContrat;
  bool resultat = contratGroupe != reserve;
  uint32_t contrat = reserve;
  // The classes of the group's components: classes, and the classes of its
  // class parts.
  TypeEnsembleCardinal classes;
  FRelationsGroupeComposante->GetClassesDeGroupe(ANumeroGroupe, classes);
  for (int32_t i = 0; i < classes.Count(); ++i) {
    const TypeClasse* classe = RecordSiExiste(*FClasses, classes.Element(i));
    if (classe == nullptr) continue;
    if (classe->NumeroDivisionGEP == 0) {
      resultat = false;
      contrat = reserve;
      break;
    }
    const TypeDivisionGEP* division = RecordSiExiste(*FDivisionsGEP, classe->NumeroDivisionGEP);
    if (division == nullptr) continue;
    if (contrat != reserve && division->NumeroContrat != contrat) {
      resultat = false;
      contrat = reserve;
      break;
    }
    if (contrat == reserve) contrat = division->NumeroContrat;
  }
  AContrat = contrat;
  if (resultat) resultat = contrat == contratGroupe;
  if (!resultat && contrat != reserve && contratGroupe != reserve) {
    const uint32_t contrat3 = FContrats->NumeroContratDeCode(u"3");
    resultat = contrat3 != 0 && contrat3 == contrat;
  }
  return resultat;
}
