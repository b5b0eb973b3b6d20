#pragma once
// The families of canned appreciation texts, by kind of appreciation, a
// teacher's own or shared by all (teacher 0). Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiProfesseur;

// Scoped: its value names are too common to be global.
enum class TypeGenreFamilleGenerique : uint8_t {
  Comportement,
  Progression,
  Conseil,
  Assiduite,
  Autonomie,
  Globale,
  Demande,
  Avis,
  Decision,
  CPE,
  FG_Annuelle
};
MK_TYPEINFO_ENUMERATION(TypeGenreFamilleGenerique, u"Comportement", u"Progression", u"Conseil", u"Assiduite",
                        u"Autonomie", u"Globale", u"Demande", u"Avis", u"Decision", u"CPE", u"FG_Annuelle");

struct TypeFamilleGenerique {
  uint32_t Ident;
  TypeGenreFamilleGenerique Genre;
  uint32_t NumeroProfesseur;  // 0 for a family shared by all
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeFamilleGenerique, MK_CHAMP(TypeFamilleGenerique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeFamilleGenerique, Genre, &TypeInfo_TypeGenreFamilleGenerique),
                   MK_CHAMP(TypeFamilleGenerique, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeFamilleGenerique, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeFamilleGenerique);

class TXiFamilleGenerique_Base : public TXiClientServeur<TypeFamilleGenerique> {
  MK_CLASSE(TXiFamilleGenerique_Base);

 public:
  explicit TXiFamilleGenerique_Base(TXiProfesseur* AProfesseurs);

  // The teacher, 0 allowed.
  void DeclarerReferences() override;

  // Teacher 0: the shared families.
  void NumerosFamillesDeProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros);

  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeFamilleGenerique>* FIndexGenreLibelleProfesseur;  // 1, unique
  TIndexComparaison<TypeFamilleGenerique>* FIndexProfesseur;
};

class TXiFamilleGenerique : public TXiFamilleGenerique_Base {
  MK_CLASSE(TXiFamilleGenerique);

 public:
  explicit TXiFamilleGenerique(TXiProfesseur* AProfesseurs);
};
