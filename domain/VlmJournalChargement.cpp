#include "domain/VlmJournalChargement.h"

#include "datacore/XiClientServeur.h"
#include "domain/RessourcesDomaine.h"
#include "platform/Format.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

TSuppressionsApresChargement::TSuppressionsApresChargement(TXiClientServeur_* ATable,
                                                           const TResourceString& ALibelleTable)
    : FTable(ATable), FLibelleTable(ALibelleTable) {}

void TSuppressionsApresChargement::Ajouter(uint32_t ANumero, const Chaine& ARaison) {
  FLignes.push_back({ANumero, FTable != nullptr ? FTable->GetIdentDeNumero(ANumero) : 0, ARaison});
}

std::vector<uint32_t> TSuppressionsApresChargement::Numeros() const {
  std::vector<uint32_t> numeros;
  numeros.reserve(FLignes.size());
  for (const TLigne& ligne : FLignes) numeros.push_back(ligne.Numero);
  return numeros;
}

void TSuppressionsApresChargement::Journaliser() const {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  for (const TLigne& ligne : FLignes) {
    // A row without ident cannot be looked for again: its number tells.
    const bool supprimee = FTable == nullptr || (ligne.Ident != 0 ? FTable->GetNumeroDIdent(ligne.Ident) == 0
                                                                  : !FTable->ArticleExiste(ligne.Numero));
    journaux->AjouterEvenement(
        u"Base",
        LoadResString(supprimee ? I_JournalEvenements_RS_PrioriteInfo : I_JournalEvenements_RS_PrioriteWarning),
        LoadResString(supprimee ? rsDomaineSuppressionApresChargement : rsDomaineSuppressionApresChargementRefusee),
        Format(LoadResString(rsDomaineLigneSuppressionApresChargement),
               {LoadResString(FLibelleTable), static_cast<int64_t>(ligne.Ident), ligne.Raison}),
        1);
  }
}
