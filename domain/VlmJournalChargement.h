#pragma once
// The journal of the rows that the conversions run after a base is loaded
// delete through the services. Such a deletion is no user's act: each row
// gets one event of the event journal (category "Base") that names its
// table, its ident and the reason, and says whether the row is gone once
// the deletion call has returned (the changes of a remote call reach this
// base before its reply). Without an event journal nothing is written.
// Main thread only.
//   TSuppressionsApresChargement suppressions(base->XiResponsable(), rsDomaineJournalResponsable);
//   suppressions.Ajouter(numero, LoadResString(rsDomaineRaisonResponsableSansEleve));
//   ServiceTrv_Responsable::SupprimerTableau(suppressions.Numeros());
//   suppressions.Journaliser();
#include <cstdint>
#include <vector>

#include "platform/Ressources.h"
#include "platform/Texte.h"

class TXiClientServeur_;

class TSuppressionsApresChargement {
 public:
  // ALibelleTable: how the journal names the table's rows.
  TSuppressionsApresChargement(TXiClientServeur_* ATable, const TResourceString& ALibelleTable);

  // A row to delete, its ident read now; a row added twice is sent twice.
  void Ajouter(uint32_t ANumero, const Chaine& ARaison);
  bool EstVide() const { return FLignes.empty(); }
  // The rows in the order they were added.
  std::vector<uint32_t> Numeros() const;
  // One event per row added; a row whose ident is still in the table is
  // journaled as not deleted.
  void Journaliser() const;

 private:
  struct TLigne {
    uint32_t Numero;
    uint32_t Ident;
    Chaine Raison;
  };
  TXiClientServeur_* FTable;
  const TResourceString& FLibelleTable;
  std::vector<TLigne> FLignes;
};
