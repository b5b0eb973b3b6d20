#pragma once
// The pupils' answers to the questions of news items: one answer per item
// and pupil, with its date, the chosen answers of a yes/no or list question
// and the text of a text question. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiInternetInfosDiverses;
struct TypeDomaineHebdomadaire;

// A chosen answer, 0 to 63 (0 is not used).
inline constexpr TTypeInfo TypeInfo_TypeRangReponseInternet{
    .Kind = tkInteger, .Nom = u"TypeRangReponseInternet", .Taille = 1, .TypeOrdinal = otUByte, .Min = 0, .Max = 63};
// The chosen answers on 8 bytes: element n, from 1, stands for the n-th
// label that the question offers (1 "Oui" and 2 "Non" for a yes/no question;
// the answers of its list in display-rank order for a list question).
using TypeEnsembleReponsesInternet = TEnsemble<uint8_t, 0, 63>;
MK_TYPEINFO_ENSEMBLE(TypeEnsembleReponsesInternet, &TypeInfo_TypeRangReponseInternet);
static_assert(sizeof(TypeEnsembleReponsesInternet) == 8);
// The chosen answers as a week set of 7 bytes carries them (in stored rows
// and in service calls): the set's first 7 bytes, its eighth clear.
TypeEnsembleReponsesInternet ReponsesInternetDeDomaine(const TypeDomaineHebdomadaire& ADomaine);

struct TypeInternetReponseQuest {
  uint32_t Ident;
  uint32_t NumeroInternetInfosDiverses;  // TXiInternetInfosDiverses, never 0
  uint32_t NumeroEleve;                  // TXiEleve, never 0
  TDateTime DateReponse;
  TypeEnsembleReponsesInternet ReponseEnumere;
  Chaine TexteReponse;
  Boolean ReponseSurInternet;
};
MK_TYPEINFO_RECORD(TypeInternetReponseQuest, MK_CHAMP(TypeInternetReponseQuest, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetReponseQuest, NumeroInternetInfosDiverses, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetReponseQuest, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetReponseQuest, DateReponse, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInternetReponseQuest, ReponseEnumere, &TypeInfo_TypeEnsembleReponsesInternet),
                   MK_CHAMP(TypeInternetReponseQuest, TexteReponse, &TypeInfo_String),
                   MK_CHAMP(TypeInternetReponseQuest, ReponseSurInternet, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeInternetReponseQuest);

class TXiInternetReponseQuest_Base : public TXiClientServeur<TypeInternetReponseQuest> {
  MK_CLASSE(TXiInternetReponseQuest_Base);

 public:
  TXiInternetReponseQuest_Base(TXiEleve* AEleves, TXiInternetInfosDiverses* AInfos);

  // The pupil and the item, 0 not allowed.
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiInternetInfosDiverses* FInfos;
  TIndexComparaison<TypeInternetReponseQuest>* FIndexInfoEleve;  // 1, unique
  TIndexComparaison<TypeInternetReponseQuest>* FIndexEleveInfo;  // 2
};

class TXiInternetReponseQuest : public TXiInternetReponseQuest_Base {
  MK_CLASSE(TXiInternetReponseQuest);

 public:
  TXiInternetReponseQuest(TXiEleve* AEleves, TXiInternetInfosDiverses* AInfos);

  // The answer of a pupil to an item, 0 when none.
  uint32_t NumeroReponse(uint32_t ANumeroInfo, uint32_t ANumeroEleve);
  // The answers given for a pupil, by item.
  TypeListeCardinal NumerosReponsesDEleve(uint32_t ANumeroEleve);
  // The answers to an item, by pupil.
  TypeListeCardinal NumerosReponsesDInfo(uint32_t ANumeroInfo);
  // ANumero receives NumeroReponse; True when it designates an answer.
  bool TryGetNumeroReponse(uint32_t ANumeroInfo, uint32_t ANumeroEleve, uint32_t& ANumero);
  // ARecord receives the answer, or the table's empty default record when
  // there is none (then False).
  bool LireReponse(uint32_t ANumeroInfo, uint32_t ANumeroEleve, TypeInternetReponseQuest& ARecord);
  bool EstRepondu(uint32_t ANumeroInfo, uint32_t ANumeroEleve);
};
