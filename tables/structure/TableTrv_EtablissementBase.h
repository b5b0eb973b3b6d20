#pragma once
// The establishments this base manages itself: exactly one principal (unique
// in the conditional index on the rank) and any number of secondary ones,
// each pointing to an establishment and to its default letter header. The
// principal one may not be deleted. A new row takes the main header that the
// header table keeps at that moment. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEntete;
class TXiEtablissement;

enum TypeRangEtablissement : uint8_t { Et_Principal, Et_Secondaire };
MK_TYPEINFO_ENUMERATION(TypeRangEtablissement, u"Et_Principal", u"Et_Secondaire");

// How the base was built.
enum TypeOrigineConstruction : uint8_t { OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE };
MK_TYPEINFO_ENUMERATION(TypeOrigineConstruction, u"OC_NouvelleBase", u"OC_GEP", u"OC_STSWEB", u"OC_AUTRE");

struct TypeEtablissementBase {
  uint32_t Ident;
  TypeRangEtablissement Rang;
  uint32_t NumeroEtablissement;
  // Classified sensitive.
  Boolean Sensible;
  // The last import from the national pupil database: its date, the
  // national establishment number and the school year it held.
  TDateTime DateFichiersSconet;
  Chaine NumeroRNESconet;
  int32_t AnneeScolaireSconet;
  TypeOrigineConstruction OrigineConstruction;
  // Folder of the exports towards the grades and school-life product.
  Chaine CheminExportationViramel;
  Chaine NumeroHebergement;
  // Folder of the competence exports towards the regional digital platform.
  Chaine CheminExportationSocleEnt;
  uint32_t NumeroEnteteParDefaut;
};
MK_TYPEINFO_RECORD(TypeEtablissementBase, MK_CHAMP(TypeEtablissementBase, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEtablissementBase, Rang, &TypeInfo_TypeRangEtablissement),
                   MK_CHAMP(TypeEtablissementBase, NumeroEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEtablissementBase, Sensible, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEtablissementBase, DateFichiersSconet, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEtablissementBase, NumeroRNESconet, &TypeInfo_String),
                   MK_CHAMP(TypeEtablissementBase, AnneeScolaireSconet, &TypeInfo_Integer),
                   MK_CHAMP(TypeEtablissementBase, OrigineConstruction, &TypeInfo_TypeOrigineConstruction),
                   MK_CHAMP(TypeEtablissementBase, CheminExportationViramel, &TypeInfo_String),
                   MK_CHAMP(TypeEtablissementBase, NumeroHebergement, &TypeInfo_String),
                   MK_CHAMP(TypeEtablissementBase, CheminExportationSocleEnt, &TypeInfo_String),
                   MK_CHAMP(TypeEtablissementBase, NumeroEnteteParDefaut, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeEtablissementBase);

class TXiEtablissementBase_Base : public TXiClientServeur<TypeEtablissementBase> {
  MK_CLASSE(TXiEtablissementBase_Base);

 public:
  // AEntetes must not be null: every new row reads its main header.
  TXiEtablissementBase_Base(TXiEntete* AEntetes, TXiEtablissement* AEtablissements);

  void DeclarerReferences() override;

  virtual TypeModeIndexation ModeIndexationRang(const TypeEtablissementBase& AArticle) = 0;

  TXiEntete* FEntetes;
  TXiEtablissement* FEtablissements;
  TIndexComparaison<TypeEtablissementBase>* FIndexRang;                   // one principal
  TIndexComparaison<TypeEtablissementBase>* FIndexNumeroEnteteParDefaut;  // non-unique
  TIndexComparaison<TypeEtablissementBase>* FIndexNumeroEtablissement;    // non-unique
};

class TXiEtablissementBase : public TXiEtablissementBase_Base {
  MK_CLASSE(TXiEtablissementBase);

 public:
  TXiEtablissementBase(TXiEntete* AEntetes, TXiEtablissement* AEtablissements);

  // False for the principal base establishment, True for every other number.
  bool EstSupprimable(uint32_t ANumero) override;
  // Not sensitive, a new base, the header table's main header (0 when none).
  void InitialiserArticle(TypeEtablissementBase& AArticle) override;
  using TXiEtablissementBase_Base::InitialiserArticle;
  // modeUnique for the principal one, modeNonUnique for the others.
  TypeModeIndexation ModeIndexationRang(const TypeEtablissementBase& AArticle) override;

  // For Et_Principal, the principal base establishment (0 when none); 0 for
  // any other rank, secondary ones not being unique.
  uint32_t NumeroEtablissementBaseDeRang(TypeRangEtablissement ARang);
  uint32_t GetEtablissementPrincipal();
  // The base establishments whose default header is ANumeroEntete, in index
  // order.
  void NumerosEtablissementsBaseDeEntete(uint32_t ANumeroEntete, TDynArray<uint32_t>& ANumeros);
};
