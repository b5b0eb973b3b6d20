#pragma once
// The links between the pupils and the guardians of the current base
// (pupil-parent relations): which relations count, in which order the
// guardians come and how repeats are removed. A pupil's relations are read
// by legal rank (rank 0, not a legal guardian, first; then 1; then 2; ties
// by relation number); a guardian's by pupil number. Absent rows give 0,
// False or empty lists; nothing raises. The class lists use the current
// base's school year. Never instantiated; main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"

class TArrayOfNumero;
struct TypeRelationEleveResponsable;

// Which guardians of a class's pupils an extraction keeps.
enum TypeExtractionResp : uint8_t { ER_Tous, ER_Legaux, ER_1erLegal, ER_2emeLegal, ER_Autres, ER_EspaceParents };

class TRelationEleveResponsable {
 public:
  TRelationEleveResponsable() = delete;

  // The relation of the pupil and the guardian (in base A_IBase), 0 when
  // none.
  static uint32_t GetArticleNumero(uint32_t A_IBase, uint32_t ANumeroEleve, uint32_t ANumeroResponsable);
  static uint32_t GetArticleNumero(uint32_t ANumeroEleve, uint32_t ANumeroResponsable);
  // The relation's record; False, with the table's empty record, when it
  // does not exist.
  static bool GetArticle(uint32_t ANumero, TypeRelationEleveResponsable& AArticle);
  static bool GetArticle(uint32_t A_IBase, uint32_t ANumero, TypeRelationEleveResponsable& AArticle);
};

class TListeRelationEleveResponsable : public TRelationEleveResponsable {
 public:
  // ---- Per pupil (guardian lists without repeats, first occurrence kept)
  static TypeListeCardinal GetListeResponsablesDEleve(uint32_t ANumeroEleve);
  static int32_t GetNombreResponsablesDEleve(uint32_t ANumeroEleve);
  // The relations of that legal rank.
  static TypeListeCardinal GetListeArticlesDEleveEtResponsableLegal(uint32_t ANumeroEleve, uint32_t AResponsableLegal);
  // The guardian of the last relation of that rank, 0 when none.
  static uint32_t GetNumeroResponsableLegal(uint32_t ANumeroEleve, uint32_t AResponsableLegal);
  static TypeListeCardinal GetListeResponsablesDEleveEtResponsableLegal(uint32_t ANumeroEleve,
                                                                        uint32_t AResponsableLegal);
  static TypeListeCardinal GetListeResponsablesDEleveDestinataireInfosEleve(uint32_t ANumeroEleve);
  static TypeListeCardinal GetListeResponsablesDEleveDestinataireBulletin(uint32_t ANumeroEleve);
  static TypeListeCardinal GetListeResponsablesDEleveEtResponsableAccesEspaceParents(uint32_t ANumeroEleve);
  // The first legal guardians, then the second ones, then the others.
  static TypeListeCardinal GetListeResponsablesDEleveOrderByRespLegal(uint32_t ANumeroEleve);
  // The first first legal guardian, else the first second one, else the
  // first other one; 0 when none.
  static uint32_t GetNoResponsableLegalDEleve(uint32_t ANumeroEleve);
  static TypeEnsembleCardinal GetEnsembleResponsablesDEleve(uint32_t ANumeroEleve);

  // ---- Per guardian
  // Its relations; with the flag, only those that open the parents' space.
  static TypeListeCardinal GetListeArticlesDeResponsable(uint32_t ANumeroResponsable,
                                                         bool AUniquementSiAccesALEspaceParentsDeLEleve);
  // The pupils of those relations, each once.
  static TypeListeCardinal GetListeElevesDeResponsable(uint32_t ANumeroResponsable,
                                                       bool AUniquementSiAccesALEspaceParentsDeLEleve);
  // The pupils the parents' space shows the guardian.
  static TypeListeCardinal GetListeElevesDeResponsablePourEspace(uint32_t ANumeroResponsable);
  static TypeEnsembleCardinal GetEnsembleElevesDeResponsable(uint32_t ANumeroResponsable);
  static int32_t GetNombreDElevesDeResponsable(uint32_t ANumeroResponsable);
  // The emptied array receives GetListeElevesDeResponsable (guardian,
  // False); its count.
  static int32_t RemplirTableauDElevesDeResponsable(uint32_t ANumeroResponsable, TArrayOfNumero& ATableauEleve);

  // ---- Extracted guardians of a class (0: of every class, in name order)
  // The extracted guardians of the class's pupils of the school year
  // (ascending pupils, each pupil's guardians in legal order), each once.
  static TypeListeCardinal GetListeResponsablesExtraitDeCLasse(uint32_t ANumeroClasse);
  // The same keeping only the first legal guardians when AResponsableLegal1.
  static TypeListeCardinal GetListeResponsablesExtraitDeCLasse(uint32_t ANumeroClasse, bool AResponsableLegal1);
  // The guardians of the kind ATypeExtraction; with QueAccesNet only those
  // who open the parents' space (for a class, through one of its pupils);
  // with AvecExtraction every guardian is extracted first and the extracted
  // ones are then exactly the candidates (in the local table, no service).
  static TypeListeCardinal GetListeResponsablesExtraitDeCLasse(uint32_t ANumeroClasse,
                                                               TypeExtractionResp ATypeExtraction, bool QueAccesNet,
                                                               bool AvecExtraction);
};

class TGestionRelationEleveResponsable : public TRelationEleveResponsable {
 public:
  // The tests by number answer False (or 0) for a missing relation.
  static uint32_t ResponsableLegal(uint32_t ANumero);
  static bool EstResponsableLegal1(const TypeRelationEleveResponsable& AArticle);
  static bool EstResponsableLegal1(uint32_t ANumero);
  static bool EstResponsableLegal2(const TypeRelationEleveResponsable& AArticle);
  static bool EstResponsableLegal2(uint32_t ANumero);
  static bool EstAutreResponsableLegal(const TypeRelationEleveResponsable& AArticle);
  static bool EstAutreResponsableLegal(uint32_t ANumero);
  static bool EstAutoriseAccesParents(const TypeRelationEleveResponsable& AArticle);
  static bool EstAutoriseAccesParents(uint32_t ANumero);
  static bool EstDestinataireBulletin(uint32_t ANumero);
  static bool EstDestinataireInfosEleve(uint32_t ANumero);
  static bool EstDestinataireInfosProfesseur(uint32_t ANumero);
  static bool AAccesALEspaceParents(uint32_t ANumero);
  static bool LEleveAAuMoinsUnResponsable(uint32_t ANumeroEleve);
  // Every pupil's first first and first second legal guardian, each once,
  // ascending, into the emptied array (which then refuses repeats and stays
  // sorted); its count. AIncludeEleveSansClasse changes nothing: every pupil
  // counts.
  static int32_t GetTableauResponsablesDElevePourExportSconet(bool AIncludeEleveSansClasse,
                                                              TArrayOfNumero& ATableauArticle);
};
