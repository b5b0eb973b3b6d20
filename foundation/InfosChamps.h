#pragma once
// Field descriptions of row records and the comparers built on them.
//
// TInfosChamps describes every field of a record type, found by its full
// name ("Adresse.Ville", "Notes[ePeriode1]"): offset from the start of the
// record, size, type, and the comparer, serializer and text form that the
// registries (InfosGlobales.h) give the type. Descriptions are built once per
// record type and owned by their TInfosChamps; every TInfoChamp pointer lives
// as long as it does.
//
// TComparateurChamps compares two records over a list of fields: it is the
// comparison of every sorted index of the tables, so it keeps, per field,
// the offset and the function and compares with one indirect call per field,
// no lookup and no allocation.
//
// Main thread only, like the registries they read.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/DefautsParType.h"
#include "platform/Exceptions.h"

class TDebugStream;
class TInfoChamp;

using TTableauInfosChamps = std::vector<TInfoChamp*>;

// A comparer that cannot be built (a field that does not exist, a field whose
// type has no comparison).
MK_EXCEPTION(EExceptionErreurCreationIndex, Exception);

// The description of one field.
class TInfoChamp : public TObject {
  MK_CLASSE(TInfoChamp);

 public:
  // Takes its comparer, serializer and text form from the registries (none
  // when ATypeInfo is null).
  TInfoChamp(Chaine ANomChamp, TInfoChamp* AParent, int32_t AOffset, int32_t ASize, const TTypeInfo* ATypeInfo);

  // The field's text in the record at AData: its type's text form, or else
  // the generic text of its value (integers in decimal, enumeration values by
  // name, texts as they are); "<Invalide, exception dans
  // TInfoChamp.StrContenuChamp>" when the text cannot be made.
  Chaine StrContenuChamp(const void* AData) const;
  // True when an enclosing field (at any depth) has a text form.
  bool Parent_Has_Repr() const;
  // "<full name> @<offset> : <kind name>".
  Chaine ToString() const;

  const Chaine& NomChamp() const { return FNomChamp; }
  TInfoChamp* Parent() const { return FParent; }
  int32_t Offset() const { return FOffset; }
  int32_t Size() const { return FSize; }
  const TTypeInfo* TypeInfo() const { return FTypeInfo; }
  TTypeKind TypeKind() const { return FTypeKind; }
  TComparateur_ Comparateur() const { return FComparateur; }
  TSerialiseur_ Serialiseur() const { return FSerialiseur; }
  TClassStringReprDecl StringRepr() const { return FStringRepr; }
  // For an array indexed by an enumeration: the index values' names, lowest
  // first; empty otherwise.
  const std::vector<Chaine>& ValeursEnum() const { return FValeursEnum; }

 private:
  friend class TInfosChamps;

  Chaine FNomChamp;
  TInfoChamp* FParent;
  int32_t FOffset;
  int32_t FSize;
  const TTypeInfo* FTypeInfo;
  TTypeKind FTypeKind;
  TComparateur_ FComparateur;
  TSerialiseur_ FSerialiseur;
  TClassStringReprDecl FStringRepr;
  std::vector<Chaine> FValeursEnum;
};

// The descriptions of one record type, in creation order: a field, then the
// fields of its record or the elements of its enumeration-indexed array.
class TInfosChamps : public TObject {
  MK_CLASSE(TInfosChamps);

 public:
  // Empty when ATypeInfo is not a record type.
  static std::unique_ptr<TInfosChamps> CreerDepuisTypeInfo(const TTypeInfo* ATypeInfo);
  // The descriptions of ATypeInfo built at its first request and kept until
  // the program ends, shared by every table of that record type: a school
  // base has some three hundred tables, and the registries give a type the
  // same answers until the program ends, so the descriptions never change.
  static const TInfosChamps* DuType(const TTypeInfo* ATypeInfo);

  // The description of that full name, whatever its case; null when none.
  TInfoChamp* GetInfoChamp(ChaineVue ANomChamp) const;
  // The same, null when AInfosChamps is null.
  static TInfoChamp* GetInfoChamp(const TInfosChamps* AInfosChamps, ChaineVue ANomChamp);
  // With "[*]" in the name: one entry per index value of the array that the
  // part before "[*]" names (the first "[*]" replaced by "[<value>]"; null
  // entries where no description has that name), empty when that part names
  // no enumeration-indexed array. Without: the one description of that name,
  // possibly null.
  TTableauInfosChamps GetChamps(ChaineVue ANomChamp) const;
  TTableauInfosChamps GetListeChamps() const;
  // The descriptions whose values differ between the two records, in order;
  // descriptions without a size are never listed. Texts, dynamic arrays and
  // records holding them compare by value, the other types by their bytes.
  TTableauInfosChamps CompareContenus(const void* AContenu1, const void* AContenu2) const;
  // One text per description: StrContenuChamp, preceded by the full name and
  // ":" when AAvecNomChamp.
  std::vector<Chaine> StrContenu(const void* AData, bool AAvecNomChamp) const;
  // For each description that AFiltre selects, appends to AListe its text
  // form, the text of its value in AData, or "<>" (the row is absent).
  // AFiltre 1 selects the fields shown on their own: it leaves out the fields
  // inside a field that has a text form, and the record fields that have none
  // (their fields are shown instead); any other value selects every field.
  void AjouterNomsChamps(TDebugStream& AListe, int32_t AFiltre) const;
  void AjouterStrContenu(const void* AData, TDebugStream& AListe, int32_t AFiltre) const;
  void AjouterContenuInexistant(TDebugStream& AListe, int32_t AFiltre) const;
  // The text forms of all descriptions, each followed by "; ".
  Chaine ToString() const;

 private:
  void Ajouter(std::unique_ptr<TInfoChamp> AInfoChamp);
  void AjouterChampsRecord(TInfoChamp* AParent, const TTypeInfo* ATypeInfo, int32_t AOffset, const Chaine& APrefixe);
  static bool Selectionne(const TInfoChamp& AInfoChamp, int32_t AFiltre);

  std::unordered_map<Chaine, TInfoChamp*> FChampsParNom;
  std::vector<std::unique_ptr<TInfoChamp>> FChamps;
};

// An ordered multi-field comparer.
class TComparateurChamps : public TObject {
  MK_CLASSE(TComparateurChamps);

 public:
  struct TEntree {
    TInfoChamp* Champ;  // not owned; null for an entry without field
    int32_t Offset;
    TComparateur_ Comparateur;
    bool Descendant;
  };

  // Over the named fields, in the order given; a leading "!" makes a field
  // descending. Raises EExceptionErreurCreationIndex when a name designates
  // no description (AInfosChamps null included) or a field has no comparison.
  static std::unique_ptr<TComparateurChamps> CreerDepuisChamps(const std::vector<Chaine>& AChamps,
                                                               const TInfosChamps* AInfosChamps);
  // Over the given descriptions, all ascending; a null description gives an
  // entry without field, offset or function.
  static std::unique_ptr<TComparateurChamps> CreerDepuisInfosChamps(const TTableauInfosChamps& AInfosChamps);

  // Negative, 0 or positive, over the ANiveau leading fields (all when
  // ANiveau <= 0). Every compared entry must have a comparison function and
  // ANiveau must not exceed the number of fields.
  int32_t ComparerArticles(const void* ARecord1, const void* ARecord2, int32_t ANiveau) const {
    const auto* r1 = static_cast<const uint8_t*>(ARecord1);
    const auto* r2 = static_cast<const uint8_t*>(ARecord2);
    const int32_t n = ANiveau > 0 ? ANiveau : FNbChamps;
    const TEntree* entree = FComparateurs.data();
    for (int32_t i = 0; i < n; ++i, ++entree) {
      const int32_t r = entree->Comparateur(r1 + entree->Offset, r2 + entree->Offset);
      if (r != 0) return entree->Descendant ? -r : r;
    }
    return 0;
  }
  // The descriptions of the entries whose comparison is not 0, in order.
  TTableauInfosChamps CompareContenus_(const void* AContenu1, const void* AContenu2) const;
  // The same, skipping the entries without a comparison function.
  TTableauInfosChamps CompareContenusGaranti_(const void* AContenu1, const void* AContenu2) const;
  TTableauInfosChamps GetChamps() const;
  // "[A, !B]"; "(nil)" for an entry without field.
  Chaine ToString() const;
  int32_t NbChamps() const { return FNbChamps; }
  // The entries, in comparison order.
  const std::vector<TEntree>& Entrees() const { return FComparateurs; }

 private:
  TComparateurChamps() = default;

  std::vector<TEntree> FComparateurs;
  int32_t FNbChamps = 0;
};

// True when AChamp is in AListe.
bool EstChampDansListe(const TInfoChamp* AChamp, const TTableauInfosChamps& AListe);
// True when one description of AChamps is in AListe (whether a change touches
// an index's fields).
bool ContientUnDesChamps(const TTableauInfosChamps& AChamps, const TTableauInfosChamps& AListe);
