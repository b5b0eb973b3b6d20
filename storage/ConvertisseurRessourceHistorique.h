#pragma once
// The pupils, teachers and classes of the grades product's bases below 20
// were one table each; the current base splits each into the current rows
// and the historical ones, with new idents. While such a base is read, the
// mapping of the resource records, for every old ident, the new ident and
// whether the row went to the historical table; the tables that refer to
// these resources (the results history, the certificates) look the old
// idents up here. Registered in the base's converter dictionary under
// "SeparationEleveHistoriqueVLM", "SeparationProfesseurHistoriqueVLM" and
// "SeparationClasseHistoriqueVLM". Main thread only.
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/Classe.h"

class TConvertisseurRessourceHistorique : public TObject {
  MK_CLASSE(TConvertisseurRessourceHistorique);

 public:
  TConvertisseurRessourceHistorique() = default;

  // Records where the row of old ident AAncienIdent went. A second entry
  // for the same old ident raises EListError "Doublons non autorisés".
  void Ajouter(uint32_t AAncienIdent, uint32_t ANouvelIdent, bool AEstHistorique);
  // The new ident of AAncienIdent, and in AEstHistorique whether it is a
  // historical row; 0 and False when the old ident has no entry.
  uint32_t TraduireEtEstHistorique(uint32_t AAncienIdent, bool& AEstHistorique) const;

 private:
  std::unordered_map<uint32_t, std::pair<uint32_t, bool>> FEntrees;
};
