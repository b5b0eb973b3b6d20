#pragma once
// The orientation rows of the pupils: at each stage of the procedure (the
// family's requests, the council's opinion and decision, the final decision,
// the orientation followed) a pupil has rows ranked by order, each naming an
// orientation, a speciality, an establishment, an option combination and a
// zone (any of them may be none) with the council's opinion. A pupil has at
// most one row per stage and rank. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/forecast/Type_AvisOrientation.h"
#include "tables/marks/Type_GenreOrientation.h"

class TXiEleve;
class TXiEtablissement;
class TXiOption;
class TXiOrientation;
class TXiSpecialite;
class TXiZone;

// Where an orientation row was entered.
enum TypeOrigineSaisieOrientation : uint8_t { OSO_Aucune, OSO_Internet, OSO_Viramel, OSO_Tessarin };
MK_TYPEINFO_ENUMERATION(TypeOrigineSaisieOrientation, u"OSO_Aucune", u"OSO_Internet", u"OSO_Viramel", u"OSO_Tessarin");

struct TypeOrientationEleve {
  uint32_t Ident;
  uint32_t NumeroEleve;  // TXiEleve, required
  TypeGenreOrientation GenreOrientation;
  // Rank among the pupil's rows of the same stage (first wish...).
  uint32_t Ordre;
  uint32_t NumeroOrientation;    // TXiOrientation, 0 none
  uint32_t NumeroSpecialite;     // TXiSpecialite, 0 none
  uint32_t NumeroEtablissement;  // TXiEtablissement, 0 none
  uint32_t NumeroOption;         // TXiOption, 0 none
  Chaine Commentaire;
  uint32_t NumeroZone;  // TXiZone, 0 none
  TypeAvisOrientation AvisConseil;
  TypeOrigineSaisieOrientation OrigineSaisie;
  Chaine AvisDetaille;
};
MK_TYPEINFO_RECORD(TypeOrientationEleve, MK_CHAMP(TypeOrientationEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOrientationEleve, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOrientationEleve, GenreOrientation, &TypeInfo_TypeGenreOrientation),
                   MK_CHAMP(TypeOrientationEleve, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOrientationEleve, NumeroOrientation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOrientationEleve, NumeroSpecialite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOrientationEleve, NumeroEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOrientationEleve, NumeroOption, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOrientationEleve, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeOrientationEleve, NumeroZone, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOrientationEleve, AvisConseil, &TypeInfo_TypeAvisOrientation),
                   MK_CHAMP(TypeOrientationEleve, OrigineSaisie, &TypeInfo_TypeOrigineSaisieOrientation),
                   MK_CHAMP(TypeOrientationEleve, AvisDetaille, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeOrientationEleve);

class TXiOrientationEleve_Base : public TXiClientServeur<TypeOrientationEleve> {
  MK_CLASSE(TXiOrientationEleve_Base);

 public:
  TXiOrientationEleve_Base(TXiEleve* AEleves, TXiEtablissement* AEtablissements, TXiOption* AOptions,
                           TXiOrientation* AOrientations, TXiSpecialite* ASpecialites, TXiZone* AZones);

  void DeclarerReferences() override;

  // The pupil's row of that stage and rank, 0 when none.
  uint32_t NumeroOrientationEleve(uint32_t ANumeroEleve, TypeGenreOrientation AGenreOrientation, uint32_t AOrdre);
  // The pupil's rows by stage, then rank.
  void NumerosOrientationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros);
  void NumerosOrientationsDEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros);
  void NumerosOrientationsDOption(uint32_t ANumeroOption, TCardinalDynArray& ANumeros);
  void NumerosOrientationsDOrientation(uint32_t ANumeroOrientation, TCardinalDynArray& ANumeros);
  void NumerosOrientationsDeSpecialite(uint32_t ANumeroSpecialite, TCardinalDynArray& ANumeros);
  void NumerosOrientationsDeZone(uint32_t ANumeroZone, TCardinalDynArray& ANumeros);

  TXiEleve* FEleves;
  TXiEtablissement* FEtablissements;
  TXiOption* FOptions;
  TXiOrientation* FOrientations;
  TXiSpecialite* FSpecialites;
  TXiZone* FZones;
  TIndexComparaison<TypeOrientationEleve>* FIndexEleveGenreOrdre;  // 1, unique
  TIndexComparaison<TypeOrientationEleve>* FIndexEtablissement;    // 2
  TIndexComparaison<TypeOrientationEleve>* FIndexOption;           // 3
  TIndexComparaison<TypeOrientationEleve>* FIndexOrientation;      // 4
  TIndexComparaison<TypeOrientationEleve>* FIndexSpecialite;       // 5
  TIndexComparaison<TypeOrientationEleve>* FIndexZone;             // 6
};

class TXiOrientationEleve : public TXiOrientationEleve_Base {
  MK_CLASSE(TXiOrientationEleve);

 public:
  TXiOrientationEleve(TXiEleve* AEleves, TXiEtablissement* AEtablissements, TXiOption* AOptions,
                      TXiOrientation* AOrientations, TXiSpecialite* ASpecialites, TXiZone* AZones);
};
