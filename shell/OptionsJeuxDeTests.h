#pragma once
// The example options of the options editor: one option of every kind the
// wrappers know (Boolean, integer, string, enumeration, sets with and
// without a type, cardinal, 64-bit integer, extended, date-time), in two
// sub-trees, bound by hand rather than through the record's type
// information. They steer nothing: they let the editor and its value
// dialog be tried. Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "platform/Extended.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"
#include "shell/OptionsWrapper.h"

enum class TypeEnumPourTest : uint8_t { Un, Deux, Trois, Quatre, Cinq, Six, Sept };
MK_TYPEINFO_ENUMERATION(TypeEnumPourTest, u"Un", u"Deux", u"Trois", u"Quatre", u"Cinq", u"Six", u"Sept");
using TypeSetOfPourTest = TEnsemble<TypeEnumPourTest, 0, 6>;
MK_TYPEINFO_ENSEMBLE(TypeSetOfPourTest, &TypeInfo_TypeEnumPourTest);
static_assert(sizeof(TypeSetOfPourTest) == 1);

struct TypeOptionsTest_MesOptions {
  Chaine MaChaine;
  TypeEnumPourTest MonEnum;
  // Weeks 1 to 52: a set of seven bytes without a type of its own.
  uint8_t MesSemaines[7];
  uint32_t UnCardinal;
  int64_t UnInt64;
  Extended UnExtended;
};
struct TypeOptionsTest_TesOptions {
  TypeSetOfPourTest TonSetOfType;
  uint8_t TonSetOfNonType[4];
  TDateTime UneDate;
};
struct TypeOptionsTest {
  Boolean NotreBool;
  int32_t NotreInt;
  TypeOptionsTest_MesOptions MesOptions;
  TypeOptionsTest_TesOptions TesOptions;
};
extern const TypeOptionsTest cOptionsTestDefaut;
// Starts as a copy of the defaults.
extern TypeOptionsTest GOptionsTest;

class TOptionsWrapperTest : public TOptionsWrapper {
  MK_CLASSE(TOptionsWrapperTest);

 public:
  TOptionsWrapperTest();
  // The sub-trees "MesOptions" and "TesOptions" first, then the eleven
  // options of GOptionsTest with the defaults of cOptionsTestDefaut.
  void BindOptions(TypeModeLiaison AMode) override;
  void SetNomOptions(const Chaine& ANom) { FNomOptions = ANom; }
};
