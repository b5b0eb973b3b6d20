#include "queries/Requetes_RegimeEleve.h"

#include "foundation/TypeEnsemble.h"
#include "platform/TableauDynamique.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RegimeEleve.h"

MK_DEFINIR_CLASSE(TRequetesRegimeEleve, TRequetesXi, nullptr)

TRequetesRegimeEleve::TRequetesRegimeEleve(TXiClasse* AClasses, TXiEleve* AEleves, TXiRegimeEleve* ARegimesEleve,
                                           TParametresGrille* AParametresGrille, TRequetesEleveVlm* ARequetesEleve)
    : FClasses(AClasses),
      FRequetesEleve(ARequetesEleve),
      FParametresGrille(AParametresGrille),
      FRegimesEleve(ARegimesEleve),
      FEleves(AEleves) {}

void TRequetesRegimeEleve::RegimesUtilises(bool AAvecAucun, TypeListeCardinal& ARegimes) {
  ARegimes.Vider();
  TypeEnsembleCardinal regimes;
  bool sansRegime = false;
  TDynArray<uint32_t> eleves;
  FEleves->GetNumerosParIdent(eleves);
  for (const uint32_t numero : eleves) {
    const uint32_t regime = RecordDe(*FEleves, numero).ScolariteActive.NumeroRegimeEleve;
    if (FRegimesEleve->ArticleExiste(regime))
      regimes.Ajouter(regime);
    else
      sansRegime = true;
  }
  if (AAvecAucun && sansRegime) ARegimes.Ajouter(0);
  for (const uint32_t regime : regimes.VersTableau()) ARegimes.Ajouter(regime);
}

bool TRequetesRegimeEleve::EleveMangeAuRepas(uint32_t ANumeroEleve, TypeGenreRepasEleve ARepas, TDateTime ADate) {
  if (static_cast<uint8_t>(ARepas) > 7) return false;
  const TypeEleve* eleve = RecordSiExiste(*FEleves, ANumeroEleve);
  if (eleve == nullptr) return false;
  if (!FRegimesEleve->EstRegimeAvecRepas(eleve->ScolariteActive.NumeroRegimeEleve, ARepas)) return false;
  const int32_t rang = FParametresGrille->GetRangJourDeDate(ADate);
  if (rang < 0 || rang > 6) return false;
  return eleve->RegimeHebdomadaire[size_t(rang)].Contient(ARepas);
}
