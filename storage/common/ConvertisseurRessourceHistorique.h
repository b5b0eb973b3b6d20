#pragma once
// The pupils, teachers and classes of the grades product's bases below 20
// were one table each; the current base keeps the rows of past years in
// history tables, with their own numbers. While such a base is read, the
// reader of each of these tables records, for every old number, the number
// the row got and whether it went to history; the readers of the tables that
// refer to them translate their references here, and drop or move the rows
// whose reference went to history. Registered in the base's converter
// dictionary under "SeparationProfesseurHistoriqueVLM" (teachers),
// "SeparationClasseHistoriqueVLM" (classes) and
// "SeparationEleveHistoriqueVLM" (pupils). Owned by that dictionary; main
// thread only, for one base read.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/DictionnaireConvertisseurs.h"

class TConvertisseurRessourceHistorique : public TTranslateurCardinal {
  MK_CLASSE(TConvertisseurRessourceHistorique);

 public:
  // Where an old row went: its new number and whether it went to history.
  struct TPair {
    uint32_t Numero = 0;
    bool Historique = false;
  };

  TConvertisseurRessourceHistorique() = default;

  // Records old -> new and the history flag; an old number already recorded
  // raises EListError "Doublons non autorisés" and changes nothing.
  void AjouterTranslationHistorique(uint32_t AAncienNumero, uint32_t ANouveauNumero, bool AHistorique);
  // Records or replaces both entries.
  void ModifierTranslationHistorique(uint32_t AAncienNumero, uint32_t ANouveauNumero, bool AHistorique);
  // The new number (0 for 0 and for an unknown number) and the history flag,
  // which is False whenever the new number is 0.
  TPair TranslaterHistorique(uint32_t AAncienNumero);

 protected:
  const std::unordered_map<uint32_t, bool>& Historiques() const { return FHistoriques; }

 private:
  std::unordered_map<uint32_t, bool> FHistoriques;
};

// What a class needs to be brought back from history: its level.
struct TypeInfosResurrectionClasse {
  uint32_t NumeroNiveau = 0;
};

class TConvertisseurClasseHistorique : public TConvertisseurRessourceHistorique {
  MK_CLASSE(TConvertisseurClasseHistorique);

 public:
  TConvertisseurClasseHistorique() = default;

  // A second entry for the same old class raises EListError.
  void AjouterInfosResurrection(uint32_t AAncienNumeroClasse, uint32_t ANumeroNiveau);
  // The recorded level; 0 when none.
  uint32_t NumeroNiveau(uint32_t AAncienNumeroClasse) const;

 private:
  std::unordered_map<uint32_t, TypeInfosResurrectionClasse> FInfosResurrection;
};

// What the pupils' domain needs of a pupil moved to history once the base is
// read: its responsible (recorded by the old pupil-responsible relation), its
// town, countries and sex.
struct TypeInfosEleveHistorique {
  uint32_t NumeroResponsable = 0;
  uint32_t NumeroVille = 0;
  uint32_t NumeroPays = 0;
  uint32_t NumeroPaysNat = 0;
  bool Sexe = false;
};

class TConvertisseurEleveHistorique : public TConvertisseurRessourceHistorique {
  MK_CLASSE(TConvertisseurEleveHistorique);

 public:
  TConvertisseurEleveHistorique() = default;

  // Records or replaces the entry of an old pupil.
  void ModifierInfosEleve(uint32_t AAncienNumeroEleve, const TypeInfosEleveHistorique& AInfos);
  // The entry of an old pupil; all zero and False when none.
  TypeInfosEleveHistorique InfosEleve(uint32_t AAncienNumeroEleve) const;

  // The files, sanctions and communications of pupils moved to history are
  // dropped; the elements that point to them are dropped too. Each number is
  // kept once.
  void AjouterDossierSupprime(uint32_t ANumero);
  void AjouterSanctionSupprimee(uint32_t ANumero);
  void AjouterCommunicationSupprimee(uint32_t ANumero);
  bool DossierSupprime(uint32_t ANumero) const;
  bool SanctionSupprimee(uint32_t ANumero) const;
  bool CommunicationSupprimee(uint32_t ANumero) const;

  // The responsible recorded for the old pupil that went to history pupil
  // ANumeroEleveHistorique; 0 when no moved old pupil went there. A pupil
  // kept in the main table is never found, whatever its new number.
  uint32_t NumeroResponsableDeEleveHistorique(uint32_t ANumeroEleveHistorique);

 private:
  std::unordered_map<uint32_t, TypeInfosEleveHistorique> FInfosEleves;
  std::vector<uint32_t> FDossiersSupprimes;
  std::vector<uint32_t> FSanctionsSupprimees;
  std::vector<uint32_t> FCommunicationsSupprimees;
};
