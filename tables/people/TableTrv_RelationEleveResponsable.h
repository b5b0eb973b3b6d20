#pragma once
// The links between a pupil and a guardian: one per pair, with the kinship
// link, the legal rank of the guardian for that pupil (0 none, 1 first,
// 2 second; a pupil has at most one guardian of each legal rank) and what
// the guardian receives about the pupil. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiLienParente;
class TXiResponsable;

struct TypeRelationEleveResponsable {
  uint32_t Ident;
  uint32_t NumeroEleve;        // required
  uint32_t NumeroResponsable;  // required
  uint32_t NumeroLienParente;  // 0 for none
  Boolean DestinataireBulletin;
  Boolean DestinataireInfosEleve;
  Boolean DestinataireInfosProfesseur;
  Boolean DestinataireInfosRencontre;
  uint32_t ResponsableLegal;  // 0 not a legal guardian, 1 first, 2 second
  Boolean AccesEspaceParents;
};
MK_TYPEINFO_RECORD(TypeRelationEleveResponsable, MK_CHAMP(TypeRelationEleveResponsable, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveResponsable, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveResponsable, NumeroResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveResponsable, NumeroLienParente, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveResponsable, DestinataireBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationEleveResponsable, DestinataireInfosEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationEleveResponsable, DestinataireInfosProfesseur, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationEleveResponsable, DestinataireInfosRencontre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationEleveResponsable, ResponsableLegal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveResponsable, AccesEspaceParents, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeRelationEleveResponsable);

class TXiRelationEleveResponsable_Base : public TXiClientServeur<TypeRelationEleveResponsable> {
  MK_CLASSE(TXiRelationEleveResponsable_Base);

 public:
  TXiRelationEleveResponsable_Base(TXiEleve* AEleves, TXiLienParente* ALiensParente, TXiResponsable* AResponsables);

  void DeclarerReferences() override;
  // modeUnique for a legal rank other than 0, modeNonUnique for rank 0.
  virtual TypeModeIndexation ModeIndexationResponsableLegal(const TypeRelationEleveResponsable& AArticle) = 0;

  // The relation of that pupil and guardian, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroResponsable);
  // The relation of that pupil with that legal rank; 0 when none, and always
  // for rank 0.
  uint32_t NumeroRelationDeResponsableLegal(uint32_t ANumeroEleve, uint32_t ARang);
  // Every relation of the pupil, by legal rank (rank 0 first).
  TypeListeCardinal GetRelationsLegalesDEleve(uint32_t ANumeroEleve);
  TypeListeCardinal GetRelationsDeResponsable(uint32_t ANumeroResponsable);
  TypeListeCardinal GetRelationsDeLienParente(uint32_t ANumeroLienParente);
  // The guardians of a pupil, ascending guardian number.
  TypeListeCardinal GetResponsablesDEleve(uint32_t ANumeroEleve);
  // The pupils of a guardian, ascending pupil number.
  TypeListeCardinal GetElevesDeResponsable(uint32_t ANumeroResponsable);

  TXiEleve* FEleves;
  TXiLienParente* FLiensParente;
  TXiResponsable* FResponsables;
  TIndexComparaison<TypeRelationEleveResponsable>* FIndexEleveResponsable;  // 1, unique
  TIndexComparaison<TypeRelationEleveResponsable>* FIndexResponsableEleve;  // 2
  TIndexComparaison<TypeRelationEleveResponsable>* FIndexEleveLegal;        // 3, conditional
  TIndexComparaison<TypeRelationEleveResponsable>* FIndexLienParente;       // 4
};

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base {
  MK_CLASSE(TXiRelationEleveResponsable);

 public:
  TXiRelationEleveResponsable(TXiEleve* AEleves, TXiLienParente* ALiensParente, TXiResponsable* AResponsables);

  TypeModeIndexation ModeIndexationResponsableLegal(const TypeRelationEleveResponsable& AArticle) override;

  bool ExisteRelation(uint32_t ANumeroEleve, uint32_t ANumeroResponsable);
  // The guardian of the pupil's relation of that legal rank, 0 when none.
  uint32_t NumeroResponsableLegal(uint32_t ANumeroEleve, uint32_t ARang);
  uint32_t NumeroPremierResponsableLegal(uint32_t ANumeroEleve);
  uint32_t NumeroSecondResponsableLegal(uint32_t ANumeroEleve);
  int32_t NombreElevesDeResponsable(uint32_t ANumeroResponsable);
  // The pupils for whom the guardian has legal rank 1 or 2.
  TypeListeCardinal GetElevesDontResponsableLegal(uint32_t ANumeroResponsable);
  // The pupil's guardians by legal rank: AGenre 0, 1 or 2 for that rank,
  // 3 for ranks 1 and 2; any other AGenre gives an empty list.
  TypeListeCardinal GetResponsablesDEleveParRang(uint32_t ANumeroEleve, int32_t AGenre);
  bool AvecDeuxResponsablesLegaux(uint32_t ANumeroEleve);
  // The guardians of the pupil's relations of that legal rank.
  TypeListeCardinal GetResponsablesLegauxDEleve(uint32_t ANumeroEleve, uint32_t ARang);
  bool EstDestinataireInfosEleve(uint32_t ANumeroResponsable, uint32_t ANumeroEleve);
  // No guardian of the pupil both receives its information and can be
  // reached by SMS (allowed, with a mobile number).
  bool SansResponsableJoignableParSMS(uint32_t ANumeroEleve);
};
