#include "services/framework/JournalServices.h"

#include <vector>

#include "datacore/XiClientServeur.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Ressources.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

namespace {

void Ecrire(IJournauxEvenements& AJournaux, const Chaine& ADescription, const Chaine& ADetail) {
  AJournaux.AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                             LoadResString(I_JournalEvenements_RS_PrioriteWarning), ADescription, ADetail, 1);
}

}  // namespace

void JournaliserAvertissement(const Chaine& ADescription, const Chaine& ADetail) {
  try {
    if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements()) Ecrire(*journaux, ADescription, ADetail);
  } catch (...) {
    // A journal never makes the operation fail.
  }
}

void JournaliserEchecsTableau(const IPtr<IResultat>& AResultat, TXiClientServeur_& ATable,
                              const std::function<Chaine(int64_t)>& ATitre) {
  if (!AResultat || !AResultat->EstErreur()) return;
  const IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(AResultat.get());
  if (!partiel) return;
  try {
    const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
    if (!journaux) return;
    // The sub-results follow the elements in order; the errors among them
    // are those of the failed list, in the same order.
    std::vector<IPtr<IResultat>> erreurs;
    for (const IPtr<IResultat>& sousResultat : AResultat->GetResultats())
      if (sousResultat && sousResultat->EstErreur()) erreurs.push_back(sousResultat);
    const TDynArray<uint32_t> echecs = partiel->NumerosEnErreur();
    for (int32_t i = 0; i < echecs.Length(); ++i) {
      const size_t rang = static_cast<size_t>(i);
      const uint32_t ident = ATable.GetIdentDeNumero(echecs[i]);
      const Chaine detail = rang < erreurs.size() ? erreurs[rang]->GetMessage() : AResultat->GetMessage();
      Ecrire(*journaux, ATitre(ident != 0 ? ident : echecs[i]), detail);
    }
  } catch (...) {
    // A journal never makes the operation fail.
  }
}
