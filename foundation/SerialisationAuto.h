#pragma once
// The automatic choice of a service-call serialiser from a type's run-time
// description: the kind of the type picks the serialiser, and records and
// arrays nest the serialisers of their fields and elements, so that a service
// proxy or a stored table gets a complete serialiser tree without declaring
// anything. Kinds without a serialiser (short and single-byte strings,
// variants, method pointers, class references, pointers, procedures) give nil.
//
// A serialiser chosen by kind never covers more bytes than the type holds:
// the size a kind calls for is cut to the type's own size, and a record field
// whose serialiser would reach past its place in the record is refused. One
// rule serves service calls and stored records alike: a typed record field
// travels by its own type's serialiser, with no alignment gap (a Byte before
// a Double: its place runs 8 bytes, 1 byte travels); an untyped entry (a
// field without type information, a variant part) is copied as the bytes of
// its whole place, up to the next field.
#include <cstdint>
#include <vector>

#include "foundation/InfoParametreServiceInvocable.h"

struct TTypeInfo;

// One entry of a record's field list, as the builder reads it.
struct TypeInfoChampEnregistement {
  const TTypeInfo* PtrInfoChamp = nullptr;  // nil: an untyped entry
  int32_t Offset = 0;
  // Up to the next field's offset (the alignment gap after a field counts
  // with it); the last entry runs to the end of the record. What an untyped
  // entry writes; a typed one writes what its own type's serialiser does.
  int32_t Taille = 0;
  Chaine Nom;
};
using TypeInfoChampsEnregistement = std::vector<TypeInfoChampEnregistement>;

struct TypeInfoEnregistrement {
  int32_t TailleTotale = 0;
  TypeInfoChampsEnregistement InfoChamps;
};

// The caller of the builder, told every class met in a type so that it can
// declare those classes' meta-information before objects of them are read.
class IInfosADeclarer : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{50690594-6CBF-46B0-B2F8-8421D3D83641}"_guid;
  virtual void Declarer(TClass AClasse) = 0;

 protected:
  ~IInfosADeclarer() = default;
};

class SerialisationAuto : public TObject {
  MK_CLASSE(SerialisationAuto);

 public:
  // A new serialiser for ATypeInfo, whose value's full name is AChemin (the
  // parts below it are named AChemin + "." + field, AChemin + ".Elements");
  // nil for a kind without serialiser or a nil type. ADeclarer may be nil.
  // EArgumentException naming the field when a record's description does
  // not hold together (a field outside the record, or wider than its place).
  static IPtr<ISerialisateurParametre> CreerSerialisateur(const Chaine& AChemin, const TTypeInfo* ATypeInfo,
                                                          IInfosADeclarer* ADeclarer);
  // An open-array serialiser whose element is named AChemin + ".Elements",
  // with the serialiser of ATypeElement under that path.
  static IPtr<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const Chaine& AChemin,
                                                                      const TTypeInfo* ATypeElement,
                                                                      IInfosADeclarer* ADeclarer);
  // The field list of a record type, in declaration order, with each
  // entry's size; a variant part becomes one untyped entry named
  // "PartieVariable" followed by the record type's name, running to the end.
  static TypeInfoEnregistrement LireInfoEnregistrement(const TTypeInfo* ATypeInfo);
};
