#pragma once
// The visas that the head's staff and the inspectors put on lesson-book
// entries: one per person and entry. The signer is a row of the table that
// the base associates with its kind (TypeGenreIndividu). Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_GenreIndividu.h"

class TXiCahierDeTexte;
class TXiInspecteurPedagogique;
class TXiPersonnel;

struct TypeVisaCahierDeTexte {
  uint32_t Ident;
  uint32_t NumeroCahierDeTexte;  // TXiCahierDeTexte
  TypeGenreIndividu GenreIndividu;
  uint32_t NumeroIndividu;  // in the table of GenreIndividu
  TDateTime DateVisa;
  Chaine Commentaire;
};
MK_TYPEINFO_RECORD(TypeVisaCahierDeTexte, MK_CHAMP(TypeVisaCahierDeTexte, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeVisaCahierDeTexte, NumeroCahierDeTexte, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeVisaCahierDeTexte, GenreIndividu, &TypeInfo_TypeGenreIndividu),
                   MK_CHAMP(TypeVisaCahierDeTexte, NumeroIndividu, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeVisaCahierDeTexte, DateVisa, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeVisaCahierDeTexte, Commentaire, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeVisaCahierDeTexte);

class TXiVisaCahierDeTexte_Base : public TXiClientServeur<TypeVisaCahierDeTexte> {
  MK_CLASSE(TXiVisaCahierDeTexte_Base);

 public:
  TXiVisaCahierDeTexte_Base(TXiCahierDeTexte* ACahiersDeTexte, TXiInspecteurPedagogique* AInspecteurs,
                            TXiPersonnel* APersonnels);

  // The entry and the signer (by genre), 0 not allowed.
  void DeclarerReferences() override;

  // The entry's visas, by kind of signer then signer.
  TypeListeCardinal NumerosVisasDeCahierDeTexte(uint32_t ANumeroCahierDeTexte);
  // The visas given by a person.
  TypeListeCardinal NumerosVisasDIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenre);
  // 0 when the visa does not exist.
  TDateTime GetDateVisa(uint32_t ANumero);
  // The entry has at least one visa (an inspector's counts).
  bool EstVise(uint32_t ANumeroCahierDeTexte);
  // The entry's first visa not given by an inspector, 0 when none.
  uint32_t NumeroVisaEtablissement(uint32_t ANumeroCahierDeTexte);
  // Its date, 0 when none.
  TDateTime DateVisaEtablissement(uint32_t ANumeroCahierDeTexte);

  TXiCahierDeTexte* FCahiersDeTexte;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiPersonnel* FPersonnels;
  TIndexComparaison<TypeVisaCahierDeTexte>* FIndexCahierIndividu;  // unique
  TIndexComparaison<TypeVisaCahierDeTexte>* FIndexIndividu;        // non-unique
};

class TXiVisaCahierDeTexte : public TXiVisaCahierDeTexte_Base {
  MK_CLASSE(TXiVisaCahierDeTexte);

 public:
  TXiVisaCahierDeTexte(TXiCahierDeTexte* ACahiersDeTexte, TXiInspecteurPedagogique* AInspecteurs,
                       TXiPersonnel* APersonnels);
};

class TXiClientServeur_;

namespace TableTrv_VisaCahierDeTexte {

// Declares on ATable the reference by genre whose genre field AChampGenre
// holds a TypeGenreIndividu and whose number field AChampNumero holds an
// article number; 0 refused unless ANullAutorise. For every table that
// names a person by kind.
void DeclarerReferenceIndividu(TXiClientServeur_* ATable, const Chaine& AChampNumero, const Chaine& AChampGenre,
                               bool ANullAutorise);

}  // namespace TableTrv_VisaCahierDeTexte
